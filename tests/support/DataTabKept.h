#pragma once
// The game window's Data tab as the user sees it, compared before and after the stored-systems
// window has walked and filtered the draw table under it.
#include "platform/DbGrid.h"
#include "platform/Prompter.h"
#include "platform/Table.h"
#include "shell/game/DrawDataTab.h"
#include "support/TestSupport.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QLabel>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

/// The filter entry shown, the draws the table and its grid hold, the current draw and its
/// position label.
struct DataTabView {
    QString entry;
    bool filtered = false;
    int rows = 0;
    int gridRows = 0;
    QDate current;
    QString position;
    bool still = false; // the bound controls are held back
    bool operator==(const DataTabView&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const DataTabView& v)
{
    return os << v.entry.toStdString() << (v.filtered ? " filtered, " : ", ") << v.rows << " rows, grid " << v.gridRows
              << ", on " << v.current.toString(Qt::ISODate).toStdString() << ", Pozice " << v.position.toStdString()
              << (v.still ? ", held back" : "");
}

inline DataTabView ViewOf(const TDrawDataTab& tab)
{
    // The grid re-reads its table once the event loop has run.
    QCoreApplication::processEvents();
    TTable& draws = *tab.Draws();
    return { tab.ComboBox1->currentText(), draws.Filtered(), draws.RecordCount(), tab.RxDBGrid1->model()->rowCount(),
        draws.Eof() ? QDate() : draws.FieldByName(QStringLiteral("Datum")).AsDate(), tab.Label31->text(),
        draws.ControlsDisabled() };
}

/// How the Data tab stands before a scoring: its filter entry, and whether the period scored
/// holds draws.
struct DataTabCase {
    const char* name;
    int entry; // 0 "Vše", 1 "Období", 2 the newest year
    bool periodHasDraws;
};

inline constexpr DataTabCase DataTabCases[] = {
    { "every draw, a period with draws", 0, true },
    { "every draw, a period without a draw", 0, false },
    { "the newest year, a period with draws", 2, true },
    { "the newest year, a period without a draw", 2, false },
    { "the analysis period", 1, true },
};

/// For every case: setPeriod makes the analysis period one with or without draws (the draw cache
/// stale), the Data tab goes to its entry and its third draw, score runs "Zobrazit", and the tab
/// shows the same afterwards.
inline void ExpectDataTabKept(
    TDrawDataTab& tab, const std::function<void(bool periodHasDraws)>& setPeriod, const std::function<void()>& score)
{
    for (const DataTabCase& c : DataTabCases) {
        SCOPED_TRACE(c.name);
        setPeriod(c.periodHasDraws);
        tab.ComboBox1->setCurrentIndex(c.entry);
        tab.ComboBox1Change();
        tab.Draws()->MoveBy(2);
        const DataTabView before = ViewOf(tab);
        ASSERT_GT(before.rows, 2);
        score();
        EXPECT_EQ(ViewOf(tab), before);
    }
}

/// Runs the menu item of the stored-systems window (runMenu); while the window is open (run
/// modally, the script moving the draws) the Data tab's draws are held still, and they come back
/// to their draw afterwards.
template <class Window> void ExpectMenuKeepsTheDraw(TDrawDataTab& tab, const std::function<void()>& runMenu)
{
    TTable& draws = *tab.Draws();
    draws.First();
    draws.MoveBy(2);
    const DataTabView before = ViewOf(tab);
    bool opened = false, stillWhileOpen = false;
    Prompts().modalScripts.push_back([&](QWidget* d) {
        opened = qobject_cast<Window*>(d) != nullptr;
        stillWhileOpen = draws.ControlsDisabled();
        draws.Last();
        return int(mrCancel);
    });
    runMenu();
    EXPECT_TRUE(opened);
    EXPECT_TRUE(stillWhileOpen);
    EXPECT_EQ(ViewOf(tab), before);
}
