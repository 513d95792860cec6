#pragma once
// One running copy per user and program folder: the first start listens on a local socket named
// after the main window's caption and the program folder; a later start connects, asks the first
// to come forward, and ends. Two program folders are two programs and run side by side.
#include <QObject>
#include <QString>

class QLocalServer;

class SingleInstance : public QObject
{
    Q_OBJECT
public:
    /// Becomes the first copy (listening) or reaches the running one, which is then asked to
    /// come to the front.
    explicit SingleInstance(const QString& caption, const QString& folder = {}, QObject* parent = nullptr);
    ~SingleInstance() override;

    /// True when another copy was running and has been asked to come forward.
    bool AnotherIsRunning() const { return another_; }

    /// The socket name for a caption and a program folder (per user, safe for the file system).
    static QString ServerName(const QString& caption, const QString& folder = {});

signals:
    /// A later start asked this copy to come to the front.
    void activationRequested();

private:
    bool notifyRunning();
    QLocalServer* server_ = nullptr;
    QString name_;
    bool another_ = false;
};
