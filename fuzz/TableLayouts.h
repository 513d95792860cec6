#pragma once
// The table layouts whose openers the table fuzz target runs; the first byte of an input picks one.
#include "common/GameTables.h"

#include <vector>

inline std::vector<const TableLayout*> FuzzTableLayouts()
{
    return { &DrawTableLayout(GameId::St10), &DrawTableLayout(GameId::Sportka), &DrawTableLayout(GameId::Ze40),
        &St10BetTableLayout(), &SportkaBetTableLayout(), &St10PlayerTableLayout(), &St10SystemTableLayout() };
}
