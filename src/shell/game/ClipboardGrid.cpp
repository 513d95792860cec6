/*
 * Helpers for the clipboard grids: cell text that tolerates missing items, the capacity from the
 * settings, the version buttons and labels, the row position labels, the grid headings and widths,
 * and the overwrite-or-append and file prompts. SetClipboardGridHeader sets the titles and the
 * given widths and then calls FitColumnsToHeadings, which widens columns to their heading text in
 * the font HeadingFont gives. GridWidthForColumns adds the final column widths, the frame, the
 * vertical header and room for a scroll bar into one widget width.
 */
#include "shell/game/ClipboardGrid.h"

#include "shell/dialogs/ChosenNumbersDialog.h"
#include "shell/start/SInit.h"

#include "platform/Cursor.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"

#include <QDir>
#include <QFileInfo>

#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>

namespace
{
constexpr int DefaultCapacity = 1000;
} // namespace

QString GridCellText(const QTableWidget* g, int r, int c)
{
    // A cell without an item reads as an empty string.
    const QTableWidgetItem* it = g->item(r, c);
    return it ? it->text() : QString();
}

void SetGridCellText(QTableWidget* g, int r, int c, const QString& text)
{
    // An existing item is reused; only an empty cell gets a new item.
    if (QTableWidgetItem* it = g->item(r, c))
        it->setText(text);
    else
        g->setItem(r, c, new QTableWidgetItem(text));
}

void ShowClipboardFullMessage()
{
    MessageDlg(ClipboardFullText, MsgType::Custom, mbOK);
}

int ClipboardCapacity()
{
    const int s = Settings ? Settings->Schranka : 0;
    // A missing setting or one outside 1..ClipboardMaxRows gives 1000; for example Schranka 0
    // gives 1000.
    return s >= 1 && s <= ClipboardMaxRows ? s : DefaultCapacity;
}

void ShowPushedVersion(const ClipboardVersions& versions, const VersionControls& c)
{
    const int v = versions.ShownVersion;
    // Higher numbers are older versions, so v + 1 is the one an "older" step shows.
    const bool older = versions.count(v + 1) > 0;
    if (older) {
        c.older->setEnabled(true);
        c.olderTarget->setText(QString::number(v + 1));
    }
    // The version just pushed is the newest shown, so there is nothing newer to go to.
    c.newer->setEnabled(false);
    c.shown->setText(QString::number(v));
    c.newerTarget->clear();
}

void ShowBrowsedVersion(const ClipboardVersions& versions, const VersionControls& c)
{
    const int v = versions.ShownVersion;
    const bool older = versions.canShowOlder();
    const bool newer = versions.canShowNewer();
    c.older->setEnabled(older);
    c.newer->setEnabled(newer);
    c.shown->setText(QString::number(v));
    c.olderTarget->setText(older ? QString::number(v + 1) : QString());
    // The target labels are emptied wherever their direction is not possible.
    c.newerTarget->setText(newer ? QString::number(v - 1) : QString());
}

void ShowGridPosition(const QTableWidget* g, QLabel* position, QLabel* total)
{
    if (g->rowCount() > 1) {
        // With no current row (-1) the position reads 1.
        position->setText(QString::number(std::max(g->currentRow(), 0) + 1));
        total->setText(QString::number(g->rowCount()));
        return;
    }
    // A single row with an empty first cell counts as no rows, so a grid with one blank row shows
    // 0 of 0.
    const QString t = g->rowCount() == 0 || GridCellText(g, 0, 0).isEmpty() ? QStringLiteral("0") : QStringLiteral("1");
    position->setText(t);
    total->setText(t);
}

ClipboardRows ShownVersionRows(const ClipboardVersions& versions, const ClipboardRows& gridRows)
{
    const ClipboardRows& v = versions.rows(versions.ShownVersion);
    const size_t n = gridRows.size();
    // The shown version is cut to the grid's row count; when it is empty or shorter, the grid's
    // own rows are returned.
    if (v.size() >= n && !v.empty())
        return ClipboardRows(v.begin(), v.begin() + qsizetype(n));
    return gridRows;
}

bool UserLeftEdit(const QEvent* event)
{
    if (event->type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason why = static_cast<const QFocusEvent*>(event)->reason();
    // Unlike LeftByUser in the number edits, OtherFocusReason does not count here.
    return why == Qt::TabFocusReason || why == Qt::BacktabFocusReason || why == Qt::MouseFocusReason
        || why == Qt::ShortcutFocusReason;
}

void SetClipboardGridHeader(QTableWidget* g, int numbers, const QStringList& after, const std::vector<int>& widths)
{
    QStringList titles;
    for (int i = 1; i <= numbers; ++i)
        titles << QStringLiteral("č.%1").arg(i);
    // The given titles follow the number columns; widths are set by index and may cover fewer
    // columns than there are.
    titles << after;
    g->setHorizontalHeaderLabels(titles);
    for (size_t c = 0; c < widths.size(); ++c)
        g->setColumnWidth(int(c), widths[c]);
    FitColumnsToHeadings(g);
}

QFont HeadingFont(const QTableView* g)
{
    // A grid that selects whole rows highlights every heading while a row is selected: in bold.
    QFont f = g->horizontalHeader()->font();
    // The bold font is used for measuring whenever sections highlight, so the width fits the wider
    // form.
    if (g->horizontalHeader()->highlightSections())
        f.setBold(true);
    return f;
}

void FitColumnsToHeadings(QTableWidget* g)
{
    const QHeaderView* h = g->horizontalHeader();
    // The header margin counts on both sides of the text.
    const int margin = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    const QFontMetrics fm(HeadingFont(g));
    for (int c = 0; c < g->columnCount(); ++c)
        if (const QTableWidgetItem* head = g->horizontalHeaderItem(c))
            g->setColumnWidth(c, std::max(g->columnWidth(c), fm.horizontalAdvance(head->text()) + margin));
}

int GridWidthForColumns(const QTableView* g)
{
    // Room for a vertical scroll bar is always added, whether one is shown or not.
    int width = 2 * g->frameWidth() + g->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, g);
    if (g->verticalHeader()->isVisible())
        width += g->verticalHeader()->width();
    for (int c = 0; c < g->horizontalHeader()->count(); ++c)
        width += g->columnWidth(c);
    return width;
}

int AskOverwriteOrAppend(bool empty, int appendAfter)
{
    // An empty clipboard is overwritten without asking; 0 means overwrite, appendAfter means
    // append after that row, -1 means cancel.
    if (empty)
        return 0;
    const int answer = MessageDlg(OverwriteClipboardQuestion, MsgType::Confirmation, mbYesNoCancel);
    if (answer == mrYes)
        return 0;
    if (answer == mrNo)
        return appendAfter;
    // On cancel the default cursor is restored, as the command stops here.
    SetScreenCursor(crDefault);
    return -1;
}

QString AskClipboardFile(bool save, const QString& filter, const QString& defaultExt, AddExtension rule)
{
    // The user folder is created first so the dialog can open in it.
    QDir().mkpath(UserFolder());
    FileDialogRequest request;
    request.directory = UserFolder();
    request.filter = filter;
    request.defaultExt = defaultExt;
    request.overwritePrompt = save;
    const QString chosen = save ? CurrentPrompter().saveFileName(request) : CurrentPrompter().openFileName(request);
    // An opened file name, or an empty one from a cancelled dialog, is returned unchanged.
    if (chosen.isEmpty() || !save)
        return chosen;
    if (rule == AddExtension::WhenNotContained) {
        // Any "." plus the extension anywhere counts: with "txt", "a.txt.bak" is kept and "list"
        // becomes "list.txt".
        if (chosen.contains(QLatin1Char('.') + defaultExt, Qt::CaseInsensitive))
            return chosen;
        return chosen + QLatin1Char('.') + defaultExt;
    }
    if (!QFileInfo(chosen).suffix().isEmpty())
        return chosen;
    // Otherwise any existing suffix is kept, "name." becomes "name.txt" and "name" becomes
    // "name.txt".
    return chosen.endsWith(QLatin1Char('.')) ? chosen + defaultExt : chosen + QLatin1Char('.') + defaultExt;
}
