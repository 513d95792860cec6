#pragma once
// Settings of an open Šťastných 10 game whose draw cache is current for the draws a test gives.
#include "platform/ProgramFolder.h"
#include "shell/SInit.h"
#include "st10/F_Global.h"

#include <QFile>

#include <gtest/gtest.h>

class StatFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settings.D1 = QStringLiteral("01.01.2000");
        settings.D2 = QStringLiteral("31.12.2030");
        settings.VypC = 30;
        settings.VypN = 45;
        settings.VypZ = 0;
        settings.VypR = 25;
        Settings = &settings;
    }
    void TearDown() override { Settings = nullptr; }

    /// Writes draws as the current cache of the period.
    void UseDraws(const DrawList& d)
    {
        draws = d;
        WriteDrawCache(ProgramFile(DrawDataFile), draws, St10CacheLayout);
        settings.Dni = static_cast<int32_t>(draws.size());
        settings.Zmena = 0;
    }
    static QByteArray File(const QString& name) { return ReadWholeFile(ProgramFile(name)); }
    static bool Exists(const QString& name) { return QFile::exists(ProgramFile(name)); }

    TSInit settings;
    DrawList draws;
};
