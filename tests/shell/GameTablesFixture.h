#pragma once
// Tables of the layouts the shared dialogs work on, created in the test's program folder.
#include "common/Games.h"
#include "platform/ProgramFolder.h"
#include "platform/Table.h"

#include <memory>

inline std::unique_ptr<TTable> MakeDrawTable(GameId g)
{
    auto t = std::make_unique<TTable>();
    t->SetTableName(ProgramFile(QString::fromUtf8(Game(g).drawTable)));
    t->AddFieldDef("Datum", FieldType::Date);
    auto numbers = [&t](int from, int to) {
        for (int i = from; i <= to; ++i)
            t->AddFieldDef(QStringLiteral("C%1").arg(i), FieldType::Short);
    };
    if (g == GameId::St10) {
        numbers(1, 20);
        t->AddFieldDef("Suma", FieldType::Short);
    } else if (g == GameId::Sportka) {
        numbers(1, 7);
        t->AddFieldDef("Sum1", FieldType::Long);
        numbers(8, 14);
        t->AddFieldDef("Sum2", FieldType::Long);
        t->AddFieldDef("Tyden", FieldType::Short);
    } else {
        numbers(1, 5);
        t->AddFieldDef("Suma", FieldType::Short);
        t->AddFieldDef("Tyden", FieldType::Short);
    }
    t->AddIndexDef("Dat", "Datum", ixPrimary);
    t->AddIndexDef("DatumOk", "Datum", ixDescending);
    t->CreateTable();
    t->Open();
    t->SetIndexName("DatumOk");
    return t;
}

inline std::unique_ptr<TTable> MakePlayerTable(const QString& file = QStringLiteral("Hraci.db"))
{
    auto t = std::make_unique<TTable>();
    t->SetTableName(ProgramFile(file));
    t->AddFieldDef("Jmeno", FieldType::Alpha, 30);
    for (const char* f : { "FondP", "Stav", "FondF", "StavF", "PocetS", "PocetV", "PocetFS", "PocetFV" })
        t->AddFieldDef(QString::fromLatin1(f), FieldType::Long);
    t->AddIndexDef("", "Jmeno", ixPrimary);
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
    if (g == GameId::St10)
        t->AddFieldDef("PcS", FieldType::Short);
    t->AddFieldDef("PcT", FieldType::Short);
    t->AddFieldDef("Zaruka", FieldType::Memo);
    const int rows = g == GameId::St10 ? 10 : g == GameId::Sportka ? 6 : 5;
    for (int r = 0; r < rows; ++r)
        for (int b = 1; b <= 4; ++b)
            t->AddFieldDef(QStringLiteral("Pole%1%2").arg(QChar('A' + r)).arg(b), FieldType::Alpha, 254);
    t->CreateTable();
    t->Open();
    return t;
}
