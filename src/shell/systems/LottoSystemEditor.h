#pragma once
// The systems editor of the column games (Sportka: six positions, 6..49 numbers, 0..5 bankers;
// 5 ze 40: five positions, 5..40 numbers, 0..4 bankers): the shared systems editor with the
// column count, number count and banker count, and the price of the columns.
#include "shell/systems/SystemEditorWindow.h"

class TLottoSystemEditor : public TSystemEditorWindow
{
    Q_OBJECT
public:
    /// The editor of game (Sportka or 5 ze 40) with its caption and help context.
    TLottoSystemEditor(GameId game, const QString& caption, int helpContext, QWidget* parent = nullptr);

    QLabel *Label1, *Label3, *Label4, *Label22;
    QLineEdit* Edit91; // columns
    QLineEdit* Edit92; // numbers
    QLineEdit* Edit93; // bankers
    QLineEdit* Edit94; // price: columns × the game's column price

    void Edit91Exit() { ColumnsExit(); }
    void Edit92Exit() { NumbersExit(); }
    void Edit93Exit() { BankersExit(); }

protected:
    int MinNumbers() const override { return Cells.Positions; }
    int MaxBankers() const override { return Cells.Positions - 1; }
    void ShowHeader() override;
    void ColumnsChanged() override;
    void NewSystemStarted() override;
};

/// The price of one column of game for one draw (CastkaS, CastkaZ of the settings).
int SystemColumnPrice(GameId game);
