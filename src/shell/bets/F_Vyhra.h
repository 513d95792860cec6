#pragma once
// "Průběh počítání výher ...": the small progress window in which every evaluation of bets runs,
// for whichever game is open. A caller asks for a run with the game and the mode; the window
// shows the players' and the bets' gauges and the count of draw days walked, refreshes the game's
// Sázky tab and closes itself.
#include "common/BetEvaluation.h"

#include <QDialog>
#include <QElapsedTimer>

#include <functional>

class QLabel;
class QProgressBar;
class TMSOfficeCaption;

/// What a game gives the evaluation while its window is open.
struct BetEvaluationSource {
    BetTables tables;
    int sancePrice = 0; // the setting Sance of the game
    std::function<void()> refreshBetsTab; // the game's ComboBox5Change
    /// Shows the win chart of the player (modally); only Šťastných 10 has one.
    std::function<void(const WinChartData&, const QString& player)> showWinChart;
};

/// Registered by each game window while it exists.
inline std::function<BetEvaluationSource()> BetEvaluationSources[4];

// The messages of the win chart.
inline const QString WinChartTooLongText = QStringLiteral("Pozor: Maximálně zobrazím 2.000 sázek !!!");
inline const QString WinChartTooShortText
    = QStringLiteral("Pozor: k zobrazení grafu je potřeba alespoň 2 sázek ve dvou různých dnech !!!");
/// Shown when the changes of some players could not be written.
inline const QString EvaluationWriteFailedText
    = QStringLiteral("Výhry těchto hráčů se nepodařilo zapsat, jejich sázky a stav zůstaly beze změny:");
/// The menu command of every game that books what an evaluation left out.
inline const QString RecalculateWinsMenuPath = QStringLiteral("Nástroje > Přepočítat výhry");
/// How many failed players the message names; a longer list ends with a count of the rest.
constexpr int FailedPlayersNamed = 10;

/// The message for the players whose changes could not be written: the first of them by name,
/// the count of the others, and the command that books them once the cause is gone.
QString EvaluationFailureText(const QStringList& failures);

class TFVyhra : public QDialog, public EvaluationProgress
{
    Q_OBJECT
public:
    explicit TFVyhra(GameId game, QWidget* parent = nullptr);
    ~TFVyhra() override;

    TMSOfficeCaption* MSOfficeCaption1;
    QLabel* Label1; // "Hráči"
    QProgressBar* PB1;
    QLabel* Label2; // "Sázenky"
    QProgressBar* PB2;
    QLabel* Label3; // the draw-day counter
    int DrawDayCounter = 0;

    /// Runs the evaluation of the mode over the source's tables and returns what it found.
    EvaluationResult Evaluate(EvaluationMode mode, const BetEvaluationSource& source, const QString& player);

    /// Comes back in front when it loses activation while the win chart is open.
    void FormDeactivate();

    // EvaluationProgress
    void players(int position, int maximum) override;
    void bets(int position, int maximum) override;
    void drawDays(int counter) override;

protected:
    void changeEvent(QEvent* e) override;

private:
    friend std::optional<EvaluationResult> RunBetEvaluation(GameId, EvaluationMode, const QString&);
    void repaintNow(bool force);
    GameId game_;
    QElapsedTimer sincePaint_;
    bool chartShown_ = false; // the win chart is open over the window
};

inline TFVyhra* FVyhra = nullptr;

/// Evaluates the bets of a game in the progress window: the status text, the run, the refresh of
/// the Sázky tab, then (win chart) the chart or its message, and a message naming the players whose
/// changes could not be written. `player` names the player of the one-player modes. Nothing runs
/// while the game has no player or no draw. Returns the result, or nothing when it did not run.
std::optional<EvaluationResult> RunBetEvaluation(GameId game, EvaluationMode mode, const QString& player = {});
