// The edits that let only digits be typed take no other text from the clipboard either, nor one
// longer than they hold: not by the paste keys, nor by their context menu, the middle button or a drop.
#include "shell/bets/BetDialogParts.h"
#include "shell/dialogs/F_Nastav.h"
#include "shell/dialogs/F_Rucne.h"
#include "shell/dialogs/NumberEdits.h"
#include "shell/game/TierClipboardTab.h"
#include "shell/start/SInit.h"
#include "sportka/F_SRozpis.h"
#include "sportka/F_SVlastni.h"
#include "st10/F_KVsadit.h"
#include "support/FakeGame.h"
#include "support/TestSupport.h"
#include "support/TierClipboardHost.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
// Pastes through the edit's context menu, as its "Vložit" does.
void PasteByMenu(QLineEdit* edit)
{
    QContextMenuEvent open(QContextMenuEvent::Mouse, QPoint(2, 2), edit->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(edit, &open);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    // The paste item is the one that names the paste keys.
    const QString keys = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    const QList<QAction*> actions = menu->actions();
    const auto paste
        = std::find_if(actions.begin(), actions.end(), [&](QAction* a) { return a->text().endsWith(keys); });
    ASSERT_NE(paste, actions.end());
    (*paste)->trigger();
    menu->close();
}

// One digit edit of every kind of window.
struct DigitEdit {
    const char* window;
    QLineEdit* edit;
    bool takesSeparator = false;
};

// The windows whose digit edits the tests paste into.
class DigitEditWindows
{
public:
    DigitEditWindows()
        : bet(BuildBetDialogControls(&body, &filter, { 2, 3 }, 5, QStringLiteral("Sázka")))
    {
        MakeTierHostControls(host, &body, { "6:0", "5:1" });
        clipboard = std::make_unique<TTierClipboardTab>(host, new QVBoxLayout(&sidePanel));
    }
    std::vector<DigitEdit> edits()
    {
        return {
            { "shared number edit", MakeNumberEdit(&body, QStringLiteral("Edit1"), 26, &filter) },
            { "bet dialog", bet.numberEdits[0] },
            { "clipboard filter", clipboard->NumberEdits[0] },
            { "clipboard sum", clipboard->Edit6 },
            { "settings", settings.Edit2 },
            { "manual entry", manual.findChild<QLineEdit*>(QStringLiteral("Edit2")) },
            { "own analysis", own.findChild<QLineEdit*>(QStringLiteral("Edit2")) },
            { "full system", full.Edit22 },
            { "stake plan", stakes.Edit1 },
            { "stake multiple", stakes.Edit2, true },
        };
    }

private:
    FakeGame game { GameId::Sportka };
    QWidget body;
    QObject filter;
    BetDialogControls bet;
    TierClipboardHost host;
    QWidget sidePanel;
    std::unique_ptr<TTierClipboardTab> clipboard;
    TNastav settings;
    TRucne manual { 0 };
    TSVlastni own;
    TSRozpis full;
    TKVsadit stakes;
};

void PasteByKeys(QLineEdit* edit)
{
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

// Drops the clipboard's text at the start of the edit, as a drag from another program does.
void PasteByDrop(QLineEdit* edit)
{
    QMimeData mime;
    mime.setText(QGuiApplication::clipboard()->text());
    // The drag enters first: a drop goes to the widget that took the drag.
    QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &enter);
    QDropEvent drop(QPointF(1, 1), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &drop);
}

TEST(PasteGuard, DigitEditsRefuseAPasteThatIsNoWholeNumber)
{
    DigitEditWindows windows;
    struct Paste {
        const char* clip;
        bool refused;
        bool refusedWithSeparator;
    };
    const Paste pastes[]
        = { { "12", false, false }, { "1 000", true, true }, { "12a", true, true }, { "1,5", true, false } };
    for (const DigitEdit& r : windows.edits()) {
        ASSERT_NE(r.edit, nullptr) << r.window;
        for (const Paste& p : pastes) {
            const bool refused = r.takesSeparator ? p.refusedWithSeparator : p.refused;
            QGuiApplication::clipboard()->setText(QString::fromUtf8(p.clip));
            r.edit->clear();
            const int beeps = Prompts().beeps();
            PasteByMenu(r.edit);
            EXPECT_EQ(r.edit->text(), refused ? QString() : QString::fromUtf8(p.clip)) << r.window << ' ' << p.clip;
            EXPECT_EQ(Prompts().beeps() - beeps, refused ? 1 : 0) << r.window << ' ' << p.clip;
        }
    }
    QGuiApplication::clipboard()->clear();
}

TEST(PasteGuard, DigitEditsRefuseAPasteThatDoesNotFitWhole)
{
    DigitEditWindows windows;
    struct Route {
        const char* name;
        void (*paste)(QLineEdit*);
        bool replacesSelection;
    };
    const Route routes[]
        = { { "keys", PasteByKeys, true }, { "menu", PasteByMenu, true }, { "drop", PasteByDrop, false } };
    // What the edit holds before the paste and how many digits more than its length the paste brings.
    struct Case {
        const char* name;
        bool filled; // the edit is full and all its text selected
        int overLength;
    };
    const Case cases[] = { { "as long as the edit", false, 0 }, { "one digit too long", false, 1 },
        { "over a selected full text", true, 0 } };
    for (const DigitEdit& r : windows.edits()) {
        ASSERT_NE(r.edit, nullptr) << r.window;
        const int length = r.edit->maxLength();
        for (const Route& route : routes) {
            for (const Case& c : cases) {
                const QString before = c.filled ? QString(length, QLatin1Char('9')) : QString();
                const QString clip = QStringLiteral("1234567890").repeated(2).left(length + c.overLength);
                const bool refused = c.overLength > 0 || (c.filled && !route.replacesSelection);
                r.edit->setText(before);
                r.edit->selectAll();
                QGuiApplication::clipboard()->setText(clip);
                const int beeps = Prompts().beeps();
                route.paste(r.edit);
                const auto where = [&] { return QStringLiteral("%1, %2, %3").arg(r.window, route.name, c.name); };
                EXPECT_EQ(r.edit->text(), refused ? before : clip) << where().toStdString();
                EXPECT_EQ(Prompts().beeps() - beeps, refused ? 1 : 0) << where().toStdString();
            }
        }
    }
    QGuiApplication::clipboard()->clear();
}
} // namespace
