#pragma once
// The saved number sets ("Rozpis.db") of one game, listed for the window that opened the dialog:
// the chosen set's numbers are taken over into that window's array of entered numbers, or a set is
// deleted. The caller filters its data set to its own type first and opens the dialog only when a
// row passes.
#include "shell/DialogSupport.h"

#include <QPushButton>

#include <cstdint>
#include <span>

class TDbGrid;
class TTable;

/// The windows that open the dialog.
enum class SavedSetsCaller {
    R100, // the 176-column Sportka system, type 1
    SDRozpis, // the Sportka systems database, type 2
    ZDRozpis, // the 5 ze 40 systems database, type 3
    MDSRozpis, // the Šťastných 10 systems database, type 4
};

/// The type (`Typ`) of the saved sets a caller lists.
int SavedSetType(SavedSetsCaller caller);

/// Writes the numbers of the current row of sets (fields C1.. of the array's length) into numbers,
/// position n = field Cn. The 176-column system reads every field; the systems windows stop at the
/// first empty field, and for Sportka and 5 ze 40 clear the positions from there on (Šťastných 10
/// keeps them). A value outside 0..top refuses the row whole: false, numbers unchanged.
bool TakeOverSavedSet(TTable& sets, SavedSetsCaller caller, std::span<uint8_t> numbers, int top);

/// The deletion question for the set named name.
QString SavedSetDeleteQuestion(const QString& name);

class TSLRoz : public GameDialog
{
    Q_OBJECT
public:
    /// Lists sets (the caller's filtered data set) for caller; the confirmation writes into numbers.
    TSLRoz(SavedSetsCaller caller, TTable* sets, std::span<uint8_t> numbers, QWidget* over = nullptr);
    ~TSLRoz() override;

    TDbGrid* DBGrid1;
    QPushButton* Button2; // "&Potvrdit výběr"
    QPushButton* Button3; // "Vy&mazat "
    QPushButton* Button1; // "&Opustit"

public slots:
    void FormCreate();
    void Button2Click();
    void DBGrid1DblClick();
    void Button3Click();
    void Button1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* e) override;

private:
    SavedSetsCaller caller_;
    TTable* sets_;
    std::span<uint8_t> numbers_;
    QWidget* over_;
};

inline TSLRoz* SLRoz = nullptr;

/// Opens the dialog modally into SLRoz for caller over the window over; returns its modal result.
int ShowSavedSetsDialog(SavedSetsCaller caller, TTable& sets, std::span<uint8_t> numbers, QWidget* over);
