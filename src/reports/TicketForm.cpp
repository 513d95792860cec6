/*
 * Builds ticket forms and switches their marks on and off. BuildTicketReport creates an empty
 * header band and a band of hidden labels named QRLabel<id>. EraseTicketMarks, ShowTicketMarks and
 * ShownTicketMarks find the marks through that name, and SetTicketOffsets moves the whole print
 * through the left margin and the header band's height.
 */
#include "reports/TicketForm.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int TicketMarkWidth = 7, TicketMarkHeight = 16;
constexpr int TicketHeaderHeight = 17;
const QString MarkPrefix = QStringLiteral("QRLabel");
const QString HeaderBand = QStringLiteral("QRBand1");
const QString MarkBand = QStringLiteral("QRBand2");
} // namespace

QString TicketMarkText(int znak)
{
    switch (znak) {
    case 1:
        return QStringLiteral("x");
    case 2:
        return QStringLiteral("•");
    case 3:
        return QStringLiteral("×");
    default:
        return QStringLiteral("X");
    }
}

void BuildTicketReport(TQuickRep& report, const QString& documentName, int bandHeight, int markCount,
    const std::function<QPoint(int)>& position, int znak)
{
    report.documentName = documentName;
    report.leftMargin = 0;
    report.topMargin = 0;
    report.rightMargin = 0;
    report.bottomMargin = 0;
    report.addBand(HeaderBand, ReportBandType::PageHeader, TicketHeaderHeight);
    // The marks print below the page header.
    TQRBand& band = report.addBand(MarkBand, ReportBandType::ColumnHeader, bandHeight);
    // The band font is 13 pixels of the 96-per-inch layout; sizes are points, which every device
    // (printer, PDF, preview) scales by its own resolution.
    QFont font(QStringLiteral("Arial"));
    // 13 pixels at 96 per inch is 13 × 72 / 96 = 9.75 points.
    font.setPointSizeF(13 * 72.0 / TQuickRep::LayoutDpi);
    // Znak 2 and 3 replace the size with a fixed 16 and 12 points; 0, 1 and any other value keep
    // the computed size.
    if (znak == 2)
        font.setPointSize(16);
    else if (znak == 3)
        font.setPointSize(12);
    for (int id = 1; id <= markCount; ++id) {
        const QPoint p = position(id);
        // The id becomes part of the label name, so id 12 is "QRLabel12"; the other functions rely
        // on this to find the mark.
        TQRElement& e = band.addLabel(MarkPrefix + QString::number(id), p.x(), p.y(), TicketMarkText(znak), font);
        e.width = TicketMarkWidth;
        e.height = TicketMarkHeight;
        e.visible = false;
    }
}

void EraseTicketMarks(TQuickRep& report)
{
    for (TQRElement& e : report.band(MarkBand).elements)
        e.visible = false;
}

void ShowTicketMarks(TQuickRep& report, const std::vector<int>& ids)
{
    for (int id : ids)
        report.element(MarkPrefix + QString::number(id)).visible = true;
}

void SetTicketOffsets(TQuickRep& report, int left, int top)
{
    // An index of 5 means no shift: for example, left 15 gives (15 − 5) = 10 mm, converted to
    // layout pixels and rounded.
    report.leftMargin = int(std::lround((left - 5) / 25.4 * TQuickRep::LayoutDpi));
    // This replaces the 17-pixel height set at build time, so top 0 gives only 7 pixels.
    report.band(HeaderBand).height = top + 7;
}

std::vector<int> ShownTicketMarks(const TQuickRep& report)
{
    std::vector<int> out;
    for (const TQRBand& b : report.bands)
        for (const TQRElement& e : b.elements)
            if (e.visible && e.name.startsWith(MarkPrefix))
                out.push_back(e.name.mid(MarkPrefix.size()).toInt());
    std::sort(out.begin(), out.end());
    return out;
}
