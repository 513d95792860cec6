#pragma once
#include <QString>

/// How a long computation reports: activity text, gauge maximum and position, and whether
/// the user asked it to stop. Windows that show progress implement it; the default does nothing.
class Progress {
public:
    virtual ~Progress() = default;
    virtual void setActivity(const QString&) {}
    virtual void setMaximum(int) {}
    virtual void setPosition(int) {}
    /// Lets the message loop run where the computation allows it.
    virtual void processMessages() {}
    virtual bool stopRequested() { return false; }
};

/// A progress sink that ignores everything (computations called without a window).
inline Progress& NoProgress()
{
    static Progress none;
    return none;
}
