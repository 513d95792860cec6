#include "shell/start/SInit.h"

#include "common/GameTables.h"
#include "common/Games.h"
#include "platform/Dates.h"
#include "platform/Prompter.h"
#include "platform/Registry.h"

#include <algorithm>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace
{

const QString ReadWarning = QStringLiteral("Nastala chyba při čtení inicializačních údajů\r");
const QString WriteWarning = QStringLiteral("Nastala chyba při zapisování inicializačních údajů\r");
const QString DefaultsUsedText = QStringLiteral("Místo těchto hodnot platí výchozí nastavení.");
const QString VyhraValue = QStringLiteral("Vyhra");

// Texts pass through a transfer buffer of 96 characters, so a stored text holds at most 95.
constexpr int TextBufferChars = 95;

// First-run web and mail addresses of the maker.
const QString DefaultStrD = MakerWebFolder;
const QString DefaultStrN = MakerWebFolder + MakerNewsPage;
const QString DefaultStrR = MakerWebFolder + MakerSystemsPage;
const QString DefaultStrC = MakerWebFolder + MakerNumbersPage;
const QString DefaultStrE = MakerEmail;
const QString DefaultPosledni = QStringLiteral("Standardní nastavení");

const GameId AllGames[] = { GameId::St10, GameId::Sportka, GameId::Ze40 };

bool WindowOpen(GameId g)
{
    return OpenGameWindows[static_cast<int>(g)] != nullptr;
}

// One registry value of the settings: its name, stored size and the field it fills; a date is a
// text that must read as one ("dd.mm.yyyy") or be empty.
struct Value {
    QString name;
    int size;
    std::variant<uint8_t*, int16_t*, int32_t*, TColor*, QString*> field;
    bool date = false;
};

void ReadValue(const RegistryKey& key, const Value& v)
{
    if (auto* text = std::get_if<QString*>(&v.field)) {
        auto s = key.ReadString(v.name);
        if (!s)
            return;
        QString t = s->left(std::min(v.size, TextBufferChars));
        if (v.date && !t.isEmpty()) {
            const std::optional<QDate> date = ParseDate(t);
            if (!date)
                throw RegistryError(QStringLiteral("Hodnota „%1“ v registru není datum: %2").arg(v.name, t));
            // The periods go into filters and the status bar in the one form the program writes.
            t = FormatDate(*date);
        }
        **text = t;
        return;
    }
    const auto raw = key.ReadBinary(v.name);
    if (!raw)
        return; // a missing value leaves the field as it was
    if (raw->size() > v.size)
        throw RegistryError(
            QStringLiteral("Neplatná délka hodnoty „%1“ (%2 bajtů místo %3)").arg(v.name).arg(raw->size()).arg(v.size));
    quint32 n = 0;
    for (int i = 0; i < raw->size() && i < 4; ++i)
        n |= quint32(quint8(raw->at(i))) << (8 * i);
    // Only the field's own bytes count; a shorter stored value leaves the high part zero.
    std::visit(
        [&](auto* f) {
            using T = std::remove_pointer_t<decltype(f)>;
            if constexpr (std::is_same_v<T, QString>)
                return;
            else if constexpr (std::is_same_v<T, uint8_t>)
                *f = uint8_t(n & 0xFF);
            else if constexpr (std::is_same_v<T, int16_t>)
                *f = int16_t(uint16_t(n & 0xFFFF));
            else if constexpr (std::is_same_v<T, int32_t>)
                *f = int32_t(n);
            else
                *f = n;
        },
        v.field);
}

void WriteValue(RegistryKey& key, const Value& v)
{
    std::visit(
        [&](auto* f) {
            using T = std::remove_pointer_t<decltype(f)>;
            if constexpr (std::is_same_v<T, QString>)
                key.WriteString(v.name, f->left(TextBufferChars), v.size);
            else
                key.WriteInteger(v.name, qint64(*f), v.size);
        },
        v.field);
}

// The field as it would be written, to tell whether it changed.
QString Snapshot(const Value& v)
{
    return std::visit(
        [](auto* f) {
            if constexpr (std::is_same_v<std::remove_pointer_t<decltype(f)>, QString>)
                return *f;
            else
                return QString::number(qint64(*f));
        },
        v.field);
}

// Copies the field of `from` (the same value of another settings object) into the field of `to`.
void CopyField(const Value& from, const Value& to)
{
    std::visit(
        [&](auto* f) {
            using P = decltype(f);
            *f = *std::get<P>(from.field);
        },
        to.field);
}

// Keys and names come from the one list of values, so they need no folding of letter case.
QString UnreadId(const QString& keyPath, const QString& name)
{
    return keyPath + QLatin1Char('\\') + name;
}

// "Od1".."Od20", "Do1".., "Pomer1".., "1".."20": made once, as every start and close lists them.
const QString& NumberedName(const char* prefix, int i)
{
    static std::map<std::pair<std::string, int>, QString> names;
    auto [it, added] = names.try_emplace({ prefix, i });
    if (added)
        it->second = QString::fromLatin1(prefix) + QString::number(i);
    return it->second;
}

// Every value of a game key in the order they are written; loading reads the same list.
std::vector<Value> GameValues(TSInit& s, GameId g)
{
    const bool st10 = g == GameId::St10, sportka = g == GameId::Sportka;
    auto pick = [&](auto& a, auto& b, auto& c) { return st10 ? &a : sportka ? &b : &c; };
    auto text = [](const char* n, QString* f, int size) { return Value { QString::fromLatin1(n), size, f }; };
    auto date = [](const QString& n, QString* f) { return Value { n, 12, f, true }; };

    std::vector<Value> v;
    v.reserve(160);
    v = {
        text("Adresar", &s.Adresar, 100),
        text("StrD", &s.StrD, 100),
        text("StrN", &s.StrN, 100),
        text("StrR", &s.StrR, 100),
        text("StrC", &s.StrC, 100),
        text("StrE", &s.StrE, 100),
        { QStringLiteral("Vyber"), 1, &s.Vyber },
        text("Kdo", pick(s.Kdo, s.KdoS, s.KdoZ), PlayerNameLength),
        text("Fil", pick(s.Fil, s.FilS, s.FilZ), 20),
        text("Posledni", &s.Posledni, 30),
        { QStringLiteral("Page"), 1, pick(s.Page, s.PageS, s.PageZ) },
        date(QStringLiteral("D1"), pick(s.D1, s.D1S, s.D1Z)),
        date(QStringLiteral("D2"), pick(s.D2, s.D2S, s.D2Z)),
        { QStringLiteral("Zmena"), 1, pick(s.Zmena, s.ZmenaS, s.ZmenaZ) },
        { QStringLiteral("Dni"), 2, pick(s.Dni, s.DniS, s.DniZ) },
        { QStringLiteral("Top1"), 1, pick(s.Top1, s.Top1S, s.Top1Z) },
        { QStringLiteral("Left1"), 1, pick(s.Left1, s.Left1S, s.Left1Z) },
        { QStringLiteral("Sance"), 1, pick(s.Sance, s.SanceS, s.SanceZ) },
    };
    if (st10)
        v.push_back({ VyhraValue, 4, &s.Vyhra });
    else
        v.push_back({ QStringLiteral("Castka"), 4, sportka ? &s.CastkaS : &s.CastkaZ });
    v.push_back({ QStringLiteral("Graf1"), 4, pick(s.Graf1, s.Graf1S, s.Graf1Z) });
    v.push_back({ QStringLiteral("Graf2"), 4, pick(s.Graf2, s.Graf2S, s.Graf2Z) });
    v.push_back({ QStringLiteral("Graf3"), 4, pick(s.Graf3, s.Graf3S, s.Graf3Z) });
    v.push_back({ QStringLiteral("Schranka"), 2, &s.Schranka });
    for (auto [n, f] : { std::pair { "VypC", &s.VypC }, { "VypN", &s.VypN }, { "VypZ", &s.VypZ }, { "VypR", &s.VypR } })
        v.push_back({ QString::fromLatin1(n), 1, f });
    for (auto [n, f] : { std::pair { "Gr1", &s.Gr1 }, { "Gr2", &s.Gr2 }, { "Gr3", &s.Gr3 }, { "Gr4", &s.Gr4 } })
        v.push_back({ QString::fromLatin1(n), 1, f });
    v.push_back({ QStringLiteral("Znak"), 1, &s.Znak });
    v.push_back({ QStringLiteral("UkazPrehled"), 1, &s.UkazPrehled });
    for (int i = 1; i <= 20; ++i) {
        v.push_back(date(NumberedName("Od", i), &s.Od[size_t(i)]));
        v.push_back(date(NumberedName("Do", i), &s.Do[size_t(i)]));
    }
    uint8_t* checks = st10 ? s.GlobalChecks.data() : sportka ? s.GlobalChecksS.data() : s.GlobalChecksZ.data();
    for (int i = 1; i <= GlobalCheckCount(g); ++i)
        v.push_back({ NumberedName("", i), 1, &checks[i] });
    v.push_back({ QStringLiteral("Panel"), 4, &s.Panel });
    for (auto [n, f] : { std::pair { "Co1", &s.Co1 }, { "C12", &s.C12 }, { "C14", &s.C14 }, { "C18", &s.C18 },
             { "C17", &s.C17 }, { "C13", &s.C13 } })
        v.push_back({ QString::fromLatin1(n), 4, f });
    v.push_back({ QStringLiteral("C81V"), 1, &s.C81V });
    v.push_back({ QStringLiteral("P31V"), 1, &s.P31V });
    for (auto [n, f] : { std::pair { "Co2", &s.Co2 }, { "C22", &s.C22 }, { "C24", &s.C24 }, { "C28", &s.C28 },
             { "C27", &s.C27 }, { "C23", &s.C23 } })
        v.push_back({ QString::fromLatin1(n), 4, f });
    v.push_back({ QStringLiteral("C82V"), 1, &s.C82V });
    v.push_back({ QStringLiteral("P32V"), 1, &s.P32V });
    if (!st10) {
        // The sum figures are 32-bit in memory and stored so; an older 2-byte value still reads.
        v.push_back({ QStringLiteral("PrumS"), 4, &s.PrumS });
        v.push_back({ QStringLiteral("Max"), 4, &s.Max });
        v.push_back({ QStringLiteral("Min"), 4, &s.Min });
        for (int i = 1; i <= PomerCount(g); ++i)
            v.push_back({ NumberedName("Pomer", i), 2, &s.Pomer[size_t(i)] });
    }
    return v;
}

// The mark colours and the cursor switch of the program key.
std::vector<Value> ProgramValues(TSInit& s)
{
    std::vector<Value> v;
    for (auto [n, f] : { std::pair { "A1", &s.A1 }, { "A2", &s.A2 }, { "B1", &s.B1 }, { "B2", &s.B2 }, { "C1", &s.C1 },
             { "C2", &s.C2 }, { "V1", &s.V1 }, { "V2", &s.V2 } })
        v.push_back({ QString::fromLatin1(n), 4, f });
    v.push_back({ KurzorValueName, 1, &s.Kurzor });
    return v;
}

void FirstRunDefaults(TSInit& s, GameId g)
{
    const bool st10 = g == GameId::St10, sportka = g == GameId::Sportka;
    auto pick = [&](auto& a, auto& b, auto& c) -> auto&
    {
        return st10 ? a : sportka ? b : c;
    };
    static const char* const firstDay[] = { "", "02.01.1995", "07.01.1990", "06.01.1985" };
    static const char* const lastDay[] = { "", "31.12.1996", "27.12.1992", "23.12.1990" };
    pick(s.D1, s.D1S, s.D1Z) = QString::fromLatin1(firstDay[int(g)]);
    pick(s.D2, s.D2S, s.D2Z) = QString::fromLatin1(lastDay[int(g)]);
    pick(s.Kdo, s.KdoS, s.KdoZ).clear();
    pick(s.Fil, s.FilS, s.FilZ).clear();
    pick(s.Page, s.PageS, s.PageZ) = 0;
    pick(s.Zmena, s.ZmenaS, s.ZmenaZ) = 1;
    pick(s.Dni, s.DniS, s.DniZ) = 0;
    pick(s.Top1, s.Top1S, s.Top1Z) = 10;
    pick(s.Left1, s.Left1S, s.Left1Z) = 5;
    pick(s.Sance, s.SanceS, s.SanceZ) = 10;
    pick(s.Graf1, s.Graf1S, s.Graf1Z) = clBlue;
    pick(s.Graf2, s.Graf2S, s.Graf2Z) = clRed;
    pick(s.Graf3, s.Graf3S, s.Graf3Z) = clWhite;
    if (st10) {
        s.Vyhra = 1000000;
        s.GlobalChecks.fill(0);
    } else {
        (sportka ? s.CastkaS : s.CastkaZ) = sportka ? 10 : 5;
        if (sportka)
            s.GlobalChecksS.fill(0);
        else
            s.GlobalChecksZ.fill(0);
        s.PrumS = s.Max = s.Min = 0;
        s.Pomer.fill(0);
    }

    s.Schranka = 1000;
    s.VypC = 30;
    s.VypN = 45;
    s.VypZ = 0;
    s.VypR = 25;
    s.Posledni = DefaultPosledni;
    s.Gr1 = 1;
    s.Gr2 = 2;
    s.Gr3 = 3;
    s.Gr4 = 4;
    s.Znak = 0;
    s.UkazPrehled = 1;
    for (size_t i = 1; i <= 20; ++i) {
        s.Od[i].clear();
        s.Do[i].clear();
    }
    s.Panel = 0;
    s.Co1 = s.C12 = s.C14 = s.C18 = s.C17 = s.C13 = -1;
    s.C81V = s.P31V = 0;
    s.Co2 = s.C22 = s.C24 = s.C28 = s.C27 = s.C23 = -1;
    s.C82V = s.P32V = 0;
    s.StrD = DefaultStrD;
    s.StrN = DefaultStrN;
    s.StrR = DefaultStrR;
    s.StrC = DefaultStrC;
    s.StrE = DefaultStrE;
}

// The values every start sets before reading.
void StartDefaults(TSInit& s)
{
    s.A1 = clYellow;
    s.A2 = clRed;
    s.B1 = clRed;
    s.B2 = clWhite;
    s.C1 = clLime;
    s.C2 = clBlue;
    s.V1 = clRed;
    s.V2 = clYellow;
    s.Kurzor = 1;
    s.Vyber = 1;
    s.Adresar.clear();
}

void CreateGameKeys()
{
    RegistryKey key;
    for (GameId g : AllGames)
        key.CreateKey(GameKeyPath(g));
}

} // namespace

QString GameKeyPath(GameId g)
{
    return ProgramKey + QLatin1Char('\\') + QString::fromLatin1(Game(g).registryKey);
}

QString FirstRunMarker(GameId g)
{
    return QStringLiteral("First%1").arg(int(g));
}

int GlobalCheckCount(GameId g)
{
    return g == GameId::St10 ? 17 : g == GameId::Sportka ? 20 : 13;
}

int PomerCount(GameId g)
{
    return g == GameId::Sportka ? 7 : g == GameId::Ze40 ? 6 : 0;
}

void LoadSettings(TSInit* s)
{
    StartDefaults(*s);
    s->loaded_ = true;

    // Every value counts as unread until its read succeeds (or finds it missing), so a load that
    // fails part-way leaves nothing to be written back over what it did not read. The values are
    // read in the order of their lists; how far each list got is kept, the rest marked at the end.
    s->unread_.clear();
    struct List {
        QString path;
        std::vector<Value> values;
        size_t reached = 0;
    };
    std::vector<List> lists;
    lists.push_back({ ProgramKey, ProgramValues(*s) });
    for (GameId g : AllGames)
        if (WindowOpen(g))
            lists.push_back({ GameKeyPath(g), GameValues(*s, g) });
    auto listOf = [&](GameId g) -> List& {
        return *std::find_if(lists.begin(), lists.end(), [&](const List& l) { return l.path == GameKeyPath(g); });
    };

    QStringList problems;
    // A value that cannot be read keeps the field's default and is named in the warning.
    auto read = [&](const RegistryKey& key, const Value& v, const Value* fallback, bool kept) {
        try {
            ReadValue(key, v);
        } catch (const std::exception& e) {
            problems << ErrorText(e);
            if (fallback)
                CopyField(*fallback, v);
            if (kept)
                s->unread_.insert(UnreadId(key.CurrentPath(), v.name), Snapshot(v));
        }
    };

    try {
        CreateGameKeys();
        // A settings file that stands there but cannot be read: the game starts with the defaults.
        if (const QString problem = RegistryReadProblem(); !problem.isEmpty())
            problems << problem;
        RegistryKey program;
        program.CreateKey(ProgramKey);
        read(program, { VyhraValue, 4, &s->Vyhra }, nullptr, false);
        for (List& l = lists.front(); l.reached < l.values.size(); ++l.reached)
            read(program, l.values[l.reached], nullptr, true);

        for (GameId g : AllGames)
            if (WindowOpen(g) && !program.ValueExists(FirstRunMarker(g))) {
                FirstRunDefaults(*s, g);
                listOf(g).reached = listOf(g).values.size();
            }

        for (GameId g : AllGames) {
            if (!WindowOpen(g) || !program.ValueExists(FirstRunMarker(g)))
                continue;
            TSInit defaults;
            StartDefaults(defaults);
            FirstRunDefaults(defaults, g);
            const std::vector<Value> fallbacks = GameValues(defaults, g);
            List& l = listOf(g);
            RegistryKey key;
            key.OpenKey(l.path, true);
            for (; l.reached < l.values.size(); ++l.reached)
                read(key, l.values[l.reached], &fallbacks[l.reached], true);
        }
    } catch (const std::exception& e) {
        // The game starts with what was read; what was not is kept in the registry.
        problems << ErrorText(e);
    }
    for (const List& l : lists)
        for (size_t i = l.reached; i < l.values.size(); ++i)
            s->unread_.insert(UnreadId(l.path, l.values[i].name), Snapshot(l.values[i]));
    if (!problems.isEmpty())
        MessageDlg(ReadWarning + problems.join(QLatin1Char('\r')) + QLatin1Char('\r') + DefaultsUsedText,
            MsgType::Warning, mbOK);
}

TSInit::~TSInit()
{
    if (Settings == this)
        Settings = nullptr;
    // An object that was never loaded holds only zeros; writing it would wipe the user's settings.
    if (!loaded_)
        return;
    try {
        CreateGameKeys();
        RegistryKey program;
        program.CreateKey(ProgramKey);
        // A value the load could not read is written only when the program has changed it.
        auto write = [this](RegistryKey& key, const Value& v) {
            if (unread_.isEmpty()) {
                WriteValue(key, v);
                return;
            }
            const auto unread = unread_.constFind(UnreadId(key.CurrentPath(), v.name));
            if (unread == unread_.cend() || *unread != Snapshot(v))
                WriteValue(key, v);
        };
        for (const Value& v : ProgramValues(*this))
            write(program, v);

        std::optional<GameId> last;
        for (GameId g : AllGames) {
            GameWindow* w = OpenGameWindows[static_cast<int>(g)];
            if (!w)
                continue;
            const bool st10 = g == GameId::St10, sportka = g == GameId::Sportka;
            (st10 ? Kdo : sportka ? KdoS : KdoZ) = w->CurrentPlayer;
            (st10 ? Fil : sportka ? FilS : FilZ) = w->CurrentBetFilter;
            (st10 ? Page : sportka ? PageS : PageZ) = w->PageIndex();

            RegistryKey key;
            key.OpenKey(GameKeyPath(g), true);
            for (const Value& v : GameValues(*this, g))
                write(key, v);
            program.WriteInteger(FirstRunMarker(g), 1, 1);
            last = g;
        }
        if (last)
            program.WriteInteger(StartValueName, int(*last), 1);
        // One write of the file: a game's values and its marker land together or not at all.
        program.Flush();
    } catch (const std::exception& e) {
        MessageDlg(WriteWarning + ErrorText(e), MsgType::Warning, mbOK);
    }
}
