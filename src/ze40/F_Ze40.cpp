#include "ze40/F_Ze40.h"

#include "platform/Cursor.h"
#include "platform/ProgramFolder.h"
#include "platform/Table.h"
#include "shell/DrawCacheBuild.h"
#include "shell/SInit.h"
#include "shell/Splash.h"
#include "shell/WindowRun.h"
#include "ze40/F_DataZ.h"
#include "ze40/F_Edit40.h"

#include <QFile>
#include <QMenuBar>
#include <QTabWidget>

namespace
{
const QString LegacyIniFileZ = QStringLiteral("Kvelor.ini");
constexpr int Ze40HelpContext = 300;
constexpr int Ze40ClientWidth = 639;
constexpr int Ze40ClientHeight = 407;

using Ze40MenuItem = GameMenuItem<TZe40>;
constexpr QKeyCombination NoKeyZ {};

// The main menu as data; an empty caption is a separator. Items whose windows come later run
// WaitingCommand and start disabled.
const Ze40MenuItem Ze40MenuItems[] = {
    { "Systé&m", "&Nastavení", NoKeyZ, 310, &TZe40::SettingsCommand, &TZe40::Nastaven1 },
    { "Systé&m", "&Kontrola dat", NoKeyZ, 0, &TZe40::Kontroladat1Click, &TZe40::Kontroladat1 },
    { "Systé&m", "", NoKeyZ, 0, nullptr, nullptr },
    { "Systé&m", "&Opustit", Qt::ALT | Qt::Key_F4, 0, &TZe40::CloseCommand, &TZe40::Konec1 },
    { "Analýza", "Počet dní", Qt::ALT | Qt::Key_P, 125, &TZe40::Poetdn2Click, &TZe40::Poetdn2 },
    { "Analýza", "", NoKeyZ, 0, nullptr, nullptr },
    { "Analýza", "&Globální", Qt::ALT | Qt::Key_G, 230, &TZe40::WaitingCommand, &TZe40::Globkn1 },
    { "Analýza", "&Vlastní", Qt::ALT | Qt::Key_V, 340, &TZe40::WaitingCommand, &TZe40::Run1 },
    { "Databáz&e", "&Doplňování dat", Qt::ALT | Qt::Key_D, 350, &TZe40::Doplovndat1Click, &TZe40::Doplovndat1 },
    { "Databáz&e", "&Oprava dat", NoKeyZ, 350, &TZe40::Opravadat1Click, &TZe40::Opravadat1 },
    { "Databáz&e", "&Prohlížení dat", NoKeyZ, 350, &TZe40::Prohlendat1Click, &TZe40::Prohlendat1 },
    { "Databáz&e", "", NoKeyZ, 0, nullptr, nullptr },
    { "Databáz&e", "I&mport dat", NoKeyZ, 0, &TZe40::Importdat1Click, &TZe40::Importdat1 },
    { "S&trana", "&Data", Qt::ALT | Qt::Key_1, 301, &TZe40::Data1Click, &TZe40::Data1 },
    { "S&trana", "&Sázky", Qt::ALT | Qt::Key_2, 302, &TZe40::Szky1Click, &TZe40::Szky1 },
    { "S&trana", "S&tatistika", Qt::ALT | Qt::Key_3, 303, &TZe40::Statistika1Click, &TZe40::Statistika1 },
    { "S&trana", "Schrá&nka", Qt::ALT | Qt::Key_4, 0, &TZe40::Schrnka1Click, &TZe40::Schrnka1 },
    { "&Rozpisy", "&Celé kombinace + tutovky", Qt::ALT | Qt::Key_C, 0, &TZe40::WaitingCommand, &TZe40::Vlastnrozpis1 },
    { "&Rozpisy", "&Databáze rozpisů", Qt::ALT | Qt::Key_B, 0, &TZe40::WaitingCommand, &TZe40::Databzerozpis1 },
    { "&Rozpisy", "", NoKeyZ, 0, nullptr, nullptr },
    { "&Rozpisy", "D&oplnění databáze rozpisů", NoKeyZ, 0, &TZe40::WaitingCommand, &TZe40::Doplnnrozpis1 },
    { "&Rozpisy", "&Import rozpisů", NoKeyZ, 0, &TZe40::SystemsImportCommand, &TZe40::Importrozpis1 },
    { "&Rozpisy", "&Export rozpisů", NoKeyZ, 0, &TZe40::SystemsExportCommand, &TZe40::Exportrozpis1 },
    { "Nástro&je", "&Počet kombinací", NoKeyZ, 0, &TZe40::CombinationCountCommand, &TZe40::Poetkombinac1 },
    { "Nástro&je", "K&alkulačka", Qt::ALT | Qt::Key_L, 0, &TZe40::CalculatorCommand, &TZe40::K6alkulaka1 },
    { "Nástro&je", "&Nevýherní sázenka", NoKeyZ, 0, &TZe40::WaitingCommand, &TZe40::Nevhernszenka1 },
    { "Nástro&je", "Přepočítat &výhry", NoKeyZ, 0, &TZe40::WaitingCommand, &TZe40::Pepotatvhry2 },
    { "Nástro&je", "&Graf více čísel", NoKeyZ, 0, &TZe40::Grafvcesel1Click, &TZe40::Grafvcesel1 },
    { "&Nápověda", "&Pro 5 ze 40", QKeyCombination(Qt::Key_F1), Ze40HelpContext, &TZe40::GameHelpCommand,
        &TZe40::ProZe401 },
    { "&Nápověda", "Obsa&h a rejstřík", NoKeyZ, 0, &TZe40::HelpContentsCommand, &TZe40::Obsaharejstk1 },
    { "&Nápověda", "", NoKeyZ, 0, nullptr, nullptr },
    { "&Nápověda", "Naše &WWW stránky", NoKeyZ, 0, &TZe40::WebPageCommand, &TZe40::Napitenm1 },
    { "&Nápověda", "&Napište nám", NoKeyZ, 0, &TZe40::MailCommand, &TZe40::naa1 },
    { "&Nápověda", "", NoKeyZ, 0, nullptr, nullptr },
    { "&Nápověda", "&O programu", NoKeyZ, 0, &TZe40::AboutCommand, &TZe40::Obsaharejstk2 },
};

// The draw grid: the week, the date, the five numbers (which give and take marks) and the sum
// (which takes a mark's colours but gives none).
std::vector<TDrawDataTab::Column> ze40DataColumns()
{
    const auto centred = Qt::AlignCenter;
    std::vector<TDrawDataTab::Column> c;
    c.push_back({ { QStringLiteral("Tyden"), QStringLiteral("Týden"), 35, centred }, false, false });
    c.push_back(
        { { QStringLiteral("Datum"), QStringLiteral("Datum"), 70, Qt::AlignLeft | Qt::AlignVCenter }, false, false });
    for (int i = 1; i <= 5; ++i)
        c.push_back({ { QStringLiteral("C%1").arg(i), QStringLiteral("č.%1").arg(i), 25, centred }, true, true });
    c.push_back(
        { { QStringLiteral("Suma"), QStringLiteral("Suma"), 40, Qt::AlignRight | Qt::AlignVCenter }, false, true });
    return c;
}
} // namespace

TZe40::TZe40(QWidget* parent)
    : TDrawGameWindow(GameId::Ze40, ze40DataColumns(), QStringLiteral("1cnZ.dat"), parent)
{
    Ze40 = this;
    OpenGameWindows[static_cast<int>(GameId::Ze40)] = this;
    setObjectName(QStringLiteral("Ze40"));
    HelpContext = Ze40HelpContext;
    GameHelpContext = Ze40HelpContext;
    DataTab->HeaderOnlyWhenEmpty = true;

    buildMenu();
    // The tabs and commands whose windows other parts of the program bring wait, visible and disabled.
    for (int page : { 1, 2, 3 })
        PageControl1->setTabEnabled(page, false);
    for (QAction* a : { Globkn1, Run1, Szky1, Statistika1, Schrnka1, Vlastnrozpis1, Databzerozpis1, Doplnnrozpis1,
             Nevhernszenka1, Pepotatvhry2 })
        a->setEnabled(false);
    setFixedSize(Ze40ClientWidth, Ze40ClientHeight + menuBar()->sizeHint().height());
}

TZe40::~TZe40()
{
    // A start that failed after loading the settings leaves them to be freed here.
    if (Settings) {
        delete Settings;
        Settings = nullptr;
    }
    OpenGameWindows[static_cast<int>(GameId::Ze40)] = nullptr;
    if (Ze40 == this)
        Ze40 = nullptr;
}

void TZe40::buildMenu()
{
    BuildGameMenu(this, Ze40MenuItems);
    SetPageItems({ Data1, Szky1, Statistika1, Schrnka1 }, { 301, 302, 303, 304 });
    InstallMenuHelp();
}

void TZe40::ApplyMarkColours()
{
    DataTab->ApplyMarkColours();
}

bool TZe40::InitGame()
{
    SetScreenCursor(crHourGlass);
    auto failed = [] {
        SetScreenCursor(crDefault);
        return false;
    };
    DataTab->Marks = { 0, 0, 0 };
    DataState = 5;
    QFile::remove(ProgramFile(LegacyIniFileZ));
    CentreOnLauncher();
    if (!OpenStartDrawTable(GameId::Ze40, *DataZ, *DataTab))
        return failed();

    Settings = new TSInit;
    LoadSettings(Settings);
    // A cache that cannot be read is removed and marked stale: the next reader rebuilds it.
    CheckGameDrawCacheAtStart(GameId::Ze40);
    ApplyMarkColours();
    SelectedPlayer = Settings->KdoZ;
    BetDateFilter = Settings->FilZ;

    ShowLauncherStatus(CheckingBetsText);
    DataFilter();
    if (!OpenStartTables(*DataZ))
        return failed();
    PeriodFiguresChanged();
    DefaultPeriodFromDraws(DataZ->Data, Settings->D1Z, Settings->D2Z);
    ShowLauncherStatus(CheckingWinsText);

    FinishStart(GameId::Ze40, Settings->PageZ);
    DataState = 0;
    SetScreenCursor(crDefault);
    return true;
}

void TZe40::SaveState()
{
    emit saving();
}

void TZe40::PeriodFiguresChanged()
{
    emit periodFiguresChanged();
}

void TZe40::SetBetPosition(const QString& text, bool winToType)
{
    emit betPositionChanged(text, winToType);
}

void TZe40::PageShown(int i)
{
    if (i == 0)
        DrawRowChanged();
    emit pageShown(i);
}

void TZe40::DrawRowChanged()
{
    if (DataZ)
        DataZ->DataDDataChange();
}

void TZe40::RunEntryForm()
{
    RunWindowModally(Edit40);
}
