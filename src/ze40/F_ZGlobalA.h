#pragma once
// The global analysis window of 5 ze 40: the user ticks the statistics to compute for the analysis
// period and runs them; each statistic that wrote its files is stamped with the period.
#include "shell/game/GlobalAnalysisDialog.h"

#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;

inline const QString ZGlobalCaption = QStringLiteral("Nastavení globálního propočtu - hra 5 ze 40");
inline constexpr int ZGlobalHelpContext = 330;

class TZGlobal : public GlobalAnalysisDialog
{
    Q_OBJECT
public:
    explicit TZGlobal(QWidget* parent = nullptr);
    /// Empties ZGlobal.
    ~TZGlobal() override;

    /// CheckBox1..CheckBox13; index 0 unused.
    std::array<QCheckBox*, 14> CheckBoxes {};
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox6, *CheckBox7, *CheckBox8,
        *CheckBox9, *CheckBox10, *CheckBox11, *CheckBox12, *CheckBox13;
    QGroupBox *GroupBox1, *GroupBox2;

public slots:
    void Button2Click();
    void CheckBox8Click();
};

/// The global analysis window while it exists.
inline TZGlobal* ZGlobal = nullptr;

/// The period-stamp slot (Od/Do) of each statistic's check box, 0 for the options.
int ZGlobalStampIndex(int box);

/// Set by the game window: after a run it reloads its Statistika tab and, when showPage, makes it
/// the active page.
inline std::function<void(bool showPage)> ZGlobalResultsReady;
