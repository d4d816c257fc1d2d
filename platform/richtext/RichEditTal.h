#pragma once

#include "TextHyperLinks.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPair>
#include <QRect>
#include <QString>
#include <QTextCursor>
#include <QTextEdit>

#include <vector>

// The hyperlink rich edit: a rich text (read and written as RTF) with a list of hyperlinks kept beside it.
// Links are ranges of character positions; an edit before a link moves it, an edit inside it stretches or
// shrinks it, and a link whose characters are all deleted is dropped. Links live outside the document, so
// loading, highlighting and reading them never changes the text, its modified flag or the selection.
class TRichEditTal : public QTextEdit {
  Q_OBJECT
 public:
  explicit TRichEditTal(QWidget* parent = nullptr);
  ~TRichEditTal() override;

  // The text of an RTF file (plain text when the file is not RTF); links cleared, modified flag off.
  // False when the file cannot be read.
  virtual bool LoadREDataFromFile(const QString& fileName);
  // The whole text as RTF, replacing the file; false when it cannot be written (the old file stays).
  virtual bool SaveREDataToFile(const QString& fileName);
  void LoadRtf(const QByteArray& rtf);
  QByteArray SaveRtf() const;

  // Replaces the links. Ranges are clamped to the text and links left empty are dropped; targets and
  // hints are cut to kMaxHyperLinkText characters.
  void LoadHLListFromArray(const TTextHyperLinks& links);
  TTextHyperLinks GetHyperLinksArray() const;
  // Adds one link as LoadHLListFromArray would keep it.
  void SimpleAddLink(const TTextHyperLink& link);
  int HyperLinkCount() const { return int(links_.size()); }
  bool IsValidLink(int index) const;
  TTextHyperLink HyperLink(int index) const;  // an empty record for an invalid index

  // Turns the selection into a link to target showing text (the selected text when text is empty): a
  // different text replaces the selection. The link's characters are drawn blue and underlined. False,
  // and nothing changes, without a selection.
  bool AddHyperLink(const QString& target, const QString& text);
  // Whether the selection may become a link: it is not empty, holds no picture and overlaps no link.
  bool CanAddHyperLink() const;

  // Puts a formula, given as a line of text, at the caret as a picture of that text in the caret's
  // font (stored as a picture in the RTF); a selection is kept as text. False for a blank formula.
  bool AddFormula(const QString& formula);
  // The picture of a formula's text on a transparent ground: black, one line, a small margin.
  static QImage FormulaPicture(const QString& formula, const QFont& font);

  // The link covering a character position, or under a point of the viewport; -1 when none.
  int LinkAtPosition(int position) const;
  int LinkAt(const QPoint& viewportPos) const;
  // The character under a point of the viewport; -1 when the point is not over a character.
  int CharacterAt(const QPoint& viewportPos) const;
  // The links overlapping the selection, cut to it, with positions counted from the selection start.
  TTextHyperLinks GetSelectedLinks() const;

  // Shows a link blue and underlined until the links are replaced, without touching the document.
  void HighlightLink(int index);
  void HighlightAllLinks();

  // Marked ranges: character positions [Start, End), kept through edits like links and drawn beside the
  // link highlights without touching the document. Overlapping or touching ranges are one range; an
  // empty or inverted range is ignored; positions are clamped to the text.
  void AddMarkedRange(int Start, int End);
  // Drops the ranges (and hides them).
  void ClearMarkedRanges();
  // Draws the ranges as Text on Mark until they are hidden or cleared.
  void ShowMarkedRanges(const QColor& Text, const QColor& Mark);
  void HideMarkedRanges();
  bool MarkedRangesShown() const { return markedShown_; }
  // The ranges, merged, in text order.
  QList<QPair<int, int>> MarkedRanges() const;

  // The height the control needs at the given width to show all its text without scrolling.
  int TextHeight(int width) const;
  // The rectangle, in the control's coordinates, inside which the text is laid out. It keeps its
  // distances to the control's edges when the control is resized.
  void SetFormattingRect(const QRect& rect);
  QRect FormattingRect() const;

  bool Modified() const;
  void SetModified(bool modified);

 signals:
  // A left or right button press on a link.
  void HyperLinkClick(TRichEditTal* edit, int index);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  bool viewportEvent(QEvent* event) override;

 private:
  struct Link {
    QTextCursor start;
    QTextCursor end;  // does not move when text is inserted right at it
    QString target;
    QString hint;
    bool highlighted = false;
  };

  struct Range {
    QTextCursor start;
    QTextCursor end;  // does not move when text is inserted right at it
  };

  void AddLink(const TTextHyperLink& link);
  Range MakeRange(int start, int end) const;
  void DropEmptyLinks();
  void UpdateHighlights();
  void ClearLinks();

  std::vector<Link> links_;
  std::vector<Range> marked_;
  bool markedShown_ = false;
  QColor markedText_;
  QColor markedBack_;
  bool overLink_ = false;
};
