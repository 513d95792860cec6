// The own analysis windows of the three games: their heights collapsed and expanded with the
// controls fitting them, "&Výpočet" with no numbers, and the focus handed back to the first edit.
#include "shell/game/PeriodFilter.h"
#include "sportka/F_SVlastni.h"
#include "st10/F_Vlastni.h"
#include "support/FakeGame.h"
#include "support/LayoutChecks.h"
#include "ze40/F_ZVlastni.h"

#include <QApplication>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{
template <class Window> struct Opened : Window {
    using TChosenNumbersDialog::SetExpanded;
};

struct OwnAnalysisCase {
    GameId game;
    const char* name;
    int collapsed, expanded;
    QString noDrawsMessage; // told before the window closes for want of draws
    std::function<std::unique_ptr<TChosenNumbersDialog>()> make;
    std::function<void(TChosenNumbersDialog&, bool)> expand;
};

template <class Window> OwnAnalysisCase Case(GameId game, const char* name, const QString& noDrawsMessage = {})
{
    return { game, name, Window::CollapsedHeight, Window::ExpandedHeight, noDrawsMessage,
        [] { return std::make_unique<Opened<Window>>(); },
        [](TChosenNumbersDialog& w, bool on) { static_cast<Opened<Window>&>(w).SetExpanded(on); } };
}

std::vector<OwnAnalysisCase> Cases()
{
    return { Case<TVlastni>(GameId::St10, "Šťastných 10"), Case<TSVlastni>(GameId::Sportka, "Sportka"),
        Case<TZVlastni>(GameId::Ze40, "5 ze 40", NoDrawsInPeriodMessageZ) };
}

// Every control the window shows lies inside it, and its layout needs no more than its height.
void ExpectFits(const TChosenNumbersDialog& w, const std::string& where)
{
    EXPECT_LE(w.layout()->minimumSize().height(), w.height()) << where;
    for (const QWidget* c : w.findChildren<QWidget*>()) {
        if (c->isVisibleTo(&w) && c->parentWidget() == &w) {
            EXPECT_LE(c->geometry().bottom(), w.height() - 1) << where << " " << c->metaObject()->className();
        }
    }
    ExpectTextsFit(&w, where);
    EXPECT_TRUE(Apart(w.Button2, w.Button3)) << where;
    EXPECT_TRUE(Apart(w.Button3, w.Button1)) << where;
}
} // namespace

TEST(OwnAnalysisWindows, KeepTheirHeightsWithEveryControlInside)
{
    const std::pair<int, int> heights[] = { { 109, 352 }, { 108, 315 }, { 108, 280 } };
    int i = 0;
    for (const OwnAnalysisCase& c : Cases()) {
        EXPECT_EQ(std::make_pair(c.collapsed, c.expanded), heights[i++]) << c.name;
        FakeGame game(c.game);
        auto w = c.make();
        LayOut(w.get());
        EXPECT_EQ(w->height(), c.collapsed) << c.name;
        ExpectFits(*w, std::string(c.name) + " collapsed");
        c.expand(*w, true);
        QApplication::processEvents();
        EXPECT_EQ(w->height(), c.expanded) << c.name;
        ExpectFits(*w, std::string(c.name) + " expanded");
        EXPECT_TRUE(w->ComboBox1->isVisible()) << c.name;
    }
}

// With no number entered nothing is computed; the period is still looked at, and a game without
// draws in it closes the window (5 ze 40 says why first).
TEST(OwnAnalysisWindows, ComputingNothingClosesOnlyWithoutDrawsInThePeriod)
{
    for (const OwnAnalysisCase& c : Cases()) {
        FakeGame game(c.game);
        PeriodStart(*Settings, c.game) = QStringLiteral("01.01.2020");
        PeriodEnd(*Settings, c.game) = QStringLiteral("31.12.2020");
        PeriodDrawCount(*Settings, c.game) = 40;
        auto w = c.make();
        w->show();
        Prompts().messages.clear();
        w->Button2Click();
        QApplication::processEvents();
        EXPECT_TRUE(w->isVisible()) << c.name;
        EXPECT_EQ(w->height(), c.collapsed) << c.name;
        EXPECT_FALSE(w->Button3->isEnabled()) << c.name;

        PeriodDrawCount(*Settings, c.game) = 0;
        w->Button2Click();
        QApplication::processEvents();
        EXPECT_FALSE(w->isVisible()) << c.name;
        EXPECT_EQ(w->result(), QDialog::Rejected) << c.name;
        EXPECT_EQ(Prompts().texts(), c.noDrawsMessage.isEmpty() ? QStringList() : QStringList { c.noDrawsMessage })
            << c.name;
    }
}

// Another window of the program handing the activation back puts the focus into the first edit.
TEST(OwnAnalysisWindows, ActivationFromAnotherWindowFocusesTheFirstEdit)
{
    for (const OwnAnalysisCase& c : Cases()) {
        FakeGame game(c.game);
        auto w = c.make();
        LayOut(w.get());
        w->activateWindow();
        QApplication::processEvents();
        w->Edits[2]->setFocus();
        QWidget other;
        other.show();
        other.activateWindow();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), &other) << c.name;
        w->activateWindow();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), w->Edits[0]) << c.name;
    }
}
