#pragma once
// Settings of an open Šťastných 10 game whose draw cache is current for the draws a test gives.
#include "platform/Colors.h"
#include "platform/Dates.h"
#include "platform/ProgramFolder.h"
#include "shell/start/SInit.h"
#include "st10/F_Global.h"
#include "support/GameStatSettings.h"

#include <QFile>

#include <gtest/gtest.h>

/// Writes draws (newest first) as the current draw cache of a period of that many draws.
inline void UseCurrentDrawCache(TSInit& s, const DrawList& draws)
{
    UseCurrentGameDrawCache(s, GameId::St10, draws, false);
}

class StatFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settings.D1 = QStringLiteral("01.01.2000");
        settings.D2 = QStringLiteral("31.12.2030");
        UseTestSettings(settings);
    }
    void TearDown() override { Settings = nullptr; }

    /// Writes draws as the current cache of the period.
    void UseDraws(const DrawList& d)
    {
        draws = d;
        UseCurrentDrawCache(settings, draws);
    }
    static QByteArray File(const QString& name) { return ReadWholeFile(ProgramFile(name)); }
    static bool Exists(const QString& name) { return QFile::exists(ProgramFile(name)); }

    TSInit settings;
    DrawList draws;
};

/// For tests of windows: the settings of an open game whose analysis period spans exactly the
/// draws given, with their cache current, the chart colours, the clipboard size and every
/// statistic stamped with the period; installed while it lives.
struct St10Period {
    DrawList draws;
    explicit St10Period(DrawList d)
        : draws(std::move(d))
    {
        Settings = new TSInit;
        Settings->D1 = FormatDate(DaysToDate(draws.back().datum));
        Settings->D2 = FormatDate(DaysToDate(draws.front().datum));
        UseTestSettings(*Settings);
        Settings->Graf1 = clNavy;
        Settings->Graf2 = clRed;
        Settings->Graf3 = clWhite;
        Settings->Schranka = 5000;
        for (int k = 1; k <= 20; ++k) {
            Settings->Od[size_t(k)] = Settings->D1;
            Settings->Do[size_t(k)] = Settings->D2;
        }
        UseCurrentDrawCache(*Settings, draws);
    }
    ~St10Period()
    {
        delete Settings;
        Settings = nullptr;
    }
    St10Period(const St10Period&) = delete;
    St10Period& operator=(const St10Period&) = delete;
};
