#pragma once
// The Šťastných 10 statistics types of the Statistika tab: item texts, result and class files, the
// ends of their missing-files messages, possible combinations and sort orders; and the counting of
// a class's pages.
#include "shell/game/StatView.h"

#include <QString>
#include <QStringList>

#include <optional>

inline constexpr int StatTypeCount = 12;
const StatTypeInfo& StatTypeInfoOf(int type);
/// Every type in the order of the type list.
const std::vector<StatTypeInfo>& St10StatTypes();
inline bool IsTupleType(int type)
{
    return type >= 1 && type <= 3;
}
inline bool HasClassFile(int type)
{
    return IsTupleType(type) || type == 10 || type == 11;
}

/// The missing-files message of a type.
inline QString MissingFilesMessage(int type)
{
    return MissingFilesMessage(StatTypeInfoOf(type));
}
/// The message for a result file that is there but damaged.
inline QString DamagedFileMessage(int type, const QString& file)
{
    return DamagedFileMessage(StatTypeInfoOf(type), file);
}

/// Pages of a class of count n at page size s: trunc(n / min(s, n) + 1); 1 when it cannot be
/// computed (no count, no size).
int PageCountOf(std::optional<long long> n, std::optional<long long> s);
