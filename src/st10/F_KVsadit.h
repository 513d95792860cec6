#pragma once
// The stake plan window "Kolik vsadit, abyste vyhráli ?": the inputs, the plan grid with its popup
// (real win, dates, stake change, save, load, print) and the plan behind the grid.
#include "shell/dialogs/DialogSupport.h"
#include "st10/StakePlan.h"

#include <optional>

class QComboBox;
class QLineEdit;
class QMenu;
class QAction;
class QPushButton;
class QTableWidget;

class TKVsadit : public GameDialog
{
    Q_OBJECT
public:
    explicit TKVsadit(QWidget* parent = nullptr);
    ~TKVsadit() override;

    static constexpr int CollapsedHeight = 126;
    static constexpr int ExpandedHeight = 432;

    QLineEdit *Edit1, *Edit2, *Edit3; // K, multiplier, days
    QComboBox* ComboBox; // start stake
    QPushButton *Button2, *Button4, *Button1; // "Vý&počet", "&Nahrát", "&Opustit"
    QTableWidget* StringGrid;
    QMenu* PopupMenu1;
    QAction *Doplnitvhru1, *Doplnitdatum1, *Zmnitvklad1, *Uloitszku1, *Nahrtszku1, *Tiskszky1;

    /// The plan shown.
    StakePlan Plan;
    /// The selected row (1-based; 0 before a computation).
    int SelectedRow = 0;

    /// The grid texts of the plan.
    void ShowPlan();

public slots:
    void Button2Click();
    void Button4Click();
    void Doplnitvhru1Click();
    void Doplnitdatum1Click();
    void Zmnitvklad1Click();
    void Uloitszku1Click();
    void Tiskszky1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* e) override;

private:
    /// The grid to one empty day and the plan to nothing.
    void clearPlan();
    void setExpanded(bool on);
    /// Leaving an input: a value out of its range beeps and keeps the focus; no number beeps.
    void inputExit(QLineEdit* edit);
    /// The whole number answered for the selected row; nothing without a row, on Cancel, and
    /// (after a beep) for an answer that is no whole number.
    std::optional<qlonglong> askForRow(const QString& caption, const QString& prompt);
    /// Loads a plan from a file; a bad file is refused whole with a message.
    bool LoadPlan(const QString& path);
};

inline TKVsadit* KVsadit = nullptr;

/// Opens the stake plan window.
void ShowStakePlan();
