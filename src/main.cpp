#include "shell/ProgramMain.h"
#include "st10/St10Starter.h"

int main(int argc, char** argv)
{
    RegisterGameStarter(GameId::St10, &St10GameStarter());
    return ProgramMain(argc, argv);
}
