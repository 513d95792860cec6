#pragma once
// The print of a stored system's columns: the buffer lines that put two or three columns of the
// system side by side (every game), and the Šťastných 10 layout that prints them.
#include "common/FullSystem.h"
#include "platform/Report.h"

#include <QString>

#include <span>

/// Lines of one printed page block.
inline constexpr int SystemPrintLines = 68;

/// Fills buffer with the lines of the columns: pages of blocks × 68 columns, line i of page p
/// holding column blocks·68·p + i in Cislo1 and C1.., and 68 and 136 further on in Cislo2, C11..
/// and Cislo3, C21.. where they exist. A number 0 leaves its cell empty.
void FillSystemPrintBuffer(ReportRowBuffer& buffer, std::span<const SystemRow> columns, int positions, int blocks);

/// The page of every system print: 10 mm on the left, and top and bottom margins small enough for
/// the 68 lines of a block under the headers and the title; the page-number header and the title
/// band titleBand with QRLabel2 reading titleText.
void SetUpSystemPrintPage(TQuickRep& report, const QString& titleBand, const QString& titleText);

/// The Šťastných 10 system report over the buffer: page number, the title QRLabel2 and one
/// detail line per buffer row with two columns of up to ten numbers.
class TTiskSt10
{
public:
    explicit TTiskSt10(const ReportRows* buffer);
    ~TTiskSt10();
    TTiskSt10(const TTiskSt10&) = delete;
    TTiskSt10& operator=(const TTiskSt10&) = delete;

    TQuickRep QuickReport1;

    /// "Rozpis : " + the system's name.
    void SetTitle(const QString& systemName);
};

inline TTiskSt10* TiskSt10 = nullptr;
