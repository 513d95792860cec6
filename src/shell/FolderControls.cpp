/*
 * Qt widgets for choosing a drive and a directory. The combo lists the roots of the mounted
 * volumes. The list shows the chain of folders from the root to the current directory, each
 * indented deeper, followed by its subdirectories. Activating an item moves to the folder stored
 * in it, and drops are handed to DropHandler.
 */
#include "shell/FolderControls.h"

#include <QDir>
#include <QDropEvent>
#include <QStorageInfo>

#include <sys/statvfs.h>

TDriveComboBox::TDriveComboBox(QWidget* parent)
    : QComboBox(parent)
{
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        // Invalid and not-ready volumes and the /proc and /sys pseudo-filesystems are left out.
        if (!v.isValid() || !v.isReady())
            continue;
        const QString root = v.rootPath();
        if (root.startsWith(QLatin1String("/proc")) || root.startsWith(QLatin1String("/sys")))
            continue;
        // The root is both the text and the data, and Drive() returns the data.
        addItem(root, root);
    }
}

QString TDriveComboBox::Drive() const
{
    return currentData().toString();
}

void TDriveComboBox::SelectDriveOf(const QString& path)
{
    // The path's volume root is looked up; when it is not listed, the selection stays as it is.
    const QString root = QStorageInfo(path).rootPath();
    const int i = findData(root);
    if (i >= 0)
        setCurrentIndex(i);
}

qint32 TDriveComboBox::SerialNumber(const QString& root)
{
    struct statvfs st {
    };
    // Returns 0 when statvfs fails; otherwise f_fsid is truncated to 32 bits.
    if (statvfs(QFile::encodeName(root).constData(), &st) != 0)
        return 0;
    return static_cast<qint32>(static_cast<quint32>(st.f_fsid));
}

TDirectoryListBox::TDirectoryListBox(QWidget* parent)
    : QListWidget(parent)
{
    setAcceptDrops(true);
    connect(this, &QListWidget::itemActivated, this,
        [this](QListWidgetItem* item) { SetDirectory(item->data(Qt::UserRole).toString()); });
    SetDirectory(QDir::currentPath());
}

void TDirectoryListBox::SetDirectory(const QString& dir)
{
    const QString d = QDir::cleanPath(QDir(dir).absolutePath());
    clear();
    QStringList chain;
    QDir walk(d);
    // The loop walks up until cdUp fails at the root, prepending each step, so /home/a gives "/",
    // "/home", "/home/a".
    do {
        chain.prepend(walk.absolutePath());
    } while (walk.cdUp());
    int depth = 0;
    for (const QString& p : chain) {
        // The root keeps its full path; the other entries show only their name, indented two
        // spaces per level.
        const QString name = depth == 0 ? p : QFileInfo(p).fileName();
        auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + name, this);
        item->setData(Qt::UserRole, p);
        ++depth;
    }
    // The selected row is the current directory, the last entry of the chain.
    setCurrentRow(count() - 1);
    for (const QString& sub : QDir(d).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        // After the chain loop, depth equals the chain's length, so subdirectories sit one level
        // below the current directory.
        auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + sub, this);
        item->setData(Qt::UserRole, QDir(d).filePath(sub));
    }
    // The list is rebuilt on every call, but the signal fires only when the directory actually
    // changes.
    const bool changed = d != directory_;
    directory_ = d;
    if (changed)
        emit DirectoryChanged(d);
}

void TDirectoryListBox::dragEnterEvent(QDragEnterEvent* e)
{
    // A drag is accepted only when a handler is set and the drag comes from this application
    // (source() is null otherwise).
    if (DropHandler && e->source())
        e->acceptProposedAction();
    else
        e->ignore();
}

void TDirectoryListBox::dragMoveEvent(QDragMoveEvent* e)
{
    if (DropHandler && e->source())
        e->acceptProposedAction();
    else
        e->ignore();
}

void TDirectoryListBox::dropEvent(QDropEvent* e)
{
    // The handler decides whether the drop is accepted.
    if (DropHandler && DropHandler(e))
        e->acceptProposedAction();
    else
        e->ignore();
}
