/*
 * A dialog with a table of combination counts for the open game. FormCreate, called from the
 * constructor, fills one row per number 1..maxNumber and one column per count of chosen numbers k,
 * up to 20, 6 or 5 depending on the game. Cell reads a cell's text back, and ShowCombinationTable
 * opens the dialog modally over the game window.
 */
#include "shell/F_Kombinace.h"

#include "common/Combinations.h"

#include <QHeaderView>
#include <QVBoxLayout>

TKombinace::TKombinace(QWidget* parent)
    : GameDialog(parent)
{
    auto* v = new QVBoxLayout(Body);
    StringGrid1 = new QTableWidget(Body);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->horizontalHeader()->setDefaultSectionSize(22);
    StringGrid1->verticalHeader()->setDefaultSectionSize(16);
    StringGrid1->setShowGrid(true);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->addWidget(StringGrid1, 1);
    Button1 = new QPushButton(QStringLiteral("&Opustit"), Body);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    v->addWidget(Button1, 0, Qt::AlignRight);
    FormCreate();
    resize(640, 440);
    CentreOverGame(this);
}

TKombinace::~TKombinace()
{
    // The global is cleared only when it points at this instance.
    if (Kombinace == this)
        Kombinace = nullptr;
}

void TKombinace::FormCreate()
{
    // With no game open, the table is that of Šťastných 10.
    const GameId g = OpenGame() == GameId::None ? GameId::St10 : OpenGame();
    const int n = Game(g).maxNumber;
    static const int widthsSt10[] = { 30, 30, 40, 50, 60, 65, 70, 80, 90, 90, 100, 110, 120 };
    const int kMax = g == GameId::St10 ? 20 : g == GameId::Sportka ? 6 : 5;
    MSOfficeCaption1->setCaption(PerGame("Počet všech možných kombinací ke hře Šťastných 10",
        "Počet všech možných kombinací ke hře Sportka", "Počet všech možných kombinací ke hře 5 ze 40"));
    setWindowTitle(MSOfficeCaption1->caption());
    HelpContext = g == GameId::St10 ? 149 : g == GameId::Sportka ? 249 : 349;

    // Row 0 and column 0 hold the headers, hence one extra row and column.
    StringGrid1->setRowCount(n + 1);
    StringGrid1->setColumnCount(kMax + 1);
    const QBrush fixed = palette().button();
    auto put = [this, &fixed](int row, int col, const QString& text, bool header) {
        auto* item = new QTableWidgetItem(text);
        if (header)
            item->setBackground(fixed);
        else
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        StringGrid1->setItem(row, col, item);
    };
    put(0, 0, QString(), true);
    for (int k = 1; k <= kMax; ++k) {
        // The listed widths cover k = 1..13; only Šťastných 10 reaches k = 14..20, which are 125
        // pixels wide.
        StringGrid1->setColumnWidth(k, k <= 13 ? widthsSt10[k - 1] : 125);
        put(0, k, QString::number(k) + QStringLiteral(" čís."), true);
    }
    for (int row = 1; row <= n; ++row) {
        put(row, 0, QString::number(row), true);
        for (int k = 1; k <= kMax; ++k)
            put(row, k, k > row ? QStringLiteral("0") : FormatGeneral(CombinationCountReal(row, k)), false);
    }
}

QString TKombinace::Cell(int col, int row) const
{
    // The arguments are (col, row), while QTableWidget takes (row, col); a cell without an item
    // reads as empty.
    const QTableWidgetItem* item = StringGrid1->item(row, col);
    return item ? item->text() : QString();
}

void ShowCombinationTable()
{
    GameWindow* gw = OpenGameWindow();
    ShowModalForm(Kombinace, gw ? gw->Window() : nullptr);
}
