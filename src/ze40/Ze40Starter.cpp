#include "ze40/Ze40Starter.h"

#include "ze40/F_DataZ.h"
#include "ze40/F_Ze40.h"

namespace
{
class Ze40Starter : public GameStarter
{
public:
    void CreateDataModule() override
    {
        if (!DataZ)
            new TDataZ;
    }
    void CreateWindow() override
    {
        if (!Ze40)
            new TZe40;
    }
    bool InitGame() override { return Ze40 && Ze40->InitGame(); }
    QWidget* Window() override { return Ze40; }
    void FreeDataModule() override { delete DataZ; }
    void FreeWindow() override { delete Ze40; }
};
} // namespace

GameStarter& Ze40GameStarter()
{
    static Ze40Starter starter;
    return starter;
}
