#pragma once
// A Šťastných 10 analysis period of generated draws in the draw cache, with the settings a game
// holds while it is open; optionally the global analysis run over it.
#include "common/DrawCache.h"
#include "common/Games.h"
#include "platform/Dates.h"
#include "platform/Furniture.h"
#include "platform/ProgramFolder.h"
#include "shell/SInit.h"
#include "st10/F_Global.h"

#include <QRandomGenerator>
#include <QWidget>

#include <algorithm>
#include <numeric>

/// Draws, newest first, one a day back from newest; 20 distinct ascending numbers each.
inline DrawList GeneratedDraws(int count, quint32 seed = 7, QDate newest = QDate(2020, 12, 31))
{
    QRandomGenerator rng(seed);
    DrawList draws;
    for (int d = 0; d < count; ++d) {
        std::array<int, 80> all;
        std::iota(all.begin(), all.end(), 1);
        for (int i = 0; i < 20; ++i)
            std::swap(all[size_t(i)], all[size_t(i + int(rng.bounded(80 - i)))]);
        std::sort(all.begin(), all.begin() + 20);
        DrawRecord r;
        r.datum = DateToDays(newest) - d;
        int sum = 0;
        for (int i = 0; i < 20; ++i) {
            r.c[size_t(i)] = uint8_t(all[size_t(i)]);
            sum += all[size_t(i)];
        }
        r.sum[0] = int16_t(sum);
        draws.push_back(r);
    }
    return draws;
}

/// The settings of an open Šťastných 10 game over a current draw cache of the given draws.
struct St10Period {
    DrawList draws;
    explicit St10Period(DrawList d)
        : draws(std::move(d))
    {
        Settings = new TSInit;
        Settings->Dni = int(draws.size());
        Settings->D1 = FormatDate(DaysToDate(draws.back().datum));
        Settings->D2 = FormatDate(DaysToDate(draws.front().datum));
        Settings->Zmena = 0;
        Settings->VypC = 30;
        Settings->VypN = 45;
        Settings->VypZ = 0;
        Settings->VypR = 25;
        Settings->Graf1 = clNavy;
        Settings->Graf2 = clRed;
        Settings->Graf3 = clWhite;
        Settings->Schranka = 5000;
        for (int k = 1; k <= 20; ++k) {
            Settings->Od[size_t(k)] = Settings->D1;
            Settings->Do[size_t(k)] = Settings->D2;
        }
        WriteDrawCache(ProgramFile(DrawDataFile), draws, St10CacheLayout);
    }
    ~St10Period()
    {
        delete Settings;
        Settings = nullptr;
    }
    St10Period(const St10Period&) = delete;
    St10Period& operator=(const St10Period&) = delete;
};

/// A stand-in for a game's main window, registered as open while it lives.
class FakeGameWindow : public GameWindow
{
public:
    explicit FakeGameWindow(GameId game)
        : game_(game)
    {
        OpenGameWindows[int(game)] = this;
    }
    ~FakeGameWindow() override { OpenGameWindows[int(game_)] = nullptr; }
    QWidget* Window() override { return &window_; }
    int PageIndex() const override { return 0; }
    void ApplyMarkColours() override { }
    TStatusBar* GameStatusBar() override { return &bar_; }

private:
    GameId game_;
    QWidget window_;
    TStatusBar bar_ { nullptr, { 200, 200 } };
};
