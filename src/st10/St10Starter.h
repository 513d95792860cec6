#pragma once
// The launcher's way into Šťastných 10.
#include "shell/start/GameStart.h"

/// The starter of Šťastných 10 (one for the program's life).
GameStarter& St10GameStarter();
