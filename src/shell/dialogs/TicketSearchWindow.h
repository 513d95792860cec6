#pragma once
// The window "Nejdéle nevýherní sázenky" of the column games (Sportka, 5 ze 40): the count list,
// the search button that turns into the stop button while a search runs, its gauge, the list of the
// tickets found with their draws without a win ("Nepadlo"), and the pop-up commands that bet them or
// put them into the clipboard. Each game gives its figures, its layout, its search engine, its list
// file and where its tickets are bet in a thin subclass.
#include "shell/dialogs/DialogSupport.h"

#include <QString>

#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QTableWidget;

inline const QString TicketSearchCaption = QStringLiteral("Nejdéle nevýherní sázenky");
inline const QString InterruptSearchQuestion = QStringLiteral("Opravdu přerušit vyhledávaní ?");

/// What differs between the games' windows beyond their layout.
struct TicketSearchFigures {
    int helpContext;
    int ticketSize; // numbers of a ticket: 6, 5
    int numberColumnWidth; // of the columns "č.1" ..
    int rowHeight;
    QString gaugeColour;
    bool listWaitsForSearch; // the pop-up and its commands are refused while a search runs
    bool popupSelectsRow; // a right click selects the row under the mouse
};

class TTicketSearchWindow : public GameDialog
{
    Q_OBJECT
public:
    TTicketSearchWindow(const TicketSearchFigures& figures, QWidget* parent = nullptr);

    const TicketSearchFigures Figures;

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
    /// While the bet dialog is open over it: 1 the selected ticket is bet, 2 every ticket.
    int Tag = 0;

    /// The count list's entries: "1" .. "1000".
    static const QStringList CountItems;

public slots:
    void Button1Click();
    void Button2Click();
    virtual void Vloitdoschrnky1Click() = 0;
    virtual void Vsaditszenku1Click() = 0;
    virtual void Vsaditvechnyszenky1Click() = 0;

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

    /// Runs a search for the chosen count.
    virtual void search() = 0;
    /// Called when "&Přerušit" has been clicked.
    virtual void interruptClicked() { }

    /// Puts the window into or out of its searching state: the count list, the buttons, the prompt
    /// and the gauge.
    void setSearching(bool on);
    /// The searching state for its lifetime: every way out of a search, an error included, gives
    /// the window back with the cursor animation of the settings.
    class SearchRun
    {
    public:
        explicit SearchRun(TTicketSearchWindow& window)
            : window_(window)
        {
            window_.setSearching(true);
        }
        ~SearchRun()
        {
            window_.setSearching(false);
            cursorAnimation(true);
        }
        SearchRun(const SearchRun&) = delete;
        SearchRun& operator=(const SearchRun&) = delete;

    private:
        TTicketSearchWindow& window_;
    };
    /// Asked at each step of a search: true when an interruption was asked for and the user
    /// confirms it; an interruption answered "No" is forgotten.
    bool stopConfirmed();
    /// Starts the cursor animation of the settings, or stops it.
    static void cursorAnimation(bool on);
    /// Shows the pop-up of the list's commands at globalPos, unless a search keeps them back.
    void showPopupMenu(const QPoint& globalPos);
    /// Writes row r of the list: the ticket's numbers and its value.
    void setGridRow(int r, const std::vector<int>& numbers, int value);
    /// The numbers of row r of the list (0 for an empty cell).
    std::vector<int> gridTicket(int r) const;

private:
    bool searching_ = false;
};
