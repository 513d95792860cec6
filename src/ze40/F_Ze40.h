#pragma once
// The 5 ze 40 main window is not built yet; shared windows see it as never open.
class TZe40;
inline TZe40* Ze40 = nullptr;
