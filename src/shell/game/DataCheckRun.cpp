#include "shell/game/DataCheckRun.h"

#include "common/DataCheck.h"
#include "common/DrawShape.h"
#include "platform/Cursor.h"
#include "platform/Dates.h"
#include "platform/Errors.h"
#include "platform/Furniture.h"
#include "platform/ProgramFolder.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "platform/Table.h"
#include "shell/dialogs/F_Chyba.h"
#include "shell/dialogs/F_zaloha.h"
#include "shell/dialogs/GaugeProgress.h"

#include <QApplication>
#include <QFileInfo>
#include <QProgressBar>
#include <QScopeGuard>
#include <QWidget>

namespace
{
const QString AskText = QStringLiteral("Opravdu provést kontrolu dat?");
const QString ProgressText = QStringLiteral("Probíhá kontrola dat : %1 z %2");
const QString ViewingText = QStringLiteral("Prohlížení chyb dat");
const QString FailedText = QStringLiteral("Kontrola dat byla přerušena chybou, žádná oprava nebyla uložena: ");
const QString BlankNumberText = QStringLiteral("tah ze dne %1 má prázdné číslo");

/// Status-bar progress of the check in the game window, letting the window repaint.
class StatusProgress : public Progress
{
public:
    explicit StatusProgress(TStatusBar* bar)
        : bar_(bar)
    {
    }
    void setMaximum(int m) override { max_ = m; }
    void setPosition(int p) override
    {
        if (bar_)
            bar_->showNow(0, ProgressText.arg(p, 4).arg(max_, 4));
    }
    void processMessages() override { QApplication::processEvents(); }

private:
    TStatusBar* bar_;
    int max_ = 0;
};

/// The draw day of the current row, each draw as its own check row.
DrawDayCheck readDay(TTable& draws, const std::vector<DrawPart>& parts)
{
    DrawDayCheck day;
    day.date = draws.FieldByName(QStringLiteral("Datum")).AsDate();
    for (const DrawPart& p : parts) {
        DrawCheckRow row;
        row.date = day.date;
        row.numbers.resize(static_cast<size_t>(p.count));
        bool allBlank = true;
        for (int i = 0; i < p.count; ++i) {
            const TField& f = draws.FieldByName(p.numberField(i));
            row.blankNumber = row.blankNumber || f.IsNull();
            allBlank = allBlank && f.IsNull();
            row.numbers[static_cast<size_t>(i)] = f.AsInteger();
        }
        const TField& sum = draws.FieldByName(p.sumField);
        row.storedSum = sum.AsInteger();
        row.blankSum = sum.IsNull();
        day.draws.push_back(std::move(row));
        day.absent.push_back(p.optional && allBlank);
    }
    return day;
}
} // namespace

QStringList CheckDrawTable(GameId game, TTable& draws, Progress& progress, bool yield, const QDate& today)
{
    const std::vector<DrawPart>& parts = DrawParts(game);
    const int maxNumber = Game(game).maxNumber;
    const int total = draws.RecordCount();
    progress.setMaximum(total);
    QStringList findings;
    std::vector<QDate> dates; // grows with the table: no fixed limit of draw days
    dates.reserve(static_cast<size_t>(total));
    try {
        Transaction tx;
        for (draws.First(); !draws.Eof(); draws.Next()) {
            progress.setPosition(draws.RecNo());
            if (yield)
                progress.processMessages();
            const DrawDayCheck day = readDay(draws, parts);
            // A draw with an empty number field has no sum to check against: the check ends there
            // (Sportka reads the draw as faulty and goes on).
            if (game != GameId::Sportka)
                for (size_t p = 0; p < day.draws.size(); ++p)
                    if (day.draws[p].blankNumber && !day.absent[p])
                        throw KvelorError(BlankNumberText.arg(FormatShortDate(day.date)));
            dates.push_back(day.date);
            const DrawDayVerdict v = CheckDrawDay(day, maxNumber);
            findings += v.findings;
            bool write = false;
            for (const DrawRowVerdict& d : v.draws)
                write = write || d.sumWrong || (v.reorder && d.order == DrawOrder::Reordered);
            if (!write)
                continue;
            draws.Edit();
            for (size_t p = 0; p < parts.size(); ++p) {
                const DrawRowVerdict& d = v.draws[p];
                if (v.reorder && d.order == DrawOrder::Reordered)
                    for (int i = 0; i < parts[p].count; ++i)
                        draws.FieldByName(parts[p].numberField(i)).SetAsInteger(d.sorted[static_cast<size_t>(i)]);
                if (d.sumWrong)
                    draws.FieldByName(parts[p].sumField).SetAsInteger(d.sum);
            }
            draws.Post();
        }
        tx.Commit();
    } catch (const std::exception& e) {
        // The transaction has rolled every repair back; the log says so.
        findings << FailedText + ErrorText(e);
        return findings;
    }
    switch (game) {
    case GameId::Sportka:
        findings += SportkaCalendarFindings(dates, today);
        break;
    case GameId::Ze40:
        findings += Ze40CalendarFindings(dates, today);
        break;
    default:
        findings += CalendarFindings(dates, today, St10CalendarRules());
        break;
    }
    return findings;
}

void RunDrawDataCheck(
    GameId game, TTable& draws, TStatusBar* bar, Progress* importProgress, const std::function<void(bool)>& setBusy)
{
    const bool importMode = importProgress != nullptr;
    const QString logPath = ProgramFile(QString::fromUtf8(Game(game).dataCheckLog));
    // Sportka asks its question with the information icon, the other games as a confirmation.
    const MsgType askIcon = game == GameId::Sportka ? MsgType::Information : MsgType::Confirmation;
    const bool run = importMode || MessageDlg(AskText, askIcon, mbYesNo) == mrYes;
    // After "Ne" Šťastných 10 and Sportka still show the log of earlier runs; 5 ze 40 ends there.
    if (!run && game == GameId::Ze40) {
        SetScreenCursor(crDefault);
        return;
    }

    if (run) {
        SetScreenCursor(crHourGlass);
        if (GameWindow* w = OpenGameWindows[static_cast<int>(game)])
            w->Window()->repaint();
        StatusProgress status(bar);
        Progress& progress = importMode ? *importProgress : status;
        QStringList log;
        {
            if (setBusy)
                setBusy(true);
            draws.DisableControls();
            // Every way out of the check, an error included, gives the window and its grid back.
            const auto release = qScopeGuard([&] {
                draws.EnableControls();
                if (setBusy)
                    setBusy(false);
            });
            const TBookmark mark = draws.GetBookmark();
            const bool wasFiltered = draws.Filtered();
            draws.SetFiltered(false);

            log = DataCheckHead(QDateTime::currentDateTime());
            log += CheckDrawTable(game, draws, progress, !importMode, QDate::currentDate());
            log += DataCheckTail(QDateTime::currentDateTime());

            // Šťastných 10 shows its view again; Sportka and 5 ze 40 leave every draw in view.
            draws.SetFiltered(game == GameId::St10 && wasFiltered);
            if (draws.BookmarkValid(mark))
                draws.GotoBookmark(mark);
        }
        try {
            AppendLogLines(logPath, log);
        } catch (const std::exception& e) {
            MessageDlg(ErrorText(e), MsgType::Error, mbOK);
        }
    }

    // A log that could not be written, a folder in its place, has nothing to show.
    if (const QFileInfo logFile(logPath); !importMode && logFile.isFile() && logFile.size() >= 1) {
        if (bar)
            bar->showNow(0, ViewingText);
        ShowTextReport(logPath);
    }
    if (bar)
        bar->showNow(0, QString::fromUtf8(Game(game).windowTitle));
    SetScreenCursor(crDefault);
}

void RunMenuDataCheck(GameId game, TTable& draws, TStatusBar* bar, const std::function<void(bool)>& setBusy)
{
    // While the import chooser is open the check reports on its gauge and asks nothing.
    if (Import) {
        GaugeProgress gauge(Import->Gauge1);
        RunDrawDataCheck(game, draws, bar, &gauge, setBusy);
    } else {
        RunDrawDataCheck(game, draws, bar, nullptr, setBusy);
    }
}
