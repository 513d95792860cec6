#pragma once
// Symbolic links laid out under a folder, as dotfile managers lay out a user's files, and the
// check that a write left them as they were.
#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <climits>
#include <unistd.h>
#include <utility>
#include <vector>

/// A link's name and its target as it holds it, both relative: the name to the root, the target
/// to the link's own folder.
using LinkList = std::vector<std::pair<const char*, const char*>>;

/// What the link at path holds; "" when it is no link.
inline QString LinkText(const QString& path)
{
    char held[PATH_MAX] = {};
    const ssize_t n = ::readlink(QFile::encodeName(path).constData(), held, sizeof held - 1);
    return n > 0 ? QFile::decodeName(QByteArray(held, int(n))) : QString();
}

/// Makes the folders under root, then the links.
inline void MakeLinks(const QString& root, const QStringList& folders, const LinkList& links)
{
    for (const QString& folder : folders)
        ASSERT_TRUE(QDir().mkpath(root + QLatin1Char('/') + folder)) << folder.toStdString();
    for (const auto& [name, target] : links)
        ASSERT_TRUE(QFile::link(QLatin1String(target), root + QLatin1Char('/') + QLatin1String(name))) << name;
}

/// Every link under root still holds its target.
inline void ExpectLinksKept(const QString& root, const LinkList& links)
{
    for (const auto& [name, target] : links)
        EXPECT_EQ(LinkText(root + QLatin1Char('/') + QLatin1String(name)), QString::fromUtf8(target)) << name;
}
