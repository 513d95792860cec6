// The Data tab of the Šťastných 10 main window: the games' shared draw tab on the twenty numbers
// and the sum of each draw.
#include "st10/F_DataM.h"
#include "st10/F_Global.h"
#include "st10/F_Main.h"

#include "shell/DrawDataTab.h"
#include "shell/F_Grafy.h"

#include <QPushButton>

std::vector<TDrawDataTab::Column> DataTabColumns()
{
    std::vector<TDrawDataTab::Column> columns {
        { { QStringLiteral("Datum"), QStringLiteral("Datum      č."), 88, Qt::AlignLeft | Qt::AlignVCenter } },
    };
    for (int i = 1; i <= 20; ++i)
        columns.push_back({ { QStringLiteral("C%1").arg(i), QString::number(i), 23, Qt::AlignRight | Qt::AlignVCenter },
            true, true });
    columns.push_back({ { QStringLiteral("Suma"), QStringLiteral("Suma"), 40, Qt::AlignCenter } });
    return columns;
}

void TST10::buildDataTab()
{
    TDrawDataTab* t = DataTab;
    RxDBGrid1 = t->RxDBGrid1;
    Label31 = t->Label31;
    ComboBox1 = t->ComboBox1;
    Button9 = t->Button9;
    Label66 = t->Label66;
    Label65 = t->Label65;
    Label67 = t->Label67;
    Label71 = t->Label71;
    Label72 = t->Label72;
    Label73 = t->Label73;
    PMenuData = t->PMenuData;
    Oznaitslo1 = t->Oznaitslo1;
    Oznaitslo21 = t->Oznaitslo21;
    Oznaitslo31 = t->Oznaitslo31;
    Zruitoznaen1 = t->Zruitoznaen1;
    Grafsla1 = t->Grafsla1;
    souboruTXT2 = t->souboruTXT2;
    souboruDBF2 = t->souboruDBF2;
    t->NumberStatsFile = NumberStatsFile;
    t->ShowNumberChart = [](int n) { ShowGrafy(n); };
    t->PositionChanged = [] {
        if (DataM)
            DataM->DataSource1DataChange();
    };
    connect(Button9, &QPushButton::clicked, this, &TST10::Button9Click);
}

int TST10::DrawCount() const
{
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
    Label31->setText(text);
}
void TST10::ApplyMarkColours()
{
    DataTab->ApplyMarkColours();
}
void TST10::Oznaitslo1Click()
{
    DataTab->Oznaitslo1Click();
}
void TST10::Oznaitslo21Click()
{
    DataTab->Oznaitslo21Click();
}
void TST10::Oznaitslo31Click()
{
    DataTab->Oznaitslo31Click();
}
void TST10::RxDBGrid1DblClick()
{
    DataTab->RxDBGrid1DblClick();
}
void TST10::Zruitoznaen1Click()
{
    DataTab->Zruitoznaen1Click();
}
void TST10::PMenuDataPopup()
{
    DataTab->PMenuDataPopup();
}
void TST10::Grafsla1Click()
{
    DataTab->Grafsla1Click();
}
void TST10::souboruTXT2Click()
{
    DataTab->souboruTXT2Click();
}
void TST10::souboruDBF2Click()
{
    DataTab->souboruDBF2Click();
}
void TST10::ExportDrawData(int kind)
{
    DataTab->ExportDrawData(kind);
}
