/*
 * Builds the column games' systems editor on the shared editor window: a header row with the
 * inherited system list, the column, number and banker edits and a read-only price, laid out
 * before FormCreate runs. ShowHeader copies the counts held in Cells into the three edits,
 * ColumnsChanged recomputes the price from the column count, and NewSystemStarted blanks the
 * price.
 */
#include "shell/systems/LottoSystemEditor.h"

#include "shell/dialogs/NumberEdits.h"
#include "shell/start/SInit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace
{
// Six edits are numbered per page column in both games (5 ze 40 leaves every sixth unused).
constexpr int lottoCellStride = 6;
} // namespace

// Returns 0 while no Settings object exists, so the price then reads 0; every game other than
// Sportka takes CastkaZ.
int SystemColumnPrice(GameId game)
{
    if (!Settings)
        return 0;
    return game == GameId::Sportka ? Settings->CastkaS : Settings->CastkaZ;
}

TLottoSystemEditor::TLottoSystemEditor(GameId game, const QString& caption, int helpContext, QWidget* parent)
    : TSystemEditorWindow(game, caption, helpContext, MaxSystemPositions(game), lottoCellStride, parent)
{
    // The banker bound is one below the position count, the same limit MaxBankers returns.
    BankerKeyMax = Cells.Positions - 1;
    ZeroAfterBadBankers = false;
    Label1 = new QLabel(QStringLiteral("Počet sloupců"), Body);
    Label3 = new QLabel(QStringLiteral("Počet čísel"), Body);
    Label4 = new QLabel(QStringLiteral("z toho je tutovek"), Body);
    Label22 = new QLabel(QStringLiteral("Cena"), Body);
    // The column and banker edits are capped at three characters; the number edit keeps whatever
    // MakeNumberEdit gives it.
    Edit91 = MakeNumberEdit(Body, QStringLiteral("Edit91"), 40, this);
    Edit91->setMaxLength(3);
    Edit92 = MakeNumberEdit(Body, QStringLiteral("Edit92"), 40, this);
    Edit93 = MakeNumberEdit(Body, QStringLiteral("Edit93"), 40, this);
    Edit93->setMaxLength(3);
    // The price edit only displays: it is read-only, left out of the focus chain and
    // right-aligned.
    Edit94 = new QLineEdit(Body);
    Edit94->setObjectName(QStringLiteral("Edit94"));
    Edit94->setReadOnly(true);
    Edit94->setFocusPolicy(Qt::NoFocus);
    Edit94->setFixedWidth(64);
    Edit94->setAlignment(Qt::AlignRight);
    // The base window's column, number and banker handles point at these edits, and the three are
    // listed as the header edits.
    ColumnsEdit = Edit91;
    NumbersEdit = Edit92;
    BankersEdit = Edit93;
    HeaderEdits = { Edit91, Edit92, Edit93 };

    // Each label sits on row 0 above its edit on row 1; the inherited label and system list span
    // the first two grid columns.
    auto* header = new QGridLayout;
    header->addWidget(Label2, 0, 0, 1, 2);
    header->addWidget(ComboBox1, 1, 0, 1, 2);
    header->addWidget(Label1, 0, 2);
    header->addWidget(Edit91, 1, 2);
    header->addWidget(Label3, 0, 3);
    header->addWidget(Edit92, 1, 3);
    header->addWidget(Label4, 0, 4);
    header->addWidget(Edit93, 1, 4);
    header->addWidget(Label22, 0, 5);
    header->addWidget(Edit94, 1, 5);
    // Sportka's list is the last stop of the tab order, 5 ze 40's follows the guarantee text.
    BuildLayout(header, game == GameId::Sportka ? ListTab::Last : ListTab::AfterGuarantee);
    FormCreate();
}

void TLottoSystemEditor::ShowHeader()
{
    Edit91->setText(QString::number(Cells.Columns));
    Edit92->setText(QString::number(Cells.Numbers));
    Edit93->setText(QString::number(Cells.Bankers));
}

void TLottoSystemEditor::ColumnsChanged()
{
    // Widened to qint64 before multiplying so a large column count times the price cannot overflow
    // int; for example 28 columns at a price of 20 show 560.
    Edit94->setText(QString::number(qint64(Cells.Columns) * SystemColumnPrice(Cells.game())));
}

void TLottoSystemEditor::NewSystemStarted()
{
    Edit94->clear();
}
