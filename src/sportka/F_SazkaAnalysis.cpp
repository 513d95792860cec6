// The Sportka window's "Analýza" commands that open the analysis windows, and what the window does
// after the global analysis wrote its files.
#include "sportka/F_Sazka.h"

#include "shell/dialogs/DialogSupport.h"
#include "shell/game/DrawDataTab.h"
#include "sportka/F_SGlobalA.h"

namespace
{
constexpr int SportkaStatisticsPage = 2;
} // namespace

void TSportka::Globkn1Click()
{
    ShowModalForm(SGlobal, this);
    // The analysis leaves the draw table unfiltered (a rebuilt cache filtered it to the period):
    // the Data tab's period choice applies again.
    ComboBox1Change();
}

void TSportka::StatisticsComputed(bool showResults)
{
    ComboBox2Change();
    if (showResults)
        ShowPage(SportkaStatisticsPage);
}
