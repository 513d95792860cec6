/*
 * Prints a stake plan through a report whose data rows come from a row buffer. FillStakePlanBuffer
 * copies each text row into the buffer under the eight field names. StakePlanReport lays out a
 * title band, a page header with captions and a detail band whose fields read those same names.
 * PreviewStakePlan runs both in that order over a local buffer that stays alive for the whole
 * preview call.
 */
#include "reports/F_KVsaditPrint.h"

namespace
{
// Fields, Captions, ColumnX and ColumnWidth are indexed together by column, 0 to 7; each needs
// eight entries, because every loop runs over eight columns.
const char* const Fields[] = { "C1", "C2", "C3", "C4", "C5", "C6", "Por1", "Por2" };
const char* const Captions[]
    = { "Den", "Datum", "Vsazeno", "Výhra", "Zisk", "Zisk v %", "Celkem ve hře", "Skutečná výhra" };
// Left edges and widths of the eight columns; every value is printed whole.
constexpr int ColumnX[] = { 22, 62, 152, 232, 322, 412, 492, 592 };
constexpr int ColumnWidth[] = { 34, 84, 74, 84, 84, 74, 94, 100 };

} // namespace

void FillStakePlanBuffer(ReportRowBuffer& buffer, const StakePlanPrint& p)
{
    buffer.clear();
    for (const QStringList& row : p.rows) {
        buffer.append();
        // A row shorter than eight entries gets empty text in its remaining columns; entries past
        // the eighth are dropped.
        for (int c = 0; c < 8; ++c)
            buffer.set(QLatin1String(Fields[c]), c < row.size() ? row[c] : QString());
    }
}

TQuickRep StakePlanReport(const StakePlanPrint& p, const ReportRows* buffer)
{
    TQuickRep r;
    r.dataSet = buffer;
    r.documentName = QStringLiteral("Kolik vsadit");
    const QFont normal = ReportFont(8);
    const QFont bold = ReportFont(8, true);

    TQRBand& title = r.addBand(QStringLiteral("QRBand1"), ReportBandType::Title, 96);
    title.addLabel(QStringLiteral("QRLabel1"), 22, 4,
        QStringLiteral("Tabulka výsledků systému násobné sázky - Šťastných 10"), ReportFont(12, true));
    title.addLabel(QStringLiteral("QRLabel2"), 22, 36, QStringLiteral("Kombinace %1 čísel").arg(p.k), bold);
    title.addLabel(
        QStringLiteral("QRLabel3"), 22, 54, QStringLiteral("Násobek vkladu pro příští den ") + p.multiplier, normal);
    title.addLabel(QStringLiteral("QRLabel4"), 330, 36, QStringLiteral("Celkem dní ") + p.days, normal);
    title.addLabel(QStringLiteral("QRLabel5"), 330, 54,
        QStringLiteral("Počáteční vklad ") + p.startStake + QStringLiteral(" Kč"), normal);

    TQRBand& head = r.addBand(QStringLiteral("QRBand2"), ReportBandType::PageHeader, 40);
    head.addLabel(QStringLiteral("QRLabel6"), 620, 2, QStringLiteral("Strana "), normal);
    head.addSysData(QStringLiteral("QRSysData1"), 660, 2, ReportSysData::PageNumber, normal);
    for (int c = 0; c < 8; ++c) {
        TQRElement& e = head.addLabel(
            QStringLiteral("Caption%1").arg(c + 1), ColumnX[c], 20, QString::fromUtf8(Captions[c]), bold);
        e.width = ColumnWidth[c];
        e.autoSize = false;
        // Only the date column, index 1, is centred and the rest are right-aligned; the detail
        // band follows the same rule, so values line up under their captions.
        e.alignment = c == 1 ? Qt::AlignHCenter : Qt::AlignRight;
    }
    head.addShape(QStringLiteral("QRShape1"), 19, 36, 680, 1, ReportShape::HorLine);

    TQRBand& detail = r.addBand(QStringLiteral("QRBand3"), ReportBandType::Detail, 15);
    for (int c = 0; c < 8; ++c)
        detail.addField(QLatin1String(Fields[c]), ColumnX[c], 0, ColumnWidth[c], QLatin1String(Fields[c]), normal,
            c == 1 ? Qt::AlignHCenter : Qt::AlignRight);
    return r;
}

void PreviewStakePlan(const StakePlanPrint& p)
{
    ReportRowBuffer buffer;
    FillStakePlanBuffer(buffer, p);
    // The report keeps a pointer to buffer, so buffer must outlive every use of report; here both
    // are locals of this call.
    const TQuickRep report = StakePlanReport(p, &buffer);
    report.Preview();
}
