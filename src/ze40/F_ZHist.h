#pragma once
// The window of the 5 ze 40 tickets longest without a win: the search over every ticket for the
// chosen count, its result kept in "SazenkyZ.dat", and the tickets bet or put into the clipboard.
#include "common/NonWinningSearch.h"
#include "platform/Progress.h"
#include "shell/DialogSupport.h"

#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QTableWidget;

inline const QString ZHistCaption = QStringLiteral("Nejdéle nevýherní sázenky");
inline const QString NonWinningFileZ = QStringLiteral("SazenkyZ.dat");
inline const QString StopSearchQuestion = QStringLiteral("Opravdu přerušit vyhledávaní ?");
inline const QString DamagedNonWinningFileZ
    = QStringLiteral("Soubor SazenkyZ.dat je poškozen, poslední výsledek hledání nelze zobrazit !!!");
inline constexpr int MaxNonWinningTickets = 1000;

/// Puts tickets into the clipboard (asking whether to overwrite it); installed by the clipboard tab.
inline std::function<void(const std::vector<NonWinningTicket>& tickets)> Ze40TicketsToClipboard;
/// Opens the bet dialog on tickets; installed by the bets tab.
inline std::function<void(const std::vector<NonWinningTicket>& tickets)> Ze40BetTickets;

class TZHist : public GameDialog, public Progress
{
    Q_OBJECT
public:
    explicit TZHist(QWidget* parent = nullptr);
    ~TZHist() override;

    static constexpr int HelpContextZ = 320;

    QLabel *Label1, *Label2;
    QComboBox* ComboBox1;
    QPushButton *Button1, *Button2;
    QProgressBar* PB1;
    QTableWidget* StringGrid1;
    QMenu* PopupMenu1;

    /// The tickets shown (empty slots are never shown).
    const std::vector<NonWinningTicket>& Tickets() const { return tickets_; }
    bool Searching() const { return searching_; }
    /// While the bet dialog is open over it: 1 the selected ticket is bet, 2 every ticket.
    int Tag = 0;

    /// Shows the result kept in "SazenkyZ.dat"; a damaged file is refused whole, with a message.
    void LoadResults();
    /// Keeps the result shown in "SazenkyZ.dat"; a failure is passed over.
    void SaveResults();

    // Progress: the gauge of the search, and its stop button.
    void setMaximum(int m) override;
    void setPosition(int p) override;
    void processMessages() override;
    bool stopRequested() override;

public slots:
    void Button1Click();
    void Button2Click();
    void Vloitdoschrnky1Click();
    void Vsaditszenku1Click();
    void Vsaditvechnyszenky1Click();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void search();
    void showTickets(const std::vector<NonWinningTicket>& tickets);
    void setSearching(bool on);

    std::vector<NonWinningTicket> tickets_;
    bool searching_ = false;
    bool stop_ = false;
};

inline TZHist* ZHist = nullptr;
