#pragma once
// The points weights of single numbers and their named presets, per game.
#include "shell/dialogs/DialogSupport.h"
#include "shell/dialogs/WeightPresets.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

class TNBody : public GameDialog
{
    Q_OBJECT
public:
    explicit TNBody(QWidget* parent = nullptr);
    ~TNBody() override;

    QComboBox* ComboBox; // sorted; each item carries its slot number
    QPushButton* Button1; // "&Potvrdit"
    QPushButton* Button2; // "&Zrušit"
    QPushButton* Button3; // "P&ůvodní"
    QPushButton* Button4; // "&Nové nastavení" / "&Uložit nastavení"
    QPushButton* Button5; // "&Vymazat"
    QScrollBar *ScrollBar1, *ScrollBar2, *ScrollBar3, *ScrollBar4; // c, n, z, r
    QLabel *Label2, *Label13, *Label7, *Label10, *Label4;

    /// The working weights c, n, z, r.
    std::array<uint8_t, 4> Weights {};
    WeightPresetSlots Slots {};
    QString Key;

    void LoadPresets();
    void SavePresets();
    void ShowWeights();
    /// Sets the bars from the working weights and shows their figures, the remainder and
    /// whether they can be confirmed.
    void PositionWeightBars();
    /// The slot of the selected list item, 0 when none.
    int SelectedSlot() const;

public slots:
    void ScrollBarChange(int bar);
    void ComboBoxChange();
    void Button1Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();

private:
    void selectSlot(int slot);
    void showFigures();
    int lastMoved_ = 0;
    WeightLimiter limiter_;
    bool positioning_ = false;
    bool newMode_ = false;
};

inline TNBody* NBody = nullptr;

/// The "&Body" button of a global-analysis window: hides caller while the dialog is shown.
void ShowWeightPresets(QWidget* caller);
