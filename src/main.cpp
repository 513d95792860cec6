/*
 * Registers each game's starter under its GameId, then runs ProgramMain and returns its result as
 * the exit code.
 */
#include "shell/start/ProgramMain.h"
#include "sportka/SportkaStarter.h"
#include "st10/St10Starter.h"
#include "ze40/Ze40Starter.h"

int main(int argc, char** argv)
{
    RegisterGameStarter(GameId::St10, &St10GameStarter());
    RegisterGameStarter(GameId::Sportka, &SportkaGameStarter());
    RegisterGameStarter(GameId::Ze40, &Ze40GameStarter());
    return ProgramMain(argc, argv);
}
