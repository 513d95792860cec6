/*
 * Returns the one Sportka starter, built from DataS and Sportka on its first call.
 */
#include "sportka/SportkaStarter.h"

#include "sportka/F_DataS.h"
#include "sportka/F_Sazka.h"

GameStarter& SportkaGameStarter()
{
    static ModuleWindowStarter<TDataS, TSportka> starter(DataS, Sportka);
    return starter;
}
