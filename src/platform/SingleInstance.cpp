/*
 * Keeps one running copy of the program per user and program folder by way of a named local
 * socket. The constructor derives the socket name with ServerName and takes a lock file. While
 * holding it, the constructor uses notifyRunning to try to reach a copy that is already listening.
 * Only when nobody answers does it start listening itself. Each later connection is read until the
 * activation line arrives, and each arrival emits activationRequested.
 */
#include "platform/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

#include <memory>

#include <unistd.h>

namespace
{
// Line-terminated, and the receiver accumulates bytes until this whole text appears, so a request
// split over several reads is still recognised.
const QByteArray ActivateRequest = "activate\n";
constexpr int TimeoutMs = 2000;
} // namespace

QString SingleInstance::ServerName(const QString& caption, const QString& folder)
{
    // The same folder reached by another spelling of its path is the same program.
    const QString canonical = folder.isEmpty() ? QString() : QDir(folder).canonicalPath();
    // When the folder does not exist, canonicalPath is empty and the cleaned spelling is used
    // instead; the newline keeps caption and folder from running into each other.
    const QString key = caption + QLatin1Char('\n') + (canonical.isEmpty() ? QDir::cleanPath(folder) : canonical);
    // Sixteen hex digits of the SHA-1 keep the name short and free of path characters, whatever
    // the caption or folder contain.
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    // The user id separates users: for uid 1000 the name reads kvelor-, the sixteen digits, then
    // -1000.
    return QStringLiteral("kvelor-%1-%2").arg(QString::fromLatin1(hash)).arg(getuid());
}

SingleInstance::SingleInstance(const QString& caption, const QString& folder, QObject* parent)
    : QObject(parent)
    , name_(ServerName(caption, folder))
{
    // The lock keeps two simultaneous starts from both becoming the first copy.
    QLockFile lock(QDir::temp().filePath(name_ + QStringLiteral(".lock")));
    // The result is ignored, so after two seconds the start goes on without the lock rather than
    // hanging. The lock is released when the constructor returns, after listen.
    lock.tryLock(TimeoutMs);
    if (notifyRunning()) {
        another_ = true;
        return;
    }
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(name_)) {
        // Nobody answered, so the socket is left over from a copy that crashed.
        QLocalServer::removeServer(name_);
        server_->listen(name_);
    }
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = server_->nextPendingConnection()) {
            // Each connection gets its own buffer, shared by every copy of the read lambda made
            // for it.
            auto received = std::make_shared<QByteArray>();
            auto read = [this, s, received] {
                *received += s->readAll();
                if (received->contains(ActivateRequest)) {
                    // Cleared so that a second request on the same connection is detected anew
                    // rather than matched again by old bytes.
                    received->clear();
                    emit activationRequested();
                }
            };
            connect(s, &QLocalSocket::readyRead, this, read);
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            // Bytes may have arrived before readyRead was connected, so they are read once at
            // once.
            read();
        }
    });
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::notifyRunning()
{
    QLocalSocket socket;
    socket.connectToServer(name_);
    // No listener within the timeout means no other copy is running; the caller then becomes the
    // first.
    if (!socket.waitForConnected(TimeoutMs))
        return false;
    socket.write(ActivateRequest);
    socket.waitForBytesWritten(TimeoutMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(TimeoutMs);
    return true;
}
