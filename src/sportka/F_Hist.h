#pragma once
// "Nejdéle nevýherní sázenky": the search over every Sportka ticket for those longest without three
// of their numbers in one draw of the analysis period, its list kept in "Sazenky.dat", and the list
// bet through the Sportka bet dialog or put into the Sportka clipboard.
#include "common/TicketSearch.h"
#include "shell/DialogSupport.h"

#include <QString>

#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QTableWidget;

inline const QString TicketListFileS = QStringLiteral("Sazenky.dat");
inline const QString InterruptSearchQuestion = QStringLiteral("Opravdu přerušit vyhledávaní ?");
inline const QString DamagedTicketListMessage
    = QStringLiteral("Soubor Sazenky.dat je poškozen, seznam sázenek nelze načíst !!!");

/// The draw days of the analysis period as the search reads them: per day draw I and draw II, six
/// numbers each (draw II empty when the day had none); nothing when there is no period or the
/// draw cache cannot be read.
std::optional<std::vector<std::vector<std::vector<int>>>> SearchDaysS();

class THist : public GameDialog
{
    Q_OBJECT
public:
    explicit THist(QWidget* parent = nullptr);
    ~THist() override;

    QLabel *Label1, *Label2;
    QComboBox* ComboBox1;
    QPushButton *Button1, *Button2;
    QProgressBar* PB1;
    QTableWidget* StringGrid1;
    QMenu* PopupMenu1;
    QAction *Vloitdoschrnky1, *Vsaditszenku1, *Vsaditvechnyszenky1;

    /// True while a search runs.
    bool Searching() const { return searching_; }
    /// Set by "&Přerušit" (the search button during a search); the search stops at its next step.
    bool InterruptRequested = false;

    /// The listed tickets (grid rows 1..), six numbers each; empty rows left out.
    std::vector<std::vector<int>> ListedTickets() const;
    /// The selected row's ticket, or nothing when its first cell is empty.
    std::vector<int> SelectedTicket() const;

public slots:
    void FormCreate();
    void Button1Click();
    void Button2Click();
    bool LoadResults();
    bool SaveResults();
    void Vsaditszenku1Click();
    void Vsaditvechnyszenky1Click();
    void Vloitdoschrnky1Click();

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    void showEvent(QShowEvent* e) override;

private:
    void runSearch();
    void endSearch();
    void setListHeight(bool withList);
    void showSlots(const std::vector<TicketSlot>& best);
    void setHeaders();
    void betTickets(bool all);

    bool searching_ = false;
    bool placed_ = false;
};

inline THist* Hist = nullptr;
