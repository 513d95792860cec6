#pragma once
// The choice of the source of new draws (drive A:, drive B: or a folder) and the import of the
// draws found there into the open game's draw table.
#include "common/DrawImport.h"
#include "shell/dialogs/DialogSupport.h"
#include "shell/dialogs/ListPozice.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

class TImport : public GameDialog
{
    Q_OBJECT
public:
    explicit TImport(QWidget* parent = nullptr);
    ~TImport() override;

    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3; // "Mechanika A", "Mechanika B", "Adresář"
    QLabel* Label1;
    QLineEdit* DirectoryEdit1; // chosen with its button, no typing
    QToolButton* DirectoryButton;
    TLinkLabel* RxLabel1; // StrC
    QPushButton* Button2; // "&Spustit import dat"
    QPushButton* Button1; // "&Opustit"
    QLabel* Label2; // status, hidden until an import runs
    QProgressBar* Gauge1;
    TListPozice* ListBox1; // the report of the last import

    /// The folder the chosen source stands for; empty (after telling the user) when it is not there.
    QString SourceFolder();
    /// Runs the import; the report, or nothing when it did not run.
    std::optional<DrawImportReport> Button2Click();

public slots:
    void RadioButtonClick(int which);
    void ChooseDirectory();

public:
    void done(int r) override;
};

inline TImport* Import = nullptr;

/// The menu item "I&mport dat"; the game window re-applies its Data-tab filter afterwards.
void ShowDrawImport();
