#pragma once
// The Statistika tab of the Šťastných 10 window: two result grids side by side, each with its own
// state, and one set of controls serving the active one (type, frequency class, sort order, the
// number whose pairs or triples are listed, page size and paging).
#include "st10/F_Global.h"
#include "st10/StatPanels.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;
class TSInit;

/// What one panel remembers while the other is active.
struct StatPanelState {
    int16_t type = -1, typeItem = -1, classItem = -1, numberItem = -1, sortItem = -1, pageSizeItem = -1;
    bool numberVisible = false, prevEnabled = false, nextEnabled = false, pagingVisible = false;
    StatPaging paging;
    long long found = 0, possible = 0;
};

/// Puts the rows of a statistics grid into the clipboard; installed by the clipboard tab.
inline std::function<void(QTableWidget* grid)> St10GridRowsToClipboard;

class TStatistika : public QWidget
{
    Q_OBJECT
public:
    explicit TStatistika(QWidget* parent = nullptr);

    // Controls, named as on the page.
    QTableWidget *StringGrid1, *StringGrid2;
    QFrame *Panel1, *Panel2, *Panel3, *Panel4, *Panel5, *Panel6, *Panel8, *Panel9, *Panel10;
    QLabel *Label25, *Label9, *Label6, *Label28, *Label7, *Label3, *Label26, *Label10, *Label4, *Label5, *Label27;
    QLabel *Label1, *Label2, *Label8, *Label11, *Label30, *Label29;
    QRadioButton *RadioButton1, *RadioButton2;
    QComboBox *ComboBox2, *ComboBox4, *ComboBox7, *ComboBox8, *ComboBox3;
    QPushButton *Button1, *Button7, *Button8;
    QProgressBar *Pb1, *Pb2;
    QMenu* PopMenu1;
    QAction *Cisla1, *Cisla2, *Cisla3, *Cisla4, *Gcet, *Gnep, *Tisk1, *N13, *Vloitdoschrnky1;

    // Paging state shared by the handlers and the readers.
    int16_t StatType = -1;
    int16_t CountedStatType = -1;
    uint8_t ActivePanel = 0;
    long long FoundCount = 0, PossibleCount = 0;
    /// Page count, page number and page starts of the active panel.
    StatPaging Paging;
    StatPanelState Panels[2];
    /// Set while the game window starts: missing files are not reported then.
    bool StartingUp = false;

    QTableWidget* activeGrid() const;
    QLabel* activeCaption() const;
    /// Data rows of a grid as texts.

    /// Panel states from and to the settings (Panel, Co1.., Co2..).
    void LoadSettings(const TSInit& s);
    void SaveSettings(TSInit& s);
    /// At window start: the saved panel made active with its type, silently.
    void StartUp();
    /// After a global analysis: reloads the active panel's statistic; a type that missing files
    /// had cleared from the type list comes back from the panel's saved state.
    void ReloadActivePanel();

public slots:
    void ComboBox2Change();
    void Kolik();
    void Button1Click();
    void Zobrazit();
    void ComboBox3Change();
    void ComboBox4Change();
    void Button7Click();
    void Button8Click();
    void ComboBox7Change();
    void ComboBox8Change();
    void RadioButton1Click();
    void RadioButton2Click();
    void SavePanelState(int panel);
    void RestorePanelState(int panel);
    void UpdatePanelCaption();
    void BuildChartPopup(QTableWidget* grid);
    void CisloClick(QAction* item);
    void GcetClick();
    void GnepClick();
    void Tisk1Click();
    void Vloitdoschrnky1KeyClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void markActivePanel(int panel);
    void switchPanel(int panel);
    void gridEnter(int panel);
    void selectCell(int panel, int row);
    void pageStep();
    void countStatRecords(int type);
    void applyControls(const PageControls& c);
    void widenColumns(QTableWidget* grid);
    void setStatus(const QString& text);
    void refillSortList();
    bool numberStatsMissing();
    static void setIndex(QComboBox* box, int index);

    long long pageSize() const;
};
