#include "shell/SInit.h"

// Loading and saving come with the launcher work.
TSInit::~TSInit()
{
    if (Settings == this)
        Settings = nullptr;
}

void LoadSettings(TSInit*) {}
