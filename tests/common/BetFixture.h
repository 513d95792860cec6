#pragma once
// The tables of one game's bets, created from their layouts in the test's program folder, with
// helpers that store draws, players, bets and prizes and run the evaluation.
#include "common/BetEvaluation.h"
#include "common/GameTables.h"
#include "platform/Table.h"

#include <QDate>
#include <QString>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

struct BetRow {
    QString name;
    int number = 1; // Cislo
    QDate date;
    std::vector<int> numbers;
    QString sazka = QStringLiteral("H 10");
    int repeat = 1; // Opakovat (Šťastných 10)
    int days = 1; // Losovat
    QString sance = QStringLiteral("N");
    double vyhra = 0;
    int64_t sanceWin = 0; // VyhraSance (Šťastných 10)
    QString vyhraOk = QStringLiteral("N"); // Sportka and 5 ze 40
    int pocet = 0;
    bool projeto = false;
    std::optional<int64_t> sancePrice; // the Šance price paid, when stored
};

class BetTablesTest : public ::testing::Test
{
protected:
    /// Creates the game's tables (draws, bets, players, and for Šťastných 10 the prize table).
    void open(GameId game);
    void prize(int bet, int hit, int rate);
    /// A draw: Šťastných 10 its 20 numbers, Sportka C1..C14 (0 leaves a field empty), 5 ze 40 five.
    void draw(const QDate& day, const std::vector<int>& numbers);
    void player(const QString& name, int64_t cash, int64_t fictive);
    void bet(const BetRow& b);

    EvaluationResult run(EvaluationMode mode, const QString& name = {});

    /// A field of a player (64 bits).
    int64_t playerField(const QString& name, const char* field);
    /// Moves the bet table to the player's bet and returns a field of it.
    TField& betField(const QString& name, int number, const char* field);

    GameId game = GameId::St10;
    int sancePrice = 10;
    TTable draws, bets, players, prizes;
};

/// Twenty numbers of 1..80 holding the given ones first, then the smallest others.
std::vector<int> St10DrawWith(const std::vector<int>& hits);
