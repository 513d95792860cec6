#include "st10/F_Rozpis.h"

#include "common/Combinations.h"
#include "platform/Cursor.h"
#include "platform/Errors.h"
#include "platform/KeyFilter.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "shell/BetsTab.h"
#include "shell/SInit.h"
#include "st10/DrawExport.h"
#include "st10/F_Clipboard.h"
#include "st10/F_DataM.h"
#include "st10/F_Main.h"
#include "st10/F_Vyhry.h"
#include "st10/F_nSazka.h"
#include "st10/WindowRun.h"

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <random>

namespace
{

constexpr int MaxNumber = 80;
constexpr int HelpRozpis = 135;
const QString ClipboardProgressText = QStringLiteral("Probíhá vkládání rozpisu do schránky ...");
const QString WholeSystemQuestion
    = QStringLiteral("Vložit do schránky celý rozpis ???\r\"Yes\"      = Vložit celý rozpis do schránky\r"
                     "\"No\"       = Vložit pouze tuto stránku rozpisu\r\"Cancel\" = Nic");

std::optional<int> ReadWhole(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

bool IsZeroText(const QString& text)
{
    return text == QLatin1String("0") || text == QLatin1String("00");
}

// The export table of the clipboard, as the clipboard's own dBase export has it (87-byte records).
std::vector<DbfField> ClipboardExportFields()
{
    std::vector<DbfField> f;
    for (int i = 1; i <= 10; ++i)
        f.push_back({ QStringLiteral("C%1").arg(i), 'N', 6, 0 });
    f.push_back({ QStringLiteral("Pc"), 'N', 6, 0 });
    f.push_back({ QStringLiteral("Vyhra"), 'N', 20, 4 });
    return f;
}

} // namespace

void SetUpSystemGrid(QTableWidget* grid)
{
    grid->verticalHeader()->setVisible(false);
    grid->verticalHeader()->setDefaultSectionSize(17);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

QString RozpisRunCaption(const QString& kText, int n, int t)
{
    return QStringLiteral("Rozpisy čísel - rozpis ") + kText + QStringLiteral(" z ") + QString::number(n)
        + BankerSuffix(t);
}

QString CombinationCountCaption(uint64_t count)
{
    return QStringLiteral("Celkem kombinací %1").arg(qulonglong(count), 6);
}

QString ExportSizeQuestion(uint64_t estimate)
{
    if (estimate <= 1000000)
        return {};
    return QStringLiteral("Velikost souboru bude cca. %1 Kb, přesto pokračovat ?").arg(qulonglong(estimate / 1000));
}

TRozpis::TRozpis(QWidget* parent)
    : GameDialog(parent)
{
    HourGlass busy;
    HelpContext = HelpRozpis;
    setWindowTitle(RozpisCaption);
    MSOfficeCaption1->setCaption(RozpisCaption);
    MSOfficeCaption1->setColour(clMaroon);

    GroupBox1 = new QGroupBox(QStringLiteral("  Zadejte 1 - 20 čísel  "), Body);
    auto* grid = new QGridLayout(GroupBox1);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setSpacing(2);
    QFont bold = font();
    bold.setBold(true);
    for (int i = 0; i < 20; ++i) {
        auto* e = new QLineEdit(GroupBox1);
        e->setObjectName(QStringLiteral("Edit%1").arg(i + 2));
        e->setMaxLength(2);
        e->setFixedWidth(26);
        e->setAlignment(Qt::AlignCenter);
        e->setFont(bold);
        e->installEventFilter(this);
        grid->addWidget(e, i / 10, i % 10);
        NumberEdits[size_t(i)] = e;
    }
    Label1 = new QLabel(QStringLiteral("Z toho jich padne"), Body);
    Edit1 = new QLineEdit(Body);
    Label7 = new QLabel(QStringLiteral("Tutovek je"), Body);
    Edit22 = new QLineEdit(Body);
    for (QLineEdit* e : { Edit1, Edit22 }) {
        e->setMaxLength(2);
        e->setFixedWidth(30);
        e->setAlignment(Qt::AlignCenter);
        e->installEventFilter(this);
    }
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit22->setObjectName(QStringLiteral("Edit22"));

    Button5 = new QPushButton(QStringLiteral("&Náhodně"), Body);
    Button2 = new QPushButton(QStringLiteral("&Výpočet"), Body);
    Button3 = new QPushButton(QStringLiteral("Vý&hry"), Body);
    Button4 = new QPushButton(QStringLiteral("V&sadit"), Body);
    Button1 = new QPushButton(QStringLiteral("&Opustit"), Body);
    for (QPushButton* b : { Button2, Button3, Button4 })
        b->setEnabled(false);

    Label2 = new QLabel(QStringLiteral("Celkem kombinací"), Body);
    Label5 = new QLabel(QStringLiteral("Celkem stran"), Body);
    QFont mono(QStringLiteral("Liberation Mono"));
    mono.setStyleHint(QFont::Monospace);
    Label2->setFont(mono);
    Label5->setFont(mono);

    lower_ = new QWidget(Body);
    StringGrid1 = new QTableWidget(0, 10, lower_);
    SetUpSystemGrid(StringGrid1);
    StringGrid1->horizontalHeader()->setMinimumSectionSize(18);
    StringGrid1->setToolTip(QStringLiteral("Pravé tlačítko myši = vyvolání skrytého menu"));
    StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    Label3 = new QLabel(QStringLiteral("Strana"), lower_);
    Label4 = new QLabel(QStringLiteral("1"), lower_);
    QFont big = font();
    big.setBold(true);
    big.setPointSize(18);
    Label4->setFont(big);
    SpinButton1 = new TSpinButton(lower_);
    Label6 = new QLabel(lower_);
    Label8 = new QLabel(ClipboardProgressText, lower_);
    Label8->setWordWrap(true);
    Gauge = MakeGauge(lower_);
    Label8->hide();
    Gauge->hide();

    PMenu = new QMenu(this);
    Vloitdoschrnky1 = PMenu->addAction(QStringLiteral("&Vložit do schránky"));
    Vloitdoschrnky1->setShortcut(Qt::Key_F5);
    Vloitdoschrnky1->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    StringGrid1->addAction(Vloitdoschrnky1);
    Vsaditrozpis1 = PMenu->addAction(QStringLiteral("Vsadit &rozpis"));
    PMenu->addSeparator();
    QMenu* exportMenu = PMenu->addMenu(QStringLiteral("&Export rozpisu do "));
    doTXT1 = exportMenu->addAction(QStringLiteral("souboru *.TXT"));
    doDBF1 = exportMenu->addAction(QStringLiteral("souboru *.DBF"));
    connect(StringGrid1, &QWidget::customContextMenuRequested, this,
        [this](const QPoint& at) { PMenu->popup(StringGrid1->viewport()->mapToGlobal(at)); });

    // Layout: the entry above, the counts and the page below it.
    auto* kt = new QGridLayout;
    kt->addWidget(Label1, 0, 0);
    kt->addWidget(Edit1, 0, 1);
    kt->addWidget(Label7, 1, 0);
    kt->addWidget(Edit22, 1, 1);
    auto* buttons = new QGridLayout;
    buttons->addWidget(Button5, 0, 0);
    buttons->addWidget(Button2, 0, 1);
    buttons->addWidget(Button3, 1, 0);
    buttons->addWidget(Button4, 1, 1);
    buttons->addWidget(Button1, 2, 1);
    auto* controls = new QHBoxLayout;
    controls->addLayout(kt);
    controls->addStretch();
    controls->addLayout(buttons);
    auto* counts = new QVBoxLayout;
    counts->setSpacing(0);
    counts->addWidget(Label2);
    counts->addWidget(Label5);

    auto* side = new QVBoxLayout;
    side->addWidget(Label3, 0, Qt::AlignHCenter);
    side->addWidget(Label4, 0, Qt::AlignHCenter);
    side->addWidget(SpinButton1, 0, Qt::AlignHCenter);
    side->addSpacing(12);
    side->addWidget(Label6, 0, Qt::AlignHCenter);
    side->addStretch();
    auto* pageArea = new QVBoxLayout;
    pageArea->addWidget(StringGrid1, 1);
    pageArea->addWidget(Label8);
    pageArea->addWidget(Gauge);
    auto* lowerLayout = new QHBoxLayout(lower_);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    lowerLayout->addLayout(pageArea, 1);
    lowerLayout->addLayout(side);
    lower_->hide();

    auto* body = new QVBoxLayout(Body);
    body->setContentsMargins(6, 4, 6, 6);
    body->addWidget(GroupBox1);
    body->addLayout(controls);
    body->addLayout(counts);
    body->addWidget(lower_, 1);

    connect(Button1, &QPushButton::clicked, this, &TRozpis::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TRozpis::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TRozpis::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TRozpis::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TRozpis::Button5Click);
    connect(Edit1, &QLineEdit::textChanged, this, &TRozpis::Edit1Change);
    connect(Edit22, &QLineEdit::textChanged, this, &TRozpis::Edit22Change);
    connect(SpinButton1, &TSpinButton::UpClick, this, &TRozpis::SpinButton1UpClick);
    connect(SpinButton1, &TSpinButton::DownClick, this, &TRozpis::SpinButton1DownClick);
    connect(StringGrid1, &QTableWidget::currentCellChanged, this,
        [this](int row, int, int, int) { Label6->setText(row >= 0 ? QString::number(row + 1) : QString()); });
    connect(Vloitdoschrnky1, &QAction::triggered, this, &TRozpis::Vloitdoschrnky1Click);
    connect(Vsaditrozpis1, &QAction::triggered, this, &TRozpis::Button4Click);
    connect(doTXT1, &QAction::triggered, this, &TRozpis::doTXT1Click);
    connect(doDBF1, &QAction::triggered, this, &TRozpis::doDBF1Click);
    SetEnterButton(this);

    setFixedWidth(330);
    CentreOverGame(this, FullHeight - CollapsedHeight);
}

TRozpis::~TRozpis()
{
    if (Rozpis == this)
        Rozpis = nullptr;
}

void TRozpis::showEvent(QShowEvent* e)
{
    GameDialog::showEvent(e);
    NumberEdits[0]->setFocus();
}

int TRozpis::numberEditIndex(QObject* o) const
{
    for (int i = 0; i < 20; ++i)
        if (NumberEdits[size_t(i)] == o)
            return i;
    return -1;
}

bool TRozpis::eventFilter(QObject* watched, QEvent* event)
{
    const int i = numberEditIndex(watched);
    const bool kEdit = watched == Edit1, tEdit = watched == Edit22;
    if (i < 0 && !kEdit && !tEdit)
        return GameDialog::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (IsEnterKey(*key)) {
            if (i >= 0)
                numberEditEnter(i);
            else if (kEdit)
                edit1Enter();
            else
                edit22Enter();
            return true;
        }
        if (TypesNonDigit(*key)) {
            Beep();
            return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        if (i >= 0)
            numberEditExit(i);
        else if (kEdit)
            edit1Exit();
        else
            edit22Exit();
    }
    return GameDialog::eventFilter(watched, event);
}

void TRozpis::ReadNumberEdits()
{
    EnteredCount = 0;
    for (int i = 0; i < 20; ++i) {
        const auto v = ReadWhole(NumberEdits[size_t(i)]->text());
        if (!v || *v < 1 || *v > MaxNumber)
            break;
        EnteredNumbers[size_t(i)] = uint8_t(*v);
        ++EnteredCount;
    }
    for (int i = EnteredCount; i < 20; ++i)
        EnteredNumbers[size_t(i)] = 0;
    UpdateCombinationCount();
}

void TRozpis::CheckNumberEdits()
{
    // Every filled edit counts, also those behind a gap: a repeated number there would enter the
    // columns as soon as the gap is filled.
    std::array<int, 20> v {};
    for (int i = 0; i < 20; ++i)
        v[size_t(i)] = ReadWhole(NumberEdits[size_t(i)]->text()).value_or(0);
    for (int i = 0; i < 19; ++i)
        for (int j = i + 1; j < 20; ++j) {
            const int a = v[size_t(i)], b = v[size_t(j)];
            if (a > MaxNumber || b > MaxNumber || (a == b && a != 0)) {
                Beep();
                if (lastLeft_ >= 2 && lastLeft_ <= 21) {
                    QLineEdit* e = NumberEdits[size_t(lastLeft_ - 2)];
                    e->clear();
                    e->setFocus();
                }
                lastLeft_ = 0;
                ReadNumberEdits();
                return;
            }
        }
}

void TRozpis::UpdateCombinationCount()
{
    const int n = EnteredCount;
    const auto k = ReadWhole(Edit1->text());
    const int t = ReadWhole(Edit22->text()).value_or(0);
    if (!k || t < 0 || *k < t) {
        Label2->setText(QStringLiteral("Celkem kombinací"));
        Label5->setText(QStringLiteral("Celkem stran"));
        Button2->setEnabled(false);
        return;
    }
    const uint64_t count = n - t >= *k - t && n >= t ? CombinationCount(n - t, *k - t) : 0;
    PageCount = SystemPageCount(count);
    Label5->setText(QStringLiteral("Celkem stran :            %1").arg(PageCount, 2));
    Label2->setText(CombinationCountCaption(count));
    ClipboardRowLimit = int32_t(std::min<uint64_t>(count, uint64_t(std::max(Settings ? Settings->Schranka : 0, 0))));
    // Only runs that make a system can start.
    Button2->setEnabled(FullSystemRunnable(n, *k, t));
}

void TRozpis::numberEditEnter(int i)
{
    QLineEdit* e = NumberEdits[size_t(i)];
    if (i == 0) {
        if (!e->text().isEmpty())
            NumberEdits[1]->setFocus();
    } else if (i < 19) {
        (e->text().isEmpty() ? Edit1 : NumberEdits[size_t(i + 1)])->setFocus();
    } else {
        Edit1->setFocus();
    }
}

void TRozpis::numberEditExit(int i)
{
    QLineEdit* e = NumberEdits[size_t(i)];
    lastLeft_ = i + 2;
    if (IsZeroText(e->text())) {
        e->clear();
        e->setFocus();
    }
    ReadNumberEdits();
    if (!e->text().isEmpty())
        CheckNumberEdits();
}

void TRozpis::Edit1Change()
{
    UpdateCombinationCount();
}

void TRozpis::edit1Enter()
{
    const auto k = ReadWhole(Edit1->text());
    if (k && *k >= 1 && *k <= EnteredCount && *k <= MaxSystemColumnSize) {
        UpdateCombinationCount();
        Edit22->setFocus();
    } else {
        Edit1->clear();
    }
}

void TRozpis::edit1Exit()
{
    if (Edit1->text().isEmpty())
        return;
    const auto k = ReadWhole(Edit1->text());
    if (!k || *k < 1 || *k > MaxSystemColumnSize || *k > EnteredCount) {
        Edit1->clear();
        Edit1->setFocus();
        return;
    }
    UpdateCombinationCount();
}

void TRozpis::Edit22Change()
{
    QPalette black = NumberEdits[0]->palette();
    black.setColor(QPalette::Text, Qt::black);
    for (int i = 0; i < 9; ++i)
        NumberEdits[size_t(i)]->setPalette(black);
    const auto t = ReadWhole(Edit22->text());
    if (!t) {
        BankerCount = 0;
        UpdateCombinationCount();
        return;
    }
    BankerCount = uint8_t(std::clamp(*t, 0, 9));
    QPalette red = black;
    red.setColor(QPalette::Text, Qt::red);
    for (int i = 0; i < std::min<int>(*t, 9); ++i)
        NumberEdits[size_t(i)]->setPalette(red);
    UpdateCombinationCount();
}

void TRozpis::edit22Enter()
{
    if (Edit22->text().isEmpty()) {
        Edit22->setText(QStringLiteral("0"));
    } else {
        const auto t = ReadWhole(Edit22->text());
        if (!t || *t < 0 || *t > EnteredCount - 1) {
            Edit22->clear();
            return;
        }
    }
    UpdateCombinationCount();
    if (Button2->isEnabled())
        Button2->setFocus();
}

void TRozpis::edit22Exit()
{
    if (Edit22->text().isEmpty())
        Edit22->setText(QStringLiteral("0"));
    const auto k = ReadWhole(Edit1->text());
    if (!k)
        return;
    const auto t = ReadWhole(Edit22->text());
    if (!t || *t < 0 || *t >= *k) {
        Beep();
        Edit22->clear();
        Edit22->setFocus();
        return;
    }
    UpdateCombinationCount();
}

void TRozpis::Button2Click()
{
    const auto k = ReadWhole(Edit1->text());
    const int t = ReadWhole(Edit22->text()).value_or(0);
    ReadNumberEdits();
    if (!k || !FullSystemRunnable(EnteredCount, *k, t))
        return;
    HourGlass busy;
    Button2->setEnabled(false);
    ColumnSize = uint8_t(*k);
    BankerCount = uint8_t(t);
    CombinationRows = GenerateCombinationRows({ EnteredNumbers.data(), EnteredCount }, ColumnSize);
    ExtractBankerRows();
    CombinationTotal = int32_t(SystemRowCount);
    PageCount = SystemPageCount(SystemRowCount);

    StringGrid1->setColumnCount(ColumnSize);
    QStringList header;
    for (int c = 0; c < ColumnSize; ++c) {
        header << QStringLiteral("č.%1").arg(c + 1);
        StringGrid1->setColumnWidth(c, 26);
    }
    if (ColumnSize == 10)
        StringGrid1->setColumnWidth(9, 30);
    StringGrid1->setHorizontalHeaderLabels(header);
    CurrentPage = 1;
    ShowPage();
    Button3->setEnabled(true);
    Button4->setEnabled(true);
    const QString caption = RozpisRunCaption(Edit1->text(), EnteredCount, BankerCount);
    setWindowTitle(caption);
    MSOfficeCaption1->setCaption(caption);
    Button2->setEnabled(true);
}

void TRozpis::ExtractBankerRows()
{
    SystemRowCount = BankerCount == 0
        ? CombinationRows.size()
        : LeadingBankerRows(CombinationRows, { EnteredNumbers.data(), EnteredCount }, BankerCount);
}

void TRozpis::ShowPage()
{
    HourGlass busy;
    const auto rows = SystemRows();
    const size_t first = size_t(CurrentPage - 1) * SystemPageRows;
    const int shown = first < rows.size() ? int(std::min<size_t>(SystemPageRows, rows.size() - first)) : 0;
    StringGrid1->setUpdatesEnabled(false);
    StringGrid1->clearContents();
    StringGrid1->setRowCount(shown);
    for (int i = 0; i < shown; ++i) {
        const SystemRow& row = rows[first + size_t(i)];
        for (int j = 0; j < ColumnSize; ++j) {
            auto* item = new QTableWidgetItem(QString::number(row[size_t(j)]));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            StringGrid1->setItem(i, j, item);
        }
    }
    StringGrid1->setUpdatesEnabled(true);
    Label4->setText(QString::number(CurrentPage));
    if (!lower_->isVisible()) {
        lower_->show();
        resize(width(), FullHeight);
    }
    StringGrid1->setFocus();
    if (shown > 0)
        StringGrid1->setCurrentCell(0, 0);
}

void TRozpis::SpinButton1UpClick()
{
    if (CurrentPage < PageCount && size_t(CurrentPage) * SystemPageRows < SystemRowCount) {
        ++CurrentPage;
        ShowPage();
    } else {
        Beep();
    }
}

void TRozpis::SpinButton1DownClick()
{
    if (CurrentPage >= 2) {
        --CurrentPage;
        ShowPage();
    } else {
        Beep();
    }
}

void TRozpis::Button1Click()
{
    close();
}

void TRozpis::Button5Click()
{
    const auto answer = InputQuery(
        QStringLiteral("Výběr náhodných čísel pro rozpis"), QStringLiteral("Kolik vybrat čísel (1-20) ?"), QString());
    if (!answer)
        return;
    const auto n = ReadWhole(*answer);
    if (!n)
        return;
    if (*n >= 1 && *n <= 20) {
        std::mt19937 rng(uint32_t(QDateTime::currentMSecsSinceEpoch()));
        std::uniform_int_distribution<int> pick(1, MaxNumber);
        std::vector<int> drawn;
        while (int(drawn.size()) < *n) {
            const int v = pick(rng);
            if (std::find(drawn.begin(), drawn.end(), v) == drawn.end())
                drawn.push_back(v);
        }
        std::sort(drawn.begin(), drawn.end());
        for (QLineEdit* e : NumberEdits)
            e->clear();
        for (int i = 0; i < *n; ++i)
            NumberEdits[size_t(i)]->setText(QString::number(drawn[size_t(i)]));
        Edit1->clear();
        Edit22->clear();
        Edit1->setFocus();
    }
    ReadNumberEdits();
}

void TRozpis::Button3Click()
{
    if (Edit22->text().isEmpty())
        Edit22->setText(QStringLiteral("0"));
    RunWindowModally(Vyhry, this);
}

void TRozpis::Button4Click()
{
    // Refusals first: an empty page, no chosen player or no player at all.
    const bool player = ST10 && ST10->BetsTab && !ST10->BetsTab->ChosenPlayer().isEmpty();
    if (StringGrid1->rowCount() == 0 || !player || !DataM || DataM->Hraci.RecordCount() == 0) {
        Beep();
        MessageDlg(NoPlayerBetText, MsgType::Error, mbOK);
        return;
    }
    // One ticket per row of the page shown, K numbers each.
    BetSource s;
    s.mode = BetDialogMode::FullCombinations;
    s.numbersPerBet = ColumnSize;
    const auto rows = SystemRows();
    const size_t first = size_t(CurrentPage - 1) * SystemPageRows;
    for (int i = 0; i < StringGrid1->rowCount() && first + size_t(i) < rows.size(); ++i)
        s.rows.push_back(rows[first + size_t(i)]);
    ShowBetDialog(s);
    if (ST10 && ST10->BetsTab)
        ST10->BetsTab->ShowAllBets();
}

void TRozpis::Vloitdoschrnky1Click()
{
    const int onPage = StringGrid1->rowCount();
    if (onPage == 0)
        return;
    if (onPage == SystemPageRows) {
        const int answer = MessageDlg(WholeSystemQuestion, MsgType::Confirmation, mbYesNoCancel);
        if (answer == mrYes)
            AddCombinationsToClipboard(1, ClipboardRowLimit);
        else if (answer == mrNo)
            AddCombinationsToClipboard(0, SystemPageRows);
        else
            return;
    } else {
        AddCombinationsToClipboard(0, onPage);
    }
    StringGrid1->setFocus();
}

void TRozpis::setMaximum(int m)
{
    Gauge->setMaximum(std::max(m, 1));
}

void TRozpis::setPosition(int p)
{
    Gauge->setValue(p);
}

void TRozpis::setBusyDisplay(const QString& text, int maximum)
{
    StringGrid1->hide();
    Gauge->setRange(0, std::max(maximum, 1));
    Gauge->setValue(0);
    Label8->setText(text);
    Label8->show();
    Gauge->show();
    repaint();
}

void TRozpis::endBusyDisplay()
{
    Gauge->hide();
    Label8->hide();
    Label8->setText(ClipboardProgressText);
    StringGrid1->show();
    Gauge->setValue(0);
}

void TRozpis::ExportSystem(int mode)
{
    const auto rows = SystemRows();
    if (rows.empty()) {
        Beep();
        return;
    }
    const QString folder = UserFolder();
    QDir().mkpath(folder);
    FileDialogRequest request;
    request.directory = folder;
    request.filter
        = mode == 1 ? QStringLiteral("Export rozpisu (*.txt)|*.txt") : QStringLiteral("Export schránky (*.dbf)|*.dbf");
    request.defaultExt = mode == 1 ? QStringLiteral("txt") : QStringLiteral("dbf");
    const QString chosen = CurrentPrompter().saveFileName(request);
    if (chosen.isEmpty())
        return;
    const QString path = WithDefaultExtension(chosen, request.defaultExt);
    const QString caption = MSOfficeCaption1->caption();
    const QString question = ExportSizeQuestion(SystemExportEstimate(caption, rows.size(), mode == 1 ? 32 : 87));
    if (!question.isEmpty() && MessageDlg(question, MsgType::Information, mbYesNo) != mrYes)
        return;
    const QString name = QFileInfo(path).fileName();
    setBusyDisplay(
        QStringLiteral("Probíhá export rozpisu do souboru ") + name + QStringLiteral(" ..."), int(rows.size()));
    HourGlass busy;
    try {
        if (mode == 1)
            WriteSystemText(path, caption, rows, MaxSystemColumnSize, *this);
        else
            WriteSystemDbf(path, ClipboardExportFields(), rows, MaxSystemColumnSize, *this);
    } catch (const std::exception& e) {
        endBusyDisplay();
        MessageDlg(QStringLiteral("Export rozpisu do souboru %1 se nezdařil.\r").arg(name) + ErrorText(e),
            MsgType::Error, mbOK);
        return;
    }
    endBusyDisplay();
}

void AddCombinationsToClipboard(int source, int count)
{
    TRozpis* r = Rozpis;
    if (!r || !ST10 || !ST10->Clipboard || count <= 0)
        return;
    TClipboardTab* clip = ST10->Clipboard;
    // K: the leading number cells of the page's first row.
    int k = 0;
    while (k < std::min(r->StringGrid1->columnCount(), MaxSystemColumnSize) && r->StringGrid1->item(0, k)
        && ReadWhole(r->StringGrid1->item(0, k)->text()))
        ++k;
    if (k == 0)
        return;
    const int keep = clip->OverwriteQuestion();
    if (keep < 0)
        return;
    const auto system = r->SystemRows();
    count = std::min(count, source == 1 ? int(system.size()) : r->StringGrid1->rowCount());
    ClipboardRows rows = keep > 0 ? clip->GridRows() : ClipboardRows {};
    rows.resize(size_t(keep));
    const int room = std::max(0, clip->Capacity() - keep);
    count = std::min(count, room);
    r->setBusyDisplay(ClipboardProgressText, count);
    HourGlass busy;
    rows.reserve(rows.size() + size_t(count));
    for (int i = 0; i < count; ++i) {
        ClipboardRecord rec;
        for (int j = 0; j < k; ++j)
            rec.Numbers[size_t(j)] = source == 1
                ? system[size_t(i)][size_t(j)]
                : uint8_t(
                    ReadWhole(r->StringGrid1->item(i, j) ? r->StringGrid1->item(i, j)->text() : QString()).value_or(0));
        rec.Count = uint8_t(k);
        rows.push_back(rec);
        if ((i + 1) % 1024 == 0 || i + 1 == count)
            r->setPosition(i + 1);
    }
    clip->SetGridRows(rows);
    r->endBusyDisplay();
    ST10->Schrnka1Click();
    clip->PRSR();
}

void ShowRozpis()
{
    RunWindowModally(Rozpis, GameWindowWidget());
}
