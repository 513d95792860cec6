/*
 * Reports each row change to OnChange with the row selected before; PrevItemIndex follows the
 * current row after both user and code changes, and byCode_ keeps SetItemIndex to a single report.
 */
#include "shell/dialogs/ListPozice.h"

TListPozice::TListPozice(QWidget* parent)
    : QListWidget(parent)
{
    // The user's changes: reported only when the index really changed.
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (byCode_)
            return;
        if (row != PrevItemIndex && OnChange)
            OnChange(this, PrevItemIndex);
        PrevItemIndex = row;
    });
}

void TListPozice::SetItemIndex(int index)
{
    // The flag silences the currentRowChanged handler, so the call below is the only report.
    byCode_ = true;
    setCurrentRow(index);
    byCode_ = false;
    if (OnChange)
        OnChange(this, PrevItemIndex);
    PrevItemIndex = currentRow();
}
