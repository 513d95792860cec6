#pragma once
// The program's own file manager: lists the files named by "Spravce.txt", ticks them by game or
// as the backup set, copies them into a chosen folder or deletes them.
#include "platform/Furniture.h"
#include "shell/dialogs/FolderControls.h"
#include "shell/start/ProgramFileList.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

class QStackedWidget;

class TSpravce : public QDialog
{
    Q_OBJECT
public:
    /// Throws InOutError when "Spravce.txt" cannot be read.
    explicit TSpravce(QWidget* parent = nullptr);
    ~TSpravce() override;

    TMSOfficeCaption* MSOfficeCaption1;
    QListWidget* RxCheckListBox1;
    QLineEdit* Edit1;
    QLabel *Label3, *Label4, *Label5;
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5;
    TDriveComboBox* DriveComboBox1;
    TDirectoryListBox* DirectoryListBox1;
    QPushButton *Button1, *Button2, *Button3;
    QGroupBox* GroupBox2;
    QLabel *Label7, *Label8, *Label9;
    QProgressBar* Gauge1;

    const std::vector<ProgramFileEntry>& Entries() const { return entries_; }
    /// The entry of list item row (by the entry number the item keeps), or nullptr.
    ProgramFileEntry* EntryOfItem(int row);
    qint64 SelectedTotal() const { return total_; }

    void LoadProgramFileList();
    void ShowSelectionSummary();
    void SelectFilesByGroup(int group, bool checked);
    void CopySelectedFiles();
    void DeleteSelectedFiles();
    /// Asks for a name and creates a folder under the folder list's folder.
    void NewFolder();

public slots:
    void RxCheckListBox1Click();
    void DriveComboBox1Change();
    void Button1Click() { close(); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool isProgramItself(const ProgramFileEntry& e) const;
    QString sourcePath(const ProgramFileEntry& e) const;
    void copyWithProgress(const QString& source, const QString& target);
    /// Shows the copy's progress in the place of the marks, or the marks again.
    void showProgress(bool on);
    QStackedWidget* marksOrProgress_ = nullptr;
    std::vector<ProgramFileEntry> entries_;
    qint64 total_ = 0;
    bool filling_ = false;
};

inline TSpravce* Spravce = nullptr;

/// Opens the file manager modally and frees it; the launcher checks "Spravce.txt" first.
void ShowFileManager(QWidget* parent = nullptr);
