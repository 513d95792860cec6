/*
 * Builds and drives the Data tab: a grid over the game's draw table, a filter list (every draw,
 * the analysis period, or one year), three number marks with a legend, and a popup menu for the
 * marks, the number chart and the exports. DataFilter fills the list from the table's years and
 * applies the first entry through ComboBox1Change, which sets the filter, records the row count
 * and reports the new position. Marks live in Marks. The grid's colour hook reads them on every
 * repaint, so each change ends with a viewport update. The exports walk the filtered view and put
 * the cursor, controls and status back afterwards.
 */
#include "shell/game/DrawDataTab.h"

#include "common/DbfExport.h"
#include "common/DrawImport.h"
#include "common/GameTables.h"
#include "platform/Cursor.h"
#include "platform/Errors.h"
#include "platform/Furniture.h"
#include "platform/KeyFilter.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Table.h"
#include "platform/TableDataSource.h"
#include "platform/TableFilter.h"
#include "shell/game/PeriodFilter.h"
#include "shell/start/SInit.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace
{
const QString GridHint = QStringLiteral("Pravé tlačítko myši = vyvolání skrytého menu");
const QString ChartCaption = QStringLiteral("Graf čísla");
const QString MissingStatisticsFileText
    = QStringLiteral("                 Nenalezen potřebný soubor !!!\rNutné spustit v nabídce \"Analýza-Globální\" "
                     "analýzu jednoho čísla.");
const QString SavingTextExport = QStringLiteral("Probíhá ukládání dat do *.txt souboru ...");
const QString SavingDbfExport = QStringLiteral("Probíhá ukládání dat do *.dbf souboru ...");
const QString TextExportFilter = QStringLiteral("Export dat (*.txt)|*.txt");
const QString DbfExportFilter = QStringLiteral("Export dat (*.dbf)|*.dbf");
const QString ExportFailedText = QStringLiteral("Export dat se nezdařil, soubor nebyl uložen !!!\r");

// Entry 0 of ComboBox1 is every draw, 1 is the analysis period, and entries from 2 on are years
// parsed from their text.
constexpr int PeriodItem = 1;
constexpr int FirstYearItem = 2;

// A fixed 18×18 bold box. With auto-fill on, the palette's Window colour paints its background,
// which ApplyMarkColours sets to a mark's colour.
QLabel* legendBox(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignCenter);
    l->setFixedSize(18, 18);
    l->setAutoFillBackground(true);
    l->setFrameShape(QFrame::Box);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

/// The default extension of the game window's save dialog.
QString SaveDialogDefaultExt(GameId game)
{
    // 5 ze 40 saves "ch2" files and every other game "sch".
    return game == GameId::Ze40 ? QStringLiteral("ch2") : QStringLiteral("sch");
}

/// path with ".ext" appended when its file name has no extension.
QString withExtension(const QString& path, const QString& ext)
{
    // "a" and "a." both become "a.txt" for the extension "txt". "a.csv" is kept, and an empty path
    // stays empty (a cancelled dialog).
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path.endsWith(QLatin1Char('.')) ? path + ext : path + QLatin1Char('.') + ext;
}
} // namespace

TDrawDataTab::TDrawDataTab(GameId game, std::vector<Column> columns, QWidget* parent)
    : QWidget(parent)
    , game_(game)
    , columns_(std::move(columns))
{
    RxDBGrid1 = new TDbGrid(this);
    RxDBGrid1->setObjectName(QStringLiteral("RxDBGrid1"));
    SetHint(RxDBGrid1, GridHint);
    // Cells, not rows, are selected: a mark is set from the selected number.
    RxDBGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    RxDBGrid1->verticalHeader()->hide();
    // Narrow number columns: two digits are shown whole rather than elided.
    RxDBGrid1->setTextElideMode(Qt::ElideNone);
    // A minimum of 10 pixels lets the one- and two-digit number columns be narrower than Qt's
    // default minimum.
    RxDBGrid1->horizontalHeader()->setMinimumSectionSize(10);
    std::vector<TColumn> gridColumns;
    for (const Column& c : columns_)
        gridColumns.push_back(c.column);
    RxDBGrid1->SetColumns(gridColumns);
    RxDBGrid1->SetCellColourHook(
        [this](int, int column, const QVariant& value) { return RxDBGrid1GetCellParams(column, value); });

    Label12 = new QLabel(QStringLiteral("Nastavení"), this);
    Label33 = new QLabel(QStringLiteral("filtru"), this);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // Šťastných 10 shows at most 15 entries at once and the other games 25.
    ComboBox1->setMaxVisibleItems(game == GameId::St10 ? 15 : 25);
    // Until the draws give their years, the list offers the two filters that need none.
    ComboBox1->addItems(FilterItems(0, 1));
    ComboBox1->setMinimumWidth(80);
    Button9 = new QPushButton(QStringLiteral("&Hledání"), this);
    // In Sportka and 5 ze 40 the search is the page's default: Enter that no control takes opens it.
    if (game != GameId::St10)
        SetEnterButton(this, Button9);
    Label13 = new QLabel(QStringLiteral("Pozice"), this);
    Label31 = new QLabel(QStringLiteral("-"), this);
    Label31->setMinimumWidth(40);
    QFont bold = Label31->font();
    bold.setBold(true);
    Label31->setFont(bold);
    Label64 = new QLabel(QStringLiteral("Označení"), this);
    Label66 = legendBox(QStringLiteral("1"), this);
    Label65 = legendBox(QStringLiteral("2"), this);
    Label67 = legendBox(QStringLiteral("3"), this);
    Label68 = new QLabel(QStringLiteral("-"), this);
    Label69 = new QLabel(QStringLiteral("-"), this);
    Label70 = new QLabel(QStringLiteral("-"), this);
    Label71 = new QLabel(this);
    Label72 = new QLabel(this);
    Label73 = new QLabel(this);
    // These three labels show the marked numbers and stay blank until SetMark fills them.
    for (QLabel* l : { Label71, Label72, Label73 }) {
        l->setMinimumWidth(18);
        l->setFont(bold);
    }

    auto* filterTitle = new QVBoxLayout;
    filterTitle->setSpacing(0);
    filterTitle->addWidget(Label12);
    filterTitle->addWidget(Label33);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(filterTitle);
    bottom->addWidget(ComboBox1);
    bottom->addSpacing(8);
    bottom->addWidget(Button9);
    bottom->addSpacing(8);
    bottom->addWidget(Label13);
    bottom->addWidget(Label31);
    bottom->addStretch(1);
    bottom->addWidget(Label64);
    // Each triple is a coloured box, a dash and the number of one mark, added in mark order 1, 2,
    // 3.
    const std::array<std::array<QLabel*, 3>, 3> legend { { { Label66, Label68, Label71 }, { Label65, Label69, Label72 },
        { Label67, Label70, Label73 } } };
    for (const auto& row : legend) {
        bottom->addSpacing(6);
        for (QLabel* l : row)
            bottom->addWidget(l);
    }
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 4, 4, 4);
    v->addWidget(RxDBGrid1, 1);
    v->addLayout(bottom);

    PMenuData = new QMenu(this);
    // The shortcuts are attached to the grid with WidgetShortcut, so 1, 2, 3, Delete and G act
    // only while the grid has focus, even with the menu closed.
    auto addItem = [this](const QString& text, const QKeySequence& key) {
        QAction* a = PMenuData->addAction(text);
        a->setShortcut(key);
        a->setShortcutContext(Qt::WidgetShortcut);
        RxDBGrid1->addAction(a);
        return a;
    };
    Oznaitslo1 = addItem(QStringLiteral("Označit číslo"), QKeySequence(Qt::Key_1));
    Oznaitslo21 = addItem(QStringLiteral("Označit číslo"), QKeySequence(Qt::Key_2));
    Oznaitslo31 = addItem(QStringLiteral("Označit číslo"), QKeySequence(Qt::Key_3));
    Zruitoznaen1 = addItem(QStringLiteral("Zrušit barevné označení"), QKeySequence(Qt::Key_Delete));
    PMenuData->addSeparator();
    Grafsla1 = addItem(ChartCaption, QKeySequence(Qt::Key_G));
    PMenuData->addSeparator();
    QMenu* exportMenu = PMenuData->addMenu(QStringLiteral("&Export dat do "));
    souboruTXT2 = exportMenu->addAction(QStringLiteral("souboru *.TXT"));
    souboruDBF2 = exportMenu->addAction(QStringLiteral("souboru *.DBF"));

    RxDBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The caption of the chart item is refreshed from the selected cell before the menu appears,
    // so it names the number to be charted.
    connect(RxDBGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        PMenuDataPopup();
        PMenuData->popup(RxDBGrid1->viewport()->mapToGlobal(p));
    });
    connect(Oznaitslo1, &QAction::triggered, this, &TDrawDataTab::Oznaitslo1Click);
    connect(Oznaitslo21, &QAction::triggered, this, &TDrawDataTab::Oznaitslo21Click);
    connect(Oznaitslo31, &QAction::triggered, this, &TDrawDataTab::Oznaitslo31Click);
    connect(Zruitoznaen1, &QAction::triggered, this, &TDrawDataTab::Zruitoznaen1Click);
    connect(Grafsla1, &QAction::triggered, this, &TDrawDataTab::Grafsla1Click);
    connect(souboruTXT2, &QAction::triggered, this, &TDrawDataTab::souboruTXT2Click);
    connect(souboruDBF2, &QAction::triggered, this, &TDrawDataTab::souboruDBF2Click);
    connect(RxDBGrid1, &QAbstractItemView::doubleClicked, this, &TDrawDataTab::RxDBGrid1DblClick);
    // activated fires only on a user's choice, not on setCurrentIndex, so DataFilter calls
    // ComboBox1Change itself.
    connect(ComboBox1, &QComboBox::activated, this, &TDrawDataTab::ComboBox1Change);
}

void TDrawDataTab::SetDataSource(TDataSource* source)
{
    RxDBGrid1->SetDataSource(source);
}

TTable* TDrawDataTab::Draws() const
{
    return RxDBGrid1->Table();
}

// ---------------------------------------------------------------------------------------------
// Filter

void TDrawDataTab::DataFilter()
{
    TTable* draws = Draws();
    if (!draws || !draws->Active())
        return;
    // The filter is turned off before reading the ends, so the years span every draw, not just the
    // current view. An empty table returns with the filter left off.
    ControlsDisabledScope frozen(*draws);
    draws->SetFiltered(false);
    draws->First();
    if (draws->Eof())
        return;
    // The first row's year counts as the newest and the last row's as the oldest, so the list runs
    // from newest to oldest.
    const int newest = draws->FieldByName(QStringLiteral("Datum")).AsDate().year();
    draws->Last();
    const int oldest = draws->FieldByName(QStringLiteral("Datum")).AsDate().year();
    ComboBox1->clear();
    ComboBox1->addItems(FilterItems(newest, oldest));
    // Index 0 shows every draw, so a rebuilt list starts unfiltered.
    ComboBox1->setCurrentIndex(0);
    ComboBox1Change();
}

void TDrawDataTab::ComboBox1Change()
{
    TTable* draws = Draws();
    if (!draws || !draws->Active())
        return;
    const int item = ComboBox1->currentIndex();
    if (item == PeriodItem) {
        ApplyDrawDateFilter();
    } else if (item >= FirstYearItem) {
        bool ok = false;
        const int year = ComboBox1->currentText().toInt(&ok);
        if (ok) {
            // The year's bounds are dates, not texts in some locale's format.
            draws->SetFilter(Filter::Field(QStringLiteral("Datum")) >= QDate(year, 1, 1)
                && Filter::Field(QStringLiteral("Datum")) <= QDate(year, 12, 31));
            draws->SetFiltered(true);
        } else {
            draws->SetFiltered(false);
        }
    } else {
        draws->SetFiltered(false);
    }
    // The count is taken after filtering and the cursor is set on the first row, so the position
    // label the callback refreshes matches the new view.
    DrawRowCount = draws->RecordCount();
    draws->First();
    if (PositionChanged)
        PositionChanged();
}

// ---------------------------------------------------------------------------------------------
// Marks

void TDrawDataTab::ApplyMarkColours()
{
    if (!Settings)
        return;
    // Mark k (0-based) takes the colour pair A, B or C: the first colour is the background and the
    // second the text.
    const std::array<std::pair<QLabel*, std::pair<TColor, TColor>>, 3> boxes { {
        { Label66, { Settings->A1, Settings->A2 } },
        { Label65, { Settings->B1, Settings->B2 } },
        { Label67, { Settings->C1, Settings->C2 } },
    } };
    for (const auto& [label, colours] : boxes) {
        QPalette p = label->palette();
        p.setColor(QPalette::Window, ToQColor(colours.first));
        p.setColor(QPalette::WindowText, ToQColor(colours.second));
        label->setPalette(p);
    }
    RxDBGrid1->viewport()->update();
}

CellColours TDrawDataTab::RxDBGrid1GetCellParams(int column, const QVariant& value) const
{
    CellColours c;
    // Only columns flagged coloured take colours. A column index outside columns_ gets the default
    // colours.
    if (!Settings || column < 0 || column >= static_cast<int>(columns_.size())
        || !columns_[static_cast<size_t>(column)].coloured)
        return c;
    // k is the 0-based mark whose number equals the cell's value. A negative k means no mark, and
    // the cell keeps its default look.
    const int k = MarkOfCell(Marks, value.toString(), Game(game_).maxNumber);
    const std::array<std::pair<TColor, TColor>, 3> colours { { { Settings->A1, Settings->A2 },
        { Settings->B1, Settings->B2 }, { Settings->C1, Settings->C2 } } };
    if (k >= 0) {
        c.background = ToQColor(colours[static_cast<size_t>(k)].first);
        c.font = ToQColor(colours[static_cast<size_t>(k)].second);
        c.bold = true;
    }
    return c;
}

void TDrawDataTab::SetMark(int k)
{
    const QModelIndex at = RxDBGrid1->currentIndex();
    const int column = at.column();
    const bool markable
        = column >= 0 && column < static_cast<int>(columns_.size()) && columns_[static_cast<size_t>(column)].markable;
    const QString cell = at.data().toString();
    // The change is made on a copy and kept only if SetMarkNumber accepts it, so a rejected cell
    // leaves every mark as it was.
    MarkNumbers marks = Marks;
    if (!markable || !SetMarkNumber(marks, k - 1, cell, Game(game_).maxNumber)) {
        Beep();
        return;
    }
    Marks = marks;
    QLabel* labels[] = { Label71, Label72, Label73 };
    // The chosen mark's label shows the cell's number. Any other label is cleared when its mark
    // now holds 0, so the legend follows whatever SetMarkNumber changed.
    for (int i = 0; i < 3; ++i)
        if (i == k - 1)
            labels[i]->setText(cell.trimmed());
        else if (Marks[static_cast<size_t>(i)] == 0)
            labels[i]->clear();
    RxDBGrid1->viewport()->update();
}

void TDrawDataTab::Oznaitslo1Click()
{
    SetMark(1);
}
void TDrawDataTab::Oznaitslo21Click()
{
    SetMark(2);
}
void TDrawDataTab::Oznaitslo31Click()
{
    SetMark(3);
}
void TDrawDataTab::RxDBGrid1DblClick()
{
    // A double click sets mark 1, the same as the key 1.
    SetMark(1);
}

void TDrawDataTab::Zruitoznaen1Click()
{
    // Every mark is set to NoMark, so no cell matches any mark at the next repaint.
    Marks = { NoMark, NoMark, NoMark };
    for (QLabel* l : { Label71, Label72, Label73 })
        l->clear();
    RxDBGrid1->viewport()->update();
}

void TDrawDataTab::PMenuDataPopup()
{
    const QModelIndex at = RxDBGrid1->currentIndex();
    const int column = at.column();
    const bool markable
        = column >= 0 && column < static_cast<int>(columns_.size()) && columns_[static_cast<size_t>(column)].markable;
    const QString cell = at.data().toString().trimmed();
    // The number is appended only when the cell is markable and holds one of the game's numbers,
    // for example "Graf čísla 7". Otherwise the caption stays bare.
    Grafsla1->setText(markable && MarkableNumber(cell, Game(game_).maxNumber) ? ChartCaption + QLatin1Char(' ') + cell
                                                                              : ChartCaption);
}

void TDrawDataTab::Grafsla1Click()
{
    // The key G reaches here without the popup: the caption must name the selected cell too.
    PMenuDataPopup();
    // The chart needs the single-number statistics file in the program folder. Without it the user
    // is told which analysis to run.
    if (!QFile::exists(ProgramFile(NumberStatsFile))) {
        MessageDlg(MissingStatisticsFileText, MsgType::Error, mbOK);
        return;
    }
    // The number is read from the last two characters of the caption. "Graf čísla 7" gives " 7",
    // which is 7. The bare caption ends in "la", which reads as 0 and leads to the beep below.
    const int n = Grafsla1->text().right(2).trimmed().toInt();
    if (n < 1 || n > Game(game_).maxNumber || !ShowNumberChart) {
        Beep();
        return;
    }
    ShowNumberChart(n);
}

// ---------------------------------------------------------------------------------------------
// Export

void TDrawDataTab::souboruTXT2Click()
{
    ExportDrawData(1);
}
void TDrawDataTab::souboruDBF2Click()
{
    ExportDrawData(2);
}

void TDrawDataTab::ExportDrawData(int kind)
{
    TTable* table = Draws();
    if (!table || !table->Active())
        return;
    TTable& draws = *table;
    // The status bar of the game's open window, if any, shows progress. Without a window the
    // status messages are skipped.
    GameWindow* window = OpenGameWindows[static_cast<int>(game_)];
    TStatusBar* bar = window ? window->GameStatusBar() : nullptr;
    auto status = [bar](const QString& text) {
        if (bar)
            bar->showNow(0, text);
    };

    QDir().mkpath(UserFolder());
    FileDialogRequest request;
    request.directory = UserFolder();
    request.filter = kind == 1 ? TextExportFilter : DbfExportFilter;
    // The window's save dialog, shared with the clipboard files, keeps its own default extension;
    // a dBase table keeps "dbf", the only one under which dBase readers open it.
    request.defaultExt = kind == 1 ? SaveDialogDefaultExt(game_) : QStringLiteral("dbf");
    request.overwritePrompt = true;

    draws.DisableControls();
    // The export walks the rows with First/Next. The bookmark taken here lets the guard put the
    // user back on the row they had.
    const TBookmark mark = draws.GetBookmark();
    // The view, the row and the status come back however the export ends.
    auto restore = qScopeGuard([&] {
        // A failure to return to the row is swallowed so the controls are still re-enabled and the
        // cursor reset.
        try {
            if (draws.BookmarkValid(mark))
                draws.GotoBookmark(mark);
        } catch (...) {
        }
        draws.EnableControls();
        status(QString::fromUtf8(Game(game_).windowTitle));
        SetScreenCursor(crDefault);
    });
    const QString chosen = CurrentPrompter().saveFileName(request);
    if (chosen.isEmpty())
        return;
    // The dialog's default extension is appended only when the chosen name has none.
    const QString path = withExtension(chosen, request.defaultExt);
    SetScreenCursor(crHourGlass);
    const std::vector<FieldDef>& fields = DrawTableLayout(game_).fields;
    if (kind == 1) {
        status(SavingTextExport);
        QString text = DrawExportHeader(game_) + QStringLiteral("\r\n");
        for (draws.First(); !draws.Eof(); draws.Next()) {
            QStringList values;
            // Field 0 of the layout is skipped. The date goes to DrawExportLine separately, and
            // the other fields are passed in layout order as text.
            for (size_t f = 1; f < fields.size(); ++f)
                values << draws.FieldByName(fields[f].name).AsString();
            text += DrawExportLine(game_, draws.FieldByName(QStringLiteral("Datum")).AsDate(), values)
                + QStringLiteral("\r\n");
        }
        try {
            // The whole text is built in memory and written in one step, as UTF-8 with CRLF line
            // ends.
            WriteFileAtomically(path, text.toUtf8());
        } catch (const std::exception& e) {
            // The cursor is reset before the message, so the error dialog is not shown under the
            // hourglass.
            SetScreenCursor(crDefault);
            MessageDlg(ExportFailedText + ErrorText(e), MsgType::Error, mbOK);
        }
        return;
    }

    // The dBase export needs the game's registered scratch data set. Without one the export ends
    // quietly and the guard restores the view.
    TTable* scratch = RegisteredDataSets[static_cast<int>(game_)].Pom;
    if (!scratch)
        return;
    status(SavingDbfExport);
    WriteDbfExport(
        *scratch, path, DrawDbfFields(game_),
        [&](TTable& out) {
            for (draws.First(); !draws.Eof(); draws.Next()) {
                out.Append();
                for (const FieldDef& f : fields) {
                    const TField& from = draws.FieldByName(f.name);
                    // Null fields are not copied and stay empty in the exported row.
                    if (!from.IsNull())
                        out.FieldByName(f.name).SetValue(from.Value());
                }
                out.Post();
            }
        },
        DrawDbfCreationFailedText, [](const QString& cause) { return ExportFailedText + cause; });
    // The scratch set is pointed back at the program's scratch table and reopened only if that
    // file exists. Any error leaves it closed.
    try {
        scratch->Close();
        scratch->SetTableName(ProgramFile(ScratchTableFile));
        if (TableExists(scratch->TableName()))
            scratch->Open();
    } catch (...) {
        scratch->Close();
    }
}
