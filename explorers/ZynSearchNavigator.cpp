#include "ZynSearchNavigator.h"

#include "forms/ZynBgrColor.h"
#include "forms/dtmdlZynSkinData.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr std::uint32_t kLinkColor = 0x9E632A;  // 0xBBGGRR
const QColor kDisabledColor(180, 180, 180);
const QColor kFrameColor(180, 180, 180);
const QColor kCurrentPageBrush(238, 234, 238);
const QColor kHeaderColor(85, 85, 85);
constexpr int kLinkSpacing = 5;

QFont LinkFont() {
  // 11 points on the forms' 96 dots per inch.
  QFont font = FormFont(QStringLiteral("MS Sans Serif"), 15);
  font.setUnderline(true);
  return font;
}

}  // namespace

int SearchPageCount(int Found, int PerPage) {
  if (PerPage <= 0 || Found <= 0) return 0;
  return Found / PerPage + (Found % PerPage ? 1 : 0);
}

std::uint8_t SearchPageState(int Number, int Current, int Radius) {
  if (Number == Current - Radius - 1 || Number == Current + Radius + 1) return 2;
  if (Number >= Current - Radius && Number <= Current + Radius && Number != Current) return 1;
  if (Number == Current) return 3;
  return 0;
}

std::vector<int> CentredLinkLefts(const std::vector<int>& Widths, int LayoutWidth) {
  std::vector<int> lefts;
  int x = 0;
  for (const int width : Widths) {
    lefts.push_back(x);
    x += width + kLinkSpacing;
  }
  const int shift = (LayoutWidth - x) / 2;
  for (int& left : lefts) left += shift;
  return lefts;
}

int PrevLinkLeft(int ControlWidth, int PrevWidth, int NextWidth) {
  return (ControlWidth - NextWidth - PrevWidth) / 2 - 170;
}

int NextLinkLeft(int ControlWidth, int PrevWidth, int NextWidth) {
  return (ControlWidth - NextWidth + PrevWidth) / 2 + 157;
}

TSearchPageSlice SearchPageSlice(int Page, int PerPage, int Count) {
  TSearchPageSlice slice;
  if (Page < 1 || PerPage <= 0) return slice;
  const long long first = static_cast<long long>(Page - 1) * PerPage;
  if (first >= Count) return slice;
  slice.First = int(first);
  slice.Last = int(std::min<long long>(first + PerPage - 1, Count - 1));
  return slice;
}

// TZynNavigatorHyperLink

TZynNavigatorHyperLink::TZynNavigatorHyperLink(QWidget* Canvas)
    : Canvas(Canvas), Font(LinkFont()), FontColor(BgrColor(kLinkColor)), Brush(Qt::white) {}

void TZynNavigatorHyperLink::CalcSize() {
  Width = 0;
  if (!Canvas) return;
  const QString text = GetText();
  const QFontMetrics metrics(Font);
  Height = metrics.height() + 2;
  Width = metrics.horizontalAdvance(text) + 5;
}

QString TZynNavigatorHyperLink::GetText() {
  FontColor = Enabled ? BgrColor(kLinkColor) : kDisabledColor;
  return Text;
}

void TZynNavigatorHyperLink::Paint(QPainter& Painter) {
  if (!Visible) return;
  const QString text = GetText();
  const QFontMetrics metrics(Font);
  const QRect textRect(Left, Top, metrics.horizontalAdvance(text), metrics.height());
  Painter.save();
  Painter.fillRect(textRect.adjusted(-1, -1, 1, 1), Brush);
  Painter.setFont(Font);
  Painter.setPen(FontColor);
  Painter.drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
  Painter.restore();
}

bool TZynNavigatorHyperLink::HitTest(int X, int Y) {
  return Visible && X >= Left && X < Left + Width && Y >= Top && Y < Top + Height && Enabled;
}

void TZynNavigatorHyperLink::SetText(const QString& Value) {
  Text = Value;
  CalcSize();
}

// TZynPage

TZynPage::TZynPage(QWidget* Canvas, int Number) : TZynNavigatorHyperLink(Canvas), Number(Number) {
  Texts[1] = Texts[3] = QString::number(Number);
  Texts[2] = QStringLiteral("...");
}

QString TZynPage::GetText() { return Texts[State < 4 ? State : 0]; }

bool TZynPage::HitTest(int X, int Y) { return TZynNavigatorHyperLink::HitTest(X, Y) && (State == 1 || State == 2); }

void TZynPage::SetState(std::uint8_t Value) {
  State = Value;
  Visible = State != 0;
  CalcSize();
  Font = LinkFont();
  if (State == 3) {
    Font.setUnderline(false);
    Font.setBold(true);
    FontColor = Qt::black;
    Brush = kCurrentPageBrush;
  } else {
    FontColor = BgrColor(kLinkColor);
    Brush = Qt::white;
  }
}

// TZynPageList

TZynPage* TZynPageList::Add(int Number) {
  pages_.push_back(std::make_unique<TZynPage>(Canvas, Number));
  pages_.back()->Top = Top;
  return pages_.back().get();
}

void TZynPageList::Layout() {
  if (CurrentPage <= 0 || CurrentPage > Count()) return;
  std::vector<TZynPage*> visible;
  for (const auto& page : pages_) {
    page->SetState(SearchPageState(page->Number, CurrentPage, Radius));
    if (page->Visible) visible.push_back(page.get());
  }
  std::vector<int> widths;
  for (TZynPage* page : visible) widths.push_back(page->Width);
  const std::vector<int> lefts = CentredLinkLefts(widths, LayoutWidth);
  for (std::size_t i = 0; i < visible.size(); ++i) visible[i]->Left = lefts[i];
}

void TZynPageList::SetTop(int Value) {
  Top = Value;
  for (const auto& page : pages_) page->Top = Value;
}

void TZynPageList::Paint(QPainter& Painter) {
  for (const auto& page : pages_) page->Paint(Painter);
}

TZynPage* TZynPageList::FirstVisible() const {
  for (const auto& page : pages_)
    if (page->Visible && page->State != 0) return page.get();
  return nullptr;
}

TZynPage* TZynPageList::LastVisible() const {
  for (auto it = pages_.rbegin(); it != pages_.rend(); ++it)
    if ((*it)->Visible && (*it)->State != 0) return it->get();
  return nullptr;
}

// TZynSearchNavigator

TZynSearchNavigator::TZynSearchNavigator(QWidget* Parent)
    : QWidget(Parent),
      pageList_(std::make_unique<TZynPageList>(this)),
      prevLink_(std::make_unique<TZynNavigatorHyperLink>(this)),
      nextLink_(std::make_unique<TZynNavigatorHyperLink>(this)) {
  InitDefaults();
  setMouseTracking(true);
  if (Parent) SetLinkTexts();
}

TZynSearchNavigator::~TZynSearchNavigator() = default;

void TZynSearchNavigator::InitDefaults() {
  pageList_->Radius = 5;
  perPage_ = 20;
  color_ = Qt::white;
}

void TZynSearchNavigator::SetLinkTexts() {
  nextLink_->SetText(QStringLiteral("Следующая"));
  prevLink_->SetText(QStringLiteral("Предыдущая"));
}

void TZynSearchNavigator::changeEvent(QEvent* Event) {
  QWidget::changeEvent(Event);
  if (Event->type() == QEvent::ParentChange && parentWidget()) SetLinkTexts();
}

void TZynSearchNavigator::SetDrawFrame(bool Value) {
  drawFrame_ = Value;
  update();
}

void TZynSearchNavigator::SetColor(const QColor& Value) {
  color_ = Value;
  update();
}

void TZynSearchNavigator::SetFoundCount(int Count) {
  foundCount_ = Count;
  Rebuild();
}

void TZynSearchNavigator::Rebuild() {
  pageCount_ = SearchPageCount(foundCount_, perPage_);
  pageList_->Clear();
  for (int number = 1; number <= pageCount_; ++number) pageList_->Add(number);
  LayoutLinks();
  update();
  GoToPage(1);
}

void TZynSearchNavigator::LayoutLinks() {
  const int top = height() / 2 + 5;
  prevLink_->Top = nextLink_->Top = top;
  nextLink_->Left = NextLinkLeft(width(), prevLink_->GetWidth(), nextLink_->GetWidth());
  prevLink_->Left = PrevLinkLeft(width(), prevLink_->GetWidth(), nextLink_->GetWidth());
}

void TZynSearchNavigator::GoToPage(int N) {
  if (N < 1) N = 1;
  if (N > pageCount_) N = pageCount_;
  currentPage_ = N;
  pageList_->CurrentPage = N;
  pageList_->Layout();
  if (pageCount_ < 2 * pageList_->Radius - 1) {
    if (TZynPage* first = pageList_->FirstVisible()) prevLink_->Left = first->Left - prevLink_->GetWidth() - 5;
    if (TZynPage* last = pageList_->LastVisible()) nextLink_->Left = last->Left + last->GetWidth() + 5;
  }
  prevLink_->Enabled = HasPrevPage();
  nextLink_->Enabled = HasNextPage();
  if (OnPageChange) OnPageChange(this);
  repaint();
}

bool TZynSearchNavigator::HasPrevPage() { return currentPage_ >= 2 && pageList_->Count() > 0; }

bool TZynSearchNavigator::HasNextPage() { return currentPage_ < pageList_->Count() && pageList_->Count() > 0; }

bool TZynSearchNavigator::IsOverNextLink(int X, int Y) { return nextLink_->HitTest(X, Y); }

bool TZynSearchNavigator::IsOverPrevLink(int X, int Y) { return prevLink_->HitTest(X, Y); }

int TZynSearchNavigator::PageAt(int X, int Y) {
  if (Y < pageList_->Top) return 0;
  for (int i = 0; i < pageList_->Count(); ++i) {
    TZynPage* page = pageList_->Page(i);
    // The row's top as y: any point at or below the row at a link's x hits it.
    if (page->State != 0 && page->HitTest(X, pageList_->Top)) return page->Number;
  }
  return 0;
}

void TZynSearchNavigator::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), color_);
  if (drawFrame_) {
    painter.setPen(kFrameColor);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  pageList_->Paint(painter);
  nextLink_->Paint(painter);
  prevLink_->Paint(painter);

  QFont bold = FormFont(QStringLiteral("MS Sans Serif"), 10, true);
  QFont regular = bold;
  regular.setBold(false);
  int x = 5;
  const auto draw = [&](const QFont& font, const QColor& colour, const QString& text) {
    painter.setFont(font);
    painter.setPen(colour);
    const QFontMetrics metrics(font);
    painter.drawText(QRect(x, 5, metrics.horizontalAdvance(text) + 1, metrics.height()),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    return metrics.horizontalAdvance(text);
  };
  x += draw(bold, kHeaderColor, QStringLiteral("Страницы поиска")) + 30;
  x += draw(regular, BgrColor(0x646464), QStringLiteral("Всего найдено:")) + 5;
  draw(bold, kHeaderColor, QString::number(foundCount_));
}

void TZynSearchNavigator::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  LayoutLinks();
  pageList_->LayoutWidth = width();
  pageList_->SetTop(height() / 2 + 5);
  pageList_->Layout();
}

void TZynSearchNavigator::mouseMoveEvent(QMouseEvent* Event) {
  QWidget::mouseMoveEvent(Event);
  const int x = Event->position().toPoint().x();
  const int y = Event->position().toPoint().y();
  QString hint;
  bool hand = true;
  if (nextLink_->Enabled && IsOverNextLink(x, y))
    hint = QStringLiteral("Следующая страница");
  else if (prevLink_->Enabled && IsOverPrevLink(x, y))
    hint = QStringLiteral("Предыдущая страница");
  else if (PageAt(x, y) == 0)
    hand = false;
  setToolTip(hint);
  if (hand)
    setCursor(Qt::PointingHandCursor);
  else
    unsetCursor();
}

void TZynSearchNavigator::mouseReleaseEvent(QMouseEvent* Event) {
  QWidget::mouseReleaseEvent(Event);
  const int x = Event->position().toPoint().x();
  const int y = Event->position().toPoint().y();
  int target = 0;
  if (IsOverNextLink(x, y))
    target = HasNextPage() ? currentPage_ + 1 : 0;
  else if (IsOverPrevLink(x, y))
    target = HasPrevPage() ? currentPage_ - 1 : 0;
  else
    target = PageAt(x, y);
  if (target > 0) GoToPage(target);
}
