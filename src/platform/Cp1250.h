#pragma once
// Windows code page 1250 (Central European), the single-byte code page of the program's older
// texts and exchange files; Qt has no such codec without ICU.
#include <QByteArray>
#include <QString>

QString DecodeCp1250(const QByteArray& bytes);
/// Characters outside the code page become "?".
QByteArray EncodeCp1250(const QString& text);
/// Text of a file: UTF-8 when the bytes are valid UTF-8, otherwise code page 1250.
QString DecodeTextFile(const QByteArray& bytes);
