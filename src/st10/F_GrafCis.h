#pragma once
// Moved where every game reaches it; this name is kept for code written against it.
#include "shell/charts/F_GrafCis.h"
