/*
 * Reads the Šťastných 10 prize table by walking it with First, Eof and Next, so every function
 * leaves the table's current row moved. LoadPrizeMatrix fills the whole matrix and PrizeMatrixOf
 * turns a missing result into an all-zero one. PrizeRate scans for a single pair, and
 * DeleteIncompletePrizeRows removes rows with an empty field.
 */
#include "common/PrizeTable.h"

#include "platform/Table.h"

#include <cmath>

std::optional<PrizeMatrix> LoadPrizeMatrix(TTable& prizeTable)
{
    PrizeMatrix m {};
    bool any = false;
    TField& bet = prizeTable.FieldByName(PrizeBetField);
    TField& hit = prizeTable.FieldByName(PrizeHitField);
    TField& rate = prizeTable.FieldByName(PrizeRateField);
    for (prizeTable.First(); !prizeTable.Eof(); prizeTable.Next()) {
        any = true;
        // Values are truncated, so a stored 2.7 counts as 2.
        const double b = std::trunc(bet.AsFloat());
        const double h = std::trunc(hit.AsFloat());
        // Out-of-range rows still set any, so a table holding only such rows gives an all-zero
        // matrix rather than nothing.
        if (b < 1 || b > 10 || h < 0 || h > 10)
            continue;
        m[size_t(b)][size_t(h)] = int32_t(rate.AsInteger());
    }
    if (!any)
        return std::nullopt;
    return m;
}

PrizeMatrix PrizeMatrixOf(TTable& prizeTable)
{
    return LoadPrizeMatrix(prizeTable).value_or(PrizeMatrix {});
}

int32_t PrizeRate(TTable& prizeTable, int32_t numbersBet, int32_t numbersHit)
{
    TField& bet = prizeTable.FieldByName(PrizeBetField);
    TField& hit = prizeTable.FieldByName(PrizeHitField);
    for (prizeTable.First(); !prizeTable.Eof(); prizeTable.Next()) {
        // Rows with an empty Vsazeno or Uhodnuto never match.
        if (!bet.IsNull() && !hit.IsNull() && bet.AsInteger() == numbersBet && hit.AsInteger() == numbersHit)
            return int32_t(prizeTable.FieldByName(PrizeRateField).AsInteger());
    }
    return 0;
}

int DeleteIncompletePrizeRows(TTable& prizeTable)
{
    // A pending edit is posted first, so the scan sees its values as stored.
    if (prizeTable.State() == DataSetState::Edit || prizeTable.State() == DataSetState::Insert)
        prizeTable.Post();
    int deleted = 0;
    prizeTable.First();
    // The row advances only when nothing was deleted, since Delete already brings the next row up.
    while (!prizeTable.Eof()) {
        const bool incomplete = prizeTable.FieldByName(PrizeBetField).IsNull()
            || prizeTable.FieldByName(PrizeHitField).IsNull() || prizeTable.FieldByName(PrizeRateField).IsNull();
        if (incomplete) {
            prizeTable.Delete(); // the row after it becomes current
            ++deleted;
        } else {
            prizeTable.Next();
        }
    }
    return deleted;
}
