#pragma once

#include <QColor>

#include <cstdint>

// Colours of the forms are written as 0xBBGGRR (red in the low byte).
constexpr QRgb BgrToRgb(std::uint32_t Bgr) {
  return qRgb(int(Bgr & 0xFF), int((Bgr >> 8) & 0xFF), int((Bgr >> 16) & 0xFF));
}
inline QColor BgrColor(std::uint32_t Bgr) { return QColor(BgrToRgb(Bgr)); }
