#pragma once
// "Nejdéle nevýherní sázenky": the search over every Sportka ticket for those longest without three
// of their numbers in one draw of the analysis period, its list kept in "Sazenky.dat", and the list
// bet through the Sportka bet dialog or put into the Sportka clipboard.
#include "common/TicketSearch.h"
#include "shell/dialogs/TicketSearchWindow.h"

#include <QString>

#include <vector>

inline const QString TicketListFileS = QStringLiteral("Sazenky.dat");
inline const QString DamagedTicketListMessage
    = QStringLiteral("Soubor Sazenky.dat je poškozen, seznam sázenek nelze načíst !!!");

/// The draw days of the analysis period as the search reads them: per day draw I and draw II, six
/// numbers each (draw II empty when the day had none); nothing when there is no period or the
/// draw cache cannot be read.
std::optional<std::vector<std::vector<std::vector<int>>>> SearchDaysS();

class THist : public TTicketSearchWindow
{
    Q_OBJECT
public:
    explicit THist(QWidget* parent = nullptr);
    ~THist() override;

    /// The listed tickets (grid rows 1..), six numbers each; empty rows left out.
    std::vector<std::vector<int>> ListedTickets() const;
    /// The selected row's ticket, or nothing when its first cell is empty.
    std::vector<int> SelectedTicket() const;

public slots:
    void FormCreate();
    bool LoadResults();
    bool SaveResults();
    void Vsaditszenku1Click() override;
    void Vsaditvechnyszenky1Click() override;
    void Vloitdoschrnky1Click() override;

protected:
    void showEvent(QShowEvent* e) override;
    void search() override;

private:
    void setListHeight(bool withList);
    /// The n best tickets over the period's draw days; nothing without draws or when stopped.
    std::optional<std::vector<TicketSlot>> findTickets(int n);
    void showSlots(const std::vector<TicketSlot>& best);
    void betTickets(bool all);

    bool placed_ = false;
};

inline THist* Hist = nullptr;
