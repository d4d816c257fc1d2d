#pragma once

#include <QByteArray>

class QTextDocument;

// Reads RTF into a QTextDocument. The input is downloaded content, so the reader never trusts it: group
// nesting past kMaxDepth is dropped, \bin lengths are cut to what is left, numbers are clamped, a picture
// whose size is out of bounds shows as a grey box instead of being decoded, and time is linear in the
// input. Whatever cannot be read is left out; reading never fails on bad RTF.
//
// Character positions: \par ends a block, \line is U+2028, \tab a tab and a picture one object
// character (an image format whose name is a resource of the document); nothing else is added. So a
// position in the text counts UTF-16 units with each paragraph end, line break, tab and picture counting
// one, as QTextDocument counts. A \par that ends the document adds no empty block (the document's own
// last paragraph end stands for it), so a writer that ends every paragraph with \par round-trips.
//
// Text in \'hh escapes is decoded by the font's charset (204: Windows-1251) or, for charsets 0 and 1,
// by the document's \ansicpg (1251 when absent); other code pages fall back to byte = character.
// Embedded objects are never run: an \object shows its \result picture, or a grey box of its size.
class RtfReader {
 public:
  static constexpr int kMaxDepth = 200;                         // groups deeper than this are dropped
  static constexpr qsizetype kMaxPictureBytes = 64 << 20;       // picture data beyond this is dropped
  static constexpr qint64 kMaxPicturePixels = 40'000'000;       // larger pictures are not decoded
  static constexpr int kMaxPictureSide = 16'384;                // in pixels, decoded or shown
  // Pixels decoded for one document in all; later pictures show as grey boxes. Small
  // compressed pictures can stand for huge images, so each one's limit alone bounds nothing.
  static constexpr qint64 kMaxDocumentPixels = 100'000'000;

  // Replaces the document's content (and picture resources) with the RTF. Input that does not start
  // with "{\rtf" is taken as plain Windows-1251 text, one paragraph per line, and the result is false.
  static bool Read(const QByteArray& rtf, QTextDocument* document);
};
