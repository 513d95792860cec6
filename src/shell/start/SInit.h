#pragma once
// The settings object shared by the whole program while a game is open. Per-game values exist
// three times: plain for Šťastných 10, with S for Sportka, with Z for 5 ze 40.
#include "common/Games.h"
#include "platform/Colors.h"

#include <QMap>
#include <QString>

#include <array>
#include <cstdint>

/// The program's registry key and the game keys under it.
inline const QString ProgramKey = QStringLiteral("Software\\Torvy, s.r.o.\\Kvelor");
/// Values of the program key: the game closed last (1, 2, 3) and the cursor animation switch.
inline const QString StartValueName = QStringLiteral("Start");
inline const QString KurzorValueName = QStringLiteral("Kurzor");

/// The maker's web folder and mailbox: defaults of the web addresses in the settings.
inline const QString MakerWebFolder = QStringLiteral("http://www.torvy.cz/");
inline const QString MakerEmail = QStringLiteral("torvy@torvy.cz");
inline const QString MakerNewsPage = QStringLiteral("nove.htm");
inline const QString MakerNumbersPage = QStringLiteral("cisla.htm");
inline const QString MakerSystemsPage = QStringLiteral("rozpisy.htm");

class TSInit
{
public:
    TSInit() = default;
    /// Writes every value of the open game back to the registry.
    ~TSInit();
    TSInit(const TSInit&) = delete;
    TSInit& operator=(const TSInit&) = delete;

    QString D1, D2; // analysis period "dd.mm.yyyy"
    QString D1S, D2S;
    QString D1Z, D2Z;
    uint8_t Zmena = 0, ZmenaS = 0, ZmenaZ = 0; // 1: the draw cache must be rebuilt
    int32_t Dni = 0; // draws in the analysis period
    int32_t Page = 0; // active tab at close
    int32_t Top1 = 0, Left1 = 0; // print offsets as indexes into "-30".."30"
    int32_t Top1S = 0, Left1S = 0, Top1Z = 0, Left1Z = 0;
    TColor A1 = 0, A2 = 0; // number mark 1: background, font
    TColor B1 = 0, B2 = 0; // number mark 2
    TColor C1 = 0, C2 = 0; // number mark 3
    TColor V1 = 0, V2 = 0; // win mark
    uint8_t UkazPrehled = 0;
    uint8_t Kurzor = 0;
    int32_t DniS = 0, PageS = 0;
    int32_t Schranka = 0; // clipboard capacity in rows
    int32_t DniZ = 0, PageZ = 0;
    TColor Graf1 = 0, Graf2 = 0, Graf3 = 0; // chart colours: first line, second line, background
    int32_t Gr1 = 0, Gr2 = 0, Gr3 = 0, Gr4 = 0; // numbers of the multi-number chart
    TColor Graf1S = 0, Graf2S = 0, Graf3S = 0;
    int32_t Vyber = 0; // import source: 1 drive A:, 2 drive B:, 3 a directory
    TColor Graf1Z = 0, Graf2Z = 0, Graf3Z = 0;
    QString Adresar; // import directory
    QString Posledni; // active points-weight preset
    QString Kdo, Fil;
    QString KdoS, FilS, KdoZ, FilZ;
    QString StrD, StrN, StrR, StrC; // web addresses
    QString StrE; // e-mail address
    uint8_t Sance = 0;
    int32_t Vyhra = 0;
    uint8_t SanceS = 0, CastkaS = 0;
    uint8_t SanceZ = 0, CastkaZ = 0;
    uint8_t Znak = 0; // ticket mark character index
    uint8_t Panel = 0; // active statistics panel
    int16_t Co1 = 0, C12 = 0, C14 = 0, C18 = 0, C17 = 0, C13 = 0; // left statistics panel
    uint8_t C81V = 0, P31V = 0;
    int16_t Co2 = 0, C22 = 0, C24 = 0, C28 = 0, C27 = 0, C23 = 0; // right statistics panel
    uint8_t C82V = 0, P32V = 0;
    std::array<QString, 21> Od {}, Do {}; // period stamps, indexes 1..20
    std::array<uint8_t, 18> GlobalChecks {}; // 1..17
    std::array<uint8_t, 21> GlobalChecksS {}; // 1..20
    std::array<uint8_t, 14> GlobalChecksZ {}; // 1..13
    int32_t PrumS = 0, Max = 0, Min = 0;
    std::array<int16_t, 8> Pomer {}; // 1..7
    uint8_t VypC = 0, VypN = 0, VypZ = 0, VypR = 0; // points weights in per cent

    /// True once LoadSettings has filled the object; only a loaded object is saved.
    bool IsLoaded() const { return loaded_; }
    /// Forgets the load, so that the destructor writes nothing back (a start that failed).
    void Discard() { loaded_ = false; }

private:
    friend void LoadSettings(TSInit* s);
    bool loaded_ = false;
    /// Values the load could not read, by key and name, with the field as the load left it: a
    /// value still so at the save is not written, so the stored one is kept.
    QMap<QString, QString> unread_;
};

/// The settings object; set only while a game is open.
inline TSInit* Settings = nullptr;

/// Fills s from the registry for the game whose window is open. A value that cannot be read is
/// passed over (the field keeps its first-run default) and the rest are read; one warning names
/// every such value.
void LoadSettings(TSInit* s);

/// The registry key of a game under the program key ("...\\St10").
QString GameKeyPath(GameId g);
/// The value of the program key that exists once a game's settings were saved ("First1"..).
QString FirstRunMarker(GameId g);
/// Check boxes of a game's global analysis: 17, 20, 13.
int GlobalCheckCount(GameId g);
/// Odd:even classes kept for a game ("Pomer1"..): 0, 7, 6.
int PomerCount(GameId g);
