#pragma once
// The Sportka main window is not built yet; shared windows see it as never open.
class TSportka;
inline TSportka* Sportka = nullptr;
