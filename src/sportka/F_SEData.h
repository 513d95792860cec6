#pragma once
// The Sportka draw entry form: the games' entry form on the Sportka draw days, with the two draws
// of a draw day and their additional numbers; append, correct or browse, by the game window's Tag.
#include "shell/game/DrawEntryForm.h"

class TSEData : public TDrawEntryForm
{
    Q_OBJECT
public:
    explicit TSEData(QWidget* parent = nullptr);
    ~TSEData() override;

    /// Positions 1..7 of draw I or draw II into DrawNumbers.
    void ReadDrawINumbers() { ReadRow(0); }
    void ReadDrawIINumbers() { ReadRow(1); }
};

/// The draw entry form while it is open.
inline TSEData* SEData = nullptr;
