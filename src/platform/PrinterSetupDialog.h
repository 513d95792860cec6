#pragma once
// The printer-setup dialog of the platform: the printer, its paper and the orientation that later
// prints use. It only chooses; keeping the choice is the report printing's business.
#include "platform/Prompter.h"

#include <QDialog>

class QComboBox;
class QRadioButton;

class TPrinterSetupDialog : public QDialog
{
    Q_OBJECT
public:
    /// Opens on current; printers are the installed printers' names (none: the choice of paper and
    /// orientation still holds for the files printed instead).
    TPrinterSetupDialog(const PrinterSetup& current, const QStringList& printers, QWidget* parent = nullptr);

    QComboBox* Printer;
    QComboBox* Paper;
    QRadioButton* Portrait;
    QRadioButton* Landscape;

    /// What the controls show.
    PrinterSetup Choice() const;

private:
    void fillPapers(const QPageSize& keep);
};
