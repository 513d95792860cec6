// The Data tab of the Šťastných 10 main window: the games' shared draw tab on the twenty numbers
// and the sum of each draw.
#include "st10/F_DataM.h"
#include "st10/F_Global.h"
#include "st10/F_Main.h"

#include "shell/charts/F_Grafy.h"
#include "shell/game/DrawDataTab.h"

#include <QPushButton>

// The Data tab has 22 columns: "Datum" at 88 pixels, the numbers C1 to C20 at 23 pixels each, and
// "Suma" at 40 pixels.
std::vector<TDrawDataTab::Column> DataTabColumns()
{
    std::vector<TDrawDataTab::Column> columns {
        { { QStringLiteral("Datum"), QStringLiteral("Datum      č."), 88, Qt::AlignLeft | Qt::AlignVCenter } },
    };
    // For example, i = 5 gives field "C5" with the title "5", right-aligned. Only these number
    // columns set the two extra flags.
    for (int i = 1; i <= 20; ++i)
        columns.push_back({ { QStringLiteral("C%1").arg(i), QString::number(i), 23, Qt::AlignRight | Qt::AlignVCenter },
            true, true });
    columns.push_back({ { QStringLiteral("Suma"), QStringLiteral("Suma"), 40, Qt::AlignCenter } });
    return columns;
}

void TST10::buildDataTab()
{
    TDrawDataTab* t = DataTab;
    t->NumberStatsFile = NumberStatsFile;
    // A number chart opens ShowGrafy for that number. Moving the row refreshes the data module
    // only while it exists.
    t->ShowNumberChart = [](int n) { ShowGrafy(n); };
    t->PositionChanged = [] {
        if (DataM)
            DataM->DataSource1DataChange();
    };
    // The tab's search button opens the draw search.
    connect(t->Button9, &QPushButton::clicked, this, &TST10::Button9Click);
}

int TST10::DrawCount() const
{
    // The count is whatever the tab keeps in DrawRowCount.
    return DataTab->DrawRowCount;
}

void TST10::DataFilter()
{
    DataTab->DataFilter();
}
void TST10::ComboBox1Change()
{
    DataTab->ComboBox1Change();
}
void TST10::SetDrawPositionLabel(const QString& text)
{
    DataTab->Label31->setText(text);
}
void TST10::ApplyMarkColours()
{
    DataTab->ApplyMarkColours();
}
