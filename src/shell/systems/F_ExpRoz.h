#pragma once
// Export of the open game's stored systems into a systems exchange file.
#include "shell/dialogs/DialogSupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

class Texproz : public GameDialog
{
    Q_OBJECT
public:
    explicit Texproz(QWidget* parent = nullptr);
    ~Texproz() override;

    QListWidget* RxCheckListBox1; // the names in alphabetical order; each item carries its record's row id
    QLabel* Label2; // "Celkem vybráno: "
    QCheckBox* CheckBox1; // "&Vše"
    TLinkLabel* RxLabel1; // StrR
    QPushButton* Button2; // "&Export vybraných rozpisů"
    QPushButton* Button1; // "&Opustit"
    FileDialogRequest SaveDialog1;
    TTable* Systems = nullptr;

    int TickedCount() const;

public slots:
    void RxCheckListBox1ClickCheck();
    void CheckBox1Click();
    void Button2Click();
};

inline Texproz* exproz = nullptr;

/// Fills the dialog's list with the name of each record of systems, in alphabetical order.
void FillExportSystemList(Texproz* form, TTable* systems);

inline const QString EmptySystemsText = QStringLiteral("Databáze rozpisů je prázdná, nelze pokračovat !!!");

/// The open game's systems table when it holds a system; otherwise nullptr after the beep and
/// the warning EmptySystemsText.
TTable* SystemsToExport();
/// Runs the export dialog over the systems of a table that holds some.
void RunSystemsExport(TTable& systems);
/// The menu item "&Export rozpisů": the check, then the dialog.
void ShowSystemsExport();

/// Checks every item of a check list (or none) and returns the number ticked.
int TickAll(QListWidget* list, bool on);
int TickedItems(const QListWidget* list);
