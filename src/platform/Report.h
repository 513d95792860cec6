#pragma once
// A small band report: page header, detail and summary bands holding labels, data fields,
// system data (page number, date) and lines, positioned in pixels of a 96-per-inch layout.
// Layout() turns the bands and the rows of a data source into pages of positioned items;
// the painter draws those pages to the default printer, a print preview or a PDF file.
#include <QFont>
#include <QHash>
#include <QRect>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

struct PrinterSetup;

class QImage;
class QPagedPaintDevice;
class QPainter;

/// The reports' "Arial" (mapped to a metric-compatible font) in points.
QFont ReportFont(int points, bool bold = false);

/// Rows that feed a report: a count and named text fields.
class ReportRows
{
public:
    virtual ~ReportRows() = default;
    virtual int rowCount() const = 0;
    /// The text of a field of row (0-based); empty for an unknown field.
    virtual QString value(int row, const QString& field) const = 0;
};

/// Rows kept in memory (the report buffer of a print).
class ReportRowBuffer : public ReportRows
{
public:
    int rowCount() const override { return static_cast<int>(rows_.size()); }
    QString value(int row, const QString& field) const override;
    void clear() { rows_.clear(); }
    /// Appends an empty row; set() fills the last row.
    void append() { rows_.emplace_back(); }
    void set(const QString& field, const QString& text);
    /// The fields of a row (0-based) and their texts.
    const QHash<QString, QString>& row(int r) const { return rows_.at(size_t(r)); }

private:
    std::vector<QHash<QString, QString>> rows_;
};

enum class ReportBandType { Title, PageHeader, ColumnHeader, Detail, Summary, PageFooter };
enum class ReportElementKind { Label, DataField, SysData, Shape };
enum class ReportSysData { PageNumber, PageCount, Date, Time, DateTime };
enum class ReportShape { HorLine, VertLine, Rectangle };

/// One printable element of a band; x and y are relative to the band's top left corner.
struct TQRElement {
    QString name;
    ReportElementKind kind = ReportElementKind::Label;
    int x = 0, y = 0, width = 0, height = 0; // width 0 with autoSize: as wide as the text
    QString text; // label caption; text before system data
    QString field; // data field name
    ReportSysData sysData = ReportSysData::PageNumber;
    ReportShape shape = ReportShape::HorLine;
    int penWidth = 1;
    QFont font;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool autoSize = true;
    bool visible = true;
};

struct TQRBand {
    QString name;
    ReportBandType type = ReportBandType::Detail;
    int height = 0;
    bool enabled = true;
    std::vector<TQRElement> elements;

    TQRElement& element(const QString& name);
    /// Adds an element of that kind; the helpers below fill in what each kind needs.
    TQRElement& add(const QString& name, ReportElementKind kind, int x, int y, const QFont& font);
    TQRElement& addLabel(const QString& name, int x, int y, const QString& text, const QFont& font);
    /// A data field of the given width, right-aligned unless said otherwise.
    TQRElement& addField(const QString& name, int x, int y, int width, const QString& field, const QFont& font,
        Qt::Alignment alignment = Qt::AlignRight);
    TQRElement& addSysData(const QString& name, int x, int y, ReportSysData what, const QFont& font);
    TQRElement& addShape(const QString& name, int x, int y, int width, int height, ReportShape shape);
};

/// One positioned item of a laid-out page, in page pixels at 96 per inch.
struct ReportItem {
    enum Kind { Text, Line, Rect } kind = Text;
    QString name; // the element it comes from
    QString band; // the band it comes from
    int row = -1; // the data row of a detail band, -1 elsewhere
    QRect rect; // text box; for a line its two ends are rect's top left and bottom right
    QString text;
    QFont font;
    Qt::Alignment alignment = Qt::AlignLeft;
    int penWidth = 1;
};

struct ReportPage {
    int number = 0;
    std::vector<ReportItem> items;
    /// The texts of the items of a band on this page, in layout order.
    QStringList texts(const QString& band = {}) const;
};

/// The report: its bands in layout order, its data and its page.
class TQuickRep
{
public:
    static constexpr double LayoutDpi = 96.0;

    std::vector<TQRBand> bands;
    const ReportRows* dataSet = nullptr;
    QString documentName = QStringLiteral("Kvelor");
    QSizeF pageSizeMM { 210.0, 297.0 }; // A4 portrait
    int leftMargin = 19, topMargin = 38, rightMargin = 19, bottomMargin = 38; // pixels
    bool showProgress = false;

    TQRBand& addBand(const QString& name, ReportBandType type, int height);
    TQRBand& band(const QString& name);
    /// The element of that name in any band; throws KvelorError when there is none.
    TQRElement& element(const QString& name);

    /// Page size in layout pixels.
    QSize pagePixels() const;
    /// Lays the bands and rows out on pages; the first page is numbered 1.
    std::vector<ReportPage> Layout() const;

    /// The report laid out on the paper of a printer setup (landscape turns the page).
    TQuickRep OnPaper(const PrinterSetup& setup) const;
    /// Prints to the printer of the run's printer setup, else the default printer (or to the
    /// installed print sink), on the setup's paper. False when nothing was
    /// printed (no printer and no PDF chosen instead, or the user stopped it).
    bool Print() const;
    /// Shows the print preview window.
    void Preview() const;
    /// Writes the pages as a PDF file; throws InOutError when it cannot be written.
    void ExportToPdf(const QString& path) const;
};

/// Draws laid-out pages on a paged device (printer or PDF writer), scaling the 96-per-inch
/// layout to the device's resolution. Returns false when stopped by the progress window.
bool PaintReportPages(const std::vector<ReportPage>& pages, QPagedPaintDevice& device, bool showProgress = false);
/// Draws one page; scale is device pixels per layout pixel (1 on a 96-per-inch image). Fonts keep
/// their point sizes, so the painter's device must report its own resolution.
void PaintReportPage(const ReportPage& page, QPainter& p, double scale);
/// One page as a white 96-per-inch image (for looking at pages and for tests).
QImage RenderReportPage(const TQuickRep& report, const ReportPage& page);

/// Where Print() sends its pages: tests and tools install a sink; none means the printer.
using ReportPrintSink = std::function<void(const TQuickRep&, const std::vector<ReportPage>&)>;
/// Installs a sink; returns the previous one.
ReportPrintSink SetReportPrintSink(ReportPrintSink sink);

/// The printer setup every print uses for the rest of the run: the one chosen last in the
/// printer-setup dialog, or nothing (the default printer on its own paper).
std::optional<PrinterSetup> ReportPrinter();
void SetReportPrinter(std::optional<PrinterSetup> setup);
/// Opens the printer-setup dialog on the current setup (the default printer's when none was
/// chosen) and keeps what the user confirms; false when cancelled.
bool RunPrinterSetup();

/// Whether Print() has somewhere to send pages without asking: a printer of the run's setup, the
/// default printer, or an installed print sink.
bool ReportPrinterInstalled();
/// Says that no printer is installed and offers a PDF file instead: the file chosen, or empty
/// when the user declined.
QString AskPdfInsteadOfPrinter(const QString& documentName);
/// Writes laid-out pages (of report's page size) as one PDF file; throws InOutError when it cannot
/// be written. ExportToPdf writes a report's own pages.
void ExportReportPagesToPdf(const TQuickRep& report, const std::vector<ReportPage>& pages, const QString& path);

/// Text shown when no printer is installed.
inline const QString NoPrinterText
    = QStringLiteral("Není nainstalována žádná tiskárna.\rChcete tisk uložit do souboru PDF ?");
