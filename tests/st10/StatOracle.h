#pragma once
// Straightforward versions of the statistics loops, kept beside the tests as an oracle: full count
// matrices and cubes indexed by the numbers, the quadruples in 39 passes testing every 4 positions
// of every draw, and the file records encoded byte by byte here. The engine's fast code must write
// the same bytes. They follow the engine's widened layouts (pair Nep and quadruple Čet in 16 bits,
// triple and quadruple counts not cut to 8 bits, classes not limited to 999).
#include "common/DrawCache.h"
#include "support/OracleFrame.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <vector>

namespace oracle
{

struct TupleFiles {
    QByteArray records, classes;
};

/// Random history: n draws of 20 distinct ascending numbers of 1..maxNumber, a day apart, newest
/// first, Suma the sum of the numbers.
DrawList RandomHistory(int n, unsigned seed, int maxNumber = 80);
QByteArray Numbers(const DrawList& draws, int wc, int wn, int wz, int wr);
TupleFiles Pairs(const DrawList& draws, int dni, bool nepadly);
TupleFiles Triples(const DrawList& draws, int dni, bool nepadly);
TupleFiles Quadruples(const DrawList& draws, int dni, bool nepadly);
TupleFiles Sums(const DrawList& draws);
TupleFiles Repeats(const DrawList& draws);

} // namespace oracle
