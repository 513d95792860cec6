#pragma once
// The prize-table editor "Tabulka výher": the rows of "Tabulka.db" in stored order, read-only
// until "O&pravit" is pressed; rows left with an empty field are deleted when it closes.
#include "shell/DialogSupport.h"

#include <cstdint>

class QPushButton;
class TDbGrid;

class TTabulka : public GameDialog
{
    Q_OBJECT
public:
    explicit TTabulka(QWidget* parent = nullptr);
    ~TTabulka() override;

    TDbGrid* DBGrid1;
    QPushButton* Button2; // "O&pravit" / "&Uložit"
    QPushButton* Button1; // "&Opustit"

    /// Whether typing stores values (the automatic editing of DTabulka).
    bool Editing() const;

public slots:
    void Button2Click();
    void Button1Click();
    /// A new empty row at the end, to be filled in the grid (Insert key).
    void InsertRow();
    /// Deletes the current row after a confirmation (Ctrl+Delete).
    void DeleteRow();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void FormClose();
    bool closed_ = false;
};

inline TTabulka* FTabulka = nullptr;

/// The menu item "&Tabulka výher" and the settings dialog's button: the editor, modally.
void ShowPrizeTableEditorSt10();

/// The first matching row's multiple of Šťastných 10's prize table (see PrizeRate of the table).
int32_t PrizeRate(int32_t numbersBet, int32_t numbersHit);
