#pragma once

/// The program's entry: single-instance check, cursor module, launcher, message loop.
int ProgramMain(int argc, char** argv);
