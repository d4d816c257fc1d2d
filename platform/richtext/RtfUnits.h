#pragma once

#include <QString>

// What the reader and the writer agree on besides the RTF itself: lengths, list indents and the names of
// picture resources. Document lengths are pixels at 96 dpi, so one pixel is 15 twips.
namespace RtfUnits {

constexpr double kTwipsPerPixel = 15.0;
// A bulleted or numbered paragraph keeps at least this much room left of its text for the bullet.
constexpr double kListRoomPixels = 24.0;
// The hanging indent the writer gives a list paragraph, in twips.
constexpr int kListHangTwips = 360;

inline double TwipsToPixels(int twips) { return twips / kTwipsPerPixel; }
inline int PixelsToTwips(double pixels) { return qRound(pixels * kTwipsPerPixel); }

// A name for a picture resource that no other picture of any document uses.
QString NewPictureName();

}  // namespace RtfUnits
