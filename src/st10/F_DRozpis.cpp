/*
 * Sets up the Šťastných 10 page of the shared systems editor: four header edits over a grid of 15
 * columns by 10 cells, kept in step with Cells.Positions (numbers per column). ShowHeader copies
 * Cells into the edits, and the exit of Edit152, routed through OtherHeaderExit, changes Positions
 * and hides the rows past it.
 */
#include "st10/F_DRozpis.h"

#include "shell/dialogs/NumberEdits.h"
#include "shell/dialogs/WindowRun.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace
{
constexpr int dRozpisHelp = 110;
constexpr int dRozpisRows = 10;
} // namespace

TMDRozpis::TMDRozpis(QWidget* parent)
    : TSystemEditorWindow(GameId::St10, MDRozpisCaption, dRozpisHelp, dRozpisRows, dRozpisRows, parent)
{
    MSOfficeCaption1->setColour(clMaroon);
    MSOfficeCaption1->setTextColour(clYellow);

    Label1 = new QLabel(QStringLiteral("Počet sloupců"), Body);
    Label22 = new QLabel(QStringLiteral("Čísel ve sloupci"), Body);
    Label3 = new QLabel(QStringLiteral("Počet čísel"), Body);
    Label4 = new QLabel(QStringLiteral("z toho tutovek"), Body);
    Edit151 = MakeNumberEdit(Body, QStringLiteral("Edit151"), 36, this);
    Edit151->setMaxLength(3);
    Edit152 = MakeNumberEdit(Body, QStringLiteral("Edit152"), 36, this);
    Edit153 = MakeNumberEdit(Body, QStringLiteral("Edit153"), 36, this);
    Edit154 = MakeNumberEdit(Body, QStringLiteral("Edit154"), 36, this);
    Edit154->setMaxLength(3);
    ColumnsEdit = Edit151;
    NumbersEdit = Edit153;
    BankersEdit = Edit154;
    HeaderEdits = { Edit151, Edit152, Edit153, Edit154 };
    // The banker edit keeps its room when hidden (see MakeNumberEdit); so does its label.
    QSizePolicy keep = Label4->sizePolicy();
    // With the size kept, hiding the banker label for Positions 1 does not shift the header.
    keep.setRetainSizeWhenHidden(true);
    Label4->setSizePolicy(keep);

    auto* header = new QGridLayout;
    header->addWidget(Label2, 0, 0, 1, 2);
    header->addWidget(ComboBox1, 1, 0, 1, 2);
    header->addWidget(Label1, 0, 2);
    header->addWidget(Edit151, 1, 2);
    header->addWidget(Label22, 0, 3);
    header->addWidget(Edit152, 1, 3);
    header->addWidget(Label3, 0, 4);
    header->addWidget(Edit153, 1, 4);
    header->addWidget(Label4, 0, 5);
    header->addWidget(Edit154, 1, 5);
    BuildLayout(header, ListTab::First);
    FormCreate();
}

TMDRozpis::~TMDRozpis()
{
    if (MDRozpis == this)
        MDRozpis = nullptr;
}

void TMDRozpis::ShowHeader()
{
    Edit151->setText(QString::number(Cells.Columns));
    Edit152->setText(QString::number(Cells.Positions));
    Edit153->setText(QString::number(Cells.Numbers));
    Edit154->setText(QString::number(Cells.Bankers));
    Edit154->setVisible(Cells.Positions != 1);
    Label4->setVisible(Cells.Positions != 1);
    ShowRowsPerColumn();
}

void TMDRozpis::ShowRowsPerColumn()
{
    GroupBox1->setUpdatesEnabled(false);
    // Row 1 stays visible whatever Positions holds, even 0; e.g. Positions 3 shows rows 1..3 of
    // each column and hides 4..10. Repaints are off during the 150 changes.
    for (int k = 1; k <= 15; ++k)
        for (int r = 1; r <= dRozpisRows; ++r)
            CellEdit(k, r)->setVisible(r == 1 || r <= Cells.Positions);
    GroupBox1->setUpdatesEnabled(true);
}

void TMDRozpis::OtherHeaderExit(QLineEdit* edit)
{
    if (edit == Edit152)
        Edit152Exit();
}

void TMDRozpis::Edit152Exit()
{
    bool ok = false;
    const int value = Edit152->text().trimmed().toInt(&ok);
    const bool number = ok && !Edit152->text().trimmed().isEmpty();
    // The page is read before Positions changes, so the cells typed so far are taken under the old
    // row count; an equal value changes nothing.
    if (number && value >= 1 && value <= dRozpisRows) {
        if (value != Cells.Positions) {
            ReadPage();
            Cells.Positions = value;
            ShowRowsPerColumn();
        }
    } else if (!Edit152->text().isEmpty()) {
        Beep();
        Cells.Positions = 0;
        Edit152->clear();
        Edit152->setFocus();
    }
    // Any number, even one out of range, sets the banker field's visibility; 1 also zeroes the
    // bankers, since MaxBankers is Positions.
    if (number) {
        const bool one = value == 1;
        Edit154->setVisible(!one);
        Label4->setVisible(!one);
        if (one)
            Cells.Bankers = 0;
    }
}

void ShowMDRozpis()
{
    RunWindowModally(MDRozpis, GameWindowWidget());
}
