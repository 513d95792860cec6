#pragma once
// The window of the 5 ze 40 tickets longest without a win: the search over every ticket for the
// chosen count, its result kept in "SazenkyZ.dat", and the tickets bet or put into the clipboard.
#include "common/NonWinningSearch.h"
#include "platform/Progress.h"
#include "shell/dialogs/TicketSearchWindow.h"

#include <functional>
#include <vector>

inline const QString NonWinningFileZ = QStringLiteral("SazenkyZ.dat");
inline const QString DamagedNonWinningFileZ
    = QStringLiteral("Soubor SazenkyZ.dat je poškozen, poslední výsledek hledání nelze zobrazit !!!");
inline constexpr int MaxNonWinningTickets = 1000;

/// Puts tickets into the clipboard (asking whether to overwrite it), the insertion's progress
/// shown through progress; installed by the clipboard tab.
inline std::function<void(const std::vector<NonWinningTicket>& tickets, Progress* progress)> Ze40TicketsToClipboard;
/// Opens the bet dialog on tickets; installed by the bets tab.
inline std::function<void(const std::vector<NonWinningTicket>& tickets)> Ze40BetTickets;

class TZHist : public TTicketSearchWindow, public Progress
{
    Q_OBJECT
public:
    explicit TZHist(QWidget* parent = nullptr);
    ~TZHist() override;

    static constexpr int HelpContextZ = 320;

    /// The tickets shown (empty slots are never shown).
    const std::vector<NonWinningTicket>& Tickets() const { return tickets_; }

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
    void Vloitdoschrnky1Click() override;
    void Vsaditszenku1Click() override;
    void Vsaditvechnyszenky1Click() override;

protected:
    void search() override;
    void interruptClicked() override;

private:
    void showTickets(const std::vector<NonWinningTicket>& tickets);

    std::vector<NonWinningTicket> tickets_;
};

inline TZHist* ZHist = nullptr;
