#include "RichEditTal.h"

#include "RtfReader.h"
#include "RtfUnits.h"
#include "RtfWriter.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSaveFile>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <memory>

TRichEditTal::TRichEditTal(QWidget* parent) : QTextEdit(parent) {
  viewport()->setMouseTracking(true);
  connect(document(), &QTextDocument::contentsChanged, this, &TRichEditTal::DropEmptyLinks);
}

TRichEditTal::~TRichEditTal() = default;

bool TRichEditTal::LoadREDataFromFile(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return false;
  LoadRtf(file.readAll());
  return true;
}

bool TRichEditTal::SaveREDataToFile(const QString& fileName) {
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const QByteArray rtf = SaveRtf();
  if (file.write(rtf) != rtf.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

void TRichEditTal::LoadRtf(const QByteArray& rtf) {
  marked_.clear();
  ClearLinks();
  RtfReader::Read(rtf, document());
  moveCursor(QTextCursor::Start);
}

QByteArray TRichEditTal::SaveRtf() const { return RtfWriter::Write(*document()); }

void TRichEditTal::ClearLinks() {
  links_.clear();
  UpdateHighlights();
}

void TRichEditTal::LoadHLListFromArray(const TTextHyperLinks& links) {
  links_.clear();
  for (const TTextHyperLink& link : links) AddLink(link);
  UpdateHighlights();
}

void TRichEditTal::SimpleAddLink(const TTextHyperLink& link) { AddLink(link); }

void TRichEditTal::AddLink(const TTextHyperLink& link) {
  const int last = std::max(document()->characterCount() - 1, 0);
  const int start = std::clamp(link.StartPos, 0, last);
  const int end = std::clamp(link.EndPos, 0, last);
  if (start >= end) return;
  Link l;
  l.start = QTextCursor(document());
  l.start.setPosition(start);
  l.end = QTextCursor(document());
  l.end.setPosition(end);
  l.end.setKeepPositionOnInsert(true);
  l.target = link.Target.left(kMaxHyperLinkText);
  l.hint = link.Hint.left(kMaxHyperLinkText);
  links_.push_back(std::move(l));
}

TRichEditTal::Range TRichEditTal::MakeRange(int start, int end) const {
  Range r{QTextCursor(document()), QTextCursor(document())};
  r.start.setPosition(start);
  r.end.setPosition(end);
  r.end.setKeepPositionOnInsert(true);
  return r;
}

void TRichEditTal::AddMarkedRange(int Start, int End) {
  const int last = std::max(document()->characterCount() - 1, 0);
  int start = std::clamp(Start, 0, last);
  int end = std::clamp(End, 0, last);
  if (start >= end) return;
  // Ranges it overlaps or touches join it, so that an insert where two touching ranges meet falls
  // inside one range rather than into a gap between them.
  std::vector<Range> kept;
  for (Range& r : marked_) {
    const int a = r.start.position();
    const int b = r.end.position();
    if (a <= end && start <= b) {
      start = std::min(start, a);
      end = std::max(end, b);
    } else {
      kept.push_back(std::move(r));
    }
  }
  kept.push_back(MakeRange(start, end));
  marked_ = std::move(kept);
  UpdateHighlights();
}

void TRichEditTal::ClearMarkedRanges() {
  marked_.clear();
  markedShown_ = false;
  UpdateHighlights();
}

void TRichEditTal::ShowMarkedRanges(const QColor& Text, const QColor& Mark) {
  markedShown_ = true;
  markedText_ = Text;
  markedBack_ = Mark;
  UpdateHighlights();
}

void TRichEditTal::HideMarkedRanges() {
  markedShown_ = false;
  UpdateHighlights();
}

// Edits may have made ranges meet, so they are merged again on every read.
QList<QPair<int, int>> TRichEditTal::MarkedRanges() const {
  QList<QPair<int, int>> ranges;
  for (const Range& r : marked_) {
    if (r.start.position() < r.end.position()) ranges.append({r.start.position(), r.end.position()});
  }
  std::sort(ranges.begin(), ranges.end());
  QList<QPair<int, int>> merged;
  for (const auto& r : ranges) {
    if (!merged.isEmpty() && r.first <= merged.last().second) {
      merged.last().second = std::max(merged.last().second, r.second);
    } else {
      merged.append(r);
    }
  }
  return merged;
}

TTextHyperLinks TRichEditTal::GetHyperLinksArray() const {
  TTextHyperLinks out;
  out.reserve(qsizetype(links_.size()));
  for (int i = 0; i < HyperLinkCount(); ++i) out.append(HyperLink(i));
  return out;
}

bool TRichEditTal::IsValidLink(int index) const {
  return index >= 0 && index < HyperLinkCount() &&
         links_[index].start.position() < links_[index].end.position();
}

TTextHyperLink TRichEditTal::HyperLink(int index) const {
  if (index < 0 || index >= HyperLinkCount()) return {};
  const Link& l = links_[index];
  return {l.start.position(), l.end.position(), l.target, l.hint};
}

void TRichEditTal::DropEmptyLinks() {
  const auto empty = [](const auto& l) { return l.start.position() >= l.end.position(); };
  const auto it = std::remove_if(links_.begin(), links_.end(), empty);
  const auto markedIt = std::remove_if(marked_.begin(), marked_.end(), empty);
  if (it == links_.end() && markedIt == marked_.end()) return;
  links_.erase(it, links_.end());
  marked_.erase(markedIt, marked_.end());
  UpdateHighlights();
}

bool TRichEditTal::AddHyperLink(const QString& target, const QString& text) {
  QTextCursor c = textCursor();
  if (!c.hasSelection()) return false;
  const int start = c.selectionStart();
  const QString shown = text.isEmpty() ? c.selectedText() : text;
  c.beginEditBlock();
  if (shown != c.selectedText()) {
    c.insertText(shown);
    c.setPosition(start);
    c.setPosition(start + int(shown.size()), QTextCursor::KeepAnchor);
  }
  QTextCharFormat look;
  look.setForeground(QColor(Qt::blue));
  look.setFontUnderline(true);
  c.mergeCharFormat(look);
  c.endEditBlock();
  setTextCursor(c);
  AddLink({start, start + int(shown.size()), target, QString()});
  UpdateHighlights();
  return true;
}

bool TRichEditTal::CanAddHyperLink() const {
  const QTextCursor c = textCursor();
  if (!c.hasSelection() || c.selectedText().contains(QChar::ObjectReplacementCharacter)) return false;
  const int s = c.selectionStart();
  const int e = c.selectionEnd();
  return std::none_of(links_.begin(), links_.end(),
                      [&](const Link& l) { return l.start.position() < e && s < l.end.position(); });
}

QImage TRichEditTal::FormulaPicture(const QString& formula, const QFont& font) {
  constexpr int kMargin = 2;
  const QFontMetrics metrics(font);
  const QSize size(std::max(metrics.horizontalAdvance(formula), 1) + 2 * kMargin, metrics.height() + 2 * kMargin);
  QImage picture(size, QImage::Format_ARGB32);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(kMargin, kMargin + metrics.ascent(), formula);
  return picture;
}

bool TRichEditTal::AddFormula(const QString& formula) {
  const QString line = formula.simplified();
  if (line.isEmpty()) return false;
  QTextCursor c = textCursor();
  c.clearSelection();
  const QImage picture = FormulaPicture(line, c.charFormat().font());
  const QString name = RtfUnits::NewPictureName();
  document()->addResource(QTextDocument::ImageResource, QUrl(name), picture);
  QTextImageFormat f;
  f.setName(name);
  f.setWidth(picture.width());
  f.setHeight(picture.height());
  c.insertImage(f);
  setTextCursor(c);
  return true;
}

int TRichEditTal::LinkAtPosition(int position) const {
  if (position < 0) return -1;
  for (int i = 0; i < HyperLinkCount(); ++i) {
    if (links_[i].start.position() <= position && position < links_[i].end.position()) return i;
  }
  return -1;
}

int TRichEditTal::LinkAt(const QPoint& viewportPos) const { return LinkAtPosition(CharacterAt(viewportPos)); }

int TRichEditTal::CharacterAt(const QPoint& viewportPos) const {
  const QPointF at = QPointF(viewportPos) + QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
  QAbstractTextDocumentLayout* layout = document()->documentLayout();
  const int hit = layout->hitTest(at, Qt::FuzzyHit);
  if (hit < 0) return -1;
  const QTextBlock block = document()->findBlock(hit);
  const QTextLayout* text = block.layout();
  if (!text) return -1;
  const QPointF inBlock = at - layout->blockBoundingRect(block).topLeft();
  for (int i = 0; i < text->lineCount(); ++i) {
    const QTextLine line = text->lineAt(i);
    const QRectF r = line.naturalTextRect();
    if (inBlock.y() < r.top() || inBlock.y() >= r.bottom()) continue;
    if (inBlock.x() < r.left() || inBlock.x() >= r.right() || line.textLength() == 0) return -1;
    const int c = line.xToCursor(inBlock.x(), QTextLine::CursorOnCharacter);
    return block.position() + std::clamp(c, line.textStart(), line.textStart() + line.textLength() - 1);
  }
  return -1;
}

TTextHyperLinks TRichEditTal::GetSelectedLinks() const {
  const QTextCursor c = textCursor();
  TTextHyperLinks out;
  if (!c.hasSelection()) return out;
  const int s = c.selectionStart();
  const int e = c.selectionEnd();
  for (const Link& l : links_) {
    const int a = std::max(l.start.position(), s);
    const int b = std::min(l.end.position(), e);
    if (a < b) out.append({a - s, b - s, l.target, l.hint});
  }
  return out;
}

void TRichEditTal::HighlightLink(int index) {
  if (!IsValidLink(index)) return;
  links_[index].highlighted = true;
  UpdateHighlights();
}

void TRichEditTal::HighlightAllLinks() {
  for (Link& l : links_) l.highlighted = true;
  UpdateHighlights();
}

// Extra selections colour the text on screen only: the document, its undo history and the user's
// selection stay as they are.
void TRichEditTal::UpdateHighlights() {
  QList<QTextEdit::ExtraSelection> selections;
  for (const Link& l : links_) {
    if (!l.highlighted) continue;
    QTextEdit::ExtraSelection s;
    s.cursor = QTextCursor(document());
    s.cursor.setPosition(l.start.position());
    s.cursor.setPosition(l.end.position(), QTextCursor::KeepAnchor);
    s.format.setForeground(QColor(Qt::blue));
    s.format.setFontUnderline(true);
    selections.append(s);
  }
  if (markedShown_) {
    for (const auto& [start, end] : MarkedRanges()) {
      QTextEdit::ExtraSelection s;
      s.cursor = QTextCursor(document());
      s.cursor.setPosition(start);
      s.cursor.setPosition(end, QTextCursor::KeepAnchor);
      s.format.setForeground(markedText_);
      s.format.setBackground(markedBack_);
      selections.append(s);
    }
  }
  setExtraSelections(selections);
}

int TRichEditTal::TextHeight(int width) const {
  const std::unique_ptr<QTextDocument> copy(document()->clone());
  copy->setDefaultFont(document()->defaultFont());
  copy->setDocumentMargin(document()->documentMargin());
  // Measured for the device the text is laid out for (a scaled text's own resolution).
  copy->documentLayout()->setPaintDevice(document()->documentLayout()->paintDevice());
  const QMargins m = viewportMargins();
  const int frame = 2 * frameWidth();
  copy->setTextWidth(std::max(width - frame - m.left() - m.right(), 1));
  return int(std::ceil(copy->size().height())) + frame + m.top() + m.bottom();
}

void TRichEditTal::SetFormattingRect(const QRect& rect) {
  const QRect inside = contentsRect();
  setViewportMargins(std::max(rect.left() - inside.left(), 0), std::max(rect.top() - inside.top(), 0),
                     std::max(inside.right() - rect.right(), 0), std::max(inside.bottom() - rect.bottom(), 0));
}

QRect TRichEditTal::FormattingRect() const { return viewport()->geometry(); }

bool TRichEditTal::Modified() const { return document()->isModified(); }

void TRichEditTal::SetModified(bool modified) { document()->setModified(modified); }

void TRichEditTal::mousePressEvent(QMouseEvent* event) {
  const bool linkButton = event->button() == Qt::LeftButton || event->button() == Qt::RightButton;
  const int index = linkButton ? LinkAt(event->position().toPoint()) : -1;
  QTextEdit::mousePressEvent(event);
  // Last, so that a handler may even close the window that holds this edit.
  if (index >= 0) emit HyperLinkClick(this, index);
}

void TRichEditTal::mouseMoveEvent(QMouseEvent* event) {
  QTextEdit::mouseMoveEvent(event);
  const bool over = LinkAt(event->position().toPoint()) >= 0;
  if (over == overLink_) return;
  overLink_ = over;
  if (over) viewport()->setCursor(Qt::PointingHandCursor);
  else viewport()->setCursor(isReadOnly() ? Qt::ArrowCursor : Qt::IBeamCursor);
}

bool TRichEditTal::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    const int index = LinkAt(help->pos());
    const QString hint = index >= 0 ? links_[index].hint : QString();
    if (hint.isEmpty()) QToolTip::hideText();
    else QToolTip::showText(help->globalPos(), hint, viewport());
    return true;
  }
  return QTextEdit::viewportEvent(event);
}
