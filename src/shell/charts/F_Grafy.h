#pragma once
// The chart window of Šťastných 10: frequency and last-drawn charts of all numbers, the gap chart
// of one number, and a player's win chart, with readouts under the mouse.
#include "common/Charts.h"
#include "common/Games.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class ChartBox;
class ChartView;
class TMSOfficeCaption;

/// Chart modes a caller passes: a number 1..80 is the gap chart of that number.
enum ChartMode : int {
    ChartModeNone = 0,
    ChartModeFrequency = -5,
    ChartModeLastDrawn = -4,
    /// The win chart has a value of its own, so that 45 stays the gap chart of number 45.
    ChartModeWin = -45,
};

class TGrafy : public QDialog
{
    Q_OBJECT
public:
    /// The chart window of a game (Šťastných 10 unless given).
    explicit TGrafy(int mode, QWidget* parent = nullptr, GameId game = GameId::St10);
    ~TGrafy() override;

    /// The mode: the chart family shown, or the number of the gap chart.
    int Mode() const { return mode_; }
    int HelpContext = 0;

    TMSOfficeCaption* Caption;
    ChartBox* ScrollBox1;
    ChartView* S;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label6, *Label7;
    QRadioButton *RadioButton1, *RadioButton2;
    QScrollBar* ScrollBar1;
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3;
    QPushButton *Button2, *Button3;

    /// The win chart from the bet evaluation's values and points.
    void VyhraHrace(const WinChartValues& values, const std::vector<WinChartPoint>& points, const QString& player);

    // What is drawn now (for the readouts and for tests).
    enum class Shown { Nothing, Numbers, Gap, Win };
    Shown shown() const { return shown_; }
    const ChartScene& scene() const { return scene_; }

public slots:
    void CetN();
    void CetS();
    void NepN();
    void NepS();
    void CIS();
    void RadioButton1Click();
    void RadioButton2Click();
    void ScrollBar1Change();
    void CheckBox1Click();
    void CheckBox2Click();
    void Button3Click();
    void SMouseMove(int x, int y);
    void Button2Click();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void FormCreate();
    void setTitle(const QString& title);
    void numberChart(NumberChartKind kind);
    void show(const ChartScene& scene, Shown what);
    void drawWinChart();

    int mode_;
    GameId game_;
    const ChartRules& rules_;
    Shown shown_ = Shown::Nothing;
    ChartScene scene_;
    NumberChartState numberState_;
    GapChartState gapState_;
    WinChartState winState_;
    WinChartValues winValues_;
    std::vector<WinChartPoint> winPoints_;
};

/// The chart window while it is open.
inline TGrafy* Grafy = nullptr;

/// Opens the chart window in a mode, modally, and frees it when closed.
void ShowGrafy(int mode, GameId game = GameId::St10);
/// Opens the win chart of a player (the bet evaluation's data), modally.
void ShowWinChart(const WinChartValues& values, const std::vector<WinChartPoint>& points, const QString& player);
