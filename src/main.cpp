#include "shell/ProgramMain.h"
#include "sportka/SportkaStarter.h"
#include "st10/St10Starter.h"

int main(int argc, char** argv)
{
    RegisterGameStarter(GameId::St10, &St10GameStarter());
    RegisterGameStarter(GameId::Sportka, &SportkaGameStarter());
    return ProgramMain(argc, argv);
}
