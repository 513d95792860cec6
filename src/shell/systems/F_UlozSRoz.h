#pragma once
// The saved number sets ("Rozpis.db") of one game, listed for the window that opened the dialog:
// the chosen set's numbers are taken over into that window's array of entered numbers, or a set is
// deleted. The caller filters its data set to its own type first and opens the dialog only when a
// row passes.
#include "common/SystemNumbers.h"
#include "shell/dialogs/DialogSupport.h"

#include <QPushButton>

#include <cstdint>
#include <span>

class TDbGrid;
class TTable;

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
