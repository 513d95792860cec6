#pragma once
// Search of the open game's draws by date: moves the draw table to the draw of a day.
#include "shell/dialogs/DialogSupport.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class THledani : public GameDialog
{
    Q_OBJECT
public:
    explicit THledani(QWidget* parent = nullptr);
    ~THledani() override;

    QCalendarWidget* Calendar;
    QLineEdit* Edit1; // the date, "d.M.yyyy"
    QLabel *Label4, *Label5;
    TSpinButton* SpinButton1;
    QPushButton* Button1; // "&Opustit"

public slots:
    void CalendarChange();
};

inline THledani* Hledani = nullptr;

/// The button "&Hledání" of the Data tab.
void ShowDrawSearch();

/// Moves table to the draw of date; false (the current record stays) when there is none.
bool LocateDraw(TTable& table, const QDate& date);
