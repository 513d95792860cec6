#include "platform/KeyFilter.h"

#include "platform/Prompter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QValidator>
#include <QWidget>

#include <algorithm>

namespace
{
bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool AllAllowed(const QString& text, const std::function<bool(QChar)>& allowed)
{
    return std::all_of(text.begin(), text.end(), [&](QChar c) { return allowed(c); });
}

// Judges every text put into the edit; typed keys have passed its key filter already, so what it
// refuses comes from a paste or a drop.
class PasteValidator : public QValidator
{
public:
    PasteValidator(QLineEdit* edit, std::function<bool(QChar)> allowed)
        : QValidator(edit)
        , allowed_(std::move(allowed))
    {
    }
    State validate(QString& input, int&) const override
    {
        if (AllAllowed(input, allowed_))
            return Acceptable;
        Beep();
        return Invalid;
    }

private:
    std::function<bool(QChar)> allowed_;
};
} // namespace

bool TypesRefusedText(const QKeyEvent& e, const std::function<bool(QChar)>& allowed)
{
    if (e.matches(QKeySequence::Paste))
        return !AllAllowed(QGuiApplication::clipboard()->text(), allowed);
    // A shortcut types nothing into an edit, whatever text a platform attaches to it; Ctrl+Alt is
    // AltGr on some keyboards and does type.
    const Qt::KeyboardModifiers mods = e.modifiers();
    if ((mods & (Qt::ControlModifier | Qt::MetaModifier)) && !(mods & Qt::AltModifier))
        return false;
    const QString text = e.text();
    for (const QChar c : text)
        if (c.isPrint() && !allowed(c))
            return true;
    return false;
}

bool TypesNonDigit(const QKeyEvent& e)
{
    return TypesRefusedText(e, IsDigit);
}

void RefuseOtherPastes(QLineEdit* edit, const std::function<bool(QChar)>& allowed)
{
    edit->setValidator(new PasteValidator(edit, allowed));
}

void PasteDigitsOnly(QLineEdit* edit)
{
    RefuseOtherPastes(edit, IsDigit);
}

bool IsEnterKey(const QKeyEvent& e)
{
    return e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter;
}

namespace
{
class EnterButtonFilter : public QObject
{
public:
    EnterButtonFilter(QWidget* area, QAbstractButton* button)
        : QObject(area)
        , area_(area)
        , button_(button)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != area_ || event->type() != QEvent::KeyPress)
            return false;
        const auto* k = static_cast<QKeyEvent*>(event);
        if (!IsEnterKey(*k) || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
        QAbstractButton* target = focused && area_->isAncestorOf(focused) ? focused : button_.data();
        if (!target || !target->isVisible() || !target->isEnabled())
            return false;
        target->click();
        return true;
    }

private:
    QWidget* area_;
    QPointer<QAbstractButton> button_;
};
} // namespace

void SetEnterButton(QWidget* area, QAbstractButton* defaultButton)
{
    area->installEventFilter(new EnterButtonFilter(area, defaultButton));
}
