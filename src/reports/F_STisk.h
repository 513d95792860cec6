#pragma once
// The print of a stored system's columns of the column games (Sportka, 5 ze 40): three columns of
// the system side by side on each line, a column number and up to six numbers each.
#include "common/FullSystem.h"
#include "platform/Report.h"

#include <QString>

#include <span>

class TTable;

/// The column-game system report over the buffer: page number, the title QRLabel2 and one detail
/// line per buffer row with Cislo1, C1..C6, Cislo2, C11..C16, Cislo3, C21..C26.
class TSTisk
{
public:
    explicit TSTisk(const ReportRows* buffer);
    ~TSTisk();
    TSTisk(const TSTisk&) = delete;
    TSTisk& operator=(const TSTisk&) = delete;

    TQuickRep QuickReport1;

    /// "Rozpis : " + the system's name.
    void SetTitle(const QString& systemName);
};

inline TSTisk* STisk = nullptr;

/// Prints the columns (positions numbers each) through the systems report buffer table (emptied
/// first; the rows as they are when it is not open) under the system's name. False when nothing
/// was printed.
bool PrintSystemColumns(std::span<const SystemRow> columns, int positions, const QString& systemName, TTable* buffer);
