#pragma once
// The launcher: the program's main window with one button per game, the about box, the file
// manager, a picture and a status bar. A game runs modally while the launcher is hidden.
#include "common/Games.h"
#include "platform/Furniture.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QToolButton>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

class GameStarter;

/// The launcher's caption; also the name under which a second start finds the first.
inline const QString LauncherCaption = QStringLiteral("Kvelor verze 3.02 A");

/// One optional launcher picture and where it stands.
struct LauncherPicture {
    const char* file;
    QRect bounds;
};
/// The pictures of draws 1..5 (index 0 unused).
extern const LauncherPicture LauncherPictures[6];

class TSplashForm : public QWidget
{
    Q_OBJECT
public:
    /// The form's outer heights: with and without the information labels.
    static constexpr int TallHeight = 250;
    static constexpr int ShortHeight = 185;

    explicit TSplashForm(QWidget* parent = nullptr);
    ~TSplashForm() override;

    TMSOfficeCaption* MSOfficeCaption1;
    QPushButton* Button1; // Šťastných 10
    QPushButton* Button2; // 5 ze 40
    QPushButton* Button3; // Sportka
    QPushButton* Button4; // &Konec
    QPushButton* Button5; // &Informace
    QToolButton* SpeedButton1;
    QLabel* Image1;
    QLabel *Label8, *Label10, *Label14, *Label15;
    TStatusBar* StatusBar;
    QSystemTrayIcon* RxTrayIcon3 = nullptr; // only where the desktop has a tray
    QMenu* PopupMenu1;
    QAction *Minimalizovat1, *Obnovit1, *Npovda1, *Informace1, *Konec1;

    /// The game closed last, read from "Start" at every activation.
    uint8_t Start = 1;

    /// How the launcher finds a game's starter (tests put a fake one here).
    std::function<GameStarter*(GameId)> StarterFor;

    /// The height of the original form (250 with the labels, 185 without).
    int FormHeight() const;
    void SetFormHeight(int h);

    /// Loads picture r (1..5) when its file exists; 0 or a missing file keeps the picture.
    void ShowPicture(int r);

    /// Starts a game and runs it modally; returns true when its window was shown.
    bool OpenGame(GameId id);
    /// Enables the buttons of the games that can be started.
    void UpdateButtons();

public slots:
    void FormCreate();
    void FormActivate();
    void FormDestroy();
    void Button1Click() { OpenGame(GameId::St10); }
    void Button2Click() { OpenGame(GameId::Ze40); }
    void Button3Click() { OpenGame(GameId::Sportka); }
    void Butto4Click() { close(); }
    void Button5Click();
    void Button1Enter();
    void Button2Enter();
    void Button3Enter();
    void Button4Enter();
    void Button5Enter();
    void Image1Click();
    void Image1MouseDown(Qt::MouseButton button);
    void SpeedButton1Click();
    void StatusBarResize();
    void Minimalizovat1Click();
    void Obnovit1Click() { RestoreWindows(); }
    void Npovda1Click();
    void Informace1Click();
    void Konec1Click() { close(); }
    /// The restore request of a later start: restores the application and the game window.
    void RestoreWindows();
    /// A later program start: restores a hidden launcher's game, then comes to the front.
    void SecondStart();
    void ShowRandomPicture();

signals:
    /// The launcher was closed: the program ends.
    void Closed();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void layoutBottom();
    void setHover(const QString& text, std::optional<TColor> colour);
    QWidget* client_;
    bool gameRunning_ = false;
};

/// The launcher; the program's main window.
inline TSplashForm* SplashForm = nullptr;

/// Sets the launcher's status panel 0 and repaints it at once (nothing when no launcher is shown).
void ShowLauncherStatus(const QString& text);

/// The picture shown until a random one replaces it.
QPixmap DefaultLauncherPicture();
/// The program's icon.
QIcon ProgramIcon();
