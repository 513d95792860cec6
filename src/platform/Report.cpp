/*
 * Lays a band report out into pages of positioned items and paints those pages on printers, the
 * print preview, images and PDF files. Layouter walks the bands once: title, page header and
 * column header bands open each page, detail bands repeat for every data row, summary bands
 * follow, and footer bands close each page at a fixed height; page-count texts are completed only
 * after every page exists. PaintReportPages scales the 96-per-inch items to the device's logical
 * resolution. Two function-local statics hold state for the whole run: the print sink that Print()
 * prefers over any printer, and the printer setup chosen in the setup dialog, which Print,
 * Preview, RunPrinterSetup and ReportPrinterInstalled all read.
 */
#include "platform/Report.h"

#include "platform/AtomicFile.h"
#include "platform/Dates.h"
#include "platform/Errors.h"
#include "platform/Prompter.h"

#include <QApplication>
#include <QDate>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QTime>

#include <algorithm>
#include <cmath>

namespace
{
// An empty function here means Print() goes to a real printer or to a PDF file.
ReportPrintSink& printSink()
{
    static ReportPrintSink sink;
    return sink;
}

// Empty until SetReportPrinter or a confirmed RunPrinterSetup stores a setup.
std::optional<PrinterSetup>& chosenPrinter()
{
    static std::optional<PrinterSetup> setup;
    return setup;
}

// A 96-per-inch device for measuring texts the way they are laid out.
const QImage& layoutDevice()
{
    static const QImage image = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        // 96 / 0.0254 is 3779.5 dots per metre, rounded to 3780; RenderReportPage uses the same
        // value, so measured and rendered texts agree.
        const int dpm = int(std::lround(TQuickRep::LayoutDpi / 0.0254));
        i.setDotsPerMeterX(dpm);
        i.setDotsPerMeterY(dpm);
        return i;
    }();
    return image;
}

// Rounded up, so a box never ends up narrower than the text's advance (41.2 becomes 42).
int textWidth(const QFont& font, const QString& text)
{
    return int(std::ceil(QFontMetricsF(font, &layoutDevice()).horizontalAdvance(text)));
}

int textHeight(const QFont& font)
{
    return int(std::ceil(QFontMetricsF(font, &layoutDevice()).height()));
}

QString sysDataText(ReportSysData what, int page)
{
    switch (what) {
    case ReportSysData::PageNumber:
        return QString::number(page);
    case ReportSysData::PageCount:
        return {}; // filled once the page count is known
    case ReportSysData::Date:
        return FormatShortDate(QDate::currentDate());
    case ReportSysData::Time:
        // The hour has no leading zero, e.g. "9:05:07".
        return QTime::currentTime().toString(QStringLiteral("H:mm:ss"));
    case ReportSysData::DateTime:
        return FormatShortDate(QDate::currentDate()) + QLatin1Char(' ')
            + QTime::currentTime().toString(QStringLiteral("H:mm:ss"));
    }
    return {};
}

// Single use: run() moves its pages out. It keeps a reference to the report, which must outlive
// it; y_ is the top of the next band in page pixels.
class Layouter
{
public:
    explicit Layouter(const TQuickRep& r)
        : r_(r)
    {
        const QSize page = r.pagePixels();
        pageHeight_ = page.height();
        // The height of every enabled footer band is reserved at the bottom of each page.
        for (const TQRBand& b : r.bands)
            if (b.enabled && b.type == ReportBandType::PageFooter)
                footerHeight_ += b.height;
    }

    std::vector<ReportPage> run()
    {
        // With no data source there are no detail rows; summary bands still print, with row -1, so
        // their data fields come out empty.
        const int rows = r_.dataSet ? r_.dataSet->rowCount() : 0;
        startPage();
        for (int row = 0; row < rows; ++row)
            for (const TQRBand& b : r_.bands)
                if (b.enabled && b.type == ReportBandType::Detail)
                    placeFitting(b, row);
        // Summary bands get the last row's index, so their data fields show that row's values,
        // while their items still carry row -1 because they are not detail bands.
        for (const TQRBand& b : r_.bands)
            if (b.enabled && b.type == ReportBandType::Summary)
                placeFitting(b, rows - 1);
        endPage();
        const QString count = QString::number(pages_.size());
        // Indices rather than pointers, because pages_ and the item vectors grow and reallocate
        // during layout.
        for (auto [page, item] : pageCountItems_)
            pages_[page].items[item].text += count;
        return std::move(pages_);
    }

private:
    // On A4 the page is 1123 pixels high, so with a 38-pixel margin and a 20-pixel footer, body
    // bands must end by 1065.
    int bottomLimit() const { return pageHeight_ - r_.bottomMargin - footerHeight_; }

    void startPage()
    {
        // Pages are numbered from 1 in the order they are created.
        pages_.push_back(ReportPage { static_cast<int>(pages_.size()) + 1, {} });
        y_ = r_.topMargin;
        // The order is fixed by this list, not by the bands' order in the vector. The title prints
        // only on the first page, because pages_ holds exactly one page at that point. These bands
        // skip the fit check.
        for (ReportBandType t : { ReportBandType::Title, ReportBandType::PageHeader, ReportBandType::ColumnHeader })
            for (const TQRBand& b : r_.bands)
                if (b.enabled && b.type == t && (t != ReportBandType::Title || pages_.size() == 1))
                    place(b, -1);
    }

    void endPage()
    {
        // Footers start at the same height on every page, however far the body got; several
        // footers stack downward in the reserved space.
        y_ = bottomLimit();
        for (const TQRBand& b : r_.bands)
            if (b.enabled && b.type == ReportBandType::PageFooter)
                place(b, -1);
    }

    // A band that does not fit below the last one starts a new page (unless the page is empty
    // of body bands, so that a band taller than a page still prints once).
    void placeFitting(const TQRBand& b, int row)
    {
        const bool blank
            = std::none_of(b.elements.begin(), b.elements.end(), [](const TQRElement& e) { return e.visible; });
        if (y_ + b.height > bottomLimit() && blank)
            return; // a band that prints nothing never starts a page of its own
        if (y_ + b.height > bottomLimit() && bodyPlaced_) {
            endPage();
            startPage();
            // The new page holds only header bands, so the next band is placed even if it is
            // taller than the page.
            bodyPlaced_ = false;
        }
        place(b, row);
        bodyPlaced_ = true;
    }

    // Row is -1 for bands that are not detail bands; only detail items keep their row.
    void place(const TQRBand& b, int row)
    {
        ReportPage& page = pages_.back();
        const bool detail = b.type == ReportBandType::Detail;
        for (const TQRElement& e : b.elements) {
            if (!e.visible)
                continue;
            ReportItem item;
            item.name = e.name;
            item.band = b.name;
            item.row = detail ? row : -1;
            item.font = e.font;
            item.penWidth = e.penWidth;
            const int x = r_.leftMargin + e.x;
            const int y = y_ + e.y;
            if (e.kind == ReportElementKind::Shape) {
                const int w = e.width, h = e.height;
                switch (e.shape) {
                case ReportShape::HorLine:
                    item.kind = ReportItem::Line;
                    // A horizontal line runs across the middle of its box: a box 5 high at y gives
                    // a line at y + 2.
                    item.rect = QRect(QPoint(x, y + h / 2), QPoint(x + w, y + h / 2));
                    break;
                case ReportShape::VertLine:
                    item.kind = ReportItem::Line;
                    item.rect = QRect(QPoint(x + w / 2, y), QPoint(x + w / 2, y + h));
                    break;
                case ReportShape::Rectangle:
                    item.kind = ReportItem::Rect;
                    item.rect = QRect(x, y, w, h);
                    break;
                }
                // Shapes skip the text sizing below and keep the default alignment.
                page.items.push_back(std::move(item));
                continue;
            }
            switch (e.kind) {
            case ReportElementKind::Label:
                item.text = e.text;
                break;
            case ReportElementKind::DataField:
                item.text = (r_.dataSet && row >= 0) ? r_.dataSet->value(row, e.field) : QString();
                break;
            case ReportElementKind::SysData:
                item.text = e.text + sysDataText(e.sysData, page.number);
                if (e.sysData == ReportSysData::PageCount)
                    pageCountItems_.emplace_back(pages_.size() - 1, page.items.size());
                break;
            case ReportElementKind::Shape:
                break;
            }
            // A width of 0 or autoSize makes the box at least as wide as the text: width 0 with a
            // 45-pixel text gives 45, width 100 with autoSize gives 100. Fields added by addField
            // keep their fixed width.
            const int w = (e.autoSize || e.width <= 0) ? std::max(e.width, textWidth(e.font, item.text)) : e.width;
            // Without a height, the box is one line of the font high.
            const int h = e.height > 0 ? e.height : textHeight(e.font);
            item.alignment = e.alignment;
            item.rect = QRect(x, y, w, h);
            page.items.push_back(std::move(item));
        }
        // The next band starts below this one's declared height, whatever its elements cover.
        y_ += b.height;
    }

    const TQuickRep& r_;
    std::vector<ReportPage> pages_;
    std::vector<std::pair<size_t, size_t>> pageCountItems_;
    int pageHeight_ = 0;
    int footerHeight_ = 0;
    int y_ = 0;
    bool bodyPlaced_ = false;
};

QPageLayout pageLayout(const TQuickRep& r)
{
    // Zero margins, because the report's margins are already part of the item positions.
    return QPageLayout(QPageSize(r.pageSizeMM, QPageSize::Millimeter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}
} // namespace

QString ReportRowBuffer::value(int row, const QString& field) const
{
    // A negative or too-large row gives an empty text, as does a field the row lacks.
    if (row < 0 || row >= rowCount())
        return {};
    return rows_[size_t(row)].value(field);
}

void ReportRowBuffer::set(const QString& field, const QString& text)
{
    // set() without an earlier append() creates and fills the first row.
    if (rows_.empty())
        rows_.emplace_back();
    rows_.back().insert(field, text);
}

TQRElement& TQRBand::element(const QString& n)
{
    // The first element whose name matches exactly, letter case included.
    for (TQRElement& e : elements)
        if (e.name == n)
            return e;
    throw KvelorError(QStringLiteral("Prvek sestavy %1 neexistuje").arg(n));
}

TQRElement& TQRBand::add(const QString& n, ReportElementKind kind, int x, int y, const QFont& font)
{
    TQRElement e;
    e.name = n;
    e.kind = kind;
    e.x = x;
    e.y = y;
    e.font = font;
    // The returned reference points into the vector, so a later add to the same band can
    // invalidate it.
    elements.push_back(e);
    return elements.back();
}

TQRElement& TQRBand::addLabel(const QString& n, int x, int y, const QString& text, const QFont& font)
{
    TQRElement& e = add(n, ReportElementKind::Label, x, y, font);
    e.text = text;
    return e;
}

TQRElement& TQRBand::addField(
    const QString& n, int x, int y, int width, const QString& field, const QFont& font, Qt::Alignment alignment)
{
    TQRElement& e = add(n, ReportElementKind::DataField, x, y, font);
    e.width = width;
    e.field = field;
    e.alignment = alignment;
    e.autoSize = false;
    return e;
}

TQRElement& TQRBand::addSysData(const QString& n, int x, int y, ReportSysData what, const QFont& font)
{
    TQRElement& e = add(n, ReportElementKind::SysData, x, y, font);
    e.sysData = what;
    return e;
}

TQRElement& TQRBand::addShape(const QString& n, int x, int y, int width, int height, ReportShape shape)
{
    TQRElement& e = add(n, ReportElementKind::Shape, x, y, QFont());
    e.width = width;
    e.height = height;
    e.shape = shape;
    e.autoSize = false;
    return e;
}

QStringList ReportPage::texts(const QString& band) const
{
    QStringList out;
    // An empty band name collects the texts of every band on the page.
    for (const ReportItem& i : items)
        if (i.kind == ReportItem::Text && (band.isEmpty() || i.band == band))
            out << i.text;
    return out;
}

TQRBand& TQuickRep::addBand(const QString& name, ReportBandType type, int height)
{
    TQRBand b;
    b.name = name;
    b.type = type;
    b.height = height;
    // As with elements, the reference is only good until the next band is added.
    bands.push_back(b);
    return bands.back();
}

TQRBand& TQuickRep::band(const QString& name)
{
    for (TQRBand& b : bands)
        if (b.name == name)
            return b;
    throw KvelorError(QStringLiteral("Pás sestavy %1 neexistuje").arg(name));
}

TQRElement& TQuickRep::element(const QString& name)
{
    for (TQRBand& b : bands)
        for (TQRElement& e : b.elements)
            if (e.name == name)
                return e;
    throw KvelorError(QStringLiteral("Prvek sestavy %1 neexistuje").arg(name));
}

QSize TQuickRep::pagePixels() const
{
    // A4 gives 210 / 25.4 * 96 = 793.7 and 297 / 25.4 * 96 = 1122.5, rounded to 794 by 1123
    // pixels.
    return { int(std::lround(pageSizeMM.width() / 25.4 * LayoutDpi)),
        int(std::lround(pageSizeMM.height() / 25.4 * LayoutDpi)) };
}

std::vector<ReportPage> TQuickRep::Layout() const
{
    return Layouter(*this).run();
}

void PaintReportPage(const ReportPage& page, QPainter& p, double scale)
{
    auto sx = [scale](int v) { return v * scale; };
    for (const ReportItem& i : page.items) {
        switch (i.kind) {
        case ReportItem::Line: {
            QPen pen(Qt::black);
            // Pens are never thinner than one device pixel, whatever the scale.
            pen.setWidthF(std::max(1.0, i.penWidth * scale));
            p.setPen(pen);
            p.drawLine(QPointF(sx(i.rect.left()), sx(i.rect.top())), QPointF(sx(i.rect.right()), sx(i.rect.bottom())));
            break;
        }
        case ReportItem::Rect: {
            QPen pen(Qt::black);
            pen.setWidthF(std::max(1.0, i.penWidth * scale));
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(sx(i.rect.x()), sx(i.rect.y()), sx(i.rect.width()), sx(i.rect.height())));
            break;
        }
        case ReportItem::Text:
            p.setPen(Qt::black);
            // Fonts are set unscaled; the device turns their point sizes into its own pixels.
            p.setFont(i.font);
            p.drawText(QRectF(sx(i.rect.x()), sx(i.rect.y()), sx(i.rect.width()), sx(i.rect.height())),
                int(i.alignment | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip), i.text);
            break;
        }
    }
}

bool PaintReportPages(const std::vector<ReportPage>& pages, QPagedPaintDevice& device, bool showProgress)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // A 600-per-inch device gives a scale of 600 / 96 = 6.25.
    const double scale = device.logicalDpiX() / TQuickRep::LayoutDpi;
    std::unique_ptr<QProgressDialog> progress;
    if (showProgress) {
        progress = std::make_unique<QProgressDialog>(
            QStringLiteral("Tisk ..."), QStringLiteral("Zrušit"), 0, int(pages.size()));
        progress->setWindowModality(Qt::ApplicationModal);
        progress->setMinimumDuration(0);
    }
    for (size_t k = 0; k < pages.size(); ++k) {
        if (progress) {
            progress->setLabelText(QStringLiteral("Tisk strany %1 z %2").arg(k + 1).arg(pages.size()));
            progress->setValue(int(k));
            // Lets the dialog see a click on its cancel button; pages already painted stay on the
            // device.
            QApplication::processEvents();
            if (progress->wasCanceled()) {
                painter.end();
                return false;
            }
        }
        // A page break goes between pages only, so n pages make n - 1 calls.
        if (k > 0)
            device.newPage();
        PaintReportPage(pages[k], painter, scale);
    }
    // A device that fails while finishing makes the result false.
    return painter.end();
}

QImage RenderReportPage(const TQuickRep& report, const ReportPage& page)
{
    const QSize size = report.pagePixels();
    QImage image(size, QImage::Format_RGB32);
    // Same resolution as the measuring device, so fonts render at the sizes used for layout and
    // scale 1 fits.
    const int dpm = int(std::lround(TQuickRep::LayoutDpi / 0.0254));
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    PaintReportPage(page, p, 1.0);
    return image;
}

ReportPrintSink SetReportPrintSink(ReportPrintSink sink)
{
    // Swaps the sinks; an empty sink passed in sends prints back to the printer.
    ReportPrintSink previous = std::move(printSink());
    printSink() = std::move(sink);
    return previous;
}

TQuickRep TQuickRep::OnPaper(const PrinterSetup& setup) const
{
    TQuickRep onPaper = *this;
    QSizeF mm = setup.paper.size(QPageSize::Millimeter);
    // A4 on a landscape setup becomes 297 by 210 mm; the pixel margins stay as they were.
    if (setup.landscape)
        mm.transpose();
    onPaper.pageSizeMM = mm;
    return onPaper;
}

namespace
{
// The printer of the run's setup when it is still installed, else the default printer.
QPrinterInfo setupPrinter(const std::optional<PrinterSetup>& setup)
{
    // An empty name, or a printer that is no longer installed, falls back to the default printer,
    // which is null when none is installed.
    if (setup && !setup->printer.isEmpty()) {
        const QPrinterInfo named = QPrinterInfo::printerInfo(setup->printer);
        if (!named.isNull())
            return named;
    }
    return QPrinterInfo::defaultPrinter();
}

QPageLayout setupLayout(const PrinterSetup& setup)
{
    return QPageLayout(
        setup.paper, setup.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}
} // namespace

bool TQuickRep::Print() const
{
    const std::optional<PrinterSetup> setup = chosenPrinter();
    const TQuickRep chosen = setup ? OnPaper(*setup) : *this;
    // A sink takes the pages on the setup's paper and always counts as printed, even with no
    // printer installed.
    if (printSink()) {
        printSink()(chosen, chosen.Layout());
        return true;
    }
    const QPrinterInfo info = setupPrinter(setup);
    if (info.isNull()) {
        const QString path = AskPdfInsteadOfPrinter(documentName);
        if (path.isEmpty())
            return false;
        // May throw InOutError when the file cannot be written.
        chosen.ExportToPdf(path);
        return true;
    }
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(documentName);
    // Full page puts the painter's origin at the paper's corner, matching the layout's own
    // margins.
    printer.setFullPage(true);
    if (setup) {
        printer.setPageLayout(setupLayout(*setup));
        return PaintReportPages(chosen.Layout(), printer, showProgress);
    }
    // The printer's default paper: the pages are laid out again on it.
    TQuickRep onPaper = *this;
    const QPageSize paper = info.defaultPageSize();
    if (paper.isValid())
        onPaper.pageSizeMM = paper.size(QPageSize::Millimeter);
    printer.setPageLayout(pageLayout(onPaper));
    return PaintReportPages(onPaper.Layout(), printer, showProgress);
}

void TQuickRep::Preview() const
{
    const std::optional<PrinterSetup> setup = chosenPrinter();
    const TQuickRep chosen = setup ? OnPaper(*setup) : *this;
    // Laid out once; every repaint request from the dialog draws these same pages.
    const std::vector<ReportPage> pages = chosen.Layout();
    QPrinter printer(QPrinter::HighResolution);
    if (setup) {
        const QPrinterInfo info = setupPrinter(setup);
        if (!info.isNull())
            printer.setPrinterName(info.printerName());
    }
    printer.setDocName(documentName);
    printer.setFullPage(true);
    // With no setup, the preview uses the report's own page size, not the printer's default paper.
    printer.setPageLayout(setup ? setupLayout(*setup) : pageLayout(*this));
    QPrintPreviewDialog dialog(&printer);
    dialog.setWindowTitle(QStringLiteral("Náhled tisku"));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
        [&pages](QPrinter* device) { PaintReportPages(pages, *device); });
    RunModal(&dialog);
}

std::optional<PrinterSetup> ReportPrinter()
{
    return chosenPrinter();
}

void SetReportPrinter(std::optional<PrinterSetup> setup)
{
    chosenPrinter() = std::move(setup);
}

bool RunPrinterSetup()
{
    PrinterSetup current;
    if (chosenPrinter()) {
        current = *chosenPrinter();
    } else {
        // Without a chosen setup, the dialog opens on the default printer and its default paper
        // when it has a valid one.
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (!info.isNull()) {
            current.printer = info.printerName();
            if (info.defaultPageSize().isValid())
                current.paper = info.defaultPageSize();
        }
    }
    const std::optional<PrinterSetup> chosen = CurrentPrompter().printerSetup(current);
    if (!chosen)
        return false;
    // Stored only when the user confirms; a cancelled dialog keeps the previous setup.
    chosenPrinter() = *chosen;
    return true;
}

QString AskPdfInsteadOfPrinter(const QString& documentName)
{
    // No printer on this machine: offer the PDF file a user would print to instead.
    if (MessageDlg(NoPrinterText, MsgType::Confirmation, mbYesNo) != mrYes)
        return {};
    FileDialogRequest r;
    r.filter = QStringLiteral("Dokument PDF|*.pdf");
    r.defaultExt = QStringLiteral("pdf");
    r.fileName = documentName + QStringLiteral(".pdf");
    QString path = CurrentPrompter().saveFileName(r);
    // Only a name without a suffix gets ".pdf": "prehled" becomes "prehled.pdf", "prehled.txt"
    // stays as it is.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    return path;
}

bool ReportPrinterInstalled()
{
    // The sink counts even when no printer exists, matching Print()'s own order of choices.
    return static_cast<bool>(printSink()) || !setupPrinter(chosenPrinter()).isNull();
}

void TQuickRep::ExportToPdf(const QString& path) const
{
    ExportReportPagesToPdf(*this, Layout(), path);
}

void ExportReportPagesToPdf(const TQuickRep& report, const std::vector<ReportPage>& pages, const QString& path)
{
    AtomicFile file(path);
    bool ok = false;
    {
        // The writer lives in its own block, so it is gone before the file is committed.
        QPdfWriter writer(&file);
        writer.setTitle(report.documentName);
        writer.setCreator(QStringLiteral("Kvelor"));
        // At 600 dpi the painter scales the layout by 6.25.
        writer.setResolution(600);
        writer.setPageLayout(pageLayout(report));
        ok = PaintReportPages(pages, writer, report.showProgress);
    }
    // A write the device refused is the reason painting stopped: commit names its cause.
    if (!ok && !file.failureCode())
        throw InOutError(QStringLiteral("Soubor %1 nelze zapsat").arg(path));
    // Reached when painting succeeded or the file holds its own failure cause, which commit then
    // reports.
    file.commit();
}

QFont ReportFont(int points, bool bold)
{
    // Bold and size are set on top of the family; other font properties keep Qt's defaults.
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(points);
    f.setBold(bold);
    return f;
}
