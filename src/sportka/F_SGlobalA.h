#pragma once
// The global analysis window of Sportka: the user ticks the statistics to compute for the analysis
// period and runs them; each statistic that wrote its files is stamped with the period.
#include "shell/game/GlobalAnalysisDialog.h"

#include <array>

class QCheckBox;
class QGroupBox;

inline const QString SGlobalCaption = QStringLiteral("Nastavení globálního propočtu - hra Sportka");
inline const QString SevensRefusal = QStringLiteral("Nelze analyzovat sedmice v daném období !\n"
                                                    "  Losování sedmi čísel začalo od 2.1.1977.");
inline const QString ExtraNumberRefusal = QStringLiteral("Nelze analyzovat dodatkové číslo v daném období !\n"
                                                         "     Losování sedmi čísel začalo od 2.1.1977.");

class TSGlobal : public GlobalAnalysisDialog
{
    Q_OBJECT
public:
    explicit TSGlobal(QWidget* parent = nullptr);
    /// Empties SGlobal.
    ~TSGlobal() override;

    /// CheckBox1..CheckBox20; index 0 unused.
    std::array<QCheckBox*, 21> CheckBoxes {};
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox6, *CheckBox7, *CheckBox8,
        *CheckBox9, *CheckBox10, *CheckBox11, *CheckBox12, *CheckBox13, *CheckBox14, *CheckBox15, *CheckBox16,
        *CheckBox17, *CheckBox18, *CheckBox19, *CheckBox20;
    QGroupBox *GroupBox1, *GroupBox2, *GroupBox3;

    /// The hint of a statistic's box from its period stamp.
    void UpdateHint(int box);

public slots:
    void Button2Click();
    void CheckBox2Click();
    void CheckBox3Click();
    void CheckBox7Click();
    void CheckBox8Click();
    void CheckBox18Click();

private:
    /// Unticks box with the message when the period starts before the additional numbers were drawn.
    void RefuseBeforeExtraNumbers(QCheckBox* box, const QString& message);
};

/// The global analysis window while it exists.
inline TSGlobal* SGlobal = nullptr;

/// The period-stamp slot (Od/Do) of each check box, 0 for the options.
int SGlobalStampIndex(int box);
/// Whether the analysis period D1S starts before 2 January 1977 (no additional numbers before).
bool PeriodBeforeExtraNumbers();
