#pragma once
// The drive box and the folder list of the file dialogs of the shell (file manager, systems
// import): mounted volumes stand in for drives.
#include <QComboBox>
#include <QListWidget>

#include <functional>

/// The mounted volumes; the item data is the volume's root path.
class TDriveComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit TDriveComboBox(QWidget* parent = nullptr);
    /// The root of the chosen volume.
    QString Drive() const;
    /// Selects the volume that holds path.
    void SelectDriveOf(const QString& path);
    /// A number that identifies the chosen volume, as a signed 32-bit value.
    static qint32 SerialNumber(const QString& root);
};

/// The folders from the root down to the current one, then its subfolders; activating an item
/// opens that folder. Drops are handed to DropHandler when it is set.
class TDirectoryListBox : public QListWidget
{
    Q_OBJECT
public:
    explicit TDirectoryListBox(QWidget* parent = nullptr);
    QString Directory() const { return directory_; }
    void SetDirectory(const QString& dir);
    /// Reads the folder list again.
    void Update() { SetDirectory(directory_); }
    std::function<bool(QDropEvent*)> DropHandler;

signals:
    void DirectoryChanged(const QString& dir);

protected:
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    QString directory_;
};

/// The roots of the mounted removable media in order: the first stands for drive A:, the second
/// for drive B:.
QStringList RemovableMediaRoots();

/// A list of the files of a folder whose names end in an extension, in any letter case.
class TFileListBox : public QListWidget
{
    Q_OBJECT
public:
    explicit TFileListBox(QWidget* parent = nullptr);
    void SetDirectory(const QString& dir);
    QString Directory() const { return directory_; }
    /// ".ert" and the like.
    void SetExtension(const QString& ext);
    /// Reads the folder again.
    void Update();
    /// Full path of the chosen file, or empty.
    QString FileName() const;

private:
    QString directory_, extension_;
};
