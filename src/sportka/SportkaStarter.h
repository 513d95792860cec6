#pragma once
// The launcher's way into Sportka.
#include "shell/GameStart.h"

/// The starter of Sportka (one for the program's life).
GameStarter& SportkaGameStarter();
