#pragma once
// The Sportka bet dialog: the column games' bet dialog with Sportka's rules (6 of 49, Wednesday
// or Sunday, the settings CastkaS and SanceS).
#include "shell/bets/LottoBetDialog.h"

class TNSazkaS : public TLottoBetDialog
{
    Q_OBJECT
public:
    explicit TNSazkaS(const LottoBetSource& source, QWidget* parent = nullptr);
    ~TNSazkaS() override;
};

inline TNSazkaS* NSazkaS = nullptr;

/// Opens the Sportka bet dialog modally on a source. Refuses (beep and message) when there is no
/// player, except for a repeat. Returns whether the dialog was shown.
bool ShowBetDialogS(const LottoBetSource& source);
