#pragma once
// A small file system of a test's own, to fill up: writes on a full disk.
#include <QString>
#include <QTemporaryDir>

/// A tmpfs of size ("64k" unless said, as tmpfs reads sizes) mounted at folder() for the life of the
/// object. The test program first takes a mount namespace of its own, so nothing outside it ever
/// sees the mount. Only root may do that: elsewhere refused() says why, and the test skips.
class SmallFileSystem
{
public:
    explicit SmallFileSystem(const char* size = "64k");
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    QString folder() const { return mountPoint_.path(); }
    /// Why there is no file system, empty when it is mounted.
    const QString& refused() const { return refused_; }

private:
    QTemporaryDir mountPoint_;
    QString refused_;
};

/// Fills the file system of folder until not even one more byte fits, then gives room bytes back;
/// the filling file is removed when the object goes.
class DiskFiller
{
public:
    explicit DiskFiller(const QString& folder, qint64 room = 0);
    ~DiskFiller();
    DiskFiller(const DiskFiller&) = delete;
    DiskFiller& operator=(const DiskFiller&) = delete;

    static const QString FileName;

private:
    QString path_;
};
