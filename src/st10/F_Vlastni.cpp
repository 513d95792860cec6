#include "st10/F_Vlastni.h"

#include "common/Games.h"
#include "platform/Cursor.h"
#include "platform/Errors.h"
#include "platform/Furniture.h"
#include "platform/Help.h"
#include "platform/KeyFilter.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "shell/SInit.h"
#include "st10/F_Global.h"
#include "shell/WindowRun.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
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

#include <memory>

namespace
{
const QString ComputingText = QStringLiteral("výpočet statistiky vybraných čísel ...");
const QString ComputerPlayer = QStringLiteral("Počítač");
const QStringList GridHeader { QString(), QStringLiteral("Četnost"), QStringLiteral("Nepadlo"),
    QStringLiteral("Průměr"), QStringLiteral("Rozdíl"), QStringLiteral("Odchylka"), QStringLiteral("Za sebou"),
    QStringLiteral("Body") };

} // namespace

TVlastni::TVlastni(QWidget* parent)
    : QDialog(parent)
{
    HourGlass busy;
    const QString title = QStringLiteral("Vlastní analýza jednotlivých čísel - hra Šťastných 10");
    setWindowTitle(title);
    Caption = new TMSOfficeCaption(this);
    Caption->setCaption(title);
    Caption->setColour(clMaroon);

    GroupBox1 = new QGroupBox(QStringLiteral("  Zadejte 1 - 10 čísel  "), this);
    auto* edits = new QGridLayout(GroupBox1);
    edits->setContentsMargins(8, 4, 8, 4);
    edits->setVerticalSpacing(4);
    for (int i = 0; i < 10; ++i) {
        auto* e = new QLineEdit(GroupBox1);
        e->setObjectName(QStringLiteral("Edit%1").arg(i + 2));
        e->setMaxLength(2);
        e->setFixedWidth(36);
        e->setAlignment(Qt::AlignCenter);
        e->installEventFilter(this);
        edits->addWidget(e, i / 5, i % 5);
        Edits[size_t(i)] = e;
    }
    Button2 = new QPushButton(QStringLiteral("&Výpočet"), this);
    Button2->setDefault(true);
    Button3 = new QPushButton(QStringLiteral("V&sadit čísla"), this);
    Button3->setEnabled(false);
    Button1 = new QPushButton(QStringLiteral("&Opustit"), this);
    PB1 = new QProgressBar(this);
    PB1->setTextVisible(false);
    PB1->setStyleSheet(
        QStringLiteral("QProgressBar { background: yellow; } QProgressBar::chunk { background: navy; }"));
    PB1->setVisible(false);
    Label1 = new QLabel(QStringLiteral(" "), this);

    StringGrid1 = new QTableWidget(11, 8, this);
    StringGrid1->setHorizontalHeaderLabels(GridHeader);
    StringGrid1->verticalHeader()->setVisible(false);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setColumnWidth(0, 74);
    for (int c = 1; c < 8; ++c)
        StringGrid1->setColumnWidth(c, 66);
    StringGrid1->setFixedWidth(74 + 7 * 66 + 4);
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->verticalHeader()->setDefaultSectionSize(18);
    StringGrid1->setToolTip(QStringLiteral("Pravé tlačítko myši = vyvolání skrytého menu"));
    StringGrid1->setVisible(false);
    Label2 = new QLabel(QStringLiteral("Datum losování + rozdíl ve dnech"), this);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setMaxVisibleItems(17);
    QFont fixed(QStringLiteral("Liberation Mono"));
    fixed.setStyleHint(QFont::Monospace);
    ComboBox1->setFont(fixed);
    Label2->setVisible(false);
    ComboBox1->setVisible(false);

    PMenu = new QMenu(this);
    auto* insert = new QAction(QStringLiteral("&Vložit do schránky"), this);
    insert->setShortcut(Qt::Key_F5);
    insert->setShortcutContext(Qt::WindowShortcut);
    PMenu->addAction(insert);
    addAction(insert);
    connect(insert, &QAction::triggered, this, &TVlastni::Vloitdoschrnky1Click);
    for (QWidget* w : std::initializer_list<QWidget*> { this, GroupBox1, StringGrid1 }) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, this,
            [this, w](const QPoint& at) { PMenu->popup(w->mapToGlobal(at)); });
    }

    auto* buttons = new QVBoxLayout;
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
    results->addWidget(StringGrid1, 1);
    results->addLayout(together);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(8, 4, 8, 6);
    body->addLayout(top);
    body->addLayout(status);
    body->addLayout(results, 1);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->addWidget(Caption);
    main->addLayout(body, 1);

    connect(Button2, &QPushButton::clicked, this, [this] { Guarded([this] { Button2Click(); }); });
    connect(Button3, &QPushButton::clicked, this, &TVlastni::Button3Click);
    connect(Button1, &QPushButton::clicked, this, &TVlastni::Button1Click);

    setFixedWidth(860);
    setExpanded(false);
    CentreOverGame(this, 243);
}

TVlastni::~TVlastni()
{
    if (Vlastni == this)
        Vlastni = nullptr;
}

void TVlastni::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Edits[0]->setFocus();
}

void TVlastni::setExpanded(bool expanded)
{
    StringGrid1->setVisible(expanded);
    ComboBox1->setVisible(expanded);
    Label2->setVisible(expanded);
    setFixedHeight(expanded ? ExpandedHeight + 60 : CollapsedHeight + 24);
}

void TVlastni::setActivity(const QString& text)
{
    Label1->setText(text);
    Label1->repaint();
}

void TVlastni::setMaximum(int m)
{
    PB1->setMaximum(std::max(m, 1));
    PB1->setValue(0);
    PB1->setVisible(true);
}

void TVlastni::setPosition(int p)
{
    PB1->setValue(std::min(p, PB1->maximum()));
}

void TVlastni::ReadNumbers()
{
    for (size_t i = 0; i < Edits.size(); ++i) {
        bool ok = false;
        const int v = Edits[i]->text().trimmed().toInt(&ok);
        ChosenNumbers[i] = ok && v >= 0 && v <= 255 ? uint8_t(v) : 0;
    }
}

bool TVlastni::CheckNumbers()
{
    const std::vector<int> values(ChosenNumbers.begin(), ChosenNumbers.end());
    if (!FirstBadChosenNumber(values))
        return true;
    Beep();
    if (lastLeft_ >= 0) {
        QLineEdit* e = Edits[size_t(lastLeft_)];
        e->clear();
        QTimer::singleShot(0, e, [e] { e->setFocus(); });
    }
    lastLeft_ = -1;
    ReadNumbers();
    return false;
}

bool TVlastni::eventFilter(QObject* watched, QEvent* event)
{
    const auto it = std::find(Edits.begin(), Edits.end(), watched);
    if (it == Edits.end())
        return QDialog::eventFilter(watched, event);
    const int i = static_cast<int>(it - Edits.begin());
    QLineEdit* e = *it;
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (IsEnterKey(*k)) {
            if (i == 0) {
                if (!e->text().isEmpty())
                    Edits[1]->setFocus();
            } else if (i < 9 && !e->text().isEmpty()) {
                Edits[size_t(i + 1)]->setFocus();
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
    return QDialog::eventFilter(watched, event);
}

void TVlastni::editExit(int index)
{
    ReadNumbers();
    lastLeft_ = index;
    QLineEdit* e = Edits[size_t(index)];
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

void TVlastni::Button2Click()
{
    HourGlass busy;
    analysis_ = {};
    // The computation checks the numbers itself: Alt+V runs it without leaving the edit.
    ReadNumbers();
    const std::vector<int> values(ChosenNumbers.begin(), ChosenNumbers.end());
    if (const auto bad = FirstBadChosenNumber(values)) {
        Beep();
        Edits[size_t(*bad)]->clear();
        Edits[size_t(*bad)]->setFocus();
        ReadNumbers();
        setExpanded(false);
        Button3->setEnabled(false);
        return;
    }
    QStringList texts;
    for (QLineEdit* e : Edits)
        texts << e->text();
    const std::vector<int> numbers = ChosenNumbersOf(texts);
    if (!numbers.empty() && Settings) {
        StatOutcome outcome;
        const std::optional<DrawList> draws = PeriodDraws(*this, outcome);
        if (outcome == StatOutcome::Failed && !QFile(ProgramFile(DrawDataFile)).open(QIODevice::ReadOnly))
            throw InOutError(QStringLiteral("Soubor %1 nelze otevřít").arg(DrawDataFile));
        if (draws) {
            setMaximum(static_cast<int>(draws->size()));
            setActivity(ComputingText);
            ComboBox1->clear();
            const PointsWeights w { Settings->VypC, Settings->VypN, Settings->VypZ, Settings->VypR };
            analysis_ = AnalyseChosenNumbers(*draws, numbers, w);
            setPosition(static_cast<int>(draws->size()));
            ComboBox1->addItems(analysis_.togetherLines);
            ComboBox1->setCurrentIndex(0);
        }
        PB1->setVisible(false);
        PB1->setValue(0);
        setActivity(QStringLiteral(" "));
    }
    // Without an analysis period there is nothing to compute here: the window closes.
    if (!Settings || Settings->Dni < 1 || Settings->D1.isEmpty() || Settings->D2.isEmpty())
        QTimer::singleShot(0, this, &QDialog::reject);
    fillGrid();
    const bool shown = ChosenCount() > 0;
    setExpanded(shown);
    QString player;
    if (GameWindow* w = OpenGameWindow())
        player = w->CurrentPlayer;
    Button3->setEnabled(shown && St10BetChosenNumbers && player != ComputerPlayer);
}

void TVlastni::fillGrid()
{
    for (int r = 0; r < StringGrid1->rowCount(); ++r)
        for (int c = 0; c < StringGrid1->columnCount(); ++c)
            StringGrid1->setItem(r, c, new QTableWidgetItem);
    if (ChosenCount() == 0)
        return;
    auto put = [this](int r, const QString& head, const ChosenRow& row) {
        StringGrid1->item(r, 0)->setText(head);
        const QStringList cells = ChosenRowTexts(row);
        for (int c = 0; c < cells.size(); ++c) {
            StringGrid1->item(r, c + 1)->setText(cells[c]);
            StringGrid1->item(r, c + 1)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    };
    put(0, QStringLiteral("Všechny"), analysis_.together);
    for (int k = 0; k < ChosenCount(); ++k)
        put(k + 1, QStringLiteral("číslo ") + Edits[size_t(k)]->text(), analysis_.rows[size_t(k)]);
}

void TVlastni::Button3Click()
{
    if (!St10BetChosenNumbers)
        return;
    QStringList texts;
    for (QLineEdit* e : Edits)
        texts << e->text();
    St10BetChosenNumbers(texts);
}

void TVlastni::Vloitdoschrnky1Click()
{
    if (ChosenCount() == 0) {
        MessageDlg(NoComputationText, MsgType::Warning, mbOK);
        return;
    }
    ChosenNumbersClipboard* clip = St10ChosenNumbersClipboard;
    if (!clip) {
        MessageDlg(ClipboardMissingText, MsgType::Information, mbOK);
        return;
    }
    if (clip->rowCount() >= clip->capacity()) {
        clip->showFull();
        return;
    }
    bool replace = true;
    if (clip->rowCount() > 0) {
        const int answer = MessageDlg(OverwriteClipboardQuestion, MsgType::Confirmation, mbYesNoCancel);
        if (answer == mrCancel || answer == mrNone) {
            SetScreenCursor(crDefault);
            return;
        }
        replace = answer == mrYes;
    }
    activateWindow();
    // The numbers of the computation shown, not what the edits hold since.
    clip->store(analysis_.numbers, replace);
}

void TVlastni::Button1Click()
{
    close();
}

void ShowVlastni()
{
    RunWindowModally(Vlastni, GameWindowWidget());
}

void TVlastni::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F1 && HelpContext != 0) {
        ShowHelpContext(HelpContext);
        return;
    }
    QDialog::keyPressEvent(e);
}
