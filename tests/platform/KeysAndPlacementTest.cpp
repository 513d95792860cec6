/*
 * Tests the platform's input and window helpers. The key filter judges a key event by the text it
 * would type: a paste key is judged by the clipboard's text, and a guarded line edit refuses a
 * whole paste that is not all digits. Enter goes to a focused button, or else to a set default.
 * Placement code centres a dialog at its first show, and StepAside hides a modal dialog without
 * ending its run. The tests share the application clipboard and the Prompts() beep count, so the
 * clipboard is cleared around the paste tests.
 */
#include "platform/Errors.h"
#include "platform/KeyFilter.h"
#include "platform/WindowPlacement.h"

#include "support/TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cerrno>

TEST(KeyFilter, JudgesTheTypedTextNotTheKey)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char* text;
        bool refused;
    };
    // Ctrl+V is judged by the clipboard, and an empty clipboard is not refused, which the Ctrl+V
    // row relies on.
    QGuiApplication::clipboard()->clear();
    // Digits pass even with Shift. So do keys without text, control characters such as tab,
    // escape, backspace, delete and Ctrl+C, and shortcuts. Printable non-digits are refused,
    // including AltGr text, a space, a plus sign, a letter with a diacritic and a digit from
    // another script.
    const Case cases[] = {
        { Qt::Key_7, Qt::NoModifier, "7", false },
        { Qt::Key_7, Qt::ShiftModifier, "7", false }, // Czech keyboard: digits with Shift
        { Qt::Key_Shift, Qt::ShiftModifier, "", false }, { Qt::Key_Control, Qt::ControlModifier, "", false },
        { Qt::Key_Home, Qt::NoModifier, "", false }, { Qt::Key_F5, Qt::NoModifier, "", false },
        { Qt::Key_Tab, Qt::NoModifier, "\t", false }, { Qt::Key_Escape, Qt::NoModifier, "\x1b", false },
        { Qt::Key_Backspace, Qt::NoModifier, "\b", false }, { Qt::Key_Delete, Qt::NoModifier, "\x7f", false },
        { Qt::Key_C, Qt::ControlModifier, "\x03", false },
        { Qt::Key_V, Qt::ControlModifier, "v", false }, // a shortcut, whatever its text
        { Qt::Key_E, Qt::ControlModifier | Qt::AltModifier, "€",
            true }, // AltGr types { Qt::Key_A, Qt::NoModifier, "a", true },
        { Qt::Key_Plus, Qt::NoModifier, "+", true }, { Qt::Key_Space, Qt::NoModifier, " ", true },
        { Qt::Key_unknown, Qt::NoModifier, "ě", true },
        { Qt::Key_unknown, Qt::NoModifier, "٣", true }, // a digit, but not one of 0-9
    };
    for (const Case& c : cases) {
        const QKeyEvent e(QEvent::KeyPress, c.key, c.mods, QString::fromUtf8(c.text));
        EXPECT_EQ(TypesNonDigit(e), c.refused) << "key " << c.key << " text \"" << c.text << '"';
    }
    const QKeyEvent x(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    // The predicate picks the characters that pass, so with x allowed the same text is not
    // refused.
    EXPECT_FALSE(TypesRefusedText(x, [](QChar ch) { return ch == QLatin1Char('x'); }));
}

TEST(KeyFilter, APasteGoesInOnlyWhenEveryCharacterWould)
{
    // The paste keys judge the clipboard's text for the edits' own key filters.
    const QKeyEvent ctrlV(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("v"));
    // Built without text, yet still judged as a paste of the clipboard.
    const QKeyEvent shiftInsert(QEvent::KeyPress, Qt::Key_Insert, Qt::ShiftModifier);
    // The edit's guard refuses the other ways of pasting too: its context menu (paste()) and
    // the paste keys reaching it.
    QLineEdit edit;
    // Seven characters hold "7" plus the longest accepted paste, "7500", so the length limit never
    // decides a case.
    edit.setMaxLength(7);
    PasteDigitsOnly(&edit);
    struct Case {
        const char* clip;
        bool refused;
    };
    // A space, a letter or a trailing newline refuses the whole paste; an empty clipboard passes
    // and leaves "7" unchanged.
    for (const Case& c : { Case { "500", false }, Case { "1 000", true }, Case { "12a", true }, Case { "500\n", true },
             Case { "", false } }) {
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.clip));
        EXPECT_EQ(TypesNonDigit(ctrlV), c.refused) << c.clip;
        EXPECT_EQ(TypesNonDigit(shiftInsert), c.refused) << c.clip;
        // Way 0 is the paste() slot a context menu uses; way 1 is Ctrl+V reaching the edit through
        // its events.
        for (int way = 0; way < 2; ++way) {
            edit.setText(QStringLiteral("7"));
            // Counting before the paste shows exactly one beep for a refused paste and none for an
            // accepted one.
            const int beeps = Prompts().beeps();
            if (way == 0)
                edit.paste();
            else
                QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(edit.text(), c.refused ? QStringLiteral("7") : QStringLiteral("7") + QString::fromUtf8(c.clip))
                << c.clip << " way " << way;
            EXPECT_EQ(Prompts().beeps() - beeps, c.refused ? 1 : 0) << c.clip << " way " << way;
        }
    }
    // Typing and the program's own texts go on as before.
    edit.clear();
    // Plain typing of digits still gets through the guard.
    QTest::keyClicks(&edit, QStringLiteral("42"));
    EXPECT_EQ(edit.text(), QStringLiteral("42"));
    // Cleared so no later test sees this clipboard text.
    QGuiApplication::clipboard()->clear();
}

TEST(KeyFilter, EnterPressesTheFocusedButtonOrTheDefault)
{
    QWidget area;
    auto* edit = new QLineEdit(&area);
    auto* show = new QPushButton(QStringLiteral("Zobrazit"), &area);
    auto* other = new QPushButton(QStringLiteral("Jiné"), &area);
    auto* l = new QVBoxLayout(&area);
    l->addWidget(edit);
    l->addWidget(show);
    l->addWidget(other);
    int shown = 0, others = 0;
    QObject::connect(show, &QPushButton::clicked, [&] { ++shown; });
    QObject::connect(other, &QPushButton::clicked, [&] { ++others; });
    // Makes show the button Enter presses when no button has focus.
    SetEnterButton(&area, show);
    area.show();
    // Focus changes take effect only in the active window.
    QApplication::setActiveWindow(&area);

    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(shown, 1) << "Enter in an edit presses the default button";
    other->setFocus();
    // The keypad Enter works as Return does; only the focused button is pressed, never the default
    // as well.
    QTest::keyClick(other, Qt::Key_Enter);
    EXPECT_EQ(others, 1) << "Enter on a focused button presses that button";
    EXPECT_EQ(shown, 1);
    show->setEnabled(false);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(shown, 1) << "a disabled default button is not pressed";
}

TEST(WindowPlacement, CentresWithTheSizeTheLayoutGave)
{
    // The centre of this rectangle is (100 + 1000/2, 200 + 800/2) = (600, 600).
    const QRect over(100, 200, 1000, 800);
    QDialog d;
    auto* l = new QVBoxLayout(&d);
    auto* big = new QLabel(&d);
    big->setMinimumSize(500, 300);
    l->addWidget(big);
    d.resize(50, 50); // the layout makes it larger when it is shown
    // Placement runs at show, after the layout has grown the dialog to at least 500 by 300, so
    // centring uses the final size.
    PlaceWhenShown(&d, [&](QWidget* w) { CentreOn(w, over); });
    d.show();
    EXPECT_GE(d.width(), 500);
    EXPECT_EQ(d.x() + d.width() / 2, 600);
    EXPECT_EQ(d.y() + d.height() / 2, 600);
    // Shown again after the user moved it: it stays.
    d.hide();
    // A dialog shown again is not placed again, so the user's position stays.
    d.move(10, 10);
    d.show();
    EXPECT_EQ(d.pos(), QPoint(10, 10));
}

TEST(WindowPlacement, StepAsideKeepsTheModalRun)
{
    QDialog d;
    bool hiddenMeanwhile = false, shownAfter = false;
    // A zero timer runs once exec has started its loop.
    QTimer::singleShot(0, &d, [&] {
        {
            // StepAside hides the dialog while in scope and shows it again when destroyed; events
            // processed meanwhile do not end the modal run.
            StepAside aside(&d);
            hiddenMeanwhile = !d.isVisible();
            QApplication::processEvents();
        }
        shownAfter = d.isVisible();
        // Only this queued accept ends exec, so an Accepted result shows the hiding did not.
        QTimer::singleShot(0, &d, [&] { d.accept(); });
    });
    EXPECT_EQ(d.exec(), QDialog::Accepted) << "the run ends by the dialog's own accept";
    EXPECT_TRUE(hiddenMeanwhile);
    EXPECT_TRUE(shownAfter);
}

TEST(FileErrors, CausesInCzech)
{
    // Each errno maps to fixed Czech wording.
    EXPECT_EQ(SystemErrorText(ENOENT), QStringLiteral("soubor nebo složka neexistuje"));
    EXPECT_EQ(SystemErrorText(ENOSPC), QStringLiteral("disk je plný"));
    EXPECT_EQ(SystemErrorText(EACCES), QStringLiteral("chybí oprávnění k přístupu"));
    EXPECT_EQ(SystemErrorText(EBUSY), QStringLiteral("soubor nebo zařízení se právě používá"));

    QFile missing(TestHome() + QStringLiteral("/neni/soubor.dat"));
    EXPECT_FALSE(missing.open(QIODevice::ReadOnly));
    // A failed QFile open reports the same text as its errno.
    EXPECT_EQ(FileErrorText(missing), QStringLiteral("soubor nebo složka neexistuje"));
    QSaveFile nowhere(TestHome() + QStringLiteral("/neni/soubor.dat"));
    EXPECT_FALSE(nowhere.open(QIODevice::WriteOnly));
    // A failed QSaveFile is described by the Czech mapping too, never by the system's English
    // text.
    EXPECT_FALSE(FileErrorText(nowhere).contains(QStringLiteral("No such")));
}
