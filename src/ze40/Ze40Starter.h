#pragma once
// The launcher's way into 5 ze 40.
#include "shell/start/GameStart.h"

/// The starter of 5 ze 40 (one for the program's life).
GameStarter& Ze40GameStarter();
