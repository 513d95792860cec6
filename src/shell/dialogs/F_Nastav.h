#pragma once
// The settings dialog of the open game: mark, chart and win-mark colours, print offsets, ticket
// mark, Šance and column prices, cursor animation and web addresses.
#include "shell/dialogs/DialogSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>

/// A drop-down of the sixteen standard colours; another colour is added when set.
class TColorComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit TColorComboBox(QWidget* parent = nullptr);
    TColor ColorValue() const;
    void SetColorValue(TColor c);
};

class TNastav : public GameDialog
{
    Q_OBJECT
public:
    explicit TNastav(QWidget* parent = nullptr);
    ~TNastav() override;

    QLabel *Label1, *Label2; // beside Edit1, Edit2
    QLineEdit *Edit1, *Edit2;
    QPushButton* Button5; // "&Tabulka výher"
    QComboBox *ComboBox1, *ComboBox2, *ComboBox3;
    QPushButton* Button8; // "&Nastavení tiskárny"
    QPushButton *Button3, *Button4, *Button7, *Button6; // "Barva 1", "Barva 2", "Pozadí", "Původní"
    QLabel* Image1; // chart colour preview, 89 x 83
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4;
    TColorComboBox *ColorComboP, *ColorComboF;
    QPushButton* Button9; // "Původní" of the marks
    QCheckBox* CheckBox1; // "Povolit animaci kurzoru"
    QLineEdit *Edit3, *Edit4, *Edit5, *Edit6, *Edit7;
    QPushButton* Button2; // "&Potvrdit"
    QPushButton* Button1; // "&Opustit"

    /// Working chart colours: colour 1, colour 2, background.
    std::array<TColor, 3> ChartColours {};
    /// Working mark colours of the four radio buttons: background, font.
    std::array<TColor, 4> MarkBack {}, MarkFont {};

    void DrawColourPreview();
    /// Key filter of Edit1 and Edit2; returns true when the key is dropped.
    bool FilterPriceKey(QLineEdit* edit, const QKeyEvent& e);

public slots:
    void ChooseChartColour(int which);
    void Button6Click();
    void RadioButtonClick(int mark);
    void ColorComboPChange();
    void ColorComboFChange();
    void Button9Click();
    void CheckBox1Click();
    void Button5Click();
    void Button8Click();
    void Button2Click();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    int checkedMark() const;
    void paintMark(int mark);
    std::array<QRadioButton*, 4> radios_ {};
    std::array<QLineEdit*, 5> webEdits_ {};
};

inline TNastav* Nastav = nullptr;

/// Opens the prize-table editor; set by the Šťastných 10 bets code that owns the editor.
inline void (*ShowPrizeTableEditor)() = nullptr;

/// The menu item "&Nastavení" of every game window.
void ShowSettingsDialog();
