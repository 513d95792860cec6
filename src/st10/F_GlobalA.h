#pragma once
// The global analysis window of Šťastných 10: the user chooses the statistics to compute for the
// analysis period and runs them; the quadruples can be interrupted.
#include "shell/game/GlobalAnalysisDialog.h"

#include <array>

class QCheckBox;
class QGroupBox;

inline const QString GlobalCaption = QStringLiteral("Nastavení globálního propočtu - hra Šťastných 10");
inline const QString ComputeCaption = QStringLiteral("&Výpočet");
inline const QString InterruptCaption = QStringLiteral("&Přerušit");
inline constexpr int GlobalHelpContext = 130;
/// The Tag that the interrupt click puts on Button2.
inline constexpr int InterruptTag = 50;

class TGlobal : public GlobalAnalysisDialog
{
    Q_OBJECT
public:
    explicit TGlobal(QWidget* parent = nullptr);
    /// Resumes the draw table's controls and empties Global.
    ~TGlobal() override;

    /// CheckBox1..CheckBox17; index 0 unused.
    std::array<QCheckBox*, 18> CheckBoxes {};
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox6, *CheckBox7, *CheckBox8,
        *CheckBox9, *CheckBox10, *CheckBox11, *CheckBox12, *CheckBox13, *CheckBox14, *CheckBox15, *CheckBox16,
        *CheckBox17;
    QGroupBox *GroupBox1, *GroupBox2;
    /// Button2 reads "&Přerušit" while the quadruples run. Button2's Tag: InterruptTag after a click while the
    /// quadruples run.
    int Button2Tag = 0;

    /// True while a run is in progress.
    bool Running() const { return running_; }

    /// The hint of a statistic's box from its period stamp.
    void UpdateHint(int box);

    // Progress: the quadruples let the message loop run and see an interrupt click.
    void processMessages() override;
    /// True once per interrupt click.
    bool stopRequested() override;

public slots:
    void Button2Click();
    void CheckBox2Click();
    void CheckBox3Click();
    void CheckBox4Click();
    void CheckBox8Click();
    /// Right button on "Čtveřic": offers to delete the quadruple data.
    void CheckBox4MouseDown();

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void run();
    bool interruptible_ = false; // the quadruples run: Button2 reads "&Přerušit"
    bool closeRequested_ = false;
};

/// The global analysis window while it exists.
inline TGlobal* Global = nullptr;

/// The period-stamp index (Od/Do) of each check box, 0 for the options.
int GlobalStampIndex(int box);
