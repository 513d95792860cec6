/*
 * Builds the tables that the dialog tests work on, all in the program folder. The draw table is
 * restored from the template pack. The player and system tables are defined field by field, then
 * created. Each function hands back an open table owned by the caller.
 */
#pragma once
// Tables of the layouts the shared dialogs work on, created in the test's program folder.
#include "common/GameTables.h"
#include "common/Games.h"
#include "common/TemplatePack.h"
#include "platform/Errors.h"
#include "platform/ProgramFolder.h"
#include "platform/Table.h"

#include <memory>

/// The game's empty draw table restored from the template pack, open, newest draw first.
inline std::unique_ptr<TTable> MakeDrawTable(GameId g)
{
    CopyShippedFiles();
    // If the empty draw table cannot be extracted, a KvelorError is thrown before any table object
    // exists.
    if (!ExtractEmptyDrawTableFor(g))
        throw KvelorError(QStringLiteral("the draw table cannot be restored from the pack"));
    auto t = std::make_unique<TTable>();
    t->SetTableName(ProgramFile(QString::fromUtf8(Game(g).drawTable)));
    t->Open();
    // The layout index is chosen only after Open.
    UseLayoutIndex(*t, DrawTableLayout(g));
    return t;
}

inline std::unique_ptr<TTable> MakePlayerTable(const QString& file = QStringLiteral("Hraci.db"))
{
    auto t = std::make_unique<TTable>();
    t->SetTableName(ProgramFile(file));
    t->AddFieldDef("Jmeno", FieldType::Alpha, 30);
    for (const char* f : { "FondP", "Stav", "FondF", "StavF", "PocetS", "PocetV", "PocetFS", "PocetFV" })
        t->AddFieldDef(QString::fromLatin1(f), FieldType::Long);
    t->AddIndexDef("Jmeno", "Jmeno", ixPrimary);
    t->CreateTable();
    t->Open();
    return t;
}

inline std::unique_ptr<TTable> MakeSystemTable(GameId g, const QString& file)
{
    auto t = std::make_unique<TTable>();
    t->SetTableName(ProgramFile(file));
    t->AddFieldDef("Nazev", FieldType::Alpha, 50);
    t->AddFieldDef("Sazenek", FieldType::Long);
    t->AddFieldDef("Typ", FieldType::Long);
    t->AddFieldDef("Pc", FieldType::Short);
    // Only St10 gets PcS, placed between Pc and PcT.
    if (g == GameId::St10)
        t->AddFieldDef("PcS", FieldType::Short);
    t->AddFieldDef("PcT", FieldType::Short);
    t->AddFieldDef("Zaruka", FieldType::Memo);
    // Code rows by game: St10 has 10, Sportka 6, any other 5. Each row gets four text fields, so
    // row 0 yields PoleA1 to PoleA4.
    const int rows = g == GameId::St10 ? 10 : g == GameId::Sportka ? 6 : 5;
    for (int r = 0; r < rows; ++r)
        for (int b = 1; b <= 4; ++b)
            t->AddFieldDef(QStringLiteral("Pole%1%2").arg(QChar('A' + r)).arg(b), FieldType::Alpha, 254);
    t->CreateTable();
    t->Open();
    return t;
}
