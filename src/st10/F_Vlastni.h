#pragma once
// The own analysis window: one to ten chosen numbers, their measures over the analysis period
// and those of all of them drawn together, the list of those draws, and the numbers put into the
// clipboard or bet.
#include "platform/Progress.h"
#include "st10/OwnAnalysis.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QTableWidget;
class TMSOfficeCaption;

/// Where chosen numbers go when they are put into the Šťastných 10 clipboard. The clipboard
/// tab installs it; while none is installed the clipboard item says so.
class ChosenNumbersClipboard
{
public:
    virtual ~ChosenNumbersClipboard() = default;
    /// Rows the clipboard holds now (0 when empty).
    virtual int rowCount() const = 0;
    /// The user's clipboard capacity (Schranka).
    virtual int capacity() const = 0;
    /// Shows the clipboard-full message.
    virtual void showFull() = 0;
    /// Stores one row of numbers: replacing the clipboard's content, or after it.
    virtual void store(const std::vector<int>& numbers, bool replace) = 0;
};
inline ChosenNumbersClipboard* St10ChosenNumbersClipboard = nullptr;

/// Opens the bet dialog with the chosen numbers; installed by the bets tab.
inline std::function<void(const QStringList& numbers)> St10BetChosenNumbers;

inline const QString ClipboardMissingText = QStringLiteral("Schránka čísel není v této verzi programu k dispozici.");
inline const QString NoComputationText = QStringLiteral("Nelze vložit čísla do schránky bez provedení výpočtu !");
inline const QString OverwriteClipboardQuestion = QStringLiteral(
    "Přepsat původní obsah schránky ? \rYes - přepíše se původní obsah\rNo - přidání za obsah schránky\r"
    "Cancel - zrušení volby");

class TVlastni : public QDialog, public Progress
{
    Q_OBJECT
public:
    explicit TVlastni(QWidget* parent = nullptr);
    ~TVlastni() override;

    static constexpr int CollapsedHeight = 109;
    static constexpr int ExpandedHeight = 352;

    TMSOfficeCaption* Caption;
    QGroupBox* GroupBox1;
    std::array<QLineEdit*, 10> Edits; // Edit2 .. Edit11 in visual order
    QPushButton *Button1, *Button2, *Button3;
    QProgressBar* PB1;
    QLabel *Label1, *Label2;
    QTableWidget* StringGrid1;
    QComboBox* ComboBox1;
    QMenu* PMenu;

    /// The numbers of the ten edits (0 for an empty edit or no number).
    std::array<uint8_t, 10> ChosenNumbers {};
    /// How many numbers the last computation used; 0: none made.
    int ChosenCount() const { return static_cast<int>(analysis_.numbers.size()); }
    const ChosenAnalysis& analysis() const { return analysis_; }

    void ReadNumbers();
    /// Checks the numbers; a bad one beeps, clears the edit last left and focuses it. False then.
    bool CheckNumbers();

    // Progress (the draw cache rebuild and the computation report here)
    void setActivity(const QString& text) override;
    void setMaximum(int m) override;
    void setPosition(int p) override;

public slots:
    void Button2Click();
    void Button3Click();
    void Vloitdoschrnky1Click();
    void Button1Click();

public:
    static constexpr int HelpContext = 140;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void editExit(int index);
    void fillGrid();
    void setExpanded(bool expanded);

    int lastLeft_ = -1;
    ChosenAnalysis analysis_;
};

inline TVlastni* Vlastni = nullptr;

/// Opens the own analysis window modally and frees it when closed.
void ShowVlastni();
