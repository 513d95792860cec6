#pragma once
// A component that turns a separator character in hint texts into line breaks, for every
// window of the program.
#include "platform/Colors.h"

#include <QObject>

class THHint : public QObject
{
    Q_OBJECT
public:
    /// Installs itself as the application's hint handler and applies the default hint colour.
    explicit THHint(QObject* owner = nullptr);
    ~THHint() override;

    bool Active = true;
    QChar Separator = QLatin1Char('@');
    /// Stored only; the constructor applied the default to the application.
    TColor Barva;

    /// The text a hint is shown with: separators become line breaks while Active.
    QString ShowHint(const QString& hint) const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

/// The instance on the launcher; serves the whole program.
inline THHint* HHint1 = nullptr;

/// Sets the application's hint (tooltip) background colour.
void SetApplicationHintColour(TColor c);
