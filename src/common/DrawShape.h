#pragma once
// Where each game keeps the numbers of a draw day in its draw table: one draw of 20 (Šťastných 10)
// or 5 (5 ze 40) numbers with its sum, or two draws of six with an additional number each (Sportka,
// where draw II may be missing). The draw cache, the data check, the entry form and the exports
// read the fields through this one description.
#include "common/Games.h"

#include <QString>

#include <vector>

struct DrawPart {
    int first; // field number of the first number: C<first>
    int count; // numbers, stored ascending
    int additional; // field number of the additional number, 0 when the draw has none
    QString sumField; // the sum of the numbers (the additional number not added)
    bool optional; // the whole draw may be blank

    QString numberField(int i) const { return QStringLiteral("C%1").arg(first + i); }
};

/// The draws of one draw day of the game, in table order.
const std::vector<DrawPart>& DrawParts(GameId game);
