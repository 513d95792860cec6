/*
 * The launcher window: game buttons, an information button, a quit button, a file-manager button,
 * a picture, a status bar and an optional tray icon with its menu. The constructor builds the
 * widgets, sizes and centres the form, and then runs FormCreate. FormCreate picks a picture,
 * installs the hint style, fills the system information labels and starts the cursor module from
 * the registry. Each activation rereads the registry's Start value to focus the button of the game
 * closed last. OpenGame hides the launcher while a game runs modally through its GameStarter,
 * frees the game afterwards and shows the launcher again. Closing the form emits Closed, which
 * ProgramMain uses to end the program.
 */
#include "shell/start/Splash.h"

#include "platform/Cursor.h"
#include "platform/Errors.h"
#include "platform/Help.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Registry.h"
#include "platform/SysInfo.h"
#include "shell/start/F_Spravce.h"
#include "shell/start/GameStart.h"
#include "shell/start/Inforamce.h"
#include "shell/start/MbHint.h"
#include "shell/start/ProgramFileList.h"
#include "shell/start/SInit.h"
#include "shell/start/uNTCursor.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QScreen>
#include <QShortcut>

#include <exception>

namespace
{

const QString TrayHint = QStringLiteral("Kvelor pro Win95 verze 3.02 A");
const QString FileManagerHint = QStringLiteral("Správce souborů programu");
const QString MissingFileManagerList
    = QStringLiteral("Chyba: Nanalezen soubor \"Spravce.txt\". Nelze spustit správce souborů.");
const QString InitDatabases = QStringLiteral("Inicializace databází ...");
const QString InitForms = QStringLiteral("Inicializace formulářů ...");
const QString SettingsMissing = QStringLiteral("Hru nelze spustit: nastavení hry se nepodařilo načíst.");

constexpr int LauncherHelpContext = 1;
// Colour given to HHint1 as its Barva in the constructor.
constexpr TColor MultiLineHintColour = 65355;
// Fixed width of the form and the width of each information label.
constexpr int FormWidth = 354;
// The original form's height minus its client height: caption and borders.
constexpr int FrameExtra = 29;
// StatusBarResize pins a bar of this height to the bottom of the client area.
constexpr int StatusBarHeight = 19;
// The information labels stack under the picture area, each InfoLabelHeight tall: Label8 at y 137,
// then 153, 169, and Label15 at y 185.
constexpr int PictureAreaHeight = 137;
constexpr int InfoLabelHeight = 16;
// Values the original read from the registry had to fit in 20 bytes.
constexpr int InfoValueChars = 20;

// Tooltips appear after 1 s, as the launcher's hints did.
class HintStyle : public QProxyStyle
{
public:
    // Only the tooltip wake-up delay is changed, to 1000 ms; every other hint comes from the
    // wrapped style.
    int styleHint(
        StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* ret) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return 1000;
        return QProxyStyle::styleHint(hint, option, widget, ret);
    }
};

// A system value shortened to what the label has room for, at a word boundary.
QString InfoValue(const QString& text)
{
    // simplified collapses runs of whitespace, so the length check counts visible characters only.
    const QString t = text.simplified();
    if (t.size() <= InfoValueChars)
        return t;
    // The search runs backward from index 20. For "alpha beta gamma delta epsilon" it finds the
    // space at 16 and returns "alpha beta gamma". A text with no space there is cut hard at 20
    // characters.
    const int space = t.lastIndexOf(QLatin1Char(' '), InfoValueChars);
    return (space > 0 ? t.left(space) : t.left(InfoValueChars)).trimmed();
}

void DrawBall(QPainter& p, QPointF c, double r, const QColor& colour, int number)
{
    // Moving the gradient centre up and left by r/3 puts the light spot on the upper-left, and the
    // outer stop darkens the rim.
    QRadialGradient g(c - QPointF(r / 3, r / 3), r * 1.3);
    g.setColorAt(0, colour.lighter(170));
    g.setColorAt(1, colour.darker(130));
    p.setPen(QPen(colour.darker(180), 1));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    // A white disc of 0.55 r carries the number, drawn in a bold font 0.7 r pixels high.
    p.drawEllipse(c, r * 0.55, r * 0.55);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(int(r * 0.7));
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), Qt::AlignCenter, QString::number(number));
}

} // namespace

const LauncherPicture LauncherPictures[6] = {
    { "", {} },
    { "BUSI0207.WMF", { 120, 0, 180, 136 } },
    { "BUSI0802.WMF", { 111, 10, 244, 120 } },
    { "BUSI0537.WMF", { 111, 0, 220, 136 } },
    { "BUSI0356.WMF", { 111, 0, 244, 136 } },
    { "BUSI0803.WMF", { 111, 0, 244, 136 } },
};

QPixmap DefaultLauncherPicture()
{
    // The same 244 × 136 size as Image1's starting geometry; it is shown whenever no picture file
    // is loaded.
    QPixmap pm(244, 136);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, 0, 136);
    bg.setColorAt(0, QColor(255, 250, 230));
    bg.setColorAt(1, QColor(240, 215, 170));
    p.fillRect(pm.rect(), bg);
    const QColor colours[]
        = { QColor(128, 0, 0), QColor(0, 0, 128), QColor(20, 20, 20), QColor(0, 110, 0), QColor(200, 120, 0) };
    const int numbers[] = { 10, 40, 49, 7, 80 };
    for (int i = 0; i < 5; ++i)
        DrawBall(p, QPointF(30 + i * 46, 52 + (i % 2) * 22), 20, colours[i], numbers[i]);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(18);
    f.setBold(true);
    f.setItalic(true);
    p.setFont(f);
    p.setPen(QColor(128, 0, 0));
    p.drawText(QRect(0, 104, 244, 28), Qt::AlignCenter, QStringLiteral("Kvelor"));
    return pm;
}

QIcon ProgramIcon()
{
    // A transparent 32 × 32 pixmap holding a red shaded disc with a white "K"; it serves as both
    // the window icon and the tray icon.
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(11, 11), 22);
    g.setColorAt(0, QColor(255, 120, 120));
    g.setColorAt(1, QColor(128, 0, 0));
    p.setBrush(g);
    p.setPen(QPen(QColor(80, 0, 0), 1));
    p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(18);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("K"));
    return QIcon(pm);
}

TSplashForm::TSplashForm(QWidget* parent)
    : QWidget(parent,
        Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
            | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("SplashForm"));
    setWindowTitle(LauncherCaption);
    setWindowIcon(ProgramIcon());
    QFont base(QStringLiteral("Liberation Sans"));
    base.setPointSize(8);
    setFont(base);
    // UpdateButtons disables each game button for which this function gives no starter.
    StarterFor = GameStarterFor;

    MSOfficeCaption1 = new TMSOfficeCaption(this);
    MSOfficeCaption1->setCaption(LauncherCaption);
    MSOfficeCaption1->setColour(clMaroon);
    // The client widget holds everything below the caption; layoutBottom sizes it to the rest of
    // the form.
    client_ = new QWidget(this);

    auto button = [&](const char* name, const QString& text, QRect r) {
        auto* b = new QPushButton(text, client_);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(r);
        // The event filter turns each button's focus-in into a status text and caption colour.
        b->installEventFilter(this);
        return b;
    };
    Button1 = button("Button1", QStringLiteral("Šťastných 10"), { 8, 6, 97, 23 });
    Button2 = button("Button2", QStringLiteral("5 ze 40"), { 8, 32, 97, 23 });
    Button3 = button("Button3", QStringLiteral("Sportka"), { 8, 58, 97, 23 });
    Button5 = button("Button5", QStringLiteral("&Informace"), { 8, 84, 70, 23 });
    Button4 = button("Button4", QStringLiteral("&Konec"), { 8, 110, 97, 23 });
    SpeedButton1 = new QToolButton(client_);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setGeometry(81, 84, 24, 23);
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_DirIcon));
    // Without focus the file-manager button stays out of the keyboard chain, so focus-in events
    // reach only the five push buttons.
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    SetHint(SpeedButton1, FileManagerHint);
    // The tab order runs through the three games, then Konec, then Informace, even though
    // Informace sits above Konec.
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, Button3);
    setTabOrder(Button3, Button4);
    setTabOrder(Button4, Button5);

    Image1 = new QLabel(client_);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    // The starting geometry matches the default picture; ShowPicture later replaces both the
    // pixmap and the geometry from LauncherPictures.
    Image1->setGeometry(111, 0, 244, 136);
    Image1->setPixmap(DefaultLauncherPicture());
    Image1->installEventFilter(this);

    QLabel** labels[] = { &Label8, &Label10, &Label14, &Label15 };
    const char* names[] = { "Label8", "Label10", "Label14", "Label15" };
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(client_);
        l->setObjectName(QString::fromLatin1(names[i]));
        QFont f = font();
        f.setBold(true);
        l->setFont(f);
        l->setAlignment(Qt::AlignCenter);
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, ToQColor(clMaroon));
        l->setPalette(pal);
        // The labels start hidden; Image1Click shows them when it makes the form tall.
        l->setGeometry(0, PictureAreaHeight + i * InfoLabelHeight, FormWidth, InfoLabelHeight);
        l->hide();
        *labels[i] = l;
    }

    StatusBar = new TStatusBar(client_, { 500 });
    StatusBar->setObjectName(QStringLiteral("StatusBar"));

    PopupMenu1 = new QMenu(this);
    Minimalizovat1 = PopupMenu1->addAction(QStringLiteral("Minimalizovat"), this, &TSplashForm::Minimalizovat1Click);
    Obnovit1 = PopupMenu1->addAction(QStringLiteral("Obnovit"), this, &TSplashForm::Obnovit1Click);
    PopupMenu1->addSeparator();
    Npovda1 = PopupMenu1->addAction(QStringLiteral("Nápověda"), this, &TSplashForm::Npovda1Click);
    Informace1 = PopupMenu1->addAction(QStringLiteral("Informace"), this, &TSplashForm::Informace1Click);
    PopupMenu1->addSeparator();
    Konec1 = PopupMenu1->addAction(QStringLiteral("Konec"), this, &TSplashForm::Konec1Click);
    // The tray icon is created only when a system tray exists. The menu is built in every case but
    // is attached to nothing without a tray.
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        RxTrayIcon3 = new QSystemTrayIcon(ProgramIcon(), this);
        RxTrayIcon3->setToolTip(TrayHint);
        RxTrayIcon3->setContextMenu(PopupMenu1);
        RxTrayIcon3->show();
    }

    connect(Button1, &QPushButton::clicked, this, &TSplashForm::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TSplashForm::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TSplashForm::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TSplashForm::Butto4Click);
    connect(Button5, &QPushButton::clicked, this, &TSplashForm::Button5Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TSplashForm::SpeedButton1Click);

    HHint1 = new THHint(this);
    HHint1->Barva = MultiLineHintColour;

    // F1 opens the launcher's help topic.
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, [] { ShowHelpContext(LauncherHelpContext); });

    // The height is fixed before centring, so rect().center() uses the final size of the form.
    SetFormHeight(ShortHeight);
    UpdateButtons();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // FormCreate runs last because it fills labels and the picture that must already exist.
    FormCreate();
}

TSplashForm::~TSplashForm()
{
    // The global pointer is cleared so ShowLauncherStatus stops using a form that is being
    // destroyed.
    FormDestroy();
    if (SplashForm == this)
        SplashForm = nullptr;
}

int TSplashForm::FormHeight() const
{
    // This inverts SetFormHeight. For example, with a caption 18 pixels high, SetFormHeight(200)
    // gives a height of 18 + 200 − 29 = 189, and this returns 189 − 18 + 29 = 200.
    return height() - MSOfficeCaption1->height() + FrameExtra;
}

void ShowLauncherStatus(const QString& text)
{
    // Does nothing before the launcher exists or after it is gone.
    if (SplashForm && SplashForm->StatusBar)
        SplashForm->StatusBar->showNow(0, text);
}

void TSplashForm::SetFormHeight(int h)
{
    // The layout is redone at once instead of waiting for the resize event, which calls
    // layoutBottom as well.
    setFixedSize(FormWidth, MSOfficeCaption1->height() + h - FrameExtra);
    layoutBottom();
}

void TSplashForm::resizeEvent(QResizeEvent*)
{
    layoutBottom();
}

void TSplashForm::layoutBottom()
{
    const int captionHeight = MSOfficeCaption1->height();
    MSOfficeCaption1->setGeometry(0, 0, width(), captionHeight);
    client_->setGeometry(0, captionHeight, width(), height() - captionHeight);
    StatusBarResize();
}

void TSplashForm::StatusBarResize()
{
    StatusBar->setGeometry(0, client_->height() - StatusBarHeight, client_->width(), StatusBarHeight);
}

void TSplashForm::UpdateButtons()
{
    // Button2 is 5 ze 40 and Button3 is Sportka, the reverse of the game order.
    Button1->setEnabled(StarterFor && StarterFor(GameId::St10));
    Button2->setEnabled(StarterFor && StarterFor(GameId::Ze40));
    Button3->setEnabled(StarterFor && StarterFor(GameId::Sportka));
}

void TSplashForm::FormCreate()
{
    ShowRandomPicture();

    // Yellow hints after a pause of one second.
    SetApplicationHintColour(clYellow);
    // The style check keeps a second FormCreate from wrapping the style again; QApplication takes
    // ownership of the new style.
    if (!dynamic_cast<HintStyle*>(QApplication::style()))
        QApplication::setStyle(new HintStyle);

    const QString cpu = InfoValue(CpuName());
    // Integer division by 1048576 gives whole megabytes, so 2147483648 bytes shows as "2048 MB".
    const QString disk = QString::asprintf("%lld MB", DriveTotalBytes(QDir::currentPath()) / 1048576);
    Label8->setText(QStringLiteral("Počítač: ") + (cpu.isEmpty() ? QStringLiteral("nezjištěno") : cpu)
        + QStringLiteral(", Paměť: ") + TotalMemoryText() + QStringLiteral(", Disk: ") + disk);
    Label10->setText(QStringLiteral("Operační systém: ") + InfoValue(OsName()) + QStringLiteral(" verze: ")
        + InfoValue(OsVersion()));
    Label14->setText(
        QStringLiteral("Organizace: ") + InfoValue(OrganizationName()) + QStringLiteral(", ") + InfoValue(OwnerName()));

    RegistryKey key;
    key.CreateKey(ProgramKey);
    // A missing Kurzor value starts the cursor module with 1.
    const auto kurzor = key.ReadUnsigned(KurzorValueName, 1);
    if (NTCursor)
        NTCursor->start(kurzor ? uint8_t(*kurzor) : 1);

    Label15->setText(
        QStringLiteral("Kvelor, verze programu 3.02 A (Linux, Qt %1)").arg(QString::fromLatin1(qVersion())));
}

void TSplashForm::FormActivate()
{
    RegistryKey key;
    key.CreateKey(ProgramKey);
    // A missing Start value counts as 1. The values follow the game numbering 1 Šťastných 10, 2
    // Sportka and 3 5 ze 40, so 2 focuses Button3 and 3 focuses Button2.
    Start = uint8_t(key.ReadUnsigned(StartValueName, 1).value_or(1));
    // A disabled button does not take the focus; that is no error.
    switch (Start) {
    case 1:
        Button1->setFocus();
        break;
    case 2:
        Button3->setFocus();
        break;
    case 3:
        Button2->setFocus();
        break;
    default:
        break;
    }
}

void TSplashForm::FormDestroy()
{
    // The pointer is set to null so later users of NTCursor see the module gone.
    delete NTCursor;
    NTCursor = nullptr;
}

void TSplashForm::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    // ProgramMain connects this signal to the application's quit.
    emit Closed();
}

void TSplashForm::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // Focus is set on every activation, so after a game ends the button of the game saved last
    // takes the focus.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

bool TSplashForm::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusIn) {
        if (o == Button1)
            Button1Enter();
        else if (o == Button2)
            Button2Enter();
        else if (o == Button3)
            Button3Enter();
        else if (o == Button4)
            Button4Enter();
        else if (o == Button5)
            Button5Enter();
    } else if (o == Image1 && e->type() == QEvent::MouseButtonPress) {
        // A right press shows another random picture.
        Image1MouseDown(static_cast<QMouseEvent*>(e)->button());
    } else if (o == Image1 && e->type() == QEvent::MouseButtonRelease) {
        const auto* me = static_cast<QMouseEvent*>(e);
        // A release counts as a click only for the left button inside the image, so dragging off
        // the picture cancels the click.
        if (me->button() == Qt::LeftButton && Image1->rect().contains(me->position().toPoint()))
            Image1Click();
    }
    // The filter never consumes an event, so the buttons and the image still get their normal
    // handling.
    return QWidget::eventFilter(o, e);
}

void TSplashForm::setHover(const QString& text, std::optional<TColor> colour)
{
    StatusBar->showNow(0, text);
    if (colour) {
        MSOfficeCaption1->setColour(*colour);
        // The caption colour is also kept in LauncherCaptionColour. The Konec and Informace texts
        // pass no colour and leave it as it was.
        LauncherCaptionColour = *colour;
    }
}

void TSplashForm::Button1Enter()
{
    setHover(Button1->text(), Game(GameId::St10).captionColour);
}
void TSplashForm::Button2Enter()
{
    setHover(Button2->text(), Game(GameId::Ze40).captionColour);
}
void TSplashForm::Button3Enter()
{
    setHover(Button3->text() + QStringLiteral(" I a II tah"), Game(GameId::Sportka).captionColour);
}
void TSplashForm::Button4Enter()
{
    setHover(QStringLiteral("Ukončení programu"), std::nullopt);
}
void TSplashForm::Button5Enter()
{
    setHover(QStringLiteral("Informace o programu"), std::nullopt);
}

void TSplashForm::ShowRandomPicture()
{
    // bounded(6) gives 0 to 5; ShowPicture rejects 0, so about one call in six keeps the current
    // picture.
    ShowPicture(QRandomGenerator::global()->bounded(6));
}

void TSplashForm::ShowPicture(int r)
{
    // Index 0 is an empty table entry, and numbers outside 1 to 5 would read past the table.
    if (r < 1 || r > 5)
        return;
    const LauncherPicture& pic = LauncherPictures[r];
    const QString path = ProgramFile(QString::fromLatin1(pic.file));
    // A missing or unreadable file leaves the current picture in place.
    if (!QFileInfo(path).isFile())
        return;
    // The pictures keep their historic names whatever their format, so look at the content.
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull())
        return;
    Image1->setPixmap(QPixmap::fromImage(image));
    // Each picture gets its own placement and size from the table.
    Image1->setGeometry(pic.bounds);
}

void TSplashForm::Image1Click()
{
    // This toggles: a tall form turns short and hides the labels, while any other height turns
    // tall and shows them.
    const bool tall = FormHeight() == TallHeight;
    SetFormHeight(tall ? ShortHeight : TallHeight);
    for (QLabel* l : { Label8, Label10, Label14, Label15 })
        l->setVisible(!tall);
}

void TSplashForm::Image1MouseDown(Qt::MouseButton button)
{
    if (button == Qt::RightButton)
        ShowRandomPicture();
}

bool TSplashForm::OpenGame(GameId id)
{
    GameStarter* starter = StarterFor ? StarterFor(id) : nullptr;
    // A second start is refused while a game runs, and so is a game with no starter.
    if (!starter || gameRunning_)
        return false;
    gameRunning_ = true;
    SetScreenCursor(crHourGlass);
    // The repaint shows the hourglass and the form at once, before the slow creation steps.
    repaint();

    // Any failure before the window is shown ends the start: the user is told why, and the
    // window is never shown half-started or without its settings.
    bool started = false;
    const bool noError = Guarded([&] {
        // The error box that tells why shows the ordinary cursor, not the hourglass.
        struct DefaultCursorOnError {
            ~DefaultCursorOnError()
            {
                // The cursor is reset only while an exception is unwinding; on success the
                // hourglass stays until the launcher hides.
                if (std::uncaught_exceptions() > 0)
                    SetScreenCursor(crDefault);
            }
        } cursorOnError;
        StatusBar->showNow(0, InitDatabases);
        starter->CreateDataModule();
        StatusBar->showNow(0, InitForms);
        starter->CreateWindow();
        started = starter->InitGame();
        // A start that reports success but has no loaded settings or no window is turned into an
        // error.
        if (started && (!Settings || !Settings->IsLoaded() || !starter->Window()))
            throw KvelorError(SettingsMissing);
    });
    started = started && noError;

    if (started) {
        // The launcher hides, but the program keeps running because ProgramMain turned off
        // quitting on the last closed window.
        hide();
        SetScreenCursor(crDefault);
        Guarded([&] { RunModal(starter->Window()); });
        // The window's close saves the settings; should it not have, save them while the
        // window still tells which game closed.
        delete Settings;
    }

    // The data module and the window are freed in separate guarded calls, so a failure in one
    // still frees the other.
    Guarded([&] { starter->FreeDataModule(); });
    Guarded([&] { starter->FreeWindow(); });
    // Settings of a start that failed are dropped; with no game window open nothing of the
    // game is written.
    delete Settings;

    // A game that ran leaves its name in the status bar; a start that failed leaves no progress
    // text behind.
    if (!started)
        StatusBar->showNow(0, QString());
    // The launcher returns after both a finished game and a failed start.
    show();
    SetScreenCursor(crDefault);
    gameRunning_ = false;
    // Focus moves to the button of the game the settings saved as closed last.
    FormActivate();
    return started;
}

void TSplashForm::Button5Click()
{
    // The about box opened from the tray menu leaves the launcher visible; this button hides it
    // instead.
    hide();
    struct ShowAgain {
        TSplashForm* f;
        // The destructor shows the launcher again even when ShowAboutBox throws.
        ~ShowAgain() { f->show(); }
    } again { this };
    ShowAboutBox(this);
}

void TSplashForm::Informace1Click()
{
    ShowAboutBox(this);
}

void TSplashForm::SpeedButton1Click()
{
    // Without the file list the launcher stays visible and only the error box appears.
    if (!QFileInfo(ProgramFile(ProgramFileListName)).isFile()) {
        MessageDlg(MissingFileManagerList, MsgType::Error, mbOK);
        return;
    }
    SetScreenCursor(crHourGlass);
    hide();
    // The launcher comes back even when the file manager fails.
    struct ShowAgain {
        TSplashForm* f;
        ~ShowAgain()
        {
            f->show();
            SetScreenCursor(crDefault);
        }
    } again { this };
    ShowFileManager(this);
    // The file manager can leave another working folder behind, so the program folder is restored.
    // A failure throws, and ShowAgain still shows the launcher and resets the cursor.
    if (!QDir::setCurrent(ProgramFolder()))
        throw InOutError(
            QStringLiteral("Nelze přejít do složky programu %1").arg(QDir::toNativeSeparators(ProgramFolder())));
}

void TSplashForm::Minimalizovat1Click()
{
    // Menus are skipped because the tray popup is itself a top-level QMenu.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isWindow() && !qobject_cast<QMenu*>(w))
            w->showMinimized();
}

void TSplashForm::Npovda1Click()
{
    ShowHelpContents();
}

void TSplashForm::RestoreWindows()
{
    // Only the minimized flag is cleared, so a maximized window comes back maximized.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isMinimized())
            w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    for (GameWindow* g : OpenGameWindows)
        if (g && g->Window())
            g->Window()->setWindowState(Qt::WindowNoState);
}

void TSplashForm::SecondStart()
{
    // A hidden launcher means a game or the file manager is running, so their windows are restored
    // first.
    if (!isVisible())
        RestoreWindows();
    // The window brought forward is the launcher if it is visible, otherwise the active modal
    // window, otherwise the open game's window.
    QWidget* front = isVisible() ? this : QApplication::activeModalWidget();
    if (!front)
        if (GameWindow* g = OpenGameWindow())
            front = g->Window();
    if (!front)
        return;
    if (front->isMinimized())
        front->setWindowState(front->windowState() & ~Qt::WindowMinimized);
    front->raise();
    front->activateWindow();
}
