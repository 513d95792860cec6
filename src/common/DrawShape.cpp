#include "common/DrawShape.h"

const std::vector<DrawPart>& DrawParts(GameId game)
{
    static const std::vector<DrawPart> st10 { { 1, 20, 0, QStringLiteral("Suma"), false } };
    static const std::vector<DrawPart> sportka { { 1, 6, 7, QStringLiteral("Sum1"), false },
        { 8, 6, 14, QStringLiteral("Sum2"), true } };
    static const std::vector<DrawPart> ze40 { { 1, 5, 0, QStringLiteral("Suma"), false } };
    return PerGame(game, st10, sportka, ze40);
}
