#pragma once
// Looking at what a widget painted.
#include <QColor>
#include <QImage>
#include <QWidget>

/// Whether the widget, painted as it stands, shows the colour anywhere.
inline bool PaintsColour(QWidget& w, const QColor& colour)
{
    const QImage img = w.grab().toImage();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) == colour)
                return true;
    return false;
}
