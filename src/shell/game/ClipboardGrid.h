#pragma once
// What the clipboard tabs of every game do alike with their grid and its version controls: cell
// texts, the capacity, the version buttons and labels, the position labels.
#include "common/ClipboardStore.h"

#include <QFont>
#include <QString>
#include <QStringList>

#include <vector>

class QEvent;
class QLabel;
class QPushButton;
class QTableView;
class QTableWidget;

/// The message of a full clipboard, every game's.
inline const QString ClipboardFullText = QStringLiteral("Schránka je již plná. Nelze vložit další čísla !!!");

/// Tells that the clipboard is full (OK button).
void ShowClipboardFullMessage();

/// A grid cell's text ("" for a cell never written).
QString GridCellText(const QTableWidget* g, int r, int c);
void SetGridCellText(QTableWidget* g, int r, int c, const QString& text);

/// The header "č.1" .. "č.<numbers>" followed by the titles after, and the widths of the columns
/// from the first on (columns past the widths keep theirs), each at least as wide as its title.
void SetClipboardGridHeader(QTableWidget* g, int numbers, const QStringList& after, const std::vector<int>& widths);

/// Widens each column whose heading's text is wider than the column.
void FitColumnsToHeadings(QTableWidget* g);
/// The font g's headings are painted in at their widest (bold where they are highlighted).
QFont HeadingFont(const QTableView* g);
/// The width that shows every column of g whole beside its vertical scroll bar.
int GridWidthForColumns(const QTableView* g);

/// The clipboard capacity Schranka (1000 when the setting is out of range).
int ClipboardCapacity();

/// "<", ">", the shown version and the versions "<" and ">" reach.
struct VersionControls {
    QPushButton *older, *newer;
    QLabel *shown, *olderTarget, *newerTarget;
};
/// After a push: "<" on (never off) and its target when there is an older version, ">" off.
void ShowPushedVersion(const ClipboardVersions& versions, const VersionControls& c);
/// After browsing: both buttons and all three labels from the version shown.
void ShowBrowsedVersion(const ClipboardVersions& versions, const VersionControls& c);

/// "Pozice" and "Celkem": the selected row and the row count, or "1"/"0" for one row that holds a
/// number or not.
void ShowGridPosition(const QTableWidget* g, QLabel* position, QLabel* total);

/// The rows of the shown version for as many rows as the grid shows, or gridRows when the version
/// has fewer.
ClipboardRows ShownVersionRows(const ClipboardVersions& versions, const ClipboardRows& gridRows);

/// The overwrite / append / cancel question before rows are put into a clipboard that holds rows;
/// the rows to keep in front of new ones: 0 for an empty clipboard or on Yes (overwrite),
/// appendAfter on No, -1 on Cancel (the normal cursor set again).
int AskOverwriteOrAppend(bool empty, int appendAfter);

/// When a chosen save name gets the default extension: when it has no suffix, or when it does not
/// contain "." + the extension anywhere.
enum class AddExtension { WithoutSuffix, WhenNotContained };
/// Asks for a clipboard or export file in the user folder SCHR (made when missing): with save a
/// name to write (the overwrite prompt on, defaultExt added by the rule), else an existing file
/// to open. Empty when cancelled.
QString AskClipboardFile(
    bool save, const QString& filter, const QString& defaultExt, AddExtension rule = AddExtension::WithoutSuffix);

/// Whether a focus-out event is the user leaving an edit (not a window switch, a popup or the
/// window's destruction).
bool UserLeftEdit(const QEvent* event);
