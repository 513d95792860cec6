/*
 * Colour constants and their conversion to and from QColor, with red in the low byte, blue in bits
 * 16-23 and the top byte unused.
 */
#pragma once
// Colours as the settings store them: 0x00BBGGRR.
#include <QColor>
#include <QtGlobal>

using TColor = quint32;

constexpr TColor clBlack = 0x00000000;
constexpr TColor clMaroon = 0x00000080;
constexpr TColor clGreen = 0x00008000;
constexpr TColor clNavy = 0x00800000;
constexpr TColor clRed = 0x000000FF;
constexpr TColor clLime = 0x0000FF00;
constexpr TColor clYellow = 0x0000FFFF;
constexpr TColor clBlue = 0x00FF0000;
constexpr TColor clWhite = 0x00FFFFFF;
constexpr TColor clSilver = 0x00C0C0C0;
constexpr TColor clGray = 0x00808080;

// e.g. clNavy 0x00800000 gives QColor(0, 0, 128); FromQColor drops alpha, so only red, green and
// blue survive the round trip.
inline QColor ToQColor(TColor c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }
inline TColor FromQColor(const QColor& c) { return TColor(c.red()) | (TColor(c.green()) << 8) | (TColor(c.blue()) << 16); }
