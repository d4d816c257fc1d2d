#pragma once

#include <QByteArray>
#include <QString>

// Windows-1251, for the files and wire formats that need it; everything inside the program is QString.
// A character with no Windows-1251 form becomes '?'. Every byte decodes to a character that encodes back
// to the same byte.
QByteArray ToWin1251(const QString& text);
QString FromWin1251(const QByteArray& bytes);
