#pragma once
// Internal to the table layer: the files SQLite keeps beside a table file (its rollback journal,
// write-ahead log and the super-journal of a commit over several files) and the VFS through which
// the table connections and the check of a file reach them.
#include <QString>

struct sqlite3_vfs;

/// The suffixes SQLite gives a table file's journal and write-ahead log.
inline const QString JournalSuffix = QStringLiteral("-journal");
inline const QString WalSuffix = QStringLiteral("-wal");

/// The name of the n-th anchor of a folder: the empty main database of a table connection, beside
/// which SQLite writes the super-journals of its commits.
QString AnchorFileName(int n);

/// True when something (of any kind, a broken link too) stands at path.
bool EntryExists(const QString& path);
/// 0 when something stands at path, otherwise why the name cannot be looked at (ENOENT when
/// nothing stands there, ENAMETOOLONG for a path longer than the system takes, ...).
int EntryLookupError(const QString& path);

/// True when SQLite would play the journal back: it exists and its first byte is not zero. An
/// empty or zeroed journal (the one SQLite leaves after a commit) is dead.
bool LiveJournal(const QString& journal);
/// The super-journal a journal names (its full path), or an empty string when it names none.
QString SuperJournalOf(const QString& journal);

/// The super-journal a journal names: its full path, or where that is gone (the folder was moved or
/// restored elsewhere) the file of its name beside the journal or in tablesFolder, the folder the
/// program names its tables in, where the anchors and so the super-journals stand (a table that is
/// a link into another folder has its journal beside the file the link names).
QString LocateSuperJournal(const QString& super, const QString& journal, const QString& tablesFolder);

/// The VFS of the table connections: the default VFS, except that a super-journal SQLite only read
/// to play a journal back is never deleted by it, and that a super-journal named by a path that is
/// gone is looked for beside the journal and in the folders of the anchors this program opened
/// (LocateSuperJournal). SQLite deletes one that lists no journal still naming it; a damaged one
/// lists none, and deleting it would turn the other files' hot journals into finished ones that are
/// dropped unplayed. RemoveOrphanSuperJournals removes it later.
sqlite3_vfs* TableVfs();

/// The system's error of the last open through TableVfs or SandboxVfs on this thread that failed,
/// or of a file asked for writing that the system let SQLite open only for reading; 0 when the
/// last one succeeded. SQLite keeps none for a file its commit could not open (its
/// super-journal): the connection's system error is then that of an earlier failure.
int LastFailedOpenError();

/// The VFS of the check: every file outside folder is opened for reading only and is never
/// deleted; files inside folder are written as usual. A super-journal named by a path that is gone
/// is looked for as LocateSuperJournal does, with tablesFolder. Valid until the next call.
sqlite3_vfs* SandboxVfs(const QString& folder, const QString& tablesFolder);

/// The lock every program takes on a folder of tables (on the folder itself, so a folder that cannot
/// be written needs no file): shared while it commits over several files (the open's lock taken on
/// every file of a connection is such a commit too), as its super-journal stands in the folder
/// before any journal names it, and while an open attaches a file of the folder and takes its lock
/// on it; exclusive to remove orphaned super-journals or a dead journal, and to remove, rename or
/// replace a table file after finding that no other program holds it.
/// Where the folder cannot be opened for reading (a folder its user may write but not list), no
/// lock can be taken: lockShared fails and nothing that needs the lock runs.
class FolderLock
{
public:
    explicit FolderLock(const QString& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    /// Waits for the lock shared; false when it cannot be taken (error() says why).
    bool lockShared();
    /// Takes the lock exclusive unless another holds it; false when it did not.
    bool tryLockExclusive();
    void unlock();
    /// The errno of the last failure to open or lock the folder, 0 when none.
    int error() const { return error_; }

    /// Holds a folder's lock shared while it lives, when it could be taken.
    class Shared
    {
    public:
        explicit Shared(FolderLock& lock)
            : lock_(lock)
            , held_(lock_.lockShared())
        {
        }
        ~Shared()
        {
            if (held_)
                lock_.unlock();
        }
        Shared(const Shared&) = delete;
        Shared& operator=(const Shared&) = delete;
        bool held() const { return held_; }

    private:
        FolderLock& lock_;
        bool held_;
    };

private:
    int fd_ = -1;
    int error_ = 0;
};

/// The points where the table layer lets a test pause a program: between finding that no other
/// program holds a table file and removing its dead journal, or removing, renaming or replacing it.
enum class TablePause { BeforeDeadJournalRemoval, BeforeTableFileChange };
/// Called at those points when set (tests only).
inline void (*TablePauseHook)(TablePause) = nullptr;

/// Removes the super-journals of the anchors in folder that no journal names any more: left by a
/// process killed while it wrote one, or kept by TableVfs after the last journal was played back.
/// The journals looked at are those in folder, those beside the files its links name, and those a
/// super-journal lists. Only a regular file at such a name goes, by that name: a link stays, and so
/// does the file it names. Nothing is removed while another holds the folder's lock.
void RemoveOrphanSuperJournals(const QString& folder);
