// The edits that let only digits be typed take no other text from the clipboard either: not by the
// paste keys, nor by their context menu, the middle button or a drop.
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
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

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

TEST(PasteGuard, DigitEditsRefuseAPasteThatIsNoWholeNumber)
{
    FakeGame game(GameId::Sportka);
    QWidget body;
    QObject filter;
    const BetDialogControls bet = BuildBetDialogControls(&body, &filter, { 2, 3 }, 5, QStringLiteral("Sázka"));
    TierClipboardHost host;
    MakeTierHostControls(host, &body, { "6:0", "5:1" });
    QWidget sidePanel;
    auto* side = new QVBoxLayout(&sidePanel);
    TTierClipboardTab clipboard(host, side);
    TNastav settings;
    TRucne manual(0);
    TSVlastni own;
    TSRozpis full;
    TKVsadit stakes;

    struct Row {
        const char* window;
        QLineEdit* edit;
        bool takesSeparator = false;
    };
    const Row rows[] = {
        { "shared number edit", MakeNumberEdit(&body, QStringLiteral("Edit1"), 26, &filter) },
        { "bet dialog", bet.numberEdits[0] },
        { "clipboard filter", clipboard.NumberEdits[0] },
        { "clipboard sum", clipboard.Edit6 },
        { "settings", settings.Edit2 },
        { "manual entry", manual.findChild<QLineEdit*>(QStringLiteral("Edit2")) },
        { "own analysis", own.findChild<QLineEdit*>(QStringLiteral("Edit2")) },
        { "full system", full.Edit22 },
        { "stake plan", stakes.Edit1 },
        { "stake multiple", stakes.Edit2, true },
    };
    struct Paste {
        const char* clip;
        bool refused;
        bool refusedWithSeparator;
    };
    const Paste pastes[]
        = { { "12", false, false }, { "1 000", true, true }, { "12a", true, true }, { "1,5", true, false } };
    for (const Row& r : rows) {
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
} // namespace
