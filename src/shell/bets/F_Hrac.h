#pragma once
// A new player of the open game: name, cash deposit and fictive fund.
#include "shell/dialogs/DialogSupport.h"

#include <QLineEdit>
#include <QPushButton>

#include <optional>

class TFHrac : public GameDialog
{
    Q_OBJECT
public:
    explicit TFHrac(QWidget* parent = nullptr);
    ~TFHrac() override;

    QLineEdit* Edit1; // "Jméno "
    QLineEdit* Edit2; // "Pěněžní vklad" Kč
    QLineEdit* Edit3; // "Fiktivní fond" Kč
    QPushButton* Button1; // "&Potvrdit"
    QPushButton* Button2; // "&Opustit"

    /// The key handlers of the three edits; true when the key is consumed.
    bool EditKeyPress(QLineEdit* edit, const QKeyEvent& e);

public slots:
    void Button1Click();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
};

inline TFHrac* FHrac = nullptr;

/// The button "Nový &hráč" of the Sázky tab; the opener then rebuilds its players list. Returns
/// true when a player was added.
bool ShowNewPlayerDialog();

/// The refusal of an amount that is not a whole number of Kč.
inline const QString NotAWholeAmountText = QStringLiteral("Částka \"%1\" není celé číslo Kč. Nelze uložit !!!");
/// The amount of a fund edit: its digits (at most 7), 0 when empty; nothing for any other text.
std::optional<int> FundOf(const QString& text);

/// Appends a player with a cash deposit and a fictive fund (all counters 0) in one transaction.
/// Throws KvelorError when the table refuses the row (a name that exists, among others).
void AddPlayer(TTable& players, const QString& name, int cash, int fictive);
