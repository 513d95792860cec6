#include "platform/Prompter.h"
#include "platform/Dates.h"

#include "support/TestSupport.h"

#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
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
