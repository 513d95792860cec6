/*
 * Hands the launcher one function-local starter for Šťastných 10. The starter creates the data
 * module and the main window only while their globals are empty, initialises the game through the
 * window, and deletes both when asked.
 */
#include "st10/St10Starter.h"

#include "st10/F_DataM.h"
#include "st10/F_Main.h"

namespace
{
class St10Starter : public GameStarter
{
public:
    void CreateDataModule() override
    {
        if (!DataM)
            DataM = new TDataM;
    }
    void CreateWindow() override
    {
        if (!ST10)
            new TST10;
    }
    bool InitGame() override { return ST10 && ST10->InitGame(); }
    QWidget* Window() override { return ST10; }
    void FreeDataModule() override { delete DataM; }
    void FreeWindow() override { delete ST10; }
};
} // namespace

GameStarter& St10GameStarter()
{
    static St10Starter starter;
    return starter;
}
