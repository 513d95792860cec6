/*
 * Gives the launcher one shared starter for the two 5 ze 40 windows.
 */
#include "ze40/Ze40Starter.h"

#include "ze40/F_DataZ.h"
#include "ze40/F_Ze40.h"

GameStarter& Ze40GameStarter()
{
    // A function-local static: built on the first call, then reused.
    static ModuleWindowStarter<TDataZ, TZe40> starter(DataZ, Ze40);
    return starter;
}
