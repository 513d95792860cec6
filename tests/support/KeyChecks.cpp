/*
 * Drives a line edit with synthesized key clicks and collects one readable fault message for each
 * expectation it breaks. Beeps are counted through the running test's scripted prompter, read just
 * before and after each click. NumberEditKeyFaults resets the edit to "12" with the cursor at 1
 * before each probe and puts the caller's text back at the end. PasteKeyFaults loads the system
 * clipboard, tries both paste chords on an emptied edit, and clears the clipboard afterwards.
 */
#include "KeyChecks.h"

#include "TestSupport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTest>

QStringList NumberEditKeyFaults(QLineEdit* e, RefusedLetter letter)
{
    QStringList faults;
    const QString kept = e->text();
    // Signals are blocked while resetting so the setup itself fires no change handlers that could
    // beep or rewrite the text before the probe.
    auto restore = [&] {
        const QSignalBlocker quiet(e);
        e->setText(QStringLiteral("12"));
        e->setCursorPosition(1);
    };
    struct Quiet {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char* name;
    };
    // Keys that must neither beep nor alter the text; each is clicked on a fresh "12".
    const Quiet quietKeys[] = {
        { Qt::Key_Shift, Qt::NoModifier, "Shift" },
        { Qt::Key_Control, Qt::NoModifier, "Ctrl" },
        { Qt::Key_Alt, Qt::NoModifier, "Alt" },
        { Qt::Key_F2, Qt::NoModifier, "F2" },
        { Qt::Key_F12, Qt::NoModifier, "F12" },
        { Qt::Key_Up, Qt::NoModifier, "Up" },
        { Qt::Key_Insert, Qt::NoModifier, "Insert" },
    };
    for (const Quiet& q : quietKeys) {
        restore();
        const int beeps = Prompts().beeps();
        QTest::keyClick(e, q.key, q.mods);
        if (Prompts().beeps() != beeps)
            faults << QStringLiteral("%1 beeps").arg(QLatin1String(q.name));
        if (e->text() != QLatin1String("12"))
            faults << QStringLiteral("%1 changes the text to \"%2\"").arg(QLatin1String(q.name), e->text());
    }
    // Moving keys must reach the edit and move its cursor.
    struct Move {
        Qt::Key key;
        int from, to;
        const char* name;
    };
    // Each case starts the cursor where the key has somewhere to go, e.g. Left from 2 must land on
    // 1, Right from 0 on 1.
    for (const Move& m : { Move { Qt::Key_Home, 2, 0, "Home" }, Move { Qt::Key_End, 0, 2, "End" },
             Move { Qt::Key_Left, 2, 1, "Left" }, Move { Qt::Key_Right, 0, 1, "Right" } }) {
        restore();
        e->setCursorPosition(m.from);
        const int beeps = Prompts().beeps();
        QTest::keyClick(e, m.key);
        if (Prompts().beeps() != beeps)
            faults << QStringLiteral("%1 beeps").arg(QLatin1String(m.name));
        if (e->cursorPosition() != m.to)
            faults << QStringLiteral("%1 does not move the cursor").arg(QLatin1String(m.name));
    }
    restore();
    // Ctrl+A must select the whole text, so the selection must equal "12".
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    if (e->selectedText() != QLatin1String("12"))
        faults << QStringLiteral("Ctrl+A does not select the text");
    // A Czech keyboard types the digits with Shift.
    {
        const QSignalBlocker quiet(e);
        e->setText(QStringLiteral("1"));
        e->setCursorPosition(1);
    }
    // With "1" and the cursor at its end, a digit that gets through is appended, giving "17".
    QTest::keyClick(e, Qt::Key_7, Qt::ShiftModifier);
    if (e->text() != QLatin1String("17"))
        faults << QStringLiteral("Shift+7 gives \"%1\"").arg(e->text());
    restore();
    const int beeps = Prompts().beeps();
    QTest::keyClick(e, Qt::Key_A);
    if (e->text() != QLatin1String("12"))
        faults << QStringLiteral("a letter is typed");
    // A fault when whether a beep happened disagrees with the expected mode: with Silently, any
    // beep fails; with Beeps, no beep fails.
    if ((Prompts().beeps() != beeps) != (letter == LetterBeeps))
        faults << QString::fromLatin1(letter == LetterBeeps ? "a letter is refused without a beep" : "a letter beeps");
    {
        const QSignalBlocker quiet(e);
        // The caller's original text is restored without notifying its handlers.
        e->setText(kept);
    }
    return faults;
}

QStringList PasteKeyFaults(QLineEdit* e, const QString& clip, bool refused)
{
    QStringList faults;
    QGuiApplication::clipboard()->setText(clip);
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char* name;
    };
    for (const Key k :
        { Key { Qt::Key_V, Qt::ControlModifier, "Ctrl+V" }, Key { Qt::Key_Insert, Qt::ShiftModifier, "Shift+Ins" } }) {
        e->clear();
        const int beeps = Prompts().beeps();
        QTest::keyClick(e, k.key, k.mods);
        // A refused paste must leave the emptied edit empty.
        const QString expected = refused ? QString() : clip;
        if (e->text() != expected)
            faults << QStringLiteral("%1 of %2 left \"%3\"").arg(QString::fromLatin1(k.name), clip, e->text());
        // Exactly one beep when refused and none otherwise, so two beeps on a refused paste is
        // also reported.
        if (Prompts().beeps() - beeps != (refused ? 1 : 0))
            faults << QStringLiteral("%1 of %2 beeped %3 times")
                          .arg(QString::fromLatin1(k.name), clip)
                          .arg(Prompts().beeps() - beeps);
    }
    // Emptied so the clip does not leak into later tests' pastes.
    QGuiApplication::clipboard()->clear();
    return faults;
}
