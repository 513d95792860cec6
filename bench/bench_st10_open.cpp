// Opening Šťastných 10 from the launcher, as the program does it (data module, window, start, the
// window shown and painted offscreen), over 10,000 daily draws: 300 players with 29,300 bets against
// 1 player with 100 bets, side by side in one run. Each run of the program is a fresh process of
// this program that shows the launcher and opens the game, so the first opening of a run is
// measured as the user meets it; the same process then opens the game again (the later openings).
// The counters give the medians of both cases in ms of processor time, and big / small.
//
// Arguments: 0, the tables as the program left them at the end of its last run; 1, the same with
// every table file already checked in the process before the first opening (what is left of the
// first opening when no file needs its whole-file check); 2, every table file touched by another
// program just before the run (the whole-file check always runs; only the first opening counts).
//
// To profile one run: make a program folder with KVELOR_HOME and KVELOR_REGISTRY set and
// "bench_st10_open --child make 300 29300", then run "bench_st10_open --child open plain 20" there.
#include "support/BenchChild.h"

#include "common/GameTables.h"
#include "platform/Application.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Registry.h"
#include "platform/Table.h"
#include "shell/start/GameStart.h"
#include "shell/start/SInit.h"
#include "shell/start/Splash.h"
#include "shell/start/uNTCursor.h"
#include "st10/St10Starter.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <numeric>
#include <random>

namespace
{

constexpr int Draws = 10000;
const QDate NewestDraw(2025, 12, 31);
constexpr int LaterOpenings = 5;

// ---- the parts run in a process of their own ----

// As the program starts, up to its launcher shown.
void StartAsProgram()
{
    InstallCzechTranslation(*qApp);
    UseProgramFont();
    RegisterGameStarter(GameId::St10, &St10GameStarter());
    CopyShippedFiles();
    QDir::setCurrent(ProgramFolder());
    NTCursor = new TNTCursor;
    SplashForm = new TSplashForm;
    SplashForm->show();
    QApplication::processEvents();
}

// The processor time of this process: on a machine busy with other work the time on the clock
// is mostly the others'.
double CpuMs()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The launcher's opening of the game up to its window shown and painted; the time in ms, or -1
// when it failed or asked the user anything.
double TimedOpening()
{
    ScopedScriptedPrompter prompts;
    const double start = CpuMs();
    double ms = -1;
    prompts->modalScripts.push_back([&](QWidget* window) {
        window->show();
        QApplication::processEvents();
        ms = CpuMs() - start;
        window->close(); // saves the settings, as the user's closing does
        return int(mrOk);
    });
    const bool opened = SplashForm->OpenGame(GameId::St10);
    for (const QString& t : prompts->texts())
        std::fprintf(stderr, "%s\n", qPrintable(t));
    return opened && prompts->texts().isEmpty() ? ms : -1;
}

std::vector<int> SortedNumbers(std::mt19937& rng, int count)
{
    std::vector<int> all(80);
    std::iota(all.begin(), all.end(), 1);
    std::shuffle(all.begin(), all.end(), rng);
    all.resize(size_t(count));
    std::sort(all.begin(), all.end());
    return all;
}

void FillDraws(TTable& t)
{
    std::mt19937 rng(11); // the same draws in every program folder
    Transaction tx;
    for (int d = Draws - 1; d >= 0; --d) {
        const std::vector<int> n = SortedNumbers(rng, 20);
        t.Append();
        t.FieldByName(QStringLiteral("Datum")).SetAsDate(NewestDraw.addDays(-d));
        for (int i = 0; i < 20; ++i)
            t.FieldByName(QStringLiteral("C%1").arg(i + 1)).SetAsInteger(n[size_t(i)]);
        t.FieldByName(QStringLiteral("Suma")).SetAsInteger(std::accumulate(n.begin(), n.end(), 0));
        t.Post();
    }
}

void FillPrizes(TTable& t)
{
    Transaction tx;
    for (int bet = 1; bet <= 10; ++bet)
        for (int hit = (bet + 1) / 2; hit <= bet; ++hit) {
            t.Append();
            t.FieldByName(QStringLiteral("Vsazeno")).SetAsInteger(bet);
            t.FieldByName(QStringLiteral("Uhodnuto")).SetAsInteger(hit);
            t.FieldByName(QStringLiteral("Sazba")).SetAsInteger(hit * hit);
            t.Post();
        }
}

QString PlayerName(int p)
{
    return QStringLiteral("Hráč %1").arg(p + 1, 3, 10, QLatin1Char('0'));
}

// Bets as the bet dialog books them and the evaluation leaves them: over the last eight years,
// evaluated where their draw days are drawn, the newest still open.
void FillPlayersAndBets(TTable& players, TTable& bets, int playerCount, int betCount)
{
    std::mt19937 rng(5);
    constexpr int SancePrice = 10;
    const int drawDayChoices[] = { 1, 2, 3, 6, 12 };
    Transaction tx;
    for (int p = 0; p < playerCount; ++p) {
        players.Append();
        players.FieldByName(QStringLiteral("Jmeno")).SetAsString(PlayerName(p));
        for (const char* f : { "FondP", "Stav", "FondF", "StavF" })
            players.FieldByName(QString::fromLatin1(f)).SetAsInteger(100000);
        players.Post();
        const int count = betCount / playerCount + (p < betCount % playerCount ? 1 : 0);
        std::vector<int> back(static_cast<size_t>(count));
        for (int& b : back)
            b = rng() % 50 == 0 ? int(rng() % 4) : int(rng() % 2900);
        std::sort(back.begin(), back.end(), std::greater<>());
        for (int i = 0; i < count; ++i) {
            const QDate day = NewestDraw.addDays(-back[size_t(i)]);
            const int days = drawDayChoices[rng() % 5];
            const int drawn = std::min(days, back[size_t(i)] + 1);
            const int repeat = 1 + int(rng() % 3);
            const bool fictive = rng() % 3 == 0;
            const bool sance = rng() % 4 == 0;
            const int stake = 20 + (sance ? SancePrice : 0);
            bets.Append();
            bets.FieldByName(QStringLiteral("Jmeno")).SetAsString(PlayerName(p));
            bets.FieldByName(QStringLiteral("Cislo")).SetAsInteger(i + 1);
            bets.FieldByName(QStringLiteral("Datum")).SetAsDate(day);
            const std::vector<int> n = SortedNumbers(rng, 1 + int(rng() % 10));
            for (size_t k = 0; k < n.size(); ++k)
                bets.FieldByName(QStringLiteral("C%1").arg(k + 1)).SetAsInteger(n[k]);
            bets.FieldByName(QStringLiteral("Sazka"))
                .SetAsString((fictive ? QStringLiteral("F  ") : QStringLiteral("H ")) + QString::number(stake));
            bets.FieldByName(QStringLiteral("Vyhra")).SetAsFloat(rng() % 6 == 0 ? 20.0 * repeat * (1 + rng() % 4) : 0);
            bets.FieldByName(QStringLiteral("Opakovat")).SetAsInteger(repeat);
            bets.FieldByName(QStringLiteral("Losovat")).SetAsInteger(days);
            bets.FieldByName(QStringLiteral("Sance")).SetAsString(sance ? QStringLiteral("A") : QStringLiteral("N"));
            bets.FieldByName(QStringLiteral("Tisk")).SetAsString(fictive ? QStringLiteral("N") : QStringLiteral("A"));
            bets.FieldByName(QStringLiteral("Pocet")).SetAsInteger(drawn);
            bets.FieldByName(QStringLiteral("Projeto")).SetAsBoolean(drawn == days);
            bets.FieldByName(QStringLiteral("VyhraSance")).SetAsInteger(0);
            const qint64 total = qint64(20 * repeat + (sance ? SancePrice : 0)) * days;
            bets.FieldByName(QStringLiteral("SazkaH")).SetAsInteger(fictive ? 0 : -total);
            bets.FieldByName(QStringLiteral("SazkaF")).SetAsInteger(fictive ? -total : 0);
            bets.FieldByName(BookedDaysField).SetAsInteger((qint64(1) << drawn) - 1);
            if (sance)
                bets.FieldByName(SancePriceField).SetAsInteger(SancePrice);
            bets.Post();
        }
    }
}

// "make <players> <bets>": a program folder whose game was opened once, filled with the draws, the
// prize table, the players and their bets, and opened twice more (the draw cache built, the first
// player chosen), as a user's folder is after some years.
int MakeProgramFolder(const QStringList& a)
{
    StartAsProgram();
    if (a.size() != 2 || TimedOpening() < 0)
        return 1;
    {
        TTable draws, prizes, players, bets;
        const std::pair<TTable*, QString> tables[] = { { &draws, DrawTableLayout(GameId::St10).file },
            { &prizes, PrizeTableFile }, { &players, PlayerTableFile }, { &bets, BetTableFile } };
        for (const auto& [t, file] : tables) {
            t->SetTableName(ProgramFile(file));
            t->Open();
        }
        FillDraws(draws);
        FillPrizes(prizes);
        FillPlayersAndBets(players, bets, a[0].toInt(), a[1].toInt());
    }
    {
        RegistryKey key;
        key.OpenKey(GameKeyPath(GameId::St10), true);
        key.WriteString(QStringLiteral("Kdo"), PlayerName(0), 20);
        // An empty period: the next opening takes the whole history.
        key.WriteString(QStringLiteral("D1"), QString(), 12);
        key.WriteString(QStringLiteral("D2"), QString(), 12);
        key.Flush();
    }
    return TimedOpening() >= 0 && TimedOpening() >= 0 ? 0 : 1;
}

// "open <plain|checked> <later openings>": the first opening of this process and the later ones,
// one line each ("first 123.4", "later 98.7"). "checked" opens every table file once before, so
// that the first opening finds them checked.
int OpenInFreshProcess(const QStringList& a)
{
    StartAsProgram();
    if (a.value(0) == QLatin1String("checked"))
        for (const QString& f : QDir(ProgramFolder()).entryList({ QStringLiteral("*.db") }, QDir::Files)) {
            TTable t;
            t.SetTableName(ProgramFile(f));
            t.Open();
        }
    const int later = a.value(1).toInt();
    for (int k = 0; k <= later; ++k) {
        const double ms = TimedOpening();
        if (ms < 0)
            return 1;
        std::printf("%s %.3f\n", k == 0 ? "first" : "later", ms);
    }
    return 0;
}

[[maybe_unused]] const bool registered = RegisterBenchChild(QStringLiteral("make"), MakeProgramFolder)
    && RegisterBenchChild(QStringLiteral("open"), OpenInFreshProcess);

// ---- the benchmark ----

struct ChildResult {
    bool ok = false;
    double first = 0;
    std::vector<double> later;
    QString error;
};

ChildResult RunChild(const QString& folder, const QStringList& arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KVELOR_HOME"), folder + QStringLiteral("/home"));
    env.insert(QStringLiteral("KVELOR_REGISTRY"), folder + QStringLiteral("/registry.ini"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("cs_CZ.UTF-8")); // as the program's start sets it
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QCoreApplication::applicationFilePath(), QStringList { QStringLiteral("--child") } + arguments);
    ChildResult r;
    if (!p.waitForFinished(600'000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        r.error = QStringLiteral("%1: %2").arg(
            arguments.join(QLatin1Char(' ')), QString::fromLocal8Bit(p.readAllStandardError()));
        return r;
    }
    for (const QString& line : QString::fromLocal8Bit(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QStringList w = line.split(QLatin1Char(' '));
        if (w.size() != 2)
            continue;
        if (w[0] == QLatin1String("first"))
            r.first = w[1].toDouble();
        else
            r.later.push_back(w[1].toDouble());
    }
    r.ok = true;
    return r;
}

struct ProgramFolders {
    QTemporaryDir dir;
    QString small = dir.filePath(QStringLiteral("small"));
    QString big = dir.filePath(QStringLiteral("big"));
    QString error;
    ProgramFolders()
    {
        for (const auto& [folder, players, bets] : { std::tuple { small, 1, 100 }, std::tuple { big, 300, 29300 } }) {
            QDir().mkpath(folder + QStringLiteral("/home"));
            const ChildResult r
                = RunChild(folder, { QStringLiteral("make"), QString::number(players), QString::number(bets) });
            if (!r.ok)
                error += r.error;
        }
        // Files changed within a moment of their closing are checked again at the next opening;
        // one more run leaves them as a run of the program leaves them.
        QThread::sleep(3);
        for (const QString& folder : { small, big }) {
            const ChildResult r
                = RunChild(folder, { QStringLiteral("open"), QStringLiteral("plain"), QStringLiteral("0") });
            if (!r.ok)
                error += r.error;
        }
    }
};

ProgramFolders& Folders()
{
    static ProgramFolders f;
    return f;
}

void TouchTableFiles(const QString& folder)
{
    QDir home(folder + QStringLiteral("/home"));
    for (const QString& f : home.entryList({ QStringLiteral("*.db") }, QDir::Files)) {
        QFile file(home.filePath(f));
        if (file.open(QIODevice::ReadWrite))
            file.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
    }
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void BM_OpenSt10Game(benchmark::State& state)
{
    ProgramFolders& f = Folders();
    if (!f.error.isEmpty()) {
        state.SkipWithError(qPrintable(f.error));
        return;
    }
    const int mode = int(state.range(0));
    const QStringList open { QStringLiteral("open"), mode == 1 ? QStringLiteral("checked") : QStringLiteral("plain"),
        QString::number(mode == 2 ? 0 : LaterOpenings) };
    std::vector<double> first[2], later[2]; // small, big
    for (auto _ : state) {
        ChildResult r[2];
        // Alternately small first and big first, so that neither always runs on a warmer machine.
        for (int k = 0; k < 2; ++k) {
            const int which = (k + int(first[0].size())) % 2;
            const QString& folder = which ? f.big : f.small;
            if (mode == 2)
                TouchTableFiles(folder);
            r[which] = RunChild(folder, open);
        }
        if (!r[0].ok || !r[1].ok) {
            state.SkipWithError(qPrintable(r[0].error + r[1].error));
            return;
        }
        for (int k = 0; k < 2; ++k) {
            first[k].push_back(r[k].first);
            later[k].push_back(Median(r[k].later));
        }
        state.SetIterationTime(r[1].first / 1000);
    }
    auto report = [&](const char* name, const std::vector<double>* v) {
        const double small = Median(v[0]), big = Median(v[1]);
        state.counters[std::string("small_") + name + "_ms"] = small;
        state.counters[std::string("big_") + name + "_ms"] = big;
        state.counters[std::string(name) + "_ratio"] = small > 0 ? big / small : 0;
    };
    report("first", first);
    if (mode != 2)
        report("later", later);
}
BENCHMARK(BM_OpenSt10Game)->Arg(0)->Arg(1)->Arg(2)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
