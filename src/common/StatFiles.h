#pragma once
// The result files of the statistics engine: one encoder and one decoder per layout, written down
// once here. Binary records are little-endian with no header; text files have CR LF line ends.
//
// Layouts (offset:width field):
//  number statistics, 16 bytes: 0:1 number, 1:1 0, 2:2 Nep (i16), 4:1 Rozdíl, 5:1 Zas, 6:2 0,
//      8:4 Průměr (float), 12:2 Čet (i16), 14:2 Body (i16)
//  pairs, 6 bytes: 0:1 a, 1:1 b, 2:2 Čet (i16), 4:2 Nep (u16; widened into the former padding byte)
//  triples, 8 bytes: 0:1 a, 1:1 b, 2:1 c, 3:1 0, 4:2 Čet (i16, counted in full), 6:2 Nep (i16)
//  quadruples, 8 bytes: 0:1 a .. 3:1 d, 4:2 Čet (u16; widened into the former padding byte), 6:2 Nep (i16)
//  sums, 4 bytes: 0:2 sum (i16), 2:2 count (i16)
//  repeats, 72 bytes: 0:8 date (day number), 8:1 P, 9:61 Čísla (short string of up to 60), 70:2 0
//  zones, 6 bytes: 0:1 size, 1:1 zone, 2:4 count (i32; widened from 16 bits)
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

struct NumberStatRecord {
    int number = 0;
    int nep = 0;
    int rozdil = 0; // as stored: 0..255
    int zas = 0; // as stored: 0..255
    float prumer = 0;
    int cet = 0;
    int body = 0;
};
/// The Šťastných 10 single-number statistics file.
inline const QString NumberStatsFile = QStringLiteral("1cn.dat");
inline constexpr int NumberStatRecordSize = 16;
void AppendNumberStat(QByteArray& out, const NumberStatRecord& r);
std::vector<NumberStatRecord> DecodeNumberStats(const QByteArray& data);

/// Pairs, triples and quadruples share one record form; numbers past the kind's size are 0.
struct TupleStatRecord {
    std::array<int, 4> n {};
    int cet = 0;
    int nep = 0;
};
/// Record size of the tuple file of k numbers (2, 3, 4).
constexpr int TupleRecordSize(int k)
{
    return k == 2 ? 6 : 8;
}
/// Encodes r into the TupleRecordSize(k) bytes at dst.
void EncodeTupleStat(char* dst, int k, const TupleStatRecord& r);
void AppendTupleStat(QByteArray& out, int k, const TupleStatRecord& r);
TupleStatRecord DecodeTupleStat(const char* record, int k);

struct SumRecord {
    int sum = 0;
    int count = 0;
};
inline constexpr int SumRecordSize = 4;
void AppendSum(QByteArray& out, const SumRecord& r);
std::vector<SumRecord> DecodeSums(const QByteArray& data);

struct RepeatRecord {
    double datum = 0;
    int p = 0;
    QString cisla;
};
inline constexpr int RepeatRecordSize = 72;
inline constexpr int RepeatTextCapacity = 60;
void AppendRepeat(QByteArray& out, const RepeatRecord& r);
std::vector<RepeatRecord> DecodeRepeats(const QByteArray& data);

struct ZoneRecord {
    int size = 0; // 0: an empty slot
    int zone = 0;
    int count = 0;
    bool operator==(const ZoneRecord&) const = default;
};
inline constexpr int ZoneRecordSize = 6;
inline constexpr int ZoneSlotCount = 75;
/// The zone sizes in the order of their check boxes.
inline constexpr std::array<int, 6> ZoneSizes { 2, 5, 10, 16, 20, 40 };
bool IsZoneSize(int size);
QByteArray EncodeZoneSlots(const std::vector<ZoneRecord>& zoneSlots);
/// The 75 slots of a zone file image. An image of another size, or with a record that is not a
/// zone of a known size, yields nothing (the caller starts with empty slots).
std::optional<std::vector<ZoneRecord>> DecodeZoneSlots(const QByteArray& data);
/// Puts each record into the first slot with the same size and zone, or else the first empty one.
void MergeZoneRecords(std::vector<ZoneRecord>& zoneSlots, const std::vector<ZoneRecord>& records);

/// Class text files: one line per class, CR LF.
/// Tuple classes: "%3d %15d" (frequency, combinations), or the widths given; the never-drawn line
/// first when asked for.
QByteArray EncodeTupleClasses(const std::map<int64_t, int64_t>& classes, int64_t neverDrawn, bool withNeverDrawn,
    int classWidth = 3, int countWidth = 15);
/// Sum classes: "%3d %14d" (frequency, sums), or the class width given.
QByteArray EncodeSumClasses(const std::map<int64_t, int64_t>& classes, int classWidth = 3);
/// Repeat classes: "opak. %2d č.  %3d" (repeat count, draws).
QByteArray EncodeRepeatClasses(const std::vector<int64_t>& perRepeatCount);

/// Records of the combination files of a game whose counts and ages are both 16-bit: the numbers one
/// byte each, a zero byte when their count is odd, Čet (i16), Nep (i16); values held to 16 bits.
constexpr int CombinationRecordSize(int k)
{
    return (k + 1) / 2 * 2 + 4;
}
/// Encodes the record into the CombinationRecordSize(k) bytes at dst.
void EncodeCombinationStat(char* dst, const uint8_t* numbers, int k, int cet, int nep);
void AppendCombinationStat(QByteArray& out, const uint8_t* numbers, int k, int cet, int nep);

/// The lines of a class text file, without their line ends.
QStringList ReadClassLines(const QByteArray& data);
