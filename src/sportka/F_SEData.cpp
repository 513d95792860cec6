/*
 * Configures the shared draw entry form for Sportka with two rows of seven positions, one per
 * draw, and the Sportka draw-day rules, and holds itself in SEData while it exists.
 */
#include "sportka/F_SEData.h"

#include "common/DrawEntryRules.h"
#include "sportka/F_Sazka.h"

TSEData::TSEData(QWidget* parent)
    : TDrawEntryForm(
        { GameId::Sportka, 250,
            { { QStringLiteral("I tah - tažená čísla"), 7 }, { QStringLiteral("II tah - tažená čísla"), 7 } },
            QStringLiteral("D"), true, IsSportkaWeekDrawDay, IsSportkaDrawDay },
        parent)
{
    SEData = this;
    setObjectName(QStringLiteral("SEData"));
}

TSEData::~TSEData()
{
    if (SEData == this)
        SEData = nullptr;
}
