#include "sportka/F_Sazka.h"

#include "common/GameTables.h"
#include "common/TemplatePack.h"
#include "platform/Cursor.h"
#include "platform/Dates.h"
#include "platform/Help.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Table.h"
#include "shell/DataCheckRun.h"
#include "shell/DialogSupport.h"
#include "shell/DrawCacheBuild.h"
#include "shell/DrawDataTab.h"
#include "shell/F_Calc.h"
#include "shell/F_ExpRoz.h"
#include "shell/F_Hledani.h"
#include "shell/F_ImpRoz.h"
#include "shell/F_Kombinace.h"
#include "shell/F_Nastav.h"
#include "shell/F_Pocdni.h"
#include "shell/F_zaloha.h"
#include "shell/Inforamce.h"
#include "shell/PeriodFilter.h"
#include "shell/SInit.h"
#include "shell/Splash.h"
#include "sportka/F_DataS.h"
#include "sportka/F_SEData.h"
#include "sportka/F_SGrafy.h"
#include "sportka/SDrawCache.h"

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{
const QString LegacyIniFile = QStringLiteral("Kvelor.ini");
const QString CacheUnreadableText
    = QStringLiteral("Soubor DataS.dat nelze přečíst ani odstranit, je poškozen nebo jej používá jiný program !!!");
constexpr int MainHelpContext = 200;
constexpr int ClientWidth = 639;
constexpr int ClientHeight = 407;

std::vector<TDrawDataTab::Column> dataColumns()
{
    const auto centred = Qt::AlignCenter;
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    std::vector<TDrawDataTab::Column> c;
    c.push_back({ { QStringLiteral("Tyden"), QStringLiteral("Týden"), 35, centred }, false, false });
    c.push_back({ { QStringLiteral("Datum"), QStringLiteral("Datum    č."), 70, Qt::AlignLeft | Qt::AlignVCenter },
        false, false });
    for (int draw = 0; draw < 2; ++draw) {
        const int first = draw == 0 ? 1 : 8;
        for (int i = 0; i < 6; ++i)
            c.push_back({ { QStringLiteral("C%1").arg(first + i), QString::number(i + 1), 20, centred }, true, true });
        c.push_back({ { QStringLiteral("C%1").arg(first + 6),
                          draw == 0 ? QStringLiteral("D. I.") : QStringLiteral("D. II."), 30, centred },
            true, true });
        // The sums take a mark's colours but give no mark.
        c.push_back({ { draw == 0 ? QStringLiteral("Sum1") : QStringLiteral("Sum2"),
                          draw == 0 ? QStringLiteral("S. I.") : QStringLiteral("S. II."), 44, right },
            false, true });
    }
    return c;
}
} // namespace

TSportka::TSportka(QWidget* parent)
    : TDrawGameWindow(GameId::Sportka, dataColumns(), QStringLiteral("1cnS.dat"), parent)
{
    Sportka = this;
    OpenGameWindows[static_cast<int>(GameId::Sportka)] = this;
    setObjectName(QStringLiteral("Sportka"));
    HelpContext = MainHelpContext;
    GameHelpContext = MainHelpContext;
    buildBetsTab();
    buildStatisticsTab();
    buildClipboardTab();

    buildMenu();
    // The tabs and commands whose windows other parts of the program bring wait, visible and disabled.
    for (int page : { 1, 2, 3 })
        PageControl1->setTabEnabled(page, false);
    PageControl1->setTabEnabled(1, true);
    PageControl1->setTabEnabled(2, true);
    for (QAction* a : { Globkn1, Schrnka1, Databzerozpis1, Doplnnrozpis1 })
        a->setEnabled(false);
    setFixedSize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
}

TSportka::~TSportka()
{
    // A start that failed after loading the settings leaves them to be freed here.
    if (Settings) {
        delete Settings;
        Settings = nullptr;
    }
    OpenGameWindows[static_cast<int>(GameId::Sportka)] = nullptr;
    UnregisterBetsTab();
    if (Sportka == this)
        Sportka = nullptr;
}

void TSportka::ApplyMarkColours()
{
    DataTab->ApplyMarkColours();
}

// ---------------------------------------------------------------------------------------------
// Layout

void TSportka::buildMenu()
{
    BuildWeeklyMenu({ 210, 10, "&Počet dní", 240, 250, 201, "&Pro Sportku", MainHelpContext, true });
}

void TSportka::buildClipboardTab()
{
    StringGrid3 = new QTableWidget(0, 8, TS3);
    StringGrid3->setObjectName(QStringLiteral("StringGrid3"));
    StringGrid3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid3->verticalHeader()->setDefaultSectionSize(18);

    GroupBox5 = new QGroupBox(QStringLiteral("  Součty čísel šestice (Suma)  "), TS3);
    auto* sums = new QGridLayout(GroupBox5);
    Label46 = new QLabel(GroupBox5);
    Label47 = new QLabel(GroupBox5);
    Label48 = new QLabel(GroupBox5);
    const std::pair<const char*, QLabel*> figures[]
        = { { "Průměrná", Label46 }, { "Maximální", Label47 }, { "Minimální", Label48 } };
    int row = 0;
    for (const auto& [caption, label] : figures) {
        sums->addWidget(new QLabel(QString::fromUtf8(caption), GroupBox5), row, 0);
        sums->addWidget(label, row++, 1);
    }

    auto* state = new QGroupBox(QStringLiteral("  Stav schránky  "), TS3);
    auto* s = new QGridLayout(state);
    ComboBox9 = new QComboBox(state);
    ComboBox9->addItems({ "1000", "2000", "3000", "4000", "5000" });
    Label51 = new QLabel(QStringLiteral("0"), state);
    Label54 = new QLabel(state);
    Label56 = new QLabel(state);
    s->addWidget(new QLabel(QStringLiteral("Poč."), state), 0, 0);
    s->addWidget(ComboBox9, 0, 1);
    s->addWidget(Label51, 1, 0);
    s->addWidget(Label54, 1, 1);
    s->addWidget(Label56, 1, 2);

    auto* legend = new QGroupBox(QStringLiteral("  Sudá : lichá  "), TS3);
    auto* l = new QVBoxLayout(legend);
    QCheckBox** boxes[] = { &CheckBox2, &CheckBox3, &CheckBox4, &CheckBox5, &CheckBox6, &CheckBox7, &CheckBox8 };
    for (QCheckBox** b : boxes) {
        *b = new QCheckBox(legend);
        (*b)->setEnabled(false);
        l->addWidget(*b);
    }
    CheckBox9 = new QCheckBox(QStringLiteral("Zobrazit procenta"), legend);
    l->addWidget(CheckBox9);
    connect(CheckBox9, &QCheckBox::clicked, this, &TSportka::CheckBox9Click);

    auto* right = new QVBoxLayout;
    right->addWidget(state);
    right->addWidget(GroupBox5);
    right->addWidget(legend);
    right->addStretch(1);
    auto* h = new QHBoxLayout(TS3);
    h->addWidget(StringGrid3, 1);
    h->addLayout(right);

    Ukldatinevherndatumy1 = new QAction(QStringLiteral("Ukládat i nevýherní datumy"), this);
    Ukldatinevherndatumy1->setCheckable(true);
    connect(ComboBox9, &QComboBox::activated, this, &TSportka::ComboBox9Change);
}

void TSportka::SetClipboardHeader()
{
    QStringList titles;
    for (int i = 1; i <= 6; ++i)
        titles << QStringLiteral("č.%1").arg(i);
    titles << QStringLiteral("Suma") << QStringLiteral("Výhra");
    StringGrid3->setHorizontalHeaderLabels(titles);
    for (int c = 0; c < 6; ++c)
        StringGrid3->setColumnWidth(c, 30);
    StringGrid3->setColumnWidth(6, 36);
    StringGrid3->setColumnWidth(7, 40);
}

void TSportka::ShowSumFigures()
{
    if (!Settings)
        return;
    Label46->setText(QString::number(Settings->PrumS));
    Label47->setText(QString::number(Settings->Max));
    Label48->setText(QString::number(Settings->Min));
    CheckBox9Click();
}

void TSportka::CheckBox9Click()
{
    if (!Settings)
        return;
    // Ticked: the counts of each even:odd split, offering the percentages; else the percentages.
    QCheckBox* boxes[] = { CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7, CheckBox8 };
    const bool values = CheckBox9->isChecked();
    CheckBox9->setText(values ? QStringLiteral("Zobrazit procenta") : QStringLiteral("Zobrazit hodnoty"));
    int total = 0;
    for (int i = 1; i <= 7; ++i)
        total += Settings->Pomer[static_cast<size_t>(i)];
    for (int i = 1; i <= 7; ++i) {
        const int n = Settings->Pomer[static_cast<size_t>(i)];
        const QString split = QStringLiteral("%1:%2").arg(7 - i).arg(i - 1);
        const QString figure
            = values ? QString::number(n) : QLocale().toString(total > 0 ? 100.0 * n / total : 0.0, 'f', 1) + " %";
        boxes[i - 1]->setText(split + QStringLiteral(" (") + figure + QLatin1Char(')'));
    }
}

// ---------------------------------------------------------------------------------------------
// Start and close

bool TSportka::InitGame()
{
    SetScreenCursor(crHourGlass);
    auto fail = [](const QString& text) {
        SetScreenCursor(crDefault);
        if (!text.isEmpty())
            MessageDlg(text, MsgType::Error, mbOK);
        return false;
    };
    DataTab->Marks = { 0, 0, 0 };
    DataState = 5;
    QFile::remove(ProgramFile(LegacyIniFile));

    CentreOnLauncher();

    if (!OpenStartDrawTable(GameId::Sportka, *DataS, *DataTab))
        return fail(QString());

    Settings = new TSInit;
    LoadSettings(Settings);
    Ukldatinevherndatumy1->setChecked(Settings->UkazPrehled != 0);
    // A cache that cannot be read is removed and rebuilt later; one that cannot even be removed ends the start.
    if (!CheckGameDrawCacheAtStart(GameId::Sportka))
        return fail(CacheUnreadableText);
    ApplyMarkColours();
    SelectedPlayer = Settings->KdoS;
    BetDateFilter = Settings->FilS;

    ShowLauncherStatus(CheckingBetsText);
    if (!OpenStartTables(*DataS))
        return fail(QString());
    DataFilter();
    ShowSumFigures();
    Label51->setText(QStringLiteral("0"));
    Label54->clear();
    Label56->clear();
    ComboBox9->setCurrentIndex(std::clamp(Settings->Schranka / 1000 - 1, 0, ComboBox9->count() - 1));
    RestorePanelState();

    DefaultPeriodFromDraws(DataS->Data, Settings->D1S, Settings->D2S);

    ShowLauncherStatus(CheckingWinsText);
    FillPlayerList();

    // The saved tab, or the Data tab while the saved one waits for its window.
    FinishStart(GameId::Sportka, Settings->PageS >= 0 && Settings->PageS <= 3 ? Settings->PageS : 3);
    SetClipboardHeader();
    DataState = 0;
    SetScreenCursor(crDefault);
    return true;
}

void TSportka::SaveState()
{
    SavePanelState();
    Settings->UkazPrehled = Ukldatinevherndatumy1->isChecked() ? 1 : 0;
}

// ---------------------------------------------------------------------------------------------
// Tabs

void TSportka::RunEntryForm()
{
    RunWindowModally(SEData);
}

void TSportka::DrawRowChanged()
{
    if (DataS)
        DataS->DataDDataChange();
}

void TSportka::PageShown(int i)
{
    if (i == 0 && DataS)
        DataS->DataDDataChange();
    else if (i == 3)
        StringGrid3->setFocus();
}

void TSportka::ComboBox9Change()
{
    if (Settings)
        Settings->Schranka = ComboBox9->currentText().toInt();
    StringGrid3->setFocus();
}

// ---------------------------------------------------------------------------------------------
// Data tab

// ---------------------------------------------------------------------------------------------
// Menu commands

// Commands of windows that other parts of the program bring; enabled with their windows.
void TSportka::Globkn1Click() { }
void TSportka::Databzerozpis1Click()
{
    SetScreenCursor(crHourGlass);
    SystemsAvailable(&DataS->Rozpis);
    SetScreenCursor(crDefault);
}
void TSportka::Doplnnrozpis1Click() { }
