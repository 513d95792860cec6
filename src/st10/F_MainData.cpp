// The Data tab of the Šťastných 10 main window: the draw grid with its filter, position counter,
// number marks, popup menu and export.
#include "common/DbfExport.h"
#include "common/DrawImport.h"
#include "common/GameTables.h"
#include "shell/PeriodFilter.h"
#include "common/TemplatePack.h"
#include "st10/DataTabLogic.h"
#include "st10/DrawEntry.h"
#include "st10/DrawExport.h"
#include "st10/F_DataM.h"
#include "st10/F_Global.h"
#include "st10/F_Grafy.h"
#include "st10/F_Main.h"

#include "platform/Cursor.h"
#include "platform/Dates.h"
#include "platform/DbGrid.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Table.h"
#include "shell/SInit.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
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

constexpr int PeriodItem = 1;
constexpr int FirstYearItem = 2;

QLabel* LegendBox(const QString& text, QWidget* parent)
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
} // namespace

void TST10::buildDataTab()
{
    RxDBGrid1 = new TDbGrid(TS0);
    RxDBGrid1->setObjectName(QStringLiteral("RxDBGrid1"));
    SetHint(RxDBGrid1, GridHint);
    // Cells, not rows, are selected: a mark is set from the selected number.
    RxDBGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    RxDBGrid1->verticalHeader()->hide();
    // Narrow number columns: two digits are shown whole rather than elided.
    RxDBGrid1->setTextElideMode(Qt::ElideNone);
    RxDBGrid1->horizontalHeader()->setMinimumSectionSize(10);
    std::vector<TColumn> columns { { QStringLiteral("Datum"), QStringLiteral("Datum      č."), 88,
        Qt::AlignLeft | Qt::AlignVCenter } };
    for (int i = 1; i <= DrawSize; ++i)
        columns.push_back({ QStringLiteral("C%1").arg(i), QString::number(i), 23, Qt::AlignRight | Qt::AlignVCenter });
    columns.push_back({ QStringLiteral("Suma"), QStringLiteral("Suma"), 40, Qt::AlignCenter });
    RxDBGrid1->SetColumns(columns);
    RxDBGrid1->SetCellColourHook(
        [this](int, int column, const QVariant& value) { return RxDBGrid1GetCellParams(column, value); });

    Label12 = new QLabel(QStringLiteral("Nastavení"), TS0);
    Label33 = new QLabel(QStringLiteral("filtru"), TS0);
    ComboBox1 = new QComboBox(TS0);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMaxVisibleItems(15);
    // Until the draws give their years, the list offers the two filters that need none.
    ComboBox1->addItems(FilterItems(0, 1));
    ComboBox1->setMinimumWidth(80);
    Button9 = new QPushButton(QStringLiteral("&Hledání"), TS0);
    Label13 = new QLabel(QStringLiteral("Pozice"), TS0);
    Label31 = new QLabel(QStringLiteral("-"), TS0);
    Label31->setMinimumWidth(40);
    QFont bold = Label31->font();
    bold.setBold(true);
    Label31->setFont(bold);
    Label64 = new QLabel(QStringLiteral("Označení"), TS0);
    Label66 = LegendBox(QStringLiteral("1"), TS0);
    Label65 = LegendBox(QStringLiteral("2"), TS0);
    Label67 = LegendBox(QStringLiteral("3"), TS0);
    Label68 = new QLabel(QStringLiteral("-"), TS0);
    Label69 = new QLabel(QStringLiteral("-"), TS0);
    Label70 = new QLabel(QStringLiteral("-"), TS0);
    Label71 = new QLabel(TS0);
    Label72 = new QLabel(TS0);
    Label73 = new QLabel(TS0);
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
    const std::array<std::array<QLabel*, 3>, 3> legend { { { Label66, Label68, Label71 }, { Label65, Label69, Label72 },
        { Label67, Label70, Label73 } } };
    for (const auto& row : legend) {
        bottom->addSpacing(6);
        for (QLabel* l : row)
            bottom->addWidget(l);
    }
    auto* v = new QVBoxLayout(TS0);
    v->setContentsMargins(4, 4, 4, 4);
    v->addWidget(RxDBGrid1, 1);
    v->addLayout(bottom);

    PMenuData = new QMenu(this);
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
    connect(RxDBGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        PMenuDataPopup();
        PMenuData->popup(RxDBGrid1->viewport()->mapToGlobal(p));
    });
    connect(Oznaitslo1, &QAction::triggered, this, &TST10::Oznaitslo1Click);
    connect(Oznaitslo21, &QAction::triggered, this, &TST10::Oznaitslo21Click);
    connect(Oznaitslo31, &QAction::triggered, this, &TST10::Oznaitslo31Click);
    connect(Zruitoznaen1, &QAction::triggered, this, &TST10::Zruitoznaen1Click);
    connect(Grafsla1, &QAction::triggered, this, &TST10::Grafsla1Click);
    connect(souboruTXT2, &QAction::triggered, this, &TST10::souboruTXT2Click);
    connect(souboruDBF2, &QAction::triggered, this, &TST10::souboruDBF2Click);
    connect(RxDBGrid1, &QAbstractItemView::doubleClicked, this, &TST10::RxDBGrid1DblClick);
    connect(ComboBox1, &QComboBox::activated, this, &TST10::ComboBox1Change);
    connect(Button9, &QPushButton::clicked, this, &TST10::Button9Click);
}

// ---------------------------------------------------------------------------------------------
// Filter and position

void TST10::DataFilter()
{
    TTable& draws = Draws();
    if (!draws.Active())
        return;
    draws.DisableControls();
    draws.SetFiltered(false);
    draws.First();
    if (!draws.Eof()) {
        const int newest = draws.FieldByName(QStringLiteral("Datum")).AsDate().year();
        draws.Last();
        const int oldest = draws.FieldByName(QStringLiteral("Datum")).AsDate().year();
        ComboBox1->clear();
        ComboBox1->addItems(FilterItems(newest, oldest));
        ComboBox1->setCurrentIndex(0);
        ComboBox1Change();
    }
    draws.EnableControls();
}

void TST10::ComboBox1Change()
{
    TTable& draws = Draws();
    if (!draws.Active())
        return;
    const int item = ComboBox1->currentIndex();
    if (item == PeriodItem) {
        ApplyDrawDateFilter();
    } else if (item >= FirstYearItem) {
        bool ok = false;
        const int year = ComboBox1->currentText().toInt(&ok);
        if (ok) {
            draws.SetFilter(Filter::Field(QStringLiteral("Datum")) >= QDate(year, 1, 1)
                && Filter::Field(QStringLiteral("Datum")) <= QDate(year, 12, 31));
            draws.SetFiltered(true);
        } else {
            draws.SetFiltered(false);
        }
    } else {
        draws.SetFiltered(false);
    }
    FilteredDrawCount = draws.RecordCount();
    draws.First();
    DataM->DataSource1DataChange();
}

void TST10::SetDrawPositionLabel(const QString& text)
{
    Label31->setText(text);
}

// ---------------------------------------------------------------------------------------------
// Marks

void TST10::ApplyMarkColours()
{
    if (!Settings)
        return;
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

CellColours TST10::RxDBGrid1GetCellParams(int column, const QVariant& value) const
{
    CellColours c;
    if (!Settings || column < 1 || column > DrawSize)
        return c;
    const int k = MarkOfCell(Marks, value.toString());
    const std::array<std::pair<TColor, TColor>, 3> colours { { { Settings->A1, Settings->A2 },
        { Settings->B1, Settings->B2 }, { Settings->C1, Settings->C2 } } };
    if (k >= 0) {
        c.background = ToQColor(colours[k].first);
        c.font = ToQColor(colours[k].second);
        c.bold = true;
    }
    return c;
}

void TST10::SetMark(int k)
{
    const QString cell = RxDBGrid1->currentIndex().data().toString();
    MarkNumbers marks = Marks;
    if (!SetMarkNumber(marks, k - 1, cell)) {
        Beep();
        return;
    }
    Marks = marks;
    QLabel* labels[] = { Label71, Label72, Label73 };
    for (int i = 0; i < 3; ++i)
        if (i == k - 1)
            labels[i]->setText(cell.trimmed());
        else if (Marks[i] == 0)
            labels[i]->clear();
    RxDBGrid1->viewport()->update();
}

void TST10::Oznaitslo1Click()
{
    SetMark(1);
}
void TST10::Oznaitslo21Click()
{
    SetMark(2);
}
void TST10::Oznaitslo31Click()
{
    SetMark(3);
}
void TST10::RxDBGrid1DblClick()
{
    SetMark(1);
}

void TST10::Zruitoznaen1Click()
{
    Marks = { NoMark, NoMark, NoMark };
    for (QLabel* l : { Label71, Label72, Label73 })
        l->clear();
    RxDBGrid1->viewport()->update();
}

void TST10::PMenuDataPopup()
{
    const QString cell = RxDBGrid1->currentIndex().data().toString().trimmed();
    Grafsla1->setText(MarkableNumber(cell) ? ChartCaption + QLatin1Char(' ') + cell : ChartCaption);
}

void TST10::Grafsla1Click()
{
    // The key G reaches here without the popup: the caption must name the selected cell too.
    PMenuDataPopup();
    if (!QFile::exists(ProgramFile(NumberStatsFile))) {
        MessageDlg(MissingStatisticsFileText, MsgType::Error, mbOK);
        return;
    }
    const int n = Grafsla1->text().right(2).trimmed().toInt();
    if (n < 1 || n > MaxDrawNumber) {
        Beep();
        return;
    }
    ShowGrafy(n);
}

// ---------------------------------------------------------------------------------------------
// Export

void TST10::souboruTXT2Click()
{
    ExportDrawData(1);
}
void TST10::souboruDBF2Click()
{
    ExportDrawData(2);
}

void TST10::ExportDrawData(int kind)
{
    FileDialogRequest request;
    request.directory = UserFolder();
    request.filter = kind == 1 ? TextExportFilter : DbfExportFilter;
    request.defaultExt = kind == 1 ? QStringLiteral("txt") : QStringLiteral("dbf");
    request.overwritePrompt = true;

    TTable& draws = Draws();
    draws.DisableControls();
    const TBookmark mark = draws.GetBookmark();
    // The view, the row and the status come back however the export ends.
    auto restore = qScopeGuard([&] {
        try {
            if (draws.BookmarkValid(mark))
                draws.GotoBookmark(mark);
        } catch (...) {
        }
        draws.EnableControls();
        StatusBar->setPanelText(0, GameName(GameId::St10));
        SetScreenCursor(crDefault);
    });

    const QString chosen = CurrentPrompter().saveFileName(request);
    if (chosen.isEmpty())
        return;
    const QString path = WithDefaultExtension(chosen, request.defaultExt);
    repaint();
    SetScreenCursor(crHourGlass);
    if (kind == 1) {
        StatusBar->showNow(0, SavingTextExport);
        QString text = DrawExportHeader(GameId::St10) + QStringLiteral("\r\n");
        for (draws.First(); !draws.Eof(); draws.Next()) {
            QStringList numbers;
            for (int i = 1; i <= DrawSize; ++i)
                numbers << draws.FieldByName(QStringLiteral("C%1").arg(i)).AsString();
            text += DrawExportLine(draws.FieldByName(QStringLiteral("Datum")).AsDate(), numbers,
                        draws.FieldByName(QStringLiteral("Suma")).AsString())
                + QStringLiteral("\r\n");
        }
        WriteFileAtomically(path, text.toUtf8());
    } else {
        if (!CreateDrawDbf(path))
            return;
        StatusBar->showNow(0, SavingDbfExport);
        TTable& out = DataM->Pom;
        auto back = qScopeGuard([] {
            try {
                DataM->RestoreScratchTable();
            } catch (...) {
            }
        });
        for (draws.First(); !draws.Eof(); draws.Next()) {
            out.Append();
            out.FieldByName(QStringLiteral("Datum")).SetAsDate(draws.FieldByName(QStringLiteral("Datum")).AsDate());
            for (int i = 1; i <= DrawSize; ++i) {
                const QString f = QStringLiteral("C%1").arg(i);
                out.FieldByName(f).SetAsInteger(draws.FieldByName(f).AsInteger());
            }
            out.FieldByName(QStringLiteral("Suma")).SetAsInteger(draws.FieldByName(QStringLiteral("Suma")).AsInteger());
            out.Post();
        }
        out.Close();
    }
}
