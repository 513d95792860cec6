// The data check of the Šťastných 10 draws, run from the main window's menu "Systém" or by the
// data import.
#include "st10/DrawEntry.h"
#include "st10/F_DataM.h"
#include "st10/F_Main.h"

#include "platform/Cursor.h"
#include "platform/Errors.h"
#include "platform/ProgramFolder.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "platform/Table.h"
#include "shell/dialogs/F_Chyba.h"
#include "shell/dialogs/F_zaloha.h"
#include "shell/game/DataCheckRun.h"
#include "shell/start/SInit.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenuBar>
#include <QProgressBar>
#include <QTabWidget>

void TST10::Kontrola1Click()
{
    RunMenuDataCheck(GameId::St10, Draws(), StatusBar, [this](bool on) { SetBusy(on); });
}

void TST10::RunDataCheck(Progress* importProgress)
{
    RunDrawDataCheck(GameId::St10, Draws(), StatusBar, importProgress, [this](bool on) { SetBusy(on); });
}
