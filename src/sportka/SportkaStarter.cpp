#include "sportka/SportkaStarter.h"

#include "sportka/F_DataS.h"
#include "sportka/F_Sazka.h"

namespace
{
class SportkaStarter : public GameStarter
{
public:
    void CreateDataModule() override
    {
        if (!DataS)
            new TDataS;
    }
    void CreateWindow() override
    {
        if (!Sportka)
            new TSportka;
    }
    bool InitGame() override { return Sportka && Sportka->InitGame(); }
    QWidget* Window() override { return Sportka; }
    void FreeDataModule() override { delete DataS; }
    void FreeWindow() override { delete Sportka; }
};
} // namespace

GameStarter& SportkaGameStarter()
{
    static SportkaStarter starter;
    return starter;
}
