#include "ze40/F_ZVlastni.h"

#include "common/Combinations.h"
#include "common/Games.h"
#include "platform/Cursor.h"
#include "platform/Errors.h"
#include "platform/KeyFilter.h"
#include "platform/Prompter.h"
#include "shell/SInit.h"
#include "shell/WindowRun.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace
{
const QString ComputingTextZ = QStringLiteral("výpočet statistiky vybraných čísel ...");
const QString ComputerPlayerZ = QStringLiteral("Počítač");
const QString NoComputationTextZ = QStringLiteral("Nelze vložit čísla do schránky bez provedení výpočtu !");
const QString OverwriteQuestionZ = QStringLiteral(
    "Přepsat původní obsah schránky ? \rYes - přepíše se původní obsah\rNo - přidání za obsah schránky\r"
    "Cancel - zrušení volby");

/// v rounded to 1/scale, halves to even.
QString RoundedText(double v, double scale)
{
    return FormatGeneral(static_cast<long double>(std::nearbyint(v * scale) / scale));
}
} // namespace

QStringList ChosenRowTextsZ(const ChosenRowZ& r)
{
    auto plain = [](double v) { return FormatGeneral(static_cast<long double>(v)); };
    return { plain(r.cet), plain(r.nep), RoundedText(r.prumer, 100), RoundedText(r.rozdil, 100),
        RoundedText(r.odchylka, 1000), plain(r.zas), plain(r.body) };
}

TZVlastni::TZVlastni(QWidget* parent)
    : GameDialog(parent)
{
    ZVlastni = this;
    setWindowTitle(ZVlastniCaption);
    MSOfficeCaption1->setCaption(ZVlastniCaption);
    HelpContext = HelpContextZ;

    GroupBox1 = new QGroupBox(QStringLiteral("  Zadejte 1 - 5 čísel  "), Body);
    auto* edits = new QHBoxLayout(GroupBox1);
    for (int i = 0; i < 5; ++i) {
        auto* e = new QLineEdit(GroupBox1);
        e->setObjectName(QStringLiteral("Edit%1").arg(i + 2));
        e->setMaxLength(2);
        e->setFixedWidth(36);
        e->setAlignment(Qt::AlignCenter);
        e->installEventFilter(this);
        edits->addWidget(e);
        Edits[static_cast<size_t>(i)] = e;
    }
    Button2 = new QPushButton(QStringLiteral("&Výpočet"), Body);
    Button2->setDefault(true);
    Button3 = new QPushButton(QStringLiteral("V&sadit čísla"), Body);
    Button3->setEnabled(false);
    Button1 = new QPushButton(QStringLiteral("&Opustit"), Body);
    PB1 = new QProgressBar(Body);
    PB1->setTextVisible(false);
    PB1->setStyleSheet(
        QStringLiteral("QProgressBar { background: yellow; } QProgressBar::chunk { background: navy; }"));
    PB1->setVisible(false);
    Label1 = new QLabel(QStringLiteral(" "), Body);

    StringGrid1 = new QTableWidget(6, 8, Body);
    StringGrid1->setHorizontalHeaderLabels(
        { QString(), QStringLiteral("Četnost"), QStringLiteral("Nepadlo"), QStringLiteral("Průměr"),
            QStringLiteral("Rozdíl"), QStringLiteral("Odchylka"), QStringLiteral("Za sebou"), QStringLiteral("Body") });
    StringGrid1->verticalHeader()->setVisible(false);
    StringGrid1->verticalHeader()->setDefaultSectionSize(18);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setColumnWidth(0, 70);
    for (int c = 1; c < 8; ++c)
        StringGrid1->setColumnWidth(c, 60);
    StringGrid1->setFixedWidth(70 + 7 * 60 + 4);
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Label2 = new QLabel(QStringLiteral("Datum losování + rozdíl ve dnech"), Body);
    ComboBox1 = new QComboBox(Body);
    QFont fixed(QStringLiteral("Liberation Mono"));
    fixed.setStyleHint(QFont::Monospace);
    ComboBox1->setFont(fixed);

    PMenu = new QMenu(this);
    auto* insert = new QAction(QStringLiteral("&Vložit do schránky"), this);
    insert->setShortcut(Qt::Key_F5);
    PMenu->addAction(insert);
    addAction(insert);
    connect(insert, &QAction::triggered, this, &TZVlastni::Vloitdoschrnky1Click);
    for (QWidget* w : std::initializer_list<QWidget*> { GroupBox1, StringGrid1 }) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, this,
            [this, w](const QPoint& at) { PMenu->popup(w->mapToGlobal(at)); });
    }

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button2);
    buttons->addWidget(Button3);
    buttons->addWidget(Button1);
    auto* top = new QHBoxLayout;
    top->addWidget(GroupBox1);
    top->addLayout(buttons);
    auto* status = new QHBoxLayout;
    status->addWidget(Label1);
    status->addWidget(PB1, 1);
    auto* together = new QVBoxLayout;
    together->addWidget(Label2);
    together->addWidget(ComboBox1);
    together->addStretch();
    auto* results = new QHBoxLayout;
    results->addWidget(StringGrid1);
    results->addLayout(together, 1);
    auto* v = new QVBoxLayout(Body);
    v->addLayout(top);
    v->addLayout(status);
    v->addLayout(results, 1);

    connect(Button1, &QPushButton::clicked, this, &TZVlastni::Button1Click);
    connect(Button2, &QPushButton::clicked, this, [this] { Guarded([this] { Button2Click(); }); });
    connect(Button3, &QPushButton::clicked, this, &TZVlastni::Button3Click);

    setFixedWidth(820);
    setExpanded(false);
    CentreOverGame(this, ExpandedHeight - CollapsedHeight);
}

TZVlastni::~TZVlastni()
{
    if (ZVlastni == this)
        ZVlastni = nullptr;
}

void TZVlastni::showEvent(QShowEvent* e)
{
    GameDialog::showEvent(e);
    Edits[0]->setFocus();
}

void TZVlastni::setExpanded(bool expanded)
{
    StringGrid1->setVisible(expanded);
    ComboBox1->setVisible(expanded);
    Label2->setVisible(expanded);
    setFixedHeight((expanded ? ExpandedHeight : CollapsedHeight) + 30);
}

void TZVlastni::setActivity(const QString& text)
{
    Label1->setText(text);
    Label1->repaint();
}

void TZVlastni::setMaximum(int m)
{
    PB1->setMaximum(std::max(m, 1));
    PB1->setValue(0);
    PB1->setVisible(true);
}

void TZVlastni::setPosition(int p)
{
    PB1->setValue(std::min(p, PB1->maximum()));
}

void TZVlastni::ReadNumbers()
{
    for (size_t i = 0; i < Edits.size(); ++i) {
        bool ok = false;
        const int v = Edits[i]->text().trimmed().toInt(&ok);
        ChosenNumbers[i] = ok && v >= 0 && v <= 255 ? static_cast<uint8_t>(v) : 0;
    }
}

bool TZVlastni::CheckNumbers()
{
    bool bad = false;
    for (size_t i = 0; i < ChosenNumbers.size() && !bad; ++i)
        for (size_t j = i + 1; j < ChosenNumbers.size() && !bad; ++j)
            bad = ChosenNumbers[i] > Ze40Numbers || ChosenNumbers[j] > Ze40Numbers
                || (ChosenNumbers[i] != 0 && ChosenNumbers[i] == ChosenNumbers[j]);
    if (!bad)
        return true;
    Beep();
    if (lastLeft_ >= 0) {
        QLineEdit* e = Edits[static_cast<size_t>(lastLeft_)];
        e->clear();
        QTimer::singleShot(0, e, [e] { e->setFocus(); });
    }
    lastLeft_ = -1;
    ReadNumbers();
    return false;
}

bool TZVlastni::eventFilter(QObject* watched, QEvent* event)
{
    const auto it = std::find(Edits.begin(), Edits.end(), watched);
    if (it == Edits.end())
        return GameDialog::eventFilter(watched, event);
    const int i = static_cast<int>(it - Edits.begin());
    QLineEdit* e = *it;
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (IsEnterKey(*k)) {
            // Edit2 needs a number; a filled edit passes to the next one, the last one and an empty
            // one to "Výpočet".
            if (i == 0) {
                if (!e->text().isEmpty())
                    Edits[1]->setFocus();
            } else if (i < 4 && !e->text().isEmpty()) {
                Edits[static_cast<size_t>(i + 1)]->setFocus();
            } else {
                Button2->setFocus();
            }
            return true;
        }
        if (TypesNonDigit(*k)) {
            Beep();
            return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        editExit(i);
    }
    return GameDialog::eventFilter(watched, event);
}

void TZVlastni::editExit(int index)
{
    ReadNumbers();
    lastLeft_ = index;
    QLineEdit* e = Edits[static_cast<size_t>(index)];
    const QString t = e->text().trimmed();
    if (t == QStringLiteral("0") || t == QStringLiteral("00")) {
        e->clear();
        ReadNumbers();
        QTimer::singleShot(0, e, [e] { e->setFocus(); });
        return;
    }
    if (!t.isEmpty())
        CheckNumbers();
}

void TZVlastni::Button2Click()
{
    HourGlass busy;
    result_ = {};
    ReadNumbers();
    lastLeft_ = -1;
    QStringList texts;
    for (QLineEdit* e : Edits)
        texts << e->text();
    std::vector<int> numbers = ChosenNumbersOf(texts);
    // Alt+V runs the computation without leaving an edit: its numbers are checked here too.
    const bool valid = std::all_of(numbers.begin(), numbers.end(),
        [&](int n) { return n >= 1 && n <= Ze40Numbers && std::count(numbers.begin(), numbers.end(), n) == 1; });
    if (!valid) {
        Beep();
        numbers.clear();
    }
    bool noDraws = false;
    if (!numbers.empty() && Settings) {
        StatOutcome outcome;
        const std::optional<DrawList> draws = StatPeriodDrawsZ(*this, outcome);
        if (draws) {
            setMaximum(static_cast<int>(draws->size()));
            setActivity(ComputingTextZ);
            ComboBox1->clear();
            const PointsWeights w { Settings->VypC, Settings->VypN, Settings->VypZ, Settings->VypR };
            result_ = ComputeChosenNumbersStatsZ(*draws, numbers, w);
            setPosition(static_cast<int>(draws->size()));
            ComboBox1->addItems(result_.lines);
            ComboBox1->setCurrentIndex(0);
        } else {
            noDraws = outcome == StatOutcome::NotRun;
        }
        PB1->setVisible(false);
        PB1->setValue(0);
        setActivity(QStringLiteral(" "));
    }
    if (noDraws) {
        // Without draws in the period there is nothing to show: say so, then close.
        MessageDlg(NoDrawsInPeriodMessageZ, MsgType::Warning, mbOK);
        QTimer::singleShot(0, this, &QDialog::reject);
    }
    fillGrid();
    const bool shown = ChosenCount() > 0;
    setExpanded(shown);
    QString player;
    if (GameWindow* w = OpenGameWindow())
        player = w->CurrentPlayer;
    Button3->setEnabled(shown && Ze40BetChosenNumbers && player != ComputerPlayerZ);
}

void TZVlastni::fillGrid()
{
    for (int r = 0; r < StringGrid1->rowCount(); ++r)
        for (int c = 0; c < StringGrid1->columnCount(); ++c)
            StringGrid1->setItem(r, c, new QTableWidgetItem);
    if (ChosenCount() == 0)
        return;
    auto put = [this](int r, const QString& head, const ChosenRowZ& row) {
        StringGrid1->item(r, 0)->setText(head);
        const QStringList cells = ChosenRowTextsZ(row);
        for (int c = 0; c < cells.size(); ++c) {
            StringGrid1->item(r, c + 1)->setText(cells[c]);
            StringGrid1->item(r, c + 1)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    };
    put(0, QStringLiteral("Všechny"), result_.set);
    for (int k = 0; k < ChosenCount(); ++k)
        put(k + 1, QStringLiteral("číslo ") + Edits[static_cast<size_t>(k)]->text(),
            result_.rows[static_cast<size_t>(k)]);
}

void TZVlastni::Button3Click()
{
    if (!Ze40BetChosenNumbers)
        return;
    QStringList texts;
    for (QLineEdit* e : Edits)
        texts << e->text();
    Ze40BetChosenNumbers(texts);
}

void TZVlastni::Vloitdoschrnky1Click()
{
    if (ChosenCount() == 0) {
        MessageDlg(NoComputationTextZ, MsgType::Warning, mbOK);
        return;
    }
    if (ChosenCount() != Ze40PerDraw) {
        MessageDlg(OnlyFiveNumbersMessageZ, MsgType::Warning, mbOK);
        return;
    }
    const ChosenRowClipboardZ& clip = Ze40ChosenRowClipboard;
    if (!clip.insert)
        return;
    if (clip.rowCount() > clip.capacity()) {
        clip.showFull();
        return;
    }
    bool replace = true;
    if (clip.rowCount() > 0) {
        const int answer = MessageDlg(OverwriteQuestionZ, MsgType::Confirmation, mbYesNoCancel);
        if (answer == mrCancel || answer == mrNone) {
            SetScreenCursor(crDefault);
            return;
        }
        replace = answer == mrYes;
    }
    activateWindow();
    // The numbers of the computation shown, not what the edits hold since.
    clip.insert(result_.numbers, replace);
}

void TZVlastni::Button1Click()
{
    close();
}
