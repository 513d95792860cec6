#pragma once
// The stored Šťastných 10 systems window: a system of "Roz.db" is chosen, the player's numbers
// typed (or drawn at random, or loaded from a saved set), and "Zobrazit" applies the system to
// them and replays its columns over the draws of the analysis period. The results can be bet,
// put into the clipboard, printed and shown in the system-wins chart.
#include "common/StoredSystem.h"
#include "shell/systems/StoredSystemWindow.h"

#include <array>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;

inline const QString MDSRozpisCaption = QStringLiteral("Databáze rozpisů - hra Šťastných 10");

/// One replayed draw as the results list shows it.
struct SystemChartPoint {
    double datum = 0;
    int32_t puc = 0;
    int64_t multiple = 0;
};

class TMDSRozpis : public TStoredSystemResults
{
    Q_OBJECT
public:
    explicit TMDSRozpis(QWidget* parent = nullptr);
    ~TMDSRozpis() override;

    static constexpr int InputHelp = 164;
    static constexpr int ResultsHelp = 165;

    // Fields
    int32_t SystemPcS = 0;
    /// The last replay: one result per draw (newest first) and its draws.
    std::vector<SystemChartPoint> SystemChartPoints;
    DrawList ReplayedDraws;
    int64_t Total = 0;
    /// The draw (index into SystemChartPoints) of each row of the draw list.
    std::vector<int> ListedDraws;

    QLineEdit* DBEdit2; // "Čísel ve sloupci"
    // Results panel
    QLabel *Label4, *Label6, *Label10, *Label12, *Label11;
    QAction* Vhern1; // "Výherní"

    /// Mode 0 all draws, any other only the winning ones.
    void Ukazvyhry(int mode);

public slots:
    void Button7Click() override;
    void Button8Click() override;
    void Vloitdoschrnky1Click() override;

protected:
    void computeResults(const SystemCodes& codes) override;
    std::optional<DrawList> PeriodDraws(StatOutcome& outcome) override;
    /// One tier: the multiple of the stake won per draw.
    SystemChartValues chartValues() const override;
    void SystemChosen(const TTable& record) override;
    void ShowAllResults() override { Ukazvyhry(0); }

private:
    void FormCreate();
    void buildResults();
};

inline TMDSRozpis* MDSRozpis = nullptr;

/// Puts rows 1..count of the open stored-systems window's column grid into the clipboard, after
/// the overwrite question; the clipboard keeps at most its capacity.
void AddSystemToClipboard(int count);

/// Opens the window from the main window (the caller checked that systems exist).
void ShowMDSRozpis();
