#pragma once
// The win table of the full system that the full-combination window has built: for every count
// of the player's numbers drawn, the total multiple of all columns and the wins at the lowest
// and the highest (or a chosen) stake, with the system's cost and the net win of a row.
#include "common/FullSystem.h"
#include "common/PrizeTable.h"
#include "shell/dialogs/DialogSupport.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

/// The caption: "Tabulka výher pro rozpis " + K + " z " + N + the banker suffix.
QString SystemWinCaption(int n, int k, int t);
/// The column count in the generator's caption "Celkem kombinací %6d"; 0 when it shows none.
uint64_t ColumnsOfCountCaption(const QString& caption);
/// A money cell: the amount and " ,-", or "      ------" for nothing won.
QString SystemMoneyCell(int64_t amount);
/// The net win label text: "Výhra: " + (win - cost), or the negative cost without a win.
QString NetWinText(int64_t win, int64_t cost);

class TVyhry : public GameDialog
{
    Q_OBJECT
public:
    /// Reads N, K, T and the column count as the open full-combination window shows them now;
    /// rates from the prize table.
    explicit TVyhry(QWidget* parent = nullptr);
    /// The table for a system given directly.
    TVyhry(int n, int k, int t, uint64_t columns, const PrizeMatrix& rates, QWidget* parent = nullptr);
    ~TVyhry() override;

    uint8_t BankerCount = 0;
    int32_t SelectedRow = 1;
    /// The system's columns (the generator's count).
    uint64_t ColumnCount = 0;
    /// The rows' multiples, in grid order.
    std::vector<SystemWinRow> Rows;

    QTableWidget* StringGrid1;
    QComboBox* ComboBox1;
    QLabel *Label1, *Label6, *Label2, *Label3, *Label4, *Label5;
    QPushButton* Button1;

    /// The stake of the money column 3: the chosen one, 100 when none is chosen.
    int64_t Stake() const;
    void RefreshWinMoney();

public slots:
    void ComboBox1Change();
    void Button1Click() { close(); }

private:
    void build(int n, int k, int t, const PrizeMatrix& rates);
    void fillMoney();
};
inline TVyhry* Vyhry = nullptr;
