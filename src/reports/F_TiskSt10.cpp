/*
 * Builds the Šťastných 10 system print. FillSystemPrintBuffer turns the stored columns into report
 * rows, where each row holds one column per block under the names Cislo<b> and C<n>.
 * SetUpSystemPrintPage sets the margins, the page-number header and the title band that system
 * prints share. The TTiskSt10 constructor calls it and then adds a detail band whose fields read
 * those same cell names from the buffer. SetTitle can then rewrite the title label.
 */
#include "reports/F_TiskSt10.h"

#include <cmath>

void FillSystemPrintBuffer(ReportRowBuffer& buffer, std::span<const SystemRow> columns, int positions, int blocks)
{
    buffer.clear();
    const int total = int(columns.size());
    // Columns per page, for example 68 × 2 = 136 when two blocks print side by side.
    const int perPage = SystemPrintLines * blocks;
    for (int page = 0; page * perPage < total; ++page)
        for (int line = 1; line <= SystemPrintLines; ++line) {
            const int first = page * perPage + line;
            // Later lines of the page start at even higher numbers, so leaving the line loop here
            // loses nothing.
            if (first > total)
                break;
            buffer.append();
            for (int b = 0; b < blocks; ++b) {
                // The same line of the next block is 68 columns further on, for example 5 + 1·68 =
                // 73.
                const int c = first + b * SystemPrintLines;
                if (c > total)
                    break;
                // The column number is printed with a trailing dot, for example "73.".
                buffer.set(QStringLiteral("Cislo%1").arg(b + 1), QStringLiteral("%1.").arg(c));
                for (int p = 0; p < positions; ++p) {
                    const int v = columns[size_t(c - 1)][size_t(p)];
                    // Cells are numbered ten per block, so block 1 (b = 1), position 3 (p = 2)
                    // fills C13.
                    if (v != 0)
                        buffer.set(QStringLiteral("C%1").arg(b * 10 + p + 1), QString::number(v));
                }
            }
        }
}

void SetUpSystemPrintPage(TQuickRep& report, const QString& titleBand, const QString& titleText)
{
    report.documentName = QStringLiteral("Kvelor - rozpis");
    // Converts 10 mm to layout pixels and rounds to the nearest whole pixel.
    report.leftMargin = int(std::lround(10 / 25.4 * TQuickRep::LayoutDpi));
    report.topMargin = 24;
    report.bottomMargin = 24;
    const QFont normal = ReportFont(8);
    // An empty 1-pixel page header band sits above the page-number band.
    report.addBand(QStringLiteral("QRBand1"), ReportBandType::PageHeader, 1);
    TQRBand& head = report.addBand(QStringLiteral("QRBand2"), ReportBandType::PageHeader, 17);
    head.addLabel(QStringLiteral("QRLabel1"), 644, 2, QStringLiteral("strana :"), normal);
    head.addSysData(QStringLiteral("QRSysData1"), 687, 2, ReportSysData::PageNumber, normal);
    TQRBand& title = report.addBand(titleBand, ReportBandType::Title, 32);
    title.addLabel(QStringLiteral("QRLabel2"), 16, 7, titleText, ReportFont(10));
}

TTiskSt10::TTiskSt10(const ReportRows* buffer)
{
    TQuickRep& r = QuickReport1;
    r.dataSet = buffer;
    SetUpSystemPrintPage(r, QStringLiteral("QRBand3"), QStringLiteral("Rozpis : "));
    const QFont normal = ReportFont(8);
    TQRBand& detail = r.addBand(QStringLiteral("QRBand4"), ReportBandType::Detail, 15);
    // These are the x positions of fields C1..C10 (left block) and C11..C20 (right block). Only
    // Cislo1, Cislo2 and C1..C20 get fields, so a third block's cells are not printed by this
    // layout.
    static const int left[] = { 39, 62, 85, 107, 130, 153, 176, 198, 221, 244 };
    static const int right[] = { 398, 421, 444, 466, 489, 512, 535, 557, 580, 603 };
    detail.addField(QStringLiteral("QRDBText1"), 4, 0, 34, QStringLiteral("Cislo1"), normal, Qt::AlignLeft);
    detail.addField(QStringLiteral("QRDBText2"), 360, 0, 34, QStringLiteral("Cislo2"), normal, Qt::AlignLeft);
    for (int i = 0; i < 10; ++i) {
        // The tenth field of each block is 20 pixels wide instead of 16.
        const int width = i == 9 ? 20 : 16;
        detail.addField(
            QStringLiteral("QRDBC%1").arg(i + 1), left[i], 0, width, QStringLiteral("C%1").arg(i + 1), normal);
        detail.addField(
            QStringLiteral("QRDBC%1").arg(i + 11), right[i], 0, width, QStringLiteral("C%1").arg(i + 11), normal);
    }
}

TTiskSt10::~TTiskSt10()
{
    // The global is cleared only when it points at this instance, so destroying any other instance
    // leaves it untouched.
    if (TiskSt10 == this)
        TiskSt10 = nullptr;
}

void TTiskSt10::SetTitle(const QString& systemName)
{
    // QRLabel2 is the title label created by SetUpSystemPrintPage in the constructor; its whole
    // text is replaced.
    QuickReport1.element(QStringLiteral("QRLabel2")).text = QStringLiteral("Rozpis : ") + systemName;
}
