#pragma once
// The 5 ze 40 main window: its start, its close, the four tabs and the main menu. The Data tab is
// the games' shared draw tab. The Sázky, Statistika and Schránka čísel tabs are built by files of
// their own that define members of this window; until a tab is built it is shown disabled, with
// its menu commands.
#include "common/Games.h"
#include "shell/GameMainWindow.h"

#include <QMainWindow>

#include <cstdint>

class Progress;
class QAction;
class TDrawDataTab;

class TZe40 : public TGameMainWindow
{
    Q_OBJECT
public:
    explicit TZe40(QWidget* parent = nullptr);
    ~TZe40() override;

    // GameWindow
    void ApplyMarkColours() override;

    /// The start: opens the tables, loads the settings and restores the saved state. False when a
    /// table cannot be found, restored, created or opened (the user has been told); the launcher
    /// then frees the window without showing it.
    bool InitGame();

    /// 5 while InitGame runs; the draw entry sets 1 after storing a draw.
    int16_t DataState = 0;
    /// The Sázky tab's player and bet-date choice (kept in the settings as KdoZ and FilZ).
    QString& SelectedPlayer = CurrentPlayer;
    QString& BetDateFilter = CurrentBetFilter;

    /// Record number of the first shown bet less one (the Sázky tab's position base).
    int32_t BetRowBase = 0;

    /// The Data tab (the page TS0).
    TDrawDataTab* DataTab;

    // Main menu
    QAction *Nastaven1, *Kontroladat1, *Konec1;
    QAction *Poetdn2, *Globkn1, *Run1;
    QAction *Doplovndat1, *Opravadat1, *Prohlendat1, *Importdat1;
    QAction *Data1, *Szky1, *Statistika1, *Schrnka1;
    QAction *Vlastnrozpis1, *Databzerozpis1, *Doplnnrozpis1, *Importrozpis1, *Exportrozpis1;
    QAction *Poetkombinac1, *K6alkulaka1, *Nevhernszenka1, *Pepotatvhry2, *Grafvcesel1;
    QAction *ProZe401, *Obsaharejstk1, *Napitenm1, *naa1, *Obsaharejstk2;

public slots:
    void Kontroladat1Click();
    void Poetdn2Click();
    void Globkn1Click();
    void Run1Click();
    void Doplovndat1Click();
    void Opravadat1Click();
    void Prohlendat1Click();
    void Importdat1Click();
    void Data1Click();
    void Szky1Click();
    void Statistika1Click();
    void Schrnka1Click();
    void Vlastnrozpis1Click();
    void Databzerozpis1Click();
    void Doplnnrozpis1Click();
    void Nevhernszenka1Click();
    void Pepotatvhry2Click();
    void Grafvcesel1Click();

    void Button9Click();
    void ComboBox1Change();

public:
    /// Rebuilds the Data tab's period list and applies its first entry.
    void DataFilter();
    /// The Data tab's position label.
    void SetDrawPositionLabel(const QString& text);
    /// The data check. With importProgress (the import chooser's gauge) it runs without asking
    /// and shows no log; otherwise it asks first and shows the log "KontrolaZ.dat" afterwards.
    void RunDataCheck(Progress* importProgress = nullptr);
    /// Opens the chart window on a chart mode (-5, -4, or a number 1..40).
    void ShowChart(int mode);
    /// Tells the tabs that the period's sum figures and even:odd splits in the settings changed.
    void PeriodFiguresChanged();
    /// Tells the Sázky tab the position of the current bet and whether it may take a typed win.
    void SetBetPosition(const QString& text, bool winToType);

signals:
    /// The draw cache was rebuilt: the settings hold the period's new sum figures and splits.
    void periodFiguresChanged();
    /// The current bet moved: its position text and whether it may take a typed win.
    void betPositionChanged(const QString& text, bool winToType);
    /// A tab was shown (its index), after the window's own refresh.
    void pageShown(int page);
    /// The window closes: the tabs copy their state into the settings before they are written.
    void saving();

protected:
    void PageShown(int i) override;
    void SaveState() override;

private:
    void buildMenu();
    /// Runs the draw entry form in mode 1 (append), 2 (correct) or 3 (browse).
    void RunDrawEntry(int mode);
};

/// The 5 ze 40 main window; set while it exists.
inline TZe40* Ze40 = nullptr;
