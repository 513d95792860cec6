/*
 * Edits the open game's settings: the Šance value, the prize or column price, print offsets, the
 * ticket mark, chart colours, the colours of the four marks, cursor animation and web addresses.
 * The constructor loads the values from Settings into the widgets and into the working arrays
 * ChartColours, MarkBack and MarkFont. The colour controls change those arrays and the previews,
 * except Button9, which also writes the mark defaults straight to Settings. Button2Click checks
 * the price, writes everything back through per-game field pointers from fieldsOf, refreshes the
 * open game window and restarts the cursor animation. TColorComboBox supplies the two mark colour
 * lists.
 */
#include "shell/dialogs/F_Nastav.h"

#include "platform/Help.h"
#include "platform/KeyFilter.h"
#include "platform/Report.h"
#include "shell/start/SInit.h"
#include "shell/start/uNTCursor.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace
{
// Sixteen entries fill each TColorComboBox in this order, with each value kept as the item data.
constexpr TColor standardColours[16] = { clBlack, clMaroon, clGreen, 0x00008080, clNavy, 0x00800080, 0x00808000, clGray,
    clSilver, clRed, clLime, clYellow, clBlue, 0x00FF00FF, 0x00FFFF00, clWhite };
// Defaults for marks 1, 2, 3 and Výhra, applied by Button9. Entry 0 holds the colours the combos
// are reset to.
constexpr TColor defaultBack[4] = { clYellow, clRed, clLime, clRed };
constexpr TColor defaultFont[4] = { clRed, clWhite, clBlue, clYellow };

// Pointers to one game's own copy of these fields, so loading and saving share a single per-game
// switch.
struct GameFields {
    TColor *graf1, *graf2, *graf3;
    int32_t *top1, *left1;
    uint8_t* sance;
};

// Sportka and 5 ze 40 have fields with suffixes. Every other id, St10 included, maps to the fields
// without a suffix.
GameFields fieldsOf(TSInit& s, GameId g)
{
    switch (g) {
    case GameId::Sportka:
        return { &s.Graf1S, &s.Graf2S, &s.Graf3S, &s.Top1S, &s.Left1S, &s.SanceS };
    case GameId::Ze40:
        return { &s.Graf1Z, &s.Graf2Z, &s.Graf3Z, &s.Top1Z, &s.Left1Z, &s.SanceZ };
    default:
        return { &s.Graf1, &s.Graf2, &s.Graf3, &s.Top1, &s.Left1, &s.Sance };
    }
}

// Indexes 0 to 3 hold the backgrounds of marks 1 to 3 and of the win mark; 4 to 7 hold their font
// colours. The font of the mark at index i is therefore at i + 4.
std::array<TColor*, 8> markFields(TSInit& s)
{
    return { &s.A1, &s.B1, &s.C1, &s.V1, &s.A2, &s.B2, &s.C2, &s.V2 };
}

// With no game open, the Šťastných 10 settings are edited.
GameId openOrSt10()
{
    return OpenGame() == GameId::None ? GameId::St10 : OpenGame();
}
} // namespace

// Adds one item per standard colour, with empty text, a 24 by 12 swatch icon and the colour value
// as item data.
TColorComboBox::TColorComboBox(QWidget* parent)
    : QComboBox(parent)
{
    for (TColor c : standardColours) {
        QPixmap swatch(24, 12);
        swatch.fill(ToQColor(c));
        addItem(QIcon(swatch), QString(), c);
    }
}

// The value is read back from the item data; with no current item it is 0.
TColor TColorComboBox::ColorValue() const
{
    return currentData().toUInt();
}

// A colour that is not listed is appended with its own swatch, so any stored colour can be shown.
// A later call with the same colour finds that item instead of adding another.
void TColorComboBox::SetColorValue(TColor c)
{
    int i = findData(c);
    if (i < 0) {
        QPixmap swatch(24, 12);
        swatch.fill(ToQColor(c));
        addItem(QIcon(swatch), QString(), c);
        i = count() - 1;
    }
    setCurrentIndex(i);
}

TNastav::TNastav(QWidget* parent)
    : GameDialog(parent)
{
    SetScreenCursor(crHourGlass);
    const GameId g = openOrSt10();
    const bool st10 = g == GameId::St10;
    MSOfficeCaption1->setCaption(
        PerGame("Nastavení hry Štastných 10", "Nastavení hry Sportka", "Nastavení hry 5 ze 40"));
    setWindowTitle(MSOfficeCaption1->caption());
    HelpContext = st10 ? 112 : g == GameId::Sportka ? 212 : 312;

    auto* main = new QGridLayout(Body);
    // Wins
    auto* wins = new QGroupBox(QStringLiteral("  Nastavení výher  "), Body);
    auto* wl = new QGridLayout(wins);
    // For Šťastných 10 the fields are Šance milión and the prize. For the other games they are the
    // Šance bet and the column price, which is how Button2Click stores Edit2.
    Label1 = new QLabel(st10 ? QStringLiteral("Sázka Šance milión") : QStringLiteral("Sázka na hru Šance"), wins);
    Label2 = new QLabel(st10 ? QStringLiteral("Možná výhra") : QStringLiteral("Cena z sloupec"), wins);
    Edit1 = new QLineEdit(wins);
    // Two digits for the Šance value and seven for the price; typed keys are further limited to
    // digits by FilterPriceKey.
    Edit1->setMaxLength(2);
    Edit2 = new QLineEdit(wins);
    Edit2->setMaxLength(7);
    Button5 = new QPushButton(QStringLiteral("&Tabulka výher"), wins);
    // The prize table is offered only for Šťastných 10.
    Button5->setVisible(st10);
    wl->addWidget(Label1, 0, 0);
    wl->addWidget(Edit1, 0, 1);
    wl->addWidget(Label2, 1, 0);
    wl->addWidget(Edit2, 1, 1);
    wl->addWidget(Button5, 2, 0, 1, 2);
    main->addWidget(wins, 0, 0);

    // Printing
    auto* print = new QGroupBox(QStringLiteral("  Nastavení tisku  "), Body);
    auto* pl = new QGridLayout(print);
    ComboBox1 = new QComboBox(print);
    ComboBox2 = new QComboBox(print);
    // 61 items, -30 to 30. The stored offset is the item index, so a stored 35 shows "5", and
    // loading clamps stored values into 0 to 60.
    for (int i = -30; i <= 30; ++i) {
        ComboBox1->addItem(QString::number(i));
        ComboBox2->addItem(QString::number(i));
    }
    ComboBox3 = new QComboBox(print);
    // The ticket mark is stored as the index into these four characters.
    ComboBox3->addItems({ QStringLiteral("X"), QStringLiteral("x"), QStringLiteral("•"), QStringLiteral("×") });
    Button8 = new QPushButton(QStringLiteral("&Nastavení tiskárny"), print);
    pl->addWidget(new QLabel(QStringLiteral("Odsazení od shora"), print), 0, 0);
    pl->addWidget(ComboBox1, 0, 1);
    pl->addWidget(new QLabel(QStringLiteral("Odsazení od leva"), print), 1, 0);
    pl->addWidget(ComboBox2, 1, 1);
    pl->addWidget(new QLabel(QStringLiteral("Znak k tisku na sázenky"), print), 2, 0);
    pl->addWidget(ComboBox3, 2, 1);
    pl->addWidget(Button8, 3, 0, 1, 2);
    main->addWidget(print, 1, 0);

    // Chart colours
    auto* charts = new QGroupBox(QStringLiteral("  Nastavení barev grafů  "), Body);
    auto* cl = new QGridLayout(charts);
    Button3 = new QPushButton(QStringLiteral("Barva 1"), charts);
    Button4 = new QPushButton(QStringLiteral("Barva 2"), charts);
    Button7 = new QPushButton(QStringLiteral("Pozadí"), charts);
    Button6 = new QPushButton(QStringLiteral("Původní"), charts);
    Image1 = new QLabel(charts);
    Image1->setFixedSize(89, 83);
    cl->addWidget(Button3, 0, 0);
    cl->addWidget(Button4, 1, 0);
    cl->addWidget(Button7, 2, 0);
    cl->addWidget(Button6, 3, 0);
    cl->addWidget(Image1, 0, 1, 4, 1);
    main->addWidget(charts, 0, 1);

    // Mark colours
    auto* marks = new QGroupBox(QStringLiteral(" Nastavení barev označení "), Body);
    auto* ml = new QGridLayout(marks);
    RadioButton1 = new QRadioButton(QStringLiteral("1"), marks);
    RadioButton2 = new QRadioButton(QStringLiteral("2"), marks);
    RadioButton3 = new QRadioButton(QStringLiteral("3"), marks);
    RadioButton4 = new QRadioButton(QStringLiteral("Výhra"), marks);
    // radios_ lets paintMark and checkedMark loop over the marks, while the click handlers receive
    // the 1-based mark number.
    radios_ = { RadioButton1, RadioButton2, RadioButton3, RadioButton4 };
    for (int i = 0; i < 4; ++i) {
        ml->addWidget(radios_[static_cast<size_t>(i)], 0, i);
        connect(radios_[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] { RadioButtonClick(i + 1); });
    }
    ColorComboP = new TColorComboBox(marks);
    ColorComboF = new TColorComboBox(marks);
    Button9 = new QPushButton(QStringLiteral("Původní"), marks);
    ml->addWidget(new QLabel(QStringLiteral("Barva pozadí"), marks), 1, 0, 1, 2);
    ml->addWidget(ColorComboP, 1, 2, 1, 2);
    ml->addWidget(new QLabel(QStringLiteral("Barva písma"), marks), 2, 0, 1, 2);
    ml->addWidget(ColorComboF, 2, 2, 1, 2);
    ml->addWidget(Button9, 3, 0, 1, 4);
    main->addWidget(marks, 1, 1);

    CheckBox1 = new QCheckBox(QStringLiteral("Povolit animaci kurzoru"), Body);
    main->addWidget(CheckBox1, 2, 0, 1, 2);

    // Web pages
    auto* web = new QGroupBox(QStringLiteral("  Nastavení WWW stránek  "), Body);
    auto* wwl = new QGridLayout(web);
    const char* const webLabels[] = { "Domovská stránka společnosti:", "Stránka aktualit a novinek:",
        "Stránka aktuálních čísel:", "Výměnná schránka rozpisů:", "E-mail společnosti Torvy, s.r.o.:" };
    // Each edit is created into its own field and also kept in webEdits_, in the order of the
    // strings StrD, StrN, StrC, StrR and StrE used on load and save.
    QLineEdit** webs[] = { &Edit3, &Edit4, &Edit5, &Edit6, &Edit7 };
    for (int i = 0; i < 5; ++i) {
        *webs[i] = new QLineEdit(web);
        SetHint(*webs[i], QStringLiteral("Dvojitý klik = zavolání dané www stránky"));
        (*webs[i])->installEventFilter(this);
        webEdits_[static_cast<size_t>(i)] = *webs[i];
        wwl->addWidget(new QLabel(QString::fromUtf8(webLabels[i]), web), i, 0);
        wwl->addWidget(*webs[i], i, 1);
    }
    main->addWidget(web, 3, 0, 1, 2);

    auto* buttons = new QHBoxLayout;
    Button2 = new QPushButton(QStringLiteral("&Potvrdit"), Body);
    QFont bold = Button2->font();
    bold.setBold(true);
    Button2->setFont(bold);
    Button1 = new QPushButton(QStringLiteral("&Opustit"), Body);
    buttons->addStretch();
    buttons->addWidget(Button2);
    buttons->addWidget(Button1);
    main->addLayout(buttons, 4, 0, 1, 2);

    // PasteDigitsOnly handles pasted text; eventFilter and FilterPriceKey handle typed keys.
    for (QLineEdit* e : { Edit1, Edit2 }) {
        PasteDigitsOnly(e);
        e->installEventFilter(this);
    }
    connect(Button3, &QPushButton::clicked, this, [this] { ChooseChartColour(0); });
    connect(Button4, &QPushButton::clicked, this, [this] { ChooseChartColour(1); });
    connect(Button7, &QPushButton::clicked, this, [this] { ChooseChartColour(2); });
    connect(Button6, &QPushButton::clicked, this, &TNastav::Button6Click);
    connect(ColorComboP, &QComboBox::activated, this, &TNastav::ColorComboPChange);
    connect(ColorComboF, &QComboBox::activated, this, &TNastav::ColorComboFChange);
    connect(Button9, &QPushButton::clicked, this, &TNastav::Button9Click);
    connect(CheckBox1, &QCheckBox::clicked, this, &TNastav::CheckBox1Click);
    connect(Button5, &QPushButton::clicked, this, &TNastav::Button5Click);
    connect(Button8, &QPushButton::clicked, this, &TNastav::Button8Click);
    connect(Button2, &QPushButton::clicked, this, &TNastav::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);

    resize(560, 520);
    CentreOverGame(this);
    // Without Settings the widgets keep their empty defaults, and Confirm only closes the dialog
    // as cancelled.
    if (Settings) {
        TSInit& s = *Settings;
        const GameFields f = fieldsOf(s, g);
        ChartColours = { *f.graf1, *f.graf2, *f.graf3 };
        Edit1->setText(QString::number(*f.sance));
        // Edit2 holds the Šťastných 10 prize, or the column price of Sportka or 5 ze 40.
        Edit2->setText(QString::number(g == GameId::St10 ? s.Vyhra : g == GameId::Sportka ? s.CastkaS : s.CastkaZ));
        ComboBox1->setCurrentIndex(std::clamp(*f.top1, 0, 60));
        ComboBox2->setCurrentIndex(std::clamp(*f.left1, 0, 60));
        const auto m = markFields(s);
        for (size_t i = 0; i < 4; ++i) {
            MarkBack[i] = *m[i];
            MarkFont[i] = *m[i + 4];
            paintMark(static_cast<int>(i) + 1);
        }
        // The combos start on mark 1's stored colours, matching RadioButton1, which is checked
        // below.
        ColorComboP->SetColorValue(s.A1);
        ColorComboF->SetColorValue(s.A2);
        CheckBox1->setChecked(s.Kurzor != 0);
        // A stored index above 3 shows the last character.
        ComboBox3->setCurrentIndex(std::min<int>(s.Znak, 3));
        const QString* texts[] = { &s.StrD, &s.StrN, &s.StrC, &s.StrR, &s.StrE };
        for (size_t i = 0; i < 5; ++i)
            webEdits_[i]->setText(*texts[i]);
    }
    RadioButton1->setChecked(true);
    DrawColourPreview();
    SetScreenCursor(crDefault);
}

TNastav::~TNastav()
{
    if (Nastav == this)
        Nastav = nullptr;
}

// Restyles one radio button so its face and text show that mark's working colours; mark is
// 1-based.
void TNastav::paintMark(int mark)
{
    // The radio buttons themselves show the mark colours.
    const auto i = static_cast<size_t>(mark - 1);
    // The indicator keeps its own white face, so the checked mark shows on every mark colour.
    radios_[i]->setStyleSheet(
        QStringLiteral("QRadioButton { background-color: %1; color: %2; padding: 2px; }"
                       "QRadioButton::indicator { width: 10px; height: 10px; border: 1px solid black;"
                       " border-radius: 6px; background: white; }"
                       "QRadioButton::indicator:checked { background: qradialgradient(cx: 0.5, cy: 0.5,"
                       " radius: 0.5, fx: 0.5, fy: 0.5, stop: 0 black, stop: 0.45 black, stop: 0.55 white,"
                       " stop: 1 white); }")
            .arg(ToQColor(MarkBack[i]).name(), ToQColor(MarkFont[i]).name()));
}

// Returns the 1-based number of the checked radio, or mark 1 when none is checked.
int TNastav::checkedMark() const
{
    for (size_t i = 0; i < 4; ++i)
        if (radios_[i]->isChecked())
            return static_cast<int>(i) + 1;
    return 1;
}

// Paints a small chart into an 89 by 83 pixmap: the background colour, black axes, and one 5-pixel
// bar in each of colours 1 and 2.
void TNastav::DrawColourPreview()
{
    QPixmap pm(89, 83);
    pm.fill(ToQColor(ChartColours[2]));
    QPainter p(&pm);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(12, 15, 12, 71);
    p.drawLine(12, 71, 83, 71);
    p.setPen(QPen(ToQColor(ChartColours[0]), 5));
    p.drawLine(30, 68, 30, 25);
    p.setPen(QPen(ToQColor(ChartColours[1]), 5));
    p.drawLine(60, 68, 60, 35);
    p.end();
    Image1->setPixmap(pm);
}

// which is 0 for colour 1, 1 for colour 2 and 2 for the background. A cancelled picker gives no
// value and leaves the colour unchanged.
void TNastav::ChooseChartColour(int which)
{
    const auto c = CurrentPrompter().color(ToQColor(ChartColours[static_cast<size_t>(which)]));
    if (!c)
        return;
    ChartColours[static_cast<size_t>(which)] = FromQColor(*c);
    DrawColourPreview();
}

// Restores the default chart colours in the working copy only; Settings change on confirm.
void TNastav::Button6Click()
{
    ChartColours = { clBlue, clRed, clWhite };
    DrawColourPreview();
}

// Sets the two combos to the colours stored in Settings for this mark: the background at mark - 1
// and the font at mark + 3.
void TNastav::RadioButtonClick(int mark)
{
    if (!Settings)
        return;
    const auto m = markFields(*Settings);
    ColorComboP->SetColorValue(*m[static_cast<size_t>(mark - 1)]);
    ColorComboF->SetColorValue(*m[static_cast<size_t>(mark + 3)]);
}

// The picked colour becomes the checked mark's working background, and only that mark's radio is
// repainted.
void TNastav::ColorComboPChange()
{
    const int mark = checkedMark();
    MarkBack[static_cast<size_t>(mark - 1)] = ColorComboP->ColorValue();
    paintMark(mark);
}

void TNastav::ColorComboFChange()
{
    const int mark = checkedMark();
    MarkFont[static_cast<size_t>(mark - 1)] = ColorComboF->ColorValue();
    paintMark(mark);
}

// Resets all four marks to defaultBack and defaultFont, checks mark 1 and sets the combos to its
// defaults. Unlike the other colour controls, it also writes these defaults to Settings
// immediately.
void TNastav::Button9Click()
{
    RadioButton1->setChecked(true);
    for (size_t i = 0; i < 4; ++i) {
        MarkBack[i] = defaultBack[i];
        MarkFont[i] = defaultFont[i];
        paintMark(static_cast<int>(i) + 1);
    }
    ColorComboP->SetColorValue(clYellow);
    ColorComboF->SetColorValue(clRed);
    if (Settings) {
        const auto m = markFields(*Settings);
        for (size_t i = 0; i < 4; ++i) {
            *m[i] = MarkBack[i];
            *m[i + 4] = MarkFont[i];
        }
    }
}

// Passes 1 or 0 to the cursor's start at once; Kurzor itself is stored only on confirm.
void TNastav::CheckBox1Click()
{
    if (NTCursor)
        NTCursor->start(CheckBox1->isChecked() ? 1 : 0);
}

// Does nothing until the editor function has been registered.
void TNastav::Button5Click()
{
    if (ShowPrizeTableEditor)
        ShowPrizeTableEditor();
}

void TNastav::Button8Click()
{
    // The choice holds for every print of the run, not only for this dialog.
    RunPrinterSetup();
}

// Enter on an empty field is dropped, so the focus stays. On a filled field it moves the focus on:
// from Edit1 to Edit2, from Edit2 to the prize-table button, or to the first print combo when that
// button is hidden. Other keys pass unless they type a non-digit, which beeps and is dropped.
bool TNastav::FilterPriceKey(QLineEdit* edit, const QKeyEvent& e)
{
    if (IsEnterKey(e)) {
        if (edit->text().isEmpty())
            return true;
        if (edit == Edit1) {
            Edit2->setFocus();
        } else if (Button5->isVisible()) {
            Button5->setFocus();
        } else {
            ComboBox1->setFocus(); // the hidden prize-table button cannot take the focus
        }
        return true;
    }
    if (!TypesNonDigit(e))
        return false;
    Beep();
    return true;
}

// Key presses of Edit1 and Edit2 go to FilterPriceKey. A double-click on any web edit opens its
// text as a link and is consumed. Everything else goes to the base filter.
bool TNastav::eventFilter(QObject* o, QEvent* e)
{
    if ((o == Edit1 || o == Edit2) && e->type() == QEvent::KeyPress) {
        return FilterPriceKey(static_cast<QLineEdit*>(o), *static_cast<QKeyEvent*>(e));
    }
    if (e->type() == QEvent::MouseButtonDblClick)
        for (QLineEdit* w : webEdits_)
            if (o == w) {
                OpenLink(w->text());
                return true;
            }
    return GameDialog::eventFilter(o, e);
}

// With no Settings there is nothing to write, so confirming acts as cancel.
void TNastav::Button2Click()
{
    if (!Settings) {
        reject();
        return;
    }
    TSInit& s = *Settings;
    const GameId g = openOrSt10();
    bool priceOk = false;
    // An empty or non-numeric price leaves priceOk false, and the stored price is then kept.
    // Example: for Sportka, 300 is refused and nothing at all is written. For Šťastných 10 there
    // is no range check here.
    const long price = Edit2->text().toLong(&priceOk);
    // A column price is kept in one byte: refuse what would wrap rather than store another price.
    if (g != GameId::St10 && priceOk && (price < 0 || price > 255)) {
        MessageDlg(QStringLiteral("Cena za sloupec musí být v rozmezí 0 až 255 Kč !!!"), MsgType::Error, mbOK);
        Edit2->setFocus();
        return;
    }
    // After the price check nothing is refused, and every field is written.
    const auto m = markFields(s);
    for (size_t i = 0; i < 4; ++i) {
        *m[i] = MarkBack[i];
        *m[i + 4] = MarkFont[i];
    }
    s.Kurzor = CheckBox1->isChecked() ? 1 : 0;
    // A currentIndex of -1 is stored as 0.
    s.Znak = static_cast<uint8_t>(std::max(0, ComboBox3->currentIndex()));
    const QString defaults[] = { MakerWebFolder, MakerWebFolder + MakerNewsPage, MakerWebFolder + MakerNumbersPage,
        MakerWebFolder + MakerSystemsPage, MakerEmail };
    QString* fields[] = { &s.StrD, &s.StrN, &s.StrC, &s.StrR, &s.StrE };
    // An empty web edit stores its default address instead of an empty text.
    for (size_t i = 0; i < 5; ++i)
        *fields[i] = webEdits_[i]->text().isEmpty() ? defaults[i] : webEdits_[i]->text();

    const GameFields f = fieldsOf(s, g);
    *f.graf1 = ChartColours[0];
    *f.graf2 = ChartColours[1];
    *f.graf3 = ChartColours[2];
    *f.top1 = ComboBox1->currentIndex();
    *f.left1 = ComboBox2->currentIndex();
    // An entry that does not parse, or lies outside 0 to 255, leaves the stored Šance value as it
    // was.
    bool ok = false;
    const int sance = Edit1->text().toInt(&ok);
    if (ok && sance >= 0 && sance <= 255)
        *f.sance = static_cast<uint8_t>(sance);
    if (priceOk) {
        if (g == GameId::St10)
            s.Vyhra = static_cast<int32_t>(price);
        else
            (g == GameId::Sportka ? s.CastkaS : s.CastkaZ) = static_cast<uint8_t>(price);
    }
    // ApplyMarkColours hands the new mark colours to the open game window. Every visible widget
    // under it is then updated, so the grids repaint with them.
    if (GameWindow* gw = OpenGameWindow()) {
        gw->ApplyMarkColours();
        // The grids paint the marks: repaint the one of the tab shown.
        if (QWidget* w = gw->Window())
            for (QWidget* child : w->findChildren<QWidget*>())
                if (child->isVisible())
                    child->update();
    }
    // Restarts the cursor animation with the stored flag.
    if (NTCursor)
        NTCursor->start(s.Kurzor);
    accept();
}

// The dialog is parented to the open game window when there is one.
void ShowSettingsDialog()
{
    GameWindow* gw = OpenGameWindow();
    ShowModalForm(Nastav, gw ? gw->Window() : nullptr);
}
