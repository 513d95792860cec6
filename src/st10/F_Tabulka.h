#pragma once
// The prize-table editor "Tabulka výher": the rows of "Tabulka.db" in stored order, read-only
// until "O&pravit" is pressed; rows left with an empty field are deleted when it closes. A new
// row is stored once the grid leaves it, and not at all when it was left empty.
#include "shell/dialogs/DialogSupport.h"

#include <cstdint>

class PrizeCellDelegate;
class QModelIndex;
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
    /// A new empty row at the end, to be filled in the grid (Insert key, and Down or Tab leaving
    /// the last row); the row in progress is stored first unless it is empty.
    void InsertRow();
    /// Whether a value typed into a cell can stand: Vsazeno 1..10, Uhodnuto 0..Vsazeno, Sazba
    /// not negative, each a whole number, or empty. A refused value is reported.
    bool AcceptCell(const QModelIndex& index, const QString& text);
    /// Deletes the current row after a confirmation (Ctrl+Delete).
    void DeleteRow();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    friend class PrizeCellDelegate;
    void FormClose();
    /// Widens the grid to show every column whole beside its row numbers and scroll bar.
    void fitGridWidth();
    /// Whether the grid stands on its last row and, for Tab, in its last column.
    bool onLastCell(const QModelIndex& index, bool lastColumn) const;
    /// The row being inserted is not stored when left empty.
    bool newRowEmpty() const;
    bool closed_ = false;
    bool refusing_ = false; // a refusal message is up: the cell editor stays open
    PrizeCellDelegate* cells_ = nullptr;
};

inline TTabulka* FTabulka = nullptr;

/// The menu item "&Tabulka výher" and the settings dialog's button: the editor, modally.
void ShowPrizeTableEditorSt10();

/// The first matching row's multiple of Šťastných 10's prize table (see PrizeRate of the table).
int32_t PrizeRate(int32_t numbersBet, int32_t numbersHit);
