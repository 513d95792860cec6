/*
 * Configures the shared draw entry form for 5 ze 40, with one row of five numbers and
 * IsZe40DrawDay for its day checks. Edit40 points at the form only while it lives.
 */
#include "ze40/F_Edit40.h"

#include "common/DrawEntryRules.h"
#include "ze40/F_Ze40.h"

TEdit40::TEdit40(QWidget* parent)
    : TDrawEntryForm({ GameId::Ze40, 350, { { QStringLiteral("Zadejte tažená čísla"), 5 } }, QString(), false,
                         IsZe40DrawDay, IsZe40DrawDay, true },
        parent)
{
    Edit40 = this;
    setObjectName(QStringLiteral("Edit40"));
}

TEdit40::~TEdit40()
{
    if (Edit40 == this)
        Edit40 = nullptr;
}
