#include "platform/TableFiles.h"

#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace
{

// An anchor's name: the prefix, its number, the suffix.
const QString AnchorPrefix = QStringLiteral(".Kvelor");
const QString AnchorSuffix = QStringLiteral(".tx");

// The magic that ends a journal's super-journal record and opens its header.
constexpr unsigned char JournalMagic[8] = { 0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7 };

quint32 bigEndian(const unsigned char* b)
{
    return (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | quint32(b[3]);
}

// A VFS over another one. Its struct comes first, so SQLite's pointer to it finds the rest; it keeps
// the other's pAppData, so the other's own functions work when called with it.
struct Wrapper {
    sqlite3_vfs vfs;
    sqlite3_vfs* base;
    std::string name;
    std::string sandbox; // the check's folder with a trailing '/', or empty for the table connections
    std::string tablesFolder; // the check's: the folder its table is named in, with a trailing '/'
    std::string journalFolder; // the folder of the journal opened last, with a trailing '/'
};

Wrapper* wrapperOf(sqlite3_vfs* v)
{
    return reinterpret_cast<Wrapper*>(v);
}

std::mutex& vfsMutex()
{
    static std::mutex m;
    return m;
}

// Super-journals SQLite opened only to read them while it played a journal back.
std::set<std::string>& readSupers()
{
    static std::set<std::string> s;
    return s;
}

// The names given to SQLite in place of the ones it asked for; SQLite keeps a file's name while the
// file is open, so they live as long as the program.
const char* keptName(const std::string& name)
{
    static std::set<std::string> names;
    return names.insert(name).first->c_str();
}

bool fileExists(const char* path)
{
    struct stat st;
    return ::stat(path, &st) == 0;
}

std::string folderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A super-journal's name as SQLite makes it: the main database's name, "-mj", six hexadecimal
// digits, "9" and two more.
bool superJournalName(const char* path)
{
    const size_t n = path ? std::strlen(path) : 0;
    if (n < 12 || std::strncmp(path + n - 12, "-mj", 3) != 0 || path[n - 3] != '9')
        return false;
    for (size_t i = n - 9; i < n; ++i)
        if (i != n - 3 && !std::isxdigit(static_cast<unsigned char>(path[i])))
            return false;
    return true;
}

// The folders of the anchors the table connections of this program opened, with a trailing '/'.
std::vector<std::string>& anchorFolders()
{
    static std::vector<std::string> folders;
    return folders;
}

// A journal names its super-journal by its full path, which a folder moved or restored elsewhere
// after a crash no longer has. The program's super-journals stand beside its anchors, in the folder
// the program names its tables in: the one of that name is the one meant, beside the journal or,
// for a table that is a link into another folder, in the folder of the tables.
std::string locatedSuperJournal(const std::string& name, const std::vector<std::string>& folders)
{
    if (!superJournalName(name.c_str()) || fileExists(name.c_str()))
        return name;
    const std::string file = name.substr(folderOf(name).size());
    for (const std::string& folder : folders)
        if (!folder.empty() && fileExists((folder + file).c_str()))
            return folder + file;
    return name;
}

// The super-journal a journal just opened names, for the wrapper. A journal of the check's copy
// stands in its work folder, inside the folder of the file it copies.
std::string superJournalPath(const Wrapper* w, const char* name)
{
    if (!superJournalName(name) || fileExists(name))
        return name;
    std::vector<std::string> folders;
    {
        std::lock_guard lock(vfsMutex());
        std::string beside = w->journalFolder;
        if (!w->sandbox.empty() && beside == w->sandbox)
            beside = folderOf(beside.substr(0, beside.size() - 1));
        folders.push_back(beside);
        if (w->sandbox.empty())
            folders.insert(folders.end(), anchorFolders().begin(), anchorFolders().end());
        else
            folders.push_back(w->tablesFolder);
    }
    return locatedSuperJournal(name, folders);
}

// Notes the folder of an anchor SQLite opens as a connection's main database.
void noteAnchor(const char* name, int flags)
{
    if (!name || !(flags & SQLITE_OPEN_MAIN_DB))
        return;
    const std::string folder = folderOf(name);
    const QString file = QFile::decodeName(name + folder.size());
    bool numbered = false;
    file.mid(AnchorPrefix.size(), file.size() - AnchorPrefix.size() - AnchorSuffix.size()).toUInt(&numbered);
    if (!numbered || !file.startsWith(AnchorPrefix) || !file.endsWith(AnchorSuffix))
        return;
    std::lock_guard lock(vfsMutex());
    auto& folders = anchorFolders();
    if (std::find(folders.begin(), folders.end(), folder) == folders.end())
        folders.push_back(folder);
}

// Notes the folder of a journal SQLite opens: the super-journal it names is looked up next.
void noteJournal(Wrapper* w, const char* name, int flags)
{
    if (name && (flags & SQLITE_OPEN_MAIN_JOURNAL)) {
        std::lock_guard lock(vfsMutex());
        w->journalFolder = folderOf(name);
    }
}

thread_local int failedOpenError = 0; // LastFailedOpenError

// A file asked for writing that SQLite could open only for reading failed its first open as well.
int opened(int rc, int flags, const int* out)
{
    const bool readOnlyInstead
        = rc == SQLITE_OK && (flags & SQLITE_OPEN_READWRITE) && out && (*out & SQLITE_OPEN_READONLY);
    failedOpenError = rc == SQLITE_OK && !readOnlyInstead ? 0 : errno;
    return rc;
}

bool inside(const Wrapper* w, const char* path)
{
    return path && std::strncmp(path, w->sandbox.c_str(), w->sandbox.size()) == 0;
}

int tableOpen(sqlite3_vfs* v, sqlite3_filename name, sqlite3_file* f, int flags, int* out)
{
    Wrapper* w = wrapperOf(v);
    noteJournal(w, name, flags);
    noteAnchor(name, flags);
    // SQLite also opens the journals a super-journal lists with this flag, only to read which
    // super-journal they name: such a journal stays the file's own, which SQLite deletes at its end.
    if (name && (flags & SQLITE_OPEN_SUPER_JOURNAL) && superJournalName(name)) {
        const std::string path = (flags & SQLITE_OPEN_CREATE) ? std::string(name) : superJournalPath(w, name);
        std::lock_guard lock(vfsMutex());
        if (flags & SQLITE_OPEN_CREATE) {
            readSupers().erase(name);
        } else {
            readSupers().insert(name);
            readSupers().insert(path);
            if (path != name)
                name = keptName(path);
        }
    }
    return opened(w->base->xOpen(w->base, name, f, flags, out), flags, out);
}

int tableDelete(sqlite3_vfs* v, const char* name, int syncDir)
{
    Wrapper* w = wrapperOf(v);
    {
        std::lock_guard lock(vfsMutex());
        if (readSupers().count(name))
            return SQLITE_OK;
    }
    return w->base->xDelete(w->base, name, syncDir);
}

// SQLite takes an empty file for none, and a journal that names an empty super-journal for one whose
// commit was completed, which it drops unplayed. A super-journal is written whole before any
// journal names it, so an empty one was emptied afterwards: it is taken as there, and the journals
// that name it are played back.
int anyAccess(sqlite3_vfs* v, const char* name, int flags, int* out)
{
    Wrapper* w = wrapperOf(v);
    if (flags == SQLITE_ACCESS_EXISTS && superJournalName(name)) {
        *out = fileExists(superJournalPath(w, name).c_str()) ? 1 : 0;
        return SQLITE_OK;
    }
    return w->base->xAccess(w->base, name, flags, out);
}

int sandboxOpen(sqlite3_vfs* v, sqlite3_filename name, sqlite3_file* f, int flags, int* out)
{
    Wrapper* w = wrapperOf(v);
    if (!name)
        return SQLITE_CANTOPEN; // a temporary file would go elsewhere; the check keeps them in memory
    noteJournal(w, name, flags);
    if (const std::string path = superJournalPath(w, name); path != name)
        name = keptName(path);
    if (!inside(w, name))
        flags = (flags
                    & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXCLUSIVE | SQLITE_OPEN_DELETEONCLOSE))
            | SQLITE_OPEN_READONLY;
    return opened(w->base->xOpen(w->base, name, f, flags, out), flags, out);
}

int sandboxDelete(sqlite3_vfs* v, const char* name, int syncDir)
{
    Wrapper* w = wrapperOf(v);
    if (!inside(w, name))
        return SQLITE_OK; // as if done: what lies outside is left as it is
    return w->base->xDelete(w->base, name, syncDir);
}

// One wrapper of each kind per underlying VFS: the default VFS can be another one by the time a
// connection opens (a test's fault-injecting VFS), and a wrapper's file size is its base's.
Wrapper* wrapperFor(bool sandbox)
{
    static std::map<std::pair<sqlite3_vfs*, bool>, std::unique_ptr<Wrapper>> wrappers;
    sqlite3_vfs* base = sqlite3_vfs_find(nullptr);
    for (const auto& [key, w] : wrappers)
        if (&w->vfs == base)
            base = w->base; // never a wrapper over a wrapper
    auto& slot = wrappers[{ base, sandbox }];
    if (!slot) {
        slot = std::make_unique<Wrapper>();
        slot->vfs = *base;
        slot->base = base;
        slot->name = (sandbox ? "kvelor-check-" : "kvelor-") + std::to_string(wrappers.size());
        slot->vfs.zName = slot->name.c_str();
        slot->vfs.pNext = nullptr;
        slot->vfs.xOpen = sandbox ? sandboxOpen : tableOpen;
        slot->vfs.xDelete = sandbox ? sandboxDelete : tableDelete;
        slot->vfs.xAccess = anyAccess;
        sqlite3_vfs_register(&slot->vfs, 0);
    }
    return slot.get();
}

// The file at a path: the entry of that name itself, or with followLinks the file its links lead to.
struct FileIdentity {
    bool exists = false;
    bool regular = false;
    dev_t dev = 0;
    ino_t ino = 0;
    bool operator==(const FileIdentity&) const = default;
};

FileIdentity identityOf(const QString& path, bool followLinks)
{
    struct stat st;
    const QByteArray name = QFile::encodeName(path);
    if ((followLinks ? ::stat(name.constData(), &st) : ::lstat(name.constData(), &st)) != 0)
        return {};
    return { true, S_ISREG(st.st_mode), st.st_dev, st.st_ino };
}

// Opens path for reading only when it leads to a regular file: the open of a named pipe would wait
// for a writer.
bool openRegularFile(QFile& f, const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)
        || !f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

QByteArray canonicalFolder(const QString& folder)
{
    const QString canon = QFileInfo(folder).canonicalFilePath();
    return QFile::encodeName(canon.isEmpty() ? QFileInfo(folder).absoluteFilePath() : canon) + '/';
}

} // namespace

QString AnchorFileName(int n)
{
    return AnchorPrefix + QString::number(n) + AnchorSuffix;
}

bool EntryExists(const QString& path)
{
    return EntryLookupError(path) == 0;
}

int EntryLookupError(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? 0 : errno;
}

bool LiveJournal(const QString& journal)
{
    QFile f;
    if (!openRegularFile(f, journal))
        return EntryExists(journal) && !QFileInfo(journal).isDir(); // unreadable: SQLite would try it
    char first = 0;
    return f.read(&first, 1) == 1 && first != 0;
}

QString SuperJournalOf(const QString& journal)
{
    // The record at the journal's end: the name, its length, the sum of its bytes, the magic.
    QFile f;
    if (!openRegularFile(f, journal))
        return {};
    const qint64 size = f.size();
    if (size < 16 || !f.seek(size - 16))
        return {};
    unsigned char tail[16];
    if (f.read(reinterpret_cast<char*>(tail), 16) != 16 || std::memcmp(tail + 8, JournalMagic, 8) != 0)
        return {};
    // SQLite reads no name longer than its buffer for a path.
    const quint32 length = bigEndian(tail);
    const quint32 maxName = quint32(sqlite3_vfs_find(nullptr)->mxPathname);
    if (length == 0 || length > maxName || length > size - 16 || !f.seek(size - 16 - length))
        return {};
    QByteArray name = f.read(length);
    if (name.size() != qsizetype(length))
        return {};
    // SQLite sums the bytes as char, signed on some machines and unsigned on others: a name with a
    // byte above 0x7f (a letter outside ASCII in the folder) gives one sum or the other.
    const quint32 sum = bigEndian(tail + 4);
    quint32 asSigned = 0;
    quint32 asUnsigned = 0;
    for (const char c : name) {
        asSigned += quint32(qint32(static_cast<signed char>(c)));
        asUnsigned += quint32(static_cast<unsigned char>(c));
    }
    if (sum != asSigned && sum != asUnsigned)
        return {};
    // The name ends at its first zero byte, as SQLite takes it.
    name.truncate(name.indexOf('\0') < 0 ? name.size() : name.indexOf('\0'));
    return QFile::decodeName(name);
}

int LastFailedOpenError()
{
    return failedOpenError;
}

sqlite3_vfs* TableVfs()
{
    std::lock_guard lock(vfsMutex());
    return &wrapperFor(false)->vfs;
}

sqlite3_vfs* SandboxVfs(const QString& folder, const QString& tablesFolder)
{
    const QByteArray canon = canonicalFolder(folder);
    const QByteArray tables = tablesFolder.isEmpty() ? QByteArray() : canonicalFolder(tablesFolder);
    std::lock_guard lock(vfsMutex());
    Wrapper* w = wrapperFor(true);
    w->sandbox = canon.toStdString();
    w->tablesFolder = tables.toStdString();
    return &w->vfs;
}

QString LocateSuperJournal(const QString& super, const QString& journal, const QString& tablesFolder)
{
    const std::vector<std::string> folders { canonicalFolder(QFileInfo(journal).absolutePath()).toStdString(),
        canonicalFolder(tablesFolder).toStdString() };
    return QFile::decodeName(locatedSuperJournal(QFile::encodeName(super).toStdString(), folders).c_str());
}

FolderLock::FolderLock(const QString& folder)
    : fd_(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    , error_(fd_ < 0 ? errno : 0)
{
}

FolderLock::~FolderLock()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool FolderLock::lockShared()
{
    // A folder that cannot be listed gives no descriptor to lock (one opened for its path alone,
    // O_PATH, is refused by flock).
    if (fd_ < 0)
        return false;
    while (::flock(fd_, LOCK_SH) != 0) {
        if (errno != EINTR) {
            error_ = errno;
            return false;
        }
    }
    return true;
}

bool FolderLock::tryLockExclusive()
{
    return fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
}

void FolderLock::unlock()
{
    if (fd_ >= 0)
        ::flock(fd_, LOCK_UN);
}

void RemoveOrphanSuperJournals(const QString& folder)
{
    // A commit of another program under way holds the lock: its super-journal may not be named yet.
    FolderLock lock(folder);
    if (!lock.tryLockExclusive())
        return;
    const QDir dir(folder);
    // Only regular files of the folder are candidates, taken by the name as it stands: a link of
    // such a name, whoever made it, leads to a file that is not this folder's to remove.
    std::map<QString, FileIdentity> supers;
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (entry.startsWith(AnchorPrefix) && entry.contains(AnchorSuffix + QLatin1String("-mj"))
            && superJournalName(QFile::encodeName(entry).constData()))
            if (const FileIdentity id = identityOf(dir.filePath(entry), false); id.regular)
                supers.emplace(dir.filePath(entry), id);
    if (supers.empty())
        return;
    // Every journal that could name one of them: those in the folder, beside the files its links
    // name, and those the super-journals themselves list.
    QStringList journals;
    for (const QFileInfo& fi : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (fi.fileName().endsWith(JournalSuffix))
            journals << fi.absoluteFilePath();
        if (fi.isSymLink()) {
            const QString target = fi.canonicalFilePath();
            if (!target.isEmpty())
                journals << target + JournalSuffix;
        }
    }
    for (const auto& [super, id] : supers) {
        QFile f;
        if (openRegularFile(f, super))
            for (const QByteArray& child : f.readAll().split('\0'))
                if (!child.isEmpty())
                    journals << QFile::decodeName(child);
    }
    // What a journal names is the file SQLite opens at that name, links followed.
    std::set<std::pair<dev_t, ino_t>> named;
    for (const QString& journal : journals) {
        const QString super = SuperJournalOf(journal);
        if (super.isEmpty())
            continue;
        if (const FileIdentity id = identityOf(LocateSuperJournal(super, journal, folder), true); id.exists)
            named.insert({ id.dev, id.ino });
    }
    for (const auto& [super, id] : supers)
        if (!named.count({ id.dev, id.ino }) && identityOf(super, false) == id)
            RemoveOwnFile(super);
}
