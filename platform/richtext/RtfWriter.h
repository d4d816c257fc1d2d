#pragma once

#include <QByteArray>

class QTextDocument;

// Writes a QTextDocument, or a range of its character positions, as RTF that RtfReader reads back to the
// same text, positions and formatting: Windows-1251 (\'hh) for what that code page holds and \uN? for the
// rest, a font and a colour table, bold, italic, underline, strike-out, font, size, text and background
// colour, alignment, indents, spacing, bullet and numbered paragraphs, tabs, line breaks and pictures
// (always as PNG). Every paragraph end inside the range is written as \par, the document's last one
// included.
class RtfWriter {
 public:
  static QByteArray Write(const QTextDocument& document);
  // Positions from <= p < to; out-of-range ends are clamped.
  static QByteArray Write(const QTextDocument& document, int from, int to);
};
