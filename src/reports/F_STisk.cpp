/*
 * Builds and runs the print of a stored system's columns. The constructor lays out one detail band
 * of three blocks, each a column number and six number fields. PrintSystemColumns fills the rows
 * three system columns to a line, passes them through the buffer table, and prints a form that
 * exists only for that call. The form is registered in STisk while it lives.
 */
#include "reports/F_STisk.h"

#include "reports/F_TiskA.h"
#include "reports/F_TiskSt10.h"

TSTisk::TSTisk(const ReportRows* buffer)
{
    TQuickRep& r = QuickReport1;
    r.dataSet = buffer;
    SetUpSystemPrintPage(r, QStringLiteral("QRBand4"), QStringLiteral("Rozpis"));
    const QFont normal = ReportFont(8);
    TQRBand& detail = r.addBand(QStringLiteral("QRBand3"), ReportBandType::Detail, 15);
    // Three blocks: the column number, then six numbers 24 pixels apart.
    static const int numberLeft[] = { 4, 222, 451 };
    static const int firstCell[] = { 33, 254, 486 };
    for (int b = 0; b < 3; ++b) {
        detail.addField(QStringLiteral("QRDBText%1").arg(b + 1), numberLeft[b], 0, 28,
            QStringLiteral("Cislo%1").arg(b + 1), normal, Qt::AlignLeft);
        for (int p = 0; p < 6; ++p) {
            // Block b takes fields C(b·10+1)..C(b·10+6), so the blocks are C1..C6, C11..C16 and
            // C21..C26; b = 2, p = 5 gives C26 at x 486 + 120 = 606.
            const int field = b * 10 + p + 1;
            detail.addField(QStringLiteral("QRDBC%1").arg(field), firstCell[b] + 24 * p, 0, 18,
                QStringLiteral("C%1").arg(field), normal);
        }
    }
}

TSTisk::~TSTisk()
{
    // The global is cleared only while it still names this form, so a form registered there later
    // stays registered.
    if (STisk == this)
        STisk = nullptr;
}

void TSTisk::SetTitle(const QString& systemName)
{
    QuickReport1.element(QStringLiteral("QRLabel2")).text = QStringLiteral("Rozpis : ") + systemName;
}

bool PrintSystemColumns(std::span<const SystemRow> columns, int positions, const QString& systemName, TTable* buffer)
{
    ReportRowBuffer rows;
    FillSystemPrintBuffer(rows, columns, positions, 3);
    // The form keeps a pointer to stored, which is declared before the form and therefore outlives
    // it.
    const ReportRowBuffer stored = ThroughBufferTable(rows, buffer);
    TSTisk form(&stored);
    STisk = &form;
    form.SetTitle(systemName);
    return form.QuickReport1.Print();
}
