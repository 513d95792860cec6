#pragma once
// Clipboard rows for tests: the Šťastných 10 row and the rows with a sum of the other games.
#include "common/ClipboardFile.h"

#include <initializer_list>

/// A Šťastných 10 clipboard row of the given numbers and win text.
inline ClipboardRecord Row(std::initializer_list<int> numbers, const QString& win = {})
{
    return MakeClipboardRecord(numbers, win);
}

/// A row with a sum (Sportka, 5 ze 40) of the given numbers and tier.
inline ClipboardRecord Six(std::initializer_list<int> numbers, const QString& win = {})
{
    return MakeSumRecord(numbers, win);
}
