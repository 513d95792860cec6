#pragma once
// The full-combination window of Šťastných 10: the player's 1..20 numbers, K per column and T
// bankers give every column of K numbers that holds all bankers, shown 500 to a page; the system
// goes to the win table, the clipboard, a bet or a text or dBase export.
#include "shell/systems/FullSystemWindow.h"

inline const QString RozpisCaption = QStringLiteral("Rozpisy čísel - hra Šťastných 10");

class TRozpis : public TFullSystemWindow
{
    Q_OBJECT
public:
    explicit TRozpis(QWidget* parent = nullptr);
    ~TRozpis() override;

    QAction*& doTXT1 = souboruTXT1;
    QAction*& doDBF1 = souboruDBF1;

    void AddCombinationsToClipboard(int source, int count) override;

public slots:
    void doTXT1Click() { ExportSystem(1); }
    void doDBF1Click() { ExportSystem(2); }

protected:
    void ShowWinTable() override;
    bool ShowBetDialog() override;
    bool PlayerReady() const override;
};
inline TRozpis* Rozpis = nullptr;

/// Puts rows of the open full-combination window into the clipboard: source 1 the system's rows
/// 1..count, source 0 the rows 1..count of the page shown. Asks whether to overwrite or append.
void AddCombinationsToClipboard(int source, int count);

/// Opens the full-combination window from the main window.
void ShowRozpis();
