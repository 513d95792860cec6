// The data check of the Šťastných 10 draws, run from the main window's menu "Systém" or by the
// data import.
#include "st10/DrawEntry.h"
#include "st10/F_DataM.h"
#include "st10/F_Main.h"

#include "common/DataCheck.h"
#include "platform/Cursor.h"
#include "platform/Errors.h"
#include "platform/ProgramFolder.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "platform/Table.h"
#include "shell/F_Chyba.h"
#include "shell/F_zaloha.h"
#include "shell/SInit.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenuBar>
#include <QProgressBar>
#include <QTabWidget>

namespace
{
const QString AskText = QStringLiteral("Opravdu provést kontrolu dat?");
const QString ProgressText = QStringLiteral("Probíhá kontrola dat : %1 z %2");
const QString ViewingText = QStringLiteral("Prohlížení chyb dat");
const QString FailedText = QStringLiteral("Kontrola dat byla přerušena chybou, žádná oprava nebyla uložena: ");

/// Status-bar progress of the check in the main window, letting the window repaint.
class StatusProgress : public Progress
{
public:
    explicit StatusProgress(TStatusBar* bar)
        : bar_(bar)
    {
    }
    void setMaximum(int m) override { max_ = m; }
    void setPosition(int p) override { bar_->showNow(0, ProgressText.arg(p, 4).arg(max_, 4)); }
    void processMessages() override { QApplication::processEvents(); }

private:
    TStatusBar* bar_;
    int max_ = 0;
};

/// Progress of a check run by the import on the import chooser's gauge.
class GaugeProgress : public Progress
{
public:
    explicit GaugeProgress(QProgressBar* bar)
        : bar_(bar)
    {
    }
    void setMaximum(int m) override { bar_->setMaximum(std::max(m, 1)); }
    void setPosition(int p) override
    {
        bar_->setValue(std::min(p, bar_->maximum()));
        bar_->repaint();
    }

private:
    QProgressBar* bar_;
};

/// The draw as the check reads it from the current row.
DrawCheckRow ReadCheckRow(TTable& draws)
{
    DrawCheckRow row;
    row.date = draws.FieldByName(QStringLiteral("Datum")).AsDate();
    row.numbers.resize(DrawSize);
    for (int i = 0; i < DrawSize; ++i) {
        const TField& f = draws.FieldByName(QStringLiteral("C%1").arg(i + 1));
        row.blankNumber = row.blankNumber || f.IsNull();
        row.numbers[i] = f.AsInteger();
    }
    row.storedSum = draws.FieldByName(QStringLiteral("Suma")).AsInteger();
    return row;
}
} // namespace

void TST10::Kontrola1Click()
{
    // While the import chooser is open the check reports on its gauge and asks nothing.
    if (Import) {
        GaugeProgress gauge(Import->Gauge1);
        RunDataCheck(&gauge);
    } else {
        RunDataCheck();
    }
}

void TST10::RunDataCheck(Progress* importProgress)
{
    const bool importMode = importProgress != nullptr;
    const QString logPath = ProgramFile(QString::fromUtf8(Game(GameId::St10).dataCheckLog));
    bool run = importMode || MessageDlg(AskText, MsgType::Confirmation, mbYesNo) == mrYes;

    if (run) {
        SetScreenCursor(crHourGlass);
        repaint();
        StatusProgress status(StatusBar);
        Progress& progress = importMode ? *importProgress : status;
        TTable& draws = Draws();
        SetBusy(true);
        draws.DisableControls();
        const TBookmark mark = draws.GetBookmark();
        const bool wasFiltered = draws.Filtered();
        draws.SetFiltered(false);
        const int total = draws.RecordCount();
        progress.setMaximum(total);

        QStringList log = DataCheckHead(QDateTime::currentDateTime());
        QStringList findings;
        std::vector<QDate> dates;
        dates.reserve(static_cast<size_t>(total));
        try {
            Transaction tx;
            for (draws.First(); !draws.Eof(); draws.Next()) {
                progress.setPosition(draws.RecNo());
                if (!importMode)
                    progress.processMessages();
                const DrawCheckRow row = ReadCheckRow(draws);
                dates.push_back(row.date);
                const DrawRowVerdict v = CheckDrawRow(row, Game(GameId::St10).maxNumber);
                findings += v.findings;
                if (v.order == DrawOrder::Reordered || v.sumWrong) {
                    draws.Edit();
                    if (v.order == DrawOrder::Reordered)
                        for (int i = 0; i < DrawSize; ++i)
                            draws.FieldByName(QStringLiteral("C%1").arg(i + 1)).SetAsInteger(v.sorted[i]);
                    if (v.sumWrong)
                        draws.FieldByName(QStringLiteral("Suma")).SetAsInteger(v.sum);
                    draws.Post();
                }
            }
            tx.Commit();
            log += findings;
            log += CalendarFindings(dates, QDate::currentDate(), St10CalendarRules());
        } catch (const std::exception& e) {
            // The transaction has rolled every repair back; the log says so.
            log += findings;
            log << FailedText + ErrorText(e);
        }
        log += DataCheckTail(QDateTime::currentDateTime());

        draws.SetFiltered(wasFiltered);
        if (draws.BookmarkValid(mark))
            draws.GotoBookmark(mark);
        draws.EnableControls();
        SetBusy(false);
        try {
            AppendLogLines(logPath, log);
        } catch (const std::exception& e) {
            MessageDlg(ErrorText(e), MsgType::Error, mbOK);
        }
    }

    if (!importMode && QFileInfo(logPath).size() >= 1) {
        StatusBar->showNow(0, ViewingText);
        ShowTextReport(logPath);
    }
    StatusBar->showNow(0, GameName(GameId::St10));
    SetScreenCursor(crDefault);
}

void TST10::SetBusy(bool on)
{
    busy_ = on;
    menuBar()->setEnabled(!on);
    PageControl1->setEnabled(!on);
    // Shortcuts of the menu items must wait too; the items enabled before are enabled again.
    if (on) {
        blockedActions_.clear();
        for (QAction* a : findChildren<QAction*>())
            if (a->isEnabled()) {
                a->setEnabled(false);
                blockedActions_.push_back(a);
            }
    } else {
        for (QAction* a : blockedActions_)
            a->setEnabled(true);
        blockedActions_.clear();
    }
}
