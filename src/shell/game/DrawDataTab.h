#pragma once
// The Data tab every game window shows: the draw grid with its period filter, the position of the
// current draw, three number marks with their legend, the popup menu (marks, the chart of a number,
// the text and dBase exports) and the search button. The game gives its grid columns, its number
// range and how to open the chart of a number.
#include "common/DataTabLogic.h"
#include "common/Games.h"
#include "platform/DbGrid.h"

#include <QWidget>

#include <functional>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class TDataSource;
class TTable;

class TDrawDataTab : public QWidget
{
    Q_OBJECT
public:
    /// One grid column: whether a mark can be taken from it, and whether its cells take a mark's colours.
    struct Column {
        TColumn column;
        bool markable = false;
        bool coloured = false;
    };

    TDrawDataTab(GameId game, std::vector<Column> columns, QWidget* parent = nullptr);

    /// Binds the grid to the game's draw data source.
    void SetDataSource(TDataSource* source);
    /// The draw table shown, or nullptr.
    TTable* Draws() const;

    TDbGrid* RxDBGrid1;
    QComboBox* ComboBox1; // "Vše", "Období", the years
    QPushButton* Button9; // "&Hledání"; the window connects it
    QLabel *Label12, *Label33, *Label13, *Label31, *Label64;
    QLabel *Label66, *Label65, *Label67; // legend boxes "1", "2", "3"
    QLabel *Label68, *Label69, *Label70; // "-"
    QLabel *Label71, *Label72, *Label73; // the marked numbers
    QMenu* PMenuData;
    QAction *Oznaitslo1, *Oznaitslo21, *Oznaitslo31, *Zruitoznaen1, *Grafsla1, *souboruTXT2, *souboruDBF2;

    /// Numbers carrying marks 1..3 (0 or NoMark: none).
    MarkNumbers Marks {};
    /// Row count of the filtered view; the position label counts from it.
    int32_t DrawRowCount = 0;

    /// Opens the chart of a number (the window's chart window); the single-number statistics file
    /// named by NumberStatsFile must exist first.
    std::function<void(int number)> ShowNumberChart;
    QString NumberStatsFile;
    /// Refreshes the position label after the filter changed (the data module's row-change event).
    std::function<void()> PositionChanged;

public slots:
    /// Rebuilds the filter list from the years of the draws and applies its first entry; an empty
    /// table leaves the list as it is.
    void DataFilter();
    /// Applies the chosen entry: every draw, the analysis period, or one year.
    void ComboBox1Change();
    void Oznaitslo1Click();
    void Oznaitslo21Click();
    void Oznaitslo31Click();
    void RxDBGrid1DblClick();
    void Zruitoznaen1Click();
    void PMenuDataPopup();
    void Grafsla1Click();
    void souboruTXT2Click();
    void souboruDBF2Click();

public:
    /// Sets mark k (1..3) from the selected cell; a beep when it is not a number of the game.
    void SetMark(int k);
    /// The mark colours of a grid cell.
    CellColours RxDBGrid1GetCellParams(int column, const QVariant& value) const;
    /// Paints the legend in the mark colours of the settings.
    void ApplyMarkColours();
    /// Exports the draws of the view, newest first: kind 1 text, 2 dBase (an empty view gives the
    /// header line alone, or an empty table). A failure is reported and leaves no file of the
    /// export behind.
    void ExportDrawData(int kind);

private:
    GameId game_;
    std::vector<Column> columns_;
};
