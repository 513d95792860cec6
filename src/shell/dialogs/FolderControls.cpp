/*
 * Provides drive, folder and file list controls built on mounted volumes. TDriveComboBox lists
 * ready volumes and stores each root path as the item data. TDirectoryListBox shows the chain from
 * the root to the current folder, indented two spaces per level, then its subfolders one level
 * deeper; each item carries its full path under Qt::UserRole. TFileListBox lists a folder's files
 * filtered by extension and keeps the selected name across rereads. RemovableMediaRoots returns
 * the mount points under /media/, /run/media/ and /mnt/ in sorted order; a root's position in that
 * list stands for drive A: or B:.
 */
#include "shell/dialogs/FolderControls.h"

#include <QDir>
#include <QDropEvent>
#include <QStorageInfo>

#include <sys/statvfs.h>

TDriveComboBox::TDriveComboBox(QWidget* parent)
    : QComboBox(parent)
{
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        if (!v.isValid() || !v.isReady())
            continue;
        const QString root = v.rootPath();
        // The /proc and /sys pseudo file systems are left out.
        if (root.startsWith(QLatin1String("/proc")) || root.startsWith(QLatin1String("/sys")))
            continue;
        addItem(root, root);
    }
}

QString TDriveComboBox::Drive() const
{
    return currentData().toString();
}

void TDriveComboBox::SelectDriveOf(const QString& path)
{
    const QString root = QStorageInfo(path).rootPath();
    // A path on a volume that is not listed leaves the selection unchanged.
    const int i = findData(root);
    if (i >= 0)
        setCurrentIndex(i);
}

qint32 TDriveComboBox::SerialNumber(const QString& root)
{
    struct statvfs st {
    };
    // A failed statvfs gives 0. Otherwise f_fsid is cut to its low 32 bits, which are then read as
    // a signed value.
    if (statvfs(QFile::encodeName(root).constData(), &st) != 0)
        return 0;
    return static_cast<qint32>(static_cast<quint32>(st.f_fsid));
}

TDirectoryListBox::TDirectoryListBox(QWidget* parent)
    : QListWidget(parent)
{
    setAcceptDrops(true);
    // Activating an item (double-click or Enter) opens the folder stored in its data.
    connect(this, &QListWidget::itemActivated, this,
        [this](QListWidgetItem* item) { SetDirectory(item->data(Qt::UserRole).toString()); });
    SetDirectory(QDir::currentPath());
}

void TDirectoryListBox::SetDirectory(const QString& dir)
{
    // A clean absolute path lets the comparison with directory_ below treat equal paths written
    // differently as the same.
    const QString d = QDir::cleanPath(QDir(dir).absolutePath());
    clear();
    QStringList chain;
    QDir walk(d);
    // The do-while includes the folder itself, and cdUp fails at the root. For /home/a the chain
    // is "/", "/home", "/home/a".
    do {
        chain.prepend(walk.absolutePath());
    } while (walk.cdUp());
    int depth = 0;
    for (const QString& p : chain) {
        // The root is shown whole and each deeper folder by its name, indented by depth: "/", "
        // home", "    a". Subfolders of a then get six spaces.
        const QString name = depth == 0 ? p : QFileInfo(p).fileName();
        auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + name, this);
        item->setData(Qt::UserRole, p);
        ++depth;
    }
    // The current folder, the last item of the chain, is selected before the subfolders are added.
    setCurrentRow(count() - 1);
    for (const QString& sub : QDir(d).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + sub, this);
        item->setData(Qt::UserRole, QDir(d).filePath(sub));
    }
    // The list is always rebuilt, but the signal fires only when the folder really changed, so
    // Update rereads silently.
    const bool changed = d != directory_;
    directory_ = d;
    if (changed)
        emit DirectoryChanged(d);
}

void TDirectoryListBox::dragEnterEvent(QDragEnterEvent* e)
{
    // Only drags that come from this application (a non-null source) are accepted, and only when a
    // handler is set.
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
    // The handler's answer decides whether the drop is accepted.
    if (DropHandler && DropHandler(e))
        e->acceptProposedAction();
    else
        e->ignore();
}

QStringList RemovableMediaRoots()
{
    QStringList roots;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        const QString root = v.rootPath();
        if (v.isValid() && v.isReady()
            && (root.startsWith(QLatin1String("/media/")) || root.startsWith(QLatin1String("/run/media/"))
                || root.startsWith(QLatin1String("/mnt/"))))
            roots << root;
    }
    // Sorting keeps the order stable, so A: and B: map to the same roots while the same media stay
    // mounted.
    roots.sort();
    return roots;
}

TFileListBox::TFileListBox(QWidget* parent)
    : QListWidget(parent)
{
}

void TFileListBox::SetDirectory(const QString& dir)
{
    directory_ = dir;
    Update();
}

void TFileListBox::SetExtension(const QString& ext)
{
    extension_ = ext;
    Update();
}

void TFileListBox::Update()
{
    // The selected name is remembered so it can be reselected after the reread.
    const QString current = currentItem() ? currentItem()->text() : QString();
    clear();
    // With no folder set the list stays empty.
    if (directory_.isEmpty())
        return;
    for (const QFileInfo& fi : QDir(directory_).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase))
        if (extension_.isEmpty() || fi.fileName().endsWith(extension_, Qt::CaseInsensitive))
            addItem(fi.fileName());
    const auto found = findItems(current, Qt::MatchExactly);
    if (!found.isEmpty())
        setCurrentItem(found.first());
}

QString TFileListBox::FileName() const
{
    return currentItem() ? QDir(directory_).filePath(currentItem()->text()) : QString();
}
