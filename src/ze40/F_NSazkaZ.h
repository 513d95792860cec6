#pragma once
// The 5 ze 40 bet dialog: the column games' bet dialog with 5 ze 40's rules (five of 40, Sunday
// only, the settings CastkaZ and SanceZ).
#include "shell/bets/LottoBetDialog.h"

class TNSazkaZ : public TLottoBetDialog
{
    Q_OBJECT
public:
    explicit TNSazkaZ(const LottoBetSource& source, QWidget* parent = nullptr);
    ~TNSazkaZ() override;
};

inline TNSazkaZ* NSazkaZ = nullptr;

/// Opens the 5 ze 40 bet dialog modally on a source. Refuses (beep and message) when there is no
/// player, except for a repeat. Returns whether the dialog was shown.
bool ShowBetDialogZ(const LottoBetSource& source);
