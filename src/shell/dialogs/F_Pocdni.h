#pragma once
// The analysis period of the open game: the first and last day whose draws the statistics use.
#include "shell/dialogs/DialogSupport.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class TPocdni : public GameDialog
{
    Q_OBJECT
public:
    explicit TPocdni(QWidget* parent = nullptr);
    ~TPocdni() override;

    QCalendarWidget *Calendar, *Calendar1; // from, to
    QLineEdit *Edit1, *Edit2;
    QLabel *Label4, *Label5, *Label1, *Label2, *Label7;
    TSpinButton *SpinButton1, *SpinButton3, *SpinButton2, *SpinButton4; // months and years of from, to
    QPushButton *Button1, *Button2; // "OK", "&Opustit"

    QDate FromDate, ToDate;
    QDate OldestDraw, NewestDraw;

public slots:
    void CalendarChange();
    void Calendar1Change();
    void Button1Click();

public:
    void done(int r) override; // every close re-applies the period filter

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

inline TPocdni* Pocdni = nullptr;

inline const QString NoDrawsForPeriodText = QStringLiteral("Nelze zadat rozmezí dní. Nejsou data !!!");

/// The menu item "&Počet dní" of every game window: refuses with a message when the game has no
/// draws, otherwise shows the dialog.
void ShowPeriodDialog();
