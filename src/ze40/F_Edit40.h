#pragma once
// The 5 ze 40 draw entry form: the games' entry form on Sundays, with the five numbers of a draw
// and its week; append, correct or browse, by the game window's Tag.
#include "shell/game/DrawEntryForm.h"

class TEdit40 : public TDrawEntryForm
{
    Q_OBJECT
public:
    explicit TEdit40(QWidget* parent = nullptr);
    ~TEdit40() override;

    /// The five number edits into DrawNumbers.
    void ReadDrawNumbers() { ReadRow(0); }
};

/// The draw entry form while it is open.
inline TEdit40* Edit40 = nullptr;
