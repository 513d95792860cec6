#pragma once
// The multi-number gap chart: four gap charts side by side for four chosen numbers of the open
// game (Šťastných 10, Sportka or 5 ze 40).
#include "common/Charts.h"
#include "shell/charts/ChartData.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QTimer;
class ChartBox;
class TMSOfficeCaption;

class TGrafCis : public QDialog
{
    Q_OBJECT
public:
    explicit TGrafCis(QWidget* parent = nullptr);
    ~TGrafCis() override;

    TMSOfficeCaption* Caption;
    std::array<ChartBox*, 4> ScrollBox; // ScrollBox1..4
    std::array<QScrollBar*, 4> ScrollBar; // ScrollBar1..4
    std::array<QLabel*, 4> Label; // Label1..4
    QCheckBox *CheckBox1, *CheckBox2;
    QTimer* Timer;
    QPushButton* Button1;

    /// Draws the gap chart of number into panel (1..4).
    void DrawGapChart(int number, int panel);
    /// Clears the panel's picture and draws its frame.
    void ClearGapPanel(int panel);
    void ScrollAllPanels(int position);

    const GapChartGame& game() const { return game_; }
    const ChartScene& scene(int panel) const { return scenes_[size_t(panel - 1)]; }

public slots:
    void ScrollBarChange(int panel);
    void CheckBox1Click();
    void CheckBox2Click();
    void TimerTimer();
    void Button1Click();

protected:
    /// Esc leaves through "Opustit", which keeps the numbers.
    void keyPressEvent(QKeyEvent* e) override;

private:
    void FormCreate();

    GapChartGame game_;
    std::array<ChartScene, 4> scenes_;
    std::array<int, 4> lastPositions_ {};
};

inline TGrafCis* GrafCis = nullptr;

/// Opens the multi-number chart of the open game, modally, and frees it when closed.
void ShowGrafCis();
