#pragma once
// Manual entry of one combination into the clipboard of the open game: typed or drawn at random,
// appended as a new row or replacing the selected row. The game's own insertion routine sorts the
// numbers and refuses a duplicate or a full clipboard.
#include "shell/dialogs/DialogSupport.h"

#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <cstdint>

class QGroupBox;

class TRucne : public GameDialog
{
    Q_OBJECT
public:
    /// tag 0 appends new rows, 1 replaces the selected row of the clipboard grid.
    explicit TRucne(int tag = 0, QWidget* parent = nullptr);
    ~TRucne() override;

    const int Mode;
    /// The game's range: numbers 1..MaxNumber, Positions edits (10, 6 or 5).
    int MaxNumber = 80;
    int Positions = 10;

    QGroupBox* GroupBox1;
    std::array<QLineEdit*, 10> Edits {}; // Edit2 .. Edit11
    QPushButton *Button3, *Button1, *Button2; // "&Vložit do schránky", "&Náhodně", "&Opustit"

    /// The numbers of the last check (0 = empty or not a number) and how many edits held one.
    std::array<uint8_t, 10> Numbers {};
    int Count = 0;
    /// The edit left last (0-based), or -1.
    int LeftLast = -1;

    /// The check of the open game: reads the edits; an offending pair beeps and clears the edit
    /// left last. False when a pair offended.
    bool ReadNumbers();

public slots:
    void Button3Click();
    void Button1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* e) override;

private:
    void editExit(int i);
    bool editKey(int i, QKeyEvent* k);
    bool filled_ = false;
};

inline TRucne* Rucne = nullptr;

/// Opens the manual entry for the open game's clipboard: tag 0 new rows, 1 the selected row.
void ShowManualEntry(int tag);
