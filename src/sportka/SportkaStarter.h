#pragma once
// The launcher's way into Sportka.
#include "shell/start/GameStart.h"

/// The starter of Sportka (one for the program's life).
GameStarter& SportkaGameStarter();
