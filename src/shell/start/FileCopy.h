#pragma once
// Copying a file as the file manager and the report viewer do it.
#include "platform/Errors.h"

#include <QString>

#include <functional>

/// A copy that failed because the target's disk is full.
class DiskFullError : public InOutError
{
public:
    using InOutError::InOutError;
};

/// True when a and b name the same file or folder, in any spelling (links, "..", letter case).
bool SamePath(const QString& a, const QString& b);

/// Copies source to target in blocks of 500 bytes, reporting (bytes written, source size) after
/// each block. The copy goes through a temporary file renamed into place, so a failure leaves an
/// existing target as it was and no partial target. Throws DiskFullError when the target's disk
/// is full, InOutError on any other failure and when target is source itself.
void CopyFileBlocks(
    const QString& source, const QString& target, const std::function<void(qint64, qint64)>& progress = {});
