/*
 * Builds the printer-setup dialog: a printer combo whose item data is the printer's name, a paper
 * combo whose item data is a QPageSize, and two orientation radio buttons. The paper list depends
 * on the printer. fillPapers runs once the controls exist and again on each printer change,
 * passing on the paper shown at that moment. Choice reads the controls back into a PrinterSetup.
 */
#include "platform/PrinterSetupDialog.h"

#include <algorithm>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QVBoxLayout>

namespace
{
const QString NoPrinterItem = QStringLiteral("Není nainstalována žádná tiskárna");

// The papers offered when a printer does not say which it takes.
QList<QPageSize> CommonPapers()
{
    QList<QPageSize> out;
    for (QPageSize::PageSizeId id : { QPageSize::A4, QPageSize::A5, QPageSize::A3, QPageSize::B5, QPageSize::Letter,
             QPageSize::Legal, QPageSize::EnvelopeC5, QPageSize::EnvelopeDL })
        out << QPageSize(id);
    return out;
}
} // namespace

TPrinterSetupDialog::TPrinterSetupDialog(const PrinterSetup& current, const QStringList& printers, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Nastavení tiskárny"));
    auto* v = new QVBoxLayout(this);

    auto* printerBox = new QGroupBox(QStringLiteral("Tiskárna"), this);
    auto* pf = new QFormLayout(printerBox);
    Printer = new QComboBox(printerBox);
    Printer->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    if (printers.isEmpty()) {
        // The placeholder's data is an empty name, so Choice returns no printer and fillPapers
        // falls back to the common papers.
        Printer->addItem(NoPrinterItem, QString());
        Printer->setEnabled(false);
    }
    for (const QString& name : printers)
        Printer->addItem(name, name);
    const int at = Printer->findData(current.printer);
    // A saved printer that is no longer installed, or an empty one, selects the first item.
    Printer->setCurrentIndex(at >= 0 ? at : 0);
    pf->addRow(QStringLiteral("&Název:"), Printer);
    v->addWidget(printerBox);

    auto* h = new QHBoxLayout;
    auto* paperBox = new QGroupBox(QStringLiteral("Papír"), this);
    auto* ff = new QFormLayout(paperBox);
    Paper = new QComboBox(paperBox);
    Paper->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ff->addRow(QStringLiteral("&Velikost:"), Paper);
    h->addWidget(paperBox, 1);
    auto* turnBox = new QGroupBox(QStringLiteral("Orientace"), this);
    auto* tv = new QVBoxLayout(turnBox);
    Portrait = new QRadioButton(QStringLiteral("Na &výšku"), turnBox);
    Landscape = new QRadioButton(QStringLiteral("Na &šířku"), turnBox);
    tv->addWidget(Portrait);
    tv->addWidget(Landscape);
    (current.landscape ? Landscape : Portrait)->setChecked(true);
    h->addWidget(turnBox);
    v->addLayout(h);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    v->addWidget(buttons);

    // Filling before the connect means the first fill uses the saved paper. Later fills carry over
    // the paper the user sees, so it survives a change of printer when the new printer lists it.
    fillPapers(current.paper);
    connect(Printer, &QComboBox::currentIndexChanged, this,
        [this] { fillPapers(Paper->currentData().value<QPageSize>()); });
}

void TPrinterSetupDialog::fillPapers(const QPageSize& keep)
{
    const QString name = Printer->currentData().toString();
    QList<QPageSize> papers;
    if (!name.isEmpty())
        papers = QPrinterInfo::printerInfo(name).supportedPageSizes();
    if (papers.isEmpty())
        papers = CommonPapers();
    // A kept paper that the printer does not list goes first, so a saved choice stays selected. An
    // invalid keep is never added.
    if (keep.isValid()
        && std::none_of(papers.begin(), papers.end(), [&](const QPageSize& p) { return p.isEquivalentTo(keep); }))
        papers.prepend(keep);
    Paper->clear();
    for (const QPageSize& p : papers)
        Paper->addItem(p.name(), QVariant::fromValue(p));
    // With no equivalent paper the first item is selected. With several, the last one wins.
    int at = 0;
    for (int i = 0; i < Paper->count(); ++i)
        if (Paper->itemData(i).value<QPageSize>().isEquivalentTo(keep))
            at = i;
    Paper->setCurrentIndex(at);
}

PrinterSetup TPrinterSetupDialog::Choice() const
{
    PrinterSetup s;
    s.printer = Printer->currentData().toString();
    const QPageSize paper = Paper->currentData().value<QPageSize>();
    // An invalid paper leaves the value a default PrinterSetup holds.
    if (paper.isValid())
        s.paper = paper;
    s.landscape = Landscape->isChecked();
    return s;
}
