#pragma once

#include <QColor>

// A colour given the system's way, as 0xBBGGRR.
inline QColor BgrColor(unsigned value) {
  return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}
