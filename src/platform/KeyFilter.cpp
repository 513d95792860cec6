#include "platform/KeyFilter.h"

#include "platform/Prompter.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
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

// Judges a paste or a drop by its whole text before the edit cuts it to its length: neither "12a"
// nor "123" may go into a two-character edit as "12".
class PasteGuard : public QObject
{
public:
    PasteGuard(QLineEdit* edit, std::function<bool(QChar)> allowed)
        : QObject(edit)
        , edit_(edit)
        , allowed_(std::move(allowed))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != edit_)
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            return static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)
                && refused(QGuiApplication::clipboard()->text(), Replaces::Selection);
        case QEvent::MouseButtonRelease:
            // The middle button drops the selection and inserts at the cursor.
            return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton
                && QGuiApplication::clipboard()->supportsSelection() && !edit_->isReadOnly()
                && refused(QGuiApplication::clipboard()->text(QClipboard::Selection), Replaces::Nothing);
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            // A drop inserts where it lands and keeps the selection's text.
            if (!refused(drop->mimeData()->text(), Replaces::Nothing))
                return false;
            drop->ignore();
            return true;
        }
        case QEvent::ContextMenu:
            if (edit_->contextMenuPolicy() != Qt::DefaultContextMenu)
                return false;
            showMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        default:
            return false;
        }
    }

private:
    enum class Replaces { Selection, Nothing };
    // A text refused for a character or for not fitting whole beeps.
    bool refused(const QString& text, Replaces replaces) const
    {
        const qsizetype kept
            = edit_->text().size() - (replaces == Replaces::Selection ? edit_->selectedText().size() : 0);
        if (AllAllowed(text, allowed_) && kept + text.size() <= edit_->maxLength())
            return false;
        Beep();
        return true;
    }
    // The edit's own menu, whose "Vložit" judges the clipboard first.
    void showMenu(const QPoint& at)
    {
        QMenu* menu = edit_->createStandardContextMenu();
        for (QAction* action : menu->actions()) {
            // The action the menu ties to the edit's paste(): Qt ties it by name or by address.
            if (!QObject::disconnect(action, SIGNAL(triggered()), edit_, SLOT(paste()))
                && !QObject::disconnect(action, &QAction::triggered, edit_, &QLineEdit::paste))
                continue;
            connect(action, &QAction::triggered, edit_, [this] {
                if (!refused(QGuiApplication::clipboard()->text(), Replaces::Selection))
                    edit_->paste();
            });
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(at);
    }

    QLineEdit* edit_;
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
    edit->installEventFilter(new PasteGuard(edit, allowed));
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
