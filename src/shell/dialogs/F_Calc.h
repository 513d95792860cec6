#pragma once
// The pocket calculator of every game window, modeless over the game window.
#include "shell/dialogs/CalcEngine.h"
#include "shell/dialogs/DialogSupport.h"

#include <QLabel>
#include <QPushButton>

class TCalc : public GameDialog
{
    Q_OBJECT
public:
    explicit TCalc(QWidget* parent = nullptr);
    ~TCalc() override;

    QLabel* L; // the display
    QLabel* LabelM; // "M" while the memory is not 0
    QPushButton* BitBtn1; // "1" .. BitBtn9 "9", BitBtn10 "0"
    QPushButton *BitBtn2, *BitBtn3, *BitBtn4, *BitBtn5, *BitBtn6, *BitBtn7, *BitBtn8, *BitBtn9, *BitBtn10;
    QPushButton *BitBtn11, *BitBtn12, *BitBtn13, *BitBtn14; // "&M+", "M-", "M&R", "MC"
    QPushButton *BitBtn15, *BitBtn16; // "+/-", ","
    QPushButton *BitBtn17, *BitBtn18, *BitBtn19, *BitBtn20; // "/", "X", "-", "+"
    QPushButton *BitBtn21, *BitBtn22, *BitBtn23, *BitBtn24; // "=", "&X->M", "&C", square
    QPushButton *BitBtn25, *BitBtn26, *BitBtn27, *BitBtn28; // square root, "&Pi", "<--", "Com&b"
    QPushButton *BitBtn29, *BitBtn30; // "Rnd", "CE"

    CalcEngine& Engine() { return engine_; }
    /// The calculator's key handler (the "=" button passes its keys here too).
    bool HandleKey(int qtKey, Qt::KeyboardModifiers modifiers);

public slots:
    void Rnd();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QPushButton* key(const QString& caption, std::function<void()> action);
    void refresh();
    CalcEngine engine_;
};

inline TCalc* Calc = nullptr;

/// Opens the calculator over the game window (modeless), or brings the open one to the front.
void ShowCalculator();
