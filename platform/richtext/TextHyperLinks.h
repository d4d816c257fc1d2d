#pragma once

#include <QList>
#include <QString>

// A hyperlink of a rich text: the characters from StartPos up to (not including) EndPos, in the
// character positions of the text (UTF-16 units; each paragraph end, line break, tab and picture counts
// one). The record holds at most kMaxHyperLinkText characters of target and of hint.
struct TTextHyperLink {
  int StartPos = 0;
  int EndPos = 0;
  QString Target;
  QString Hint;
  bool operator==(const TTextHyperLink&) const = default;
};

using TTextHyperLinks = QList<TTextHyperLink>;

constexpr int kMaxHyperLinkText = 1024;
