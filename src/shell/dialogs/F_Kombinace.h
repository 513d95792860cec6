#pragma once
// The table of the number of possible combinations of the open game.
#include "shell/dialogs/DialogSupport.h"

#include <QPushButton>
#include <QTableWidget>

class TKombinace : public GameDialog
{
    Q_OBJECT
public:
    explicit TKombinace(QWidget* parent = nullptr);
    ~TKombinace() override;
    /// Its headers are the fixed first row and column.
    QTableWidget* StringGrid1;
    QPushButton* Button1; // "&Opustit"
    /// Text of cell (col, row) as the grid shows it; row 0 and column 0 are the titles.
    QString Cell(int col, int row) const;

public slots:
    void FormCreate();
};

inline TKombinace* Kombinace = nullptr;

/// The menu item "&Počet kombinací" of every game window.
void ShowCombinationTable();
