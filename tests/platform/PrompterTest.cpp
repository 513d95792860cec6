#include "platform/Prompter.h"
#include "platform/Dates.h"
#include "platform/ProgramFolder.h"

#include "support/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>

TEST(Prompter, ScriptedAnswersAndRecordsMessages)
{
    Prompts().answers = { mrNo };
    EXPECT_EQ(MessageDlg(QStringLiteral("Opravdu?"), MsgType::Confirmation, mbYesNo), mrNo);
    EXPECT_EQ(MessageDlg(QStringLiteral("Chyba !!!"), MsgType::Error, mbOK), mrOk);
    Beep();
    EXPECT_EQ(Prompts().texts(), QStringList({ QStringLiteral("Opravdu?"), QStringLiteral("Chyba !!!") }));
    EXPECT_EQ(Prompts().beeps(), 1);
    EXPECT_FALSE(InputQuery(QStringLiteral("a"), QStringLiteral("b")).has_value());
}

// A dialog deleted by a handler of its own modal loop ends the run; the run then leaves it alone.
TEST(Prompter, ADialogDeletedWhileItRunsIsNotTouchedAfterwards)
{
    QtPrompter qt;
    QPointer<QDialog> d = new QDialog;
    QTimer::singleShot(0, d, [&d] { delete d; });
    EXPECT_EQ(qt.runModal(d), mrCancel);
    EXPECT_TRUE(d.isNull());
}

TEST(Dates, DayNumbersAndTextForms)
{
    EXPECT_EQ(DateToDays(QDate(1899, 12, 30)), 0.0);
    EXPECT_EQ(DateToDays(QDate(1995, 1, 2)), 34701.0);
    EXPECT_EQ(DaysToDate(34701.75), QDate(1995, 1, 2));
    // Day numbers read from a damaged file give no date rather than some date.
    for (double bad : { 1e300, -1e300, std::nan(""), 1e12 })
        EXPECT_FALSE(DaysToDate(bad).isValid()) << bad;
    EXPECT_EQ(FormatDate(QDate(1995, 1, 2)), QStringLiteral("02.01.1995"));
    EXPECT_EQ(FormatShortDate(QDate(1995, 1, 2)), QStringLiteral("2.1.1995"));
    struct Case {
        const char* text;
        QDate expected;
    };
    const Case cases[] = { { "02.01.1995", QDate(1995, 1, 2) }, { "2.1.1995", QDate(1995, 1, 2) },
        { "11. 1. 2026", QDate(2026, 1, 11) }, { "31.02.2000", QDate() }, { "1.1.95", QDate() }, { "", QDate() } };
    for (const Case& c : cases) {
        auto d = ParseDate(QString::fromUtf8(c.text));
        EXPECT_EQ(d.value_or(QDate()), c.expected) << c.text;
    }
}

// A file dialog shows each filter once, as its text gives it, and filters by its pattern.
TEST(Prompter, FileDialogFiltersShowTheirDescriptionOnce)
{
    struct Case {
        const char* filter;
        QStringList shown;
        QStringList patterns;
    };
    const Case cases[] = {
        { "Export dat (*.txt)|*.txt", { "Export dat (*.txt)" }, { "*.txt" } },
        { "Rozpisy hry Sportka (*.ERS)|*.ers", { "Rozpisy hry Sportka (*.ERS)" }, { "*.ers" } },
        { "schránka Šťastných 10|*.ch1", { QStringLiteral("schránka Šťastných 10") }, { "*.ch1" } },
        { "Dokument PDF|*.pdf|Vše|*.txt;*.dat", { "Dokument PDF", QStringLiteral("Vše") }, { "*.pdf", "*.txt *.dat" } },
    };
    for (const Case& c : cases) {
        QFileDialog d;
        d.setOption(QFileDialog::DontUseNativeDialog);
        SetFileDialogFilter(d, QString::fromUtf8(c.filter));
        const auto* combo = d.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(combo, nullptr);
        QStringList shown;
        for (int i = 0; i < combo->count(); ++i)
            shown << combo->itemText(i);
        EXPECT_EQ(shown, c.shown) << c.filter;
        QStringList patterns;
        for (const QString& name : d.nameFilters())
            patterns << name.section(QLatin1Char('('), -1).chopped(1);
        EXPECT_EQ(patterns, c.patterns) << c.filter;
    }
}

// A name a save dialog gives back must be one the program can write where the user meant it.
TEST(SaveDialog, NamesInAMissingFolderOrWithARefusedCharacterAreTold)
{
    const QString dir = TestHome();
    WriteFileAtomically(dir + "/soubor", "x");
    struct Case {
        QString name;
        QString problem;
    };
    const QString chars = QStringLiteral("\\ / : * ? \" < > |");
    const Case cases[] = {
        { dir + "/a.sch", {} },
        { "a.sch", {} }, // counted from the dialog's folder
        { dir + "/nodir/a.sch", FolderMissingText.arg(dir + "/nodir") },
        { dir + "/soubor/a.sch", FolderMissingText.arg(dir + "/soubor") },
        { dir + "/nodir/a\"b.sch", FileNameRefusedText.arg(dir + "/nodir/a\"b.sch", chars) },
        { dir + "/a|b.sch", FileNameRefusedText.arg(dir + "/a|b.sch", chars) },
        { dir + "/a*.sch", FileNameRefusedText.arg(dir + "/a*.sch", chars) },
        { dir + "/", FileNameRefusedText.arg(dir + "/", chars) },
    };
    for (const Case& c : cases)
        EXPECT_EQ(SaveNameProblem(c.name, dir), c.problem) << c.name.toStdString();
}

// The dialog itself judges the name as typed: Qt would read a quote as a list of names and keep
// the part after it, in the dialog's folder.
TEST(SaveDialog, ARefusedTypedNameIsToldAndTheDialogStaysOpen)
{
    const QString dir = TestHome() + "/SCHR";
    QDir().mkpath(dir);
    const QStringList typed = { dir + "/nodir/a\"b.sch", dir + "/nodir/ab.sch", "ab" };
    int next = 0;
    QTimer typist;
    QObject::connect(&typist, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d)
            return;
        if (next == typed.size()) {
            d->reject(); // still open after the last name
            return;
        }
        auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        edit->setText(typed[next++]);
        QMetaObject::invokeMethod(d, "accept");
    });
    typist.start(20);
    FileDialogRequest r;
    r.directory = dir;
    r.filter = QStringLiteral("schránka Sportka|*.ch3");
    r.defaultExt = QStringLiteral("sch");
    QtPrompter dialogs;
    EXPECT_EQ(dialogs.saveFileName(r), dir + "/ab.sch");
    EXPECT_EQ(Prompts().texts(),
        QStringList({ FileNameRefusedText.arg(typed[0], QStringLiteral("\\ / : * ? \" < > |")),
            FolderMissingText.arg(dir + "/nodir") }));
    EXPECT_EQ(QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}
