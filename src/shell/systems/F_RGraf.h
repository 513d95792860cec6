#pragma once
// The system-wins chart of every game: for the system just replayed, one point per draw of the
// analysis period (Šťastných 10 the total prize multiple, Sportka five and 5 ze 40 three prize
// tiers), 2000 pixels wide, scrolling or fitted, with the date of the draw under the mouse.
#include "common/SystemChart.h"

#include <QDialog>

#include <array>
#include <vector>

class ChartBox;
class QCheckBox;
class QLabel;
class QPushButton;
class TMSOfficeCaption;

class TRGraf : public QDialog
{
    Q_OBJECT
public:
    /// values: the caller's results; caption: the caption bar's text.
    TRGraf(SystemChartValues values, const QString& caption, QWidget* parent = nullptr);
    ~TRGraf() override;

    static constexpr int FittedRange = 460;

    // Controls
    TMSOfficeCaption* MSOfficeCaption1;
    ChartBox* ScrollBox1;
    std::array<QCheckBox*, 5> CheckBoxes {}; // CheckBox1 .. CheckBox5: "1. poř." .. "5. poř."
    QLabel *Label1, *Label2;
    QPushButton *Button3, *Button2;

    // Fields
    int ScrollPosition = 0;
    /// Short date texts of the game's draw cache records, newest first.
    std::vector<QString> ChartDates;
    int HelpContext = 0;

    /// Draws the chart with the tiers wanted.
    void SD10();
    void SDR(bool t1, bool t2, bool t3, bool t4, bool t5);
    void ZDR(bool t1, bool t2, bool t3);

    const ChartScene& scene() const { return scene_; }
    const SystemChartValues& values() const { return values_; }
    /// The horizontal range: 2000 full width, FittedRange fitted.
    int Range() const { return range_; }

public slots:
    void CheckBoxClick(int box);
    void Button3Click();
    void Button2Click();
    /// The mouse at picture x: the date of the draw there.
    void SMouseMove(int x);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void FormCreate();
    void draw(const std::array<bool, 5>& wanted);
    void applyRange();

    SystemChartValues values_;
    ChartScene scene_;
    int range_ = SystemChartWidth;
};

inline TRGraf* RGraf = nullptr;

/// "Graf výher pro rozpis " + the system's name.
QString SystemChartCaption(const QString& systemName);
/// Opens the chart modally over the open game's window and frees it when closed.
void ShowSystemChart(const SystemChartValues& values, const QString& caption);
