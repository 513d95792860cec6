/*
 * Builds the about box: a dialog listing maker details beside a picture that alternates between
 * two painted variants, using a randomly chosen transition. TInfo's timer calls
 * TImageTransform::Execute, which flips the shown picture and restarts a 20 ms stepper. Each step
 * repaints the old picture, then the new one clipped or squeezed by the step's progress.
 * ShowAboutBox creates the box through the global Info, runs it modally and deletes it.
 */
#include "shell/start/Inforamce.h"

#include "platform/Cursor.h"
#include "platform/Prompter.h"

#include <QGridLayout>
#include <QPainter>
#include <QRandomGenerator>
#include <QVBoxLayout>
#include <QtMath>

namespace
{
// Paints one of the two pictures: variant 0 or 1 picks the gradient colours and the set of numbers
// drawn on six white balls.
QImage paintPicture(int variant)
{
    QImage img(120, 120, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 120, 120);
    g.setColorAt(0, variant ? QColor(0, 0, 128) : QColor(128, 0, 0));
    g.setColorAt(1, variant ? QColor(0, 128, 128) : QColor(255, 200, 0));
    p.fillRect(img.rect(), g);
    static const int numbers[2][6] = { { 7, 13, 21, 34, 42, 49 }, { 3, 10, 18, 25, 33, 40 } };
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(14);
    p.setFont(f);
    for (int i = 0; i < 6; ++i) {
        // Three balls per row in two rows: ball i=4 sits at x 12+1*34=46 and y 24+1*40=64.
        const QRectF ball(12 + (i % 3) * 34, 24 + (i / 3) * 40, 30, 30);
        p.setBrush(Qt::white);
        p.setPen(QPen(Qt::black, 1));
        p.drawEllipse(ball);
        p.drawText(ball, Qt::AlignCenter, QString::number(numbers[variant][i]));
    }
    return img;
}

const char* const makerLines[][2] = {
    { "Výrobce", "Torvy, s.r.o." },
    { "Programoval", "vývojový tým Torvy" },
    { "Verze", "3.02 A" },
    { "Telefon", "+420 000 000 000" },
    { "Internet", "www.torvy.cz" },
    { "Adresa", "Praha, Česká republika" },
};
} // namespace

TImageTransform::TImageTransform(QWidget* parent)
    : QWidget(parent)
{
    pictures_[0] = paintPicture(0);
    pictures_[1] = paintPicture(1);
    setFixedSize(120, 120);
    stepper_.setInterval(20);
    // 50 steps at 20 ms make each transition last about one second; when step_ reaches Steps the
    // timer stops, after one last repaint.
    connect(&stepper_, &QTimer::timeout, this, [this] {
        if (++step_ >= Steps)
            stepper_.stop();
        update();
    });
}

void TImageTransform::Execute(Transition t)
{
    transition_ = t;
    // shown_ alternates between 0 and 1, so the picture that was on screen becomes the old one
    // that the transition covers.
    shown_ = 1 - shown_;
    step_ = 0;
    stepper_.start();
    update();
}

void TImageTransform::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QImage& now = pictures_[shown_];
    const QImage& before = pictures_[1 - shown_];
    p.drawImage(0, 0, before);
    // f runs from 0 to 1 with the step. Because step_ starts at Steps, a paint before any Execute
    // shows the current picture whole. At step 25 in a 120-pixel box, dx is 60, and ttWipeLeft
    // reveals x 60 to 120.
    const double f = static_cast<double>(step_) / Steps;
    const int w = width(), h = height();
    const int dx = qRound(w * f), dy = qRound(h * f);
    QRect clip;
    switch (transition_) {
    case ttWipeLeft:
        clip = QRect(w - dx, 0, dx, h);
        break;
    case ttWipeRight:
        clip = QRect(0, 0, dx, h);
        break;
    case ttWipeUp:
        clip = QRect(0, h - dy, w, dy);
        break;
    case ttWipeDown:
        clip = QRect(0, 0, w, dy);
        break;
    case ttWipeDownRight:
        clip = QRect(0, 0, dx, dy);
        break;
    case ttWipeDownLeft:
        clip = QRect(w - dx, 0, dx, dy);
        break;
    case ttWipeUpRight:
        clip = QRect(0, h - dy, dx, dy);
        break;
    case ttWipeUpLeft:
        clip = QRect(w - dx, h - dy, dx, dy);
        break;
    // The four turn transitions end up here, and the new picture is scaled into a centred strip:
    // for a horizontal turn, dx 60 gives the rect (30, 0, 60, 120).
    default: {
        // Turns: the new picture unfolds from the middle along one axis.
        const bool horizontal = transition_ == ttTurnLeft || transition_ == ttTurnRight;
        const QRect target = horizontal ? QRect((w - dx) / 2, 0, dx, h) : QRect(0, (h - dy) / 2, w, dy);
        p.drawImage(target, now);
        return;
    }
    }
    p.setClipRect(clip);
    p.drawImage(0, 0, now);
}

TInfo::TInfo(QWidget* parent)
    : QDialog(parent)
{
    SetScreenCursor(crHourGlass);
    const QString title = QStringLiteral(" O programu \"Kvelor pro Win95\"");
    setWindowTitle(title);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 128, 128));
    setPalette(pal);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 8);
    MSOfficeCaption1 = new TMSOfficeCaption(this);
    MSOfficeCaption1->setCaption(title);
    MSOfficeCaption1->setColour(LauncherCaptionColour);
    v->addWidget(MSOfficeCaption1);

    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(12, 8, 12, 0);
    auto* grid = new QGridLayout;
    int row = 0;
    // Each pair in makerLines fills one grid row, with the caption on the left and the value on
    // the right.
    for (const auto& line : makerLines) {
        auto* caption = new QLabel(QString::fromUtf8(line[0]), this);
        caption->setStyleSheet(QStringLiteral("color: #800000; font-weight: bold;"));
        auto* value = new QLabel(QString::fromUtf8(line[1]), this);
        value->setStyleSheet(QStringLiteral("color: black; font-weight: bold;"));
        grid->addWidget(caption, row, 0);
        grid->addWidget(value, row, 1);
        ++row;
    }
    middle->addLayout(grid, 1);
    ImageTransform = new TImageTransform(this);
    middle->addWidget(ImageTransform, 0, Qt::AlignTop | Qt::AlignRight);
    v->addLayout(middle);

    auto* warning
        = new TLabelEffect(QStringLiteral("Neoprávněné kopírování a šíření tohoto programu je zakázáno."), this);
    auto* disclaimer
        = new TLabelEffect(QStringLiteral("Výrobce neodpovídá za škody vzniklé používáním programu."), this);
    for (auto* l : { warning, disclaimer }) {
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet(QStringLiteral("color: yellow; font-weight: bold;"));
        v->addWidget(l);
    }
    Button1 = new QPushButton(QStringLiteral("&Opustit"), this);
    connect(Button1, &QPushButton::clicked, this, &TInfo::Button1Click);
    v->addWidget(Button1, 0, Qt::AlignHCenter);

    Timer1 = new QTimer(this);
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &TInfo::Timer1Timer);
    // The first tick comes after 100 ms, so a transition starts soon after opening; Timer1Timer
    // then stretches the interval to 5 seconds.
    Timer1->start();
    SetScreenCursor(crDefault);
}

TInfo::~TInfo()
{
    // Clears the global only while it still points at this box, so ShowAboutBox can test Info to
    // learn whether a box exists.
    if (Info == this)
        Info = nullptr;
}

void TInfo::Timer1Timer()
{
    Timer1->setInterval(5000);
    // bounded(TransitionCount) yields 0 to 11, one value for each Transition enumerator.
    const auto t = static_cast<TImageTransform::Transition>(
        QRandomGenerator::global()->bounded(TImageTransform::TransitionCount));
    ImageTransform->Execute(t);
    ++TransitionsRun;
}

void ShowAboutBox(QWidget* parent)
{
    // Asked again while it runs (the tray's item over the launcher's box): the open box comes to
    // the front; a second modal run of it would end in its deletion under the first.
    static bool running = false;
    if (running && Info) {
        Info->show();
        Info->raise();
        Info->activateWindow();
        return;
    }
    if (!Info)
        Info = new TInfo(parent);
    running = true;
    struct Done {
        ~Done() { running = false; }
    } done;
    RunModal(Info);
    // Deleting runs ~TInfo, which sets Info back to nullptr, so the next call builds a fresh box.
    delete Info;
}
