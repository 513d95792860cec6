#pragma once
// The Šťastných 10 systems editor: stored systems of "Roz.db" are browsed, typed in page by page
// (15 columns of up to 10 cells), checked, named and saved, corrected, deleted, exported and
// imported. The window is the games' shared systems editor with the numbers per column (PcS).
#include "shell/systems/SystemEditorWindow.h"

inline const QString MDRozpisCaption = QStringLiteral("Práce s databází rozpisů - hra Šťastných 10");

class TMDRozpis : public TSystemEditorWindow
{
    Q_OBJECT
public:
    explicit TMDRozpis(QWidget* parent = nullptr);
    ~TMDRozpis() override;

    QLabel *Label1, *Label22, *Label3, *Label4;
    QLineEdit *Edit151, *Edit152, *Edit153, *Edit154;

    void ShowRowsPerColumn();

    void Edit151Exit() { ColumnsExit(); }
    void Edit152Exit();
    void Edit153Exit() { NumbersExit(); }
    void Edit154Exit() { BankersExit(); }

protected:
    int MinNumbers() const override { return 1; }
    int MaxBankers() const override { return Cells.Positions; }
    void ShowHeader() override;
    void OtherHeaderExit(QLineEdit* edit) override;
};

inline TMDRozpis* MDRozpis = nullptr;

/// Opens the editor from the main window.
void ShowMDRozpis();
