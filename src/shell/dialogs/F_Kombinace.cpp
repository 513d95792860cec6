/*
 * A modal table of combination counts. The cell in row r and column k holds
 * CombinationCountReal(r, k), for every r up to the open game's highest number. FormCreate sizes
 * the grid from the game, using Šťastných 10 when no game is open. It then fills the cells and
 * fits each column to its title and counts. Cell reads the grid back with the headers addressed as
 * row 0 and column 0. ShowCombinationTable runs the dialog through ShowModalForm.
 */
#include "shell/dialogs/F_Kombinace.h"

#include "common/Combinations.h"
#include "shell/systems/FullSystemWindow.h"

#include <QHeaderView>
#include <QVBoxLayout>

#include <algorithm>

TKombinace::TKombinace(QWidget* parent)
    : GameDialog(parent)
{
    auto* v = new QVBoxLayout(Body);
    StringGrid1 = new QTableWidget(Body);
    // The headers are the grid's fixed first row and column: they stay in view while it scrolls.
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
    if (Kombinace == this)
        Kombinace = nullptr;
}

void TKombinace::FormCreate()
{
    // With no open game the table is built for Šťastných 10.
    const GameId g = OpenGame() == GameId::None ? GameId::St10 : OpenGame();
    const int n = Game(g).maxNumber;
    // These are the set widths for the first 13 columns. Any later column starts from 125.
    static const int widthsSt10[] = { 30, 30, 40, 50, 60, 65, 70, 80, 90, 90, 100, 110, 120 };
    // The column count is the largest count of numbers the table shows for each game: 20, 6 or 5.
    const int kMax = g == GameId::St10 ? 20 : g == GameId::Sportka ? 6 : 5;
    MSOfficeCaption1->setCaption(PerGame("Počet všech možných kombinací ke hře Šťastných 10",
        "Počet všech možných kombinací ke hře Sportka", "Počet všech možných kombinací ke hře 5 ze 40"));
    setWindowTitle(MSOfficeCaption1->caption());
    // The help topic depends on the game, in the same order as kMax.
    HelpContext = g == GameId::St10 ? 149 : g == GameId::Sportka ? 249 : 349;

    StringGrid1->setRowCount(n);
    StringGrid1->setColumnCount(kMax);
    QStringList columns, rows;
    for (int k = 1; k <= kMax; ++k)
        columns << QString::number(k) + QStringLiteral(" čís.");
    for (int row = 1; row <= n; ++row)
        rows << QString::number(row);
    StringGrid1->setHorizontalHeaderLabels(columns);
    StringGrid1->setVerticalHeaderLabels(rows);
    for (int k = 1; k <= kMax; ++k) {
        QStringList counts;
        for (int row = 1; row <= n; ++row) {
            // If k exceeds row, no k numbers can be chosen, so the cell is 0 without calling
            // CombinationCountReal. For example, row 3 with k 5 shows 0.
            counts << (k > row ? QStringLiteral("0") : FormatGeneral(CombinationCountReal(row, k)));
            // The text is also kept in counts so that the column width can be fitted to it.
            StringGrid1->setItem(row - 1, k - 1, NumberCell(counts.back()));
        }
        // The laid-down width, or what the column's title and its largest count need in the font shown.
        StringGrid1->setColumnWidth(
            k - 1, FittedColumnWidth(StringGrid1, k - 1, k <= 13 ? widthsSt10[k - 1] : 125, counts));
    }
}

QString TKombinace::Cell(int col, int row) const
{
    // Row 0 and column 0 are the fixed titles, as in the grid shown.
    if (row == 0 && col == 0)
        return {};
    // The indices are shifted by one. For example, Cell(0, 3) gives the row header "3", and
    // Cell(2, 5) gives item(4, 1).
    const QTableWidgetItem* item = row == 0 ? StringGrid1->horizontalHeaderItem(col - 1)
        : col == 0                          ? StringGrid1->verticalHeaderItem(row - 1)
                                            : StringGrid1->item(row - 1, col - 1);
    // A missing item, such as one out of range, gives an empty string.
    return item ? item->text() : QString();
}

void ShowCombinationTable()
{
    GameWindow* gw = OpenGameWindow();
    // The game window is the parent when there is one. ShowModalForm builds, runs and frees the
    // dialog.
    ShowModalForm(Kombinace, gw ? gw->Window() : nullptr);
}
