#pragma once
// The Sportka charts: the games' chart window and multi-number chart on the Sportka statistics.
#include "shell/charts/F_Grafy.h"

/// The Sportka chart window is the games' chart window on Sportka's files.
using TSgrafy = TGrafy;

/// Opens the chart window: -5 the frequencies, -4 the draw days since last drawn, 1..49 the gaps
/// of that number.
void ShowSgrafy(int mode);
/// Opens the multi-number chart on the Sportka period.
void ShowMultiNumberChart();
