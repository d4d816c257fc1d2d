#include "grid/CommonDSGrid.h"

#include "grid/CommonDSCell.h"
#include "grid/CommonDSRow.h"
#include "grid/CommonSelectedCellList.h"
#include "grid/CommonWMMouseWheel.h"
#include "grid/DSCellList.h"
#include "grid/DSRowList.h"
#include "grid/DSScrollBar.h"

#include "forms/ZynFormControls.h"
#include "forms/dtmdlZynSkinData.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>

namespace {

// Draws the outline of a rectangle whose Right and Bottom are exclusive.
void FrameGridRect(QPainter& Painter, const TDSRect& R) {
  if (R.IsEmpty()) return;
  Painter.drawRect(QRect(R.Left, R.Top, R.Width() - 1, R.Height() - 1));
}

}  // namespace

// TLiveRef ---------------------------------------------------------------------------------

TCommonDSGrid::TLiveRef::TLiveRef(TCommonDSGrid* Grid, TCommonDSGraphic* Element) : grid_(Grid), element_(Element) {
  if (grid_ && element_) grid_->liveRefs_.push_back(this);
}

TCommonDSGrid::TLiveRef::~TLiveRef() {
  if (grid_) std::erase(grid_->liveRefs_, this);
}

void TCommonDSGrid::ElementGone(TCommonDSGraphic* Element) {
  for (TLiveRef* ref : liveRefs_) {
    if (ref->element_ == Element) ref->element_ = nullptr;
  }
}

// Construction -----------------------------------------------------------------------------

TCommonDSGrid::TCommonDSGrid(QWidget* Owner)
    : QWidget(Owner), Rows(std::make_unique<TDSRowList>(this)),
      SelectedCells(std::make_unique<TCommonSelectedCellList>()) {
  SelectedCells->SetSingleMode(true);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  canvas_.BrushColor = 0xFFFFFF;
  VertScrollBar = new TDSScrollBar(this, Qt::Vertical);
  HorzScrollBar = new TDSScrollBar(this, Qt::Horizontal);
  VertScrollBar->OnChange = [this](TDSScrollBar* Bar) { ScrollBarChange(Bar); };
  HorzScrollBar->OnChange = [this](TDSScrollBar* Bar) { ScrollBarChange(Bar); };
  hintTimer_.setInterval(TDSHintTiming::ReshowMs);
  connect(&hintTimer_, &QTimer::timeout, this, [this] { CMHintShow(); });
  TCommonWMMouseWheel::Instance();
}

TCommonDSGrid::~TCommonDSGrid() {
  destroying_ = true;
  if (TCommonWMMouseWheel::WheelTarget() == this) TCommonWMMouseWheel::SetWheelTarget(nullptr);
  SelectedCells.reset();
  Rows.reset();
  VertScrollBar->OnChange = nullptr;
  HorzScrollBar->OnChange = nullptr;
}

void TCommonDSGrid::RunAfterConstruction() {
  if (constructed_) return;
  constructed_ = true;
  AfterConstruction();
}

void TCommonDSGrid::SetBounds(int Left, int Top, int Width, int Height) {
  setGeometry(Left, Top, Width, Height);
  // A hidden control gets its resize event only when shown: lay out now.
  if (QSize(Width, Height) != laidSize_) Resize();
}

void TCommonDSGrid::SetLastFixedTopRow(int Index) { LastFixedTopRow = Index; }

void TCommonDSGrid::SetFirstFixedBottomRow(int Index) { FirstFixedBottomRow = Index; }

void TCommonDSGrid::SetColor(std::uint32_t Bgr) {
  Color = Bgr;
  update();
}

TCommonDSRow* TCommonDSGrid::GetFirstRow() const { return Rows ? Rows->GetRow(0) : nullptr; }
int TCommonDSGrid::GetRowCount() const { return Rows ? Rows->GetCount() : 0; }
TCommonDSRow* TCommonDSGrid::GetRow(int Index) const { return Rows ? Rows->GetRow(Index) : nullptr; }

// Row geometry -----------------------------------------------------------------------------

void TCommonDSGrid::RowsMoved(int From) {
  rowStartsValid_ = std::max(0, std::min(rowStartsValid_, From));
  laidUpTo_ = std::max(0, std::min(laidUpTo_, From));
}

void TCommonDSGrid::RowHeightChanged(TCommonDSRow* Row) {
  // A row not in the list yet (being built) moves nothing; adding it will.
  const int at = Rows && Row->Index >= 0 ? Rows->IndexOf(Row) : -1;
  if (at < 0) return;
  rowStartsValid_ = std::min(rowStartsValid_, at);
  if (!inLayout_) laidUpTo_ = std::min(laidUpTo_, at);
}

TCommonDSGrid::TLayoutKey TCommonDSGrid::CurrentLayoutKey() const {
  return {TopMargin,         BottomMargin,        LeftMargin, RightMargin,         RowGap,
          LastFixedTopRow,   FirstFixedBottomRow, GetRowWidth(), HorzScrollBar->Position(), height(),
          GetHorzScrollBarHeight()};
}

void TCommonDSGrid::EnsureRowStarts(int UpTo) {
  const int n = GetRowCount();
  UpTo = std::min(UpTo, n);
  if (int(rowStarts_.size()) != n + 1) {
    rowStarts_.resize(size_t(n) + 1);
    rowStarts_[0] = 0;
  }
  if (rowStartsValid_ >= UpTo) return;
  for (int i = rowStartsValid_; i < UpTo; ++i) {
    const TCommonDSRow* row = GetRow(i);
    rowStarts_[size_t(i) + 1] = rowStarts_[size_t(i)] + (row ? row->Height() : 0) + RowGap;
  }
  rowStartsValid_ = UpTo;
}

std::int64_t TCommonDSGrid::RowStart(int Index) {
  Index = std::clamp(Index, 0, GetRowCount());
  EnsureRowStarts(Index);
  return rowStarts_[size_t(Index)];
}

int TCommonDSGrid::GetRowWidth() const {
  return width() - GetVertScrollBarWidth() - LeftMargin - RightMargin;
}

int TCommonDSGrid::GetRowTop(int Index) {
  const int n = GetRowCount();
  std::int64_t top = TopMargin + RowStart(Index);
  if (IsScrollingIndex(Index)) top -= VertScrollBar->Position();
  if (FirstFixedBottomRow >= 0 && Index >= FirstFixedBottomRow) {
    top = height() - GetHorzScrollBarHeight() - (RowStart(n) - RowStart(Index));
  }
  return int(top);
}

// Sum of the heights (no gaps) of the rows From..To.
int TCommonDSGrid::SumHeights(int From, int To) {
  From = std::max(From, 0);
  To = std::min(To, GetRowCount() - 1);
  if (To < From) return 0;
  return int(RowStart(To + 1) - RowStart(From)) - RowGap * (To - From + 1);
}

void TCommonDSGrid::LayoutRows(int From, int To, bool LayoutCells) {
  if (destroying_ || !Rows) return;
  if (To < From) To = From;
  const int n = GetRowCount();
  const TLayoutKey key = CurrentLayoutKey();

  // A scroll step over rows already in place: every scrolling row and its cells move with
  // the applied position, which their bounds read.
  const bool coversScrolling = From <= std::max(LastFixedTopRow + 1, 0) && To >= FirstFixedBottomRow - 1;
  if (LayoutCells && laidUpTo_ >= n && key == laidKey_ && FirstFixedBottomRow >= 0 && coversScrolling) {
    appliedVertPos_ = VertScrollBar->Position();
    UpdateScrollBars();
    return;
  }

  appliedVertPos_ = VertScrollBar->Position();
  const int lo = std::max(From, 0);
  const int hi = std::min(To, n - 1);
  const int rowWidth = key.rowWidth;
  inLayout_ = true;
  for (int i = lo; i <= hi; ++i) {
    TCommonDSRow* row = GetRow(i);
    if (!row) continue;
    row->UpdateHeight();
    const int top = GetRowTop(i);
    const int oldTop = row->Bounds().Top;
    row->scrolls_ = IsScrollingIndex(i);
    row->SetBoundsRect({LeftMargin, top, LeftMargin + rowWidth, top + row->Height()});
    row->HScrollPos = key.hpos;
    if (LayoutCells && row->Cells && (oldTop != top || rowWidth > 0)) row->LayoutCells(0, row->Cells->GetCount() - 1);
  }
  inLayout_ = false;
  // Which leading rows are now in place.
  if (key != laidKey_) laidUpTo_ = lo == 0 && LayoutCells ? hi + 1 : 0;
  else if (!LayoutCells) laidUpTo_ = std::min(laidUpTo_, lo);
  else if (lo <= laidUpTo_) laidUpTo_ = std::max(laidUpTo_, hi + 1);
  laidKey_ = key;
  UpdateScrollBars();
}

void TCommonDSGrid::MoveRow(int From, int To) {
  const int n = GetRowCount();
  if (destroying_ || From < 0 || From >= n || To < 0 || To >= n || From == To) return;
  const int lo = std::min(From, To), hi = std::max(From, To);
  TCommonDSRow* moved = GetRow(From);
  const bool inPlace = laidUpTo_ >= n && laidKey_ == CurrentLayoutKey() &&
                       appliedVertPos_ == VertScrollBar->Position() && moved && IsScrollingIndex(lo) &&
                       IsScrollingIndex(hi);
  Rows->Move(From, To);
  if (!inPlace) {
    LayoutRows(lo, n - 1, true);
    return;
  }
  // Rows moving down make room above the moved row, and the other way round.
  const int step = moved->Height() + RowGap;
  const int dy = From < To ? -step : step;
  for (int i = lo; i <= hi; ++i) {
    if (i == To) continue;
    if (TCommonDSRow* row = GetRow(i)) row->MoveVert(dy);
  }
  LayoutRows(To, To, true);
  laidUpTo_ = n;
  update();
}

bool TCommonDSGrid::IsRowVisible(TCommonDSRow* Row, int Index) const {
  if (!Row) return false;
  if (Index <= LastFixedTopRow || Index >= FirstFixedBottomRow) return true;
  const int view = height() - GetHorzScrollBarHeight();
  const TDSRect b = Row->Bounds();
  return (b.Top >= 0 && b.Top <= view) || (b.Bottom >= 0 && b.Bottom <= view) || (b.Top < 0 && b.Bottom > view);
}

int TCommonDSGrid::FirstRowEndingBelow(int Y, int From, int To) const {
  int lo = std::max(From, 0), hi = std::min(To, GetRowCount() - 1) + 1;
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    const TCommonDSRow* row = GetRow(mid);
    if (row && row->Bounds().Bottom > Y) hi = mid;
    else lo = mid + 1;
  }
  return lo;
}

int TCommonDSGrid::GetContentWidth() const {
  TCommonDSRow* row = GetFirstRow();
  if (!row || !row->CellList()) return 0;
  int w = 0;
  for (int i = 0; i < row->Cells->GetCount(); ++i) {
    if (const TCommonDSGraphic* cell = row->Cells->GetItem(i)) w += cell->Width();
  }
  return w;
}

int TCommonDSGrid::GetContentHeight() { return SumHeights(0, GetRowCount() - 1); }

void TCommonDSGrid::Resize() {
  if (destroying_) return;
  laidSize_ = size();
  const QSize bitmapSize(std::max(width(), 0), std::max(height(), 0));
  if (Bitmap.size() != bitmapSize) Bitmap = QImage(bitmapSize, QImage::Format_ARGB32_Premultiplied);
  const int n = GetRowCount();
  LayoutRows(0, n - 1, false);
  UpdateScrollBars();
  PlaceScrollBars();
  LayoutRows(0, n - 1, true);
  update();
}

void TCommonDSGrid::InvalidateGraphic(TCommonDSGraphic* Element) {
  if (!Element || destroying_) return;
  update(Element->Bounds().ToQRect());
}

void TCommonDSGrid::ClearRows() {
  SetCurrentCell(nullptr);
  SetCurrentRow(nullptr);
  HotCell = nullptr;
  PressedCell = nullptr;
  if (VertScrollBar->Visible()) VertScrollBar->SetPosition(0);
  Rows->Clear();
  Resize();
}

// Painting ---------------------------------------------------------------------------------

void TCommonDSGrid::paintEvent(QPaintEvent* Event) {
  // After DrawToGraphic the bitmap still has the content's size.
  if (Bitmap.size() != size()) Bitmap = QImage(size(), QImage::Format_ARGB32_Premultiplied);
  canvas_.ClipRect = TDSRect::FromQRect(Event->rect());
  DrawGrid();
  QPainter screen(this);
  screen.drawImage(Event->rect(), Bitmap, Event->rect());
}

void TCommonDSGrid::DrawGrid() {
  if (Bitmap.isNull()) return;
  QPainter painter(&Bitmap);
  painter.setFont(font());
  canvas_.Painter = &painter;
  struct TEnd {
    TDSCanvas* canvas;
    ~TEnd() { canvas->Painter = nullptr; }
  } end{&canvas_};
  TDSRect clip = canvas_.ClipRect;
  if (clip.IsEmpty()) clip = canvas_.ClipRect = {0, 0, Bitmap.width(), Bitmap.height()};

  canvas_.BrushColor = GetGridColor();
  painter.fillRect(clip.ToQRect(), BgrColor(canvas_.BrushColor));
  BeforeDrawRows();

  QRegion region(clip.ToQRect());
  const int vbar = GetVertScrollBarWidth();
  const int hbar = GetHorzScrollBarHeight();
  if (vbar > 0) region -= QRect(Bitmap.width() - vbar, 0, vbar, Bitmap.height());
  if (hbar > 0) region -= QRect(0, Bitmap.height() - hbar, Bitmap.width(), hbar);
  region &= QRect(LeftMargin, TopMargin, Bitmap.width() - LeftMargin - RightMargin,
                  Bitmap.height() - TopMargin - BottomMargin);
  painter.setClipRegion(region);
  if (DrawMode == 0) DrawRows(0, GetRowCount() - 1);
  else if (DrawMode == 1) DrawRows(LastFixedTopRow, FirstFixedBottomRow);
  painter.setClipping(false);
  AfterDrawRows();
  if (DrawBorderFlag) DrawBorder();
  AfterPaint();
}

void TCommonDSGrid::PaintRow(TCommonDSRow* Row) {
  // A row that makes its cells on demand makes them before its own paint, which may read them.
  Row->CellList();
  Row->Paint();
  Row->DrawCells(DrawMode);
}

void TCommonDSGrid::DrawRows(int From, int To) {
  DrawScrollingRows(From, To);
  DrawFixedTopRows();
}

void TCommonDSGrid::DrawScrollingRows(int From, int To) {
  const int lo = std::max({From, LastFixedTopRow + 1, 0});
  const int hi = std::min(To, GetRowCount() - 1);
  if (lo > hi) return;
  if (RenderingToGraphic || FirstFixedBottomRow < 0 || !RowsInOrder()) {
    for (int i = lo; i <= hi; ++i) {
      TCommonDSRow* row = GetRow(i);
      if (row && (RenderingToGraphic || IsRowVisible(row, i))) PaintRow(row);
    }
    return;
  }
  // Visible scrolling rows are the run whose bottoms reach 0 and whose tops stay within
  // the view; find its start by binary search.
  const int view = height() - GetHorzScrollBarHeight();
  const int scrollHi = std::min(hi, FirstFixedBottomRow - 1);
  for (int i = FirstRowEndingBelow(-1, lo, scrollHi); i <= scrollHi; ++i) {
    TCommonDSRow* row = GetRow(i);
    if (!row) continue;
    if (row->Bounds().Top > view) break;
    if (IsRowVisible(row, i)) PaintRow(row);
  }
  for (int i = std::max(lo, FirstFixedBottomRow); i <= hi; ++i) {
    TCommonDSRow* row = GetRow(i);
    if (row && IsRowVisible(row, i)) PaintRow(row);
  }
}

void TCommonDSGrid::DrawFixedTopRows() {
  for (int i = 0; i <= LastFixedTopRow && i < GetRowCount(); ++i) {
    TCommonDSRow* row = GetRow(i);
    if (!row) continue;
    row->CellList();
    if (PaintFixedRowBackground) row->Paint();
    row->DrawCells(DrawMode);
  }
}

void TCommonDSGrid::DrawBorder() {
  if (!canvas_.Painter) return;
  QPainter& p = *canvas_.Painter;
  p.save();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(BgrColor(BorderColor), 1));
  FrameGridRect(p, GetBorderRect());
  p.restore();
}

TDSRect TCommonDSGrid::GetBorderRect() const {
  TDSRect r{0, 0, Bitmap.width(), Bitmap.height()};
  r.Right -= GetVertScrollBarWidth();
  r.Bottom -= GetHorzScrollBarHeight();
  return r;
}

void TCommonDSGrid::DrawToGraphic(QImage* Graphic) {
  if (!Graphic) return;
  const int oldVert = VertScrollBar->Position();
  const int oldHorz = HorzScrollBar->Position();
  struct TRestoreBars {
    TCommonDSGrid* grid;
    int vert, horz;
    ~TRestoreBars() {
      grid->VertScrollBar->SetPosition(vert);
      grid->HorzScrollBar->SetPosition(horz);
    }
  } restoreBars{this, oldVert, oldHorz};
  VertScrollBar->SetPosition(0);
  HorzScrollBar->SetPosition(0);

  const int w = std::max(GetContentWidth(), 1);
  const int h = std::max(GetContentHeight(), 1);
  Bitmap = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
  *Graphic = QImage(w, h, QImage::Format_ARGB32_Premultiplied);

  const std::uint8_t oldMode = DrawMode;
  const std::uint32_t oldColor = Color;
  {
    struct TRestoreState {
      TCommonDSGrid* grid;
      std::uint8_t mode;
      std::uint32_t color;
      ~TRestoreState() {
        grid->DrawMode = mode;
        grid->Color = color;
        grid->RenderingToGraphic = false;
        grid->canvas_.Painter = nullptr;
      }
    } restoreState{this, oldMode, oldColor};
    DrawMode = 0;
    Color = 0xFFFFFF;
    Bitmap.fill(Qt::white);
    RenderingToGraphic = true;
    QPainter painter(&Bitmap);
    painter.setFont(font());
    canvas_.Painter = &painter;
    canvas_.ClipRect = {0, 0, w, h};
    canvas_.BrushColor = 0xFFFFFF;
    DrawRows(0, GetRowCount() - 1);
  }
  *Graphic = Bitmap.copy();
}

// Current cell and row ---------------------------------------------------------------------

bool TCommonDSGrid::CanSelectCell(TCommonDSCell* Cell) const { return Cell && Cell->Selectable; }

void TCommonDSGrid::SetCurrentCell(TCommonDSCell* Cell) {
  if (Cell == CurrentCell && (!Cell || !MultiSelect)) return;
  TLiveRef ref(this, Cell);
  OnCellChanging(Cell);
  if (Cell && !ref) return;
  DoSetCurrentCell(Cell);
  if (Cell && !ref) return;
  OnCellChanged(Cell);
  update();
}

void TCommonDSGrid::DoSetCurrentCell(TCommonDSCell* Cell) {
  if (settingCell_) return;
  if (Cell && !CanSelectCell(Cell)) return;
  settingCell_ = true;
  struct TEnd {
    bool* flag;
    ~TEnd() { *flag = false; }
  } end{&settingCell_};
  TLiveRef ref(this, Cell);
  TLiveRef old(this, CurrentCell);
  CurrentCell = Cell;
  if (MultiSelect) {
    if (Cell) {
      if (Cell->GetSelected()) SelectedCells->Remove(Cell);
      else SelectedCells->Add(Cell);
    }
  } else {
    if (auto* oldCell = static_cast<TCommonDSCell*>(old.Get()); oldCell && oldCell != Cell) oldCell->SetSelected(false);
    if (Cell && ref) Cell->SetSelected(true);
    if (!Cell || ref) SelectedCells->Changed(Cell);
  }
  if (Cell && !ref) return;
  CurrentCellChanged();
  if (Cell && ref) MakeCellVisible(Cell);
}

void TCommonDSGrid::SetMultiSelect(bool Value) {
  if (MultiSelect == Value) return;
  MultiSelect = Value;
  if (!Value) {
    SelectedCells->Clear();
    if (CurrentCell) CurrentCell->SetSelected(true);
  }
}

void TCommonDSGrid::SetOnSelectionChange(TDSEvent<TCommonDSCell*> Event) { SelectedCells->OnChange = Event; }

void TCommonDSGrid::SetCurrentRow(TCommonDSRow* Row) {
  if (Row == CurrentRow) return;
  TLiveRef ref(this, Row);
  OnRowChanging(Row);
  if (Row && !ref) return;
  DoSetCurrentRow(Row, true);
  if (Row && !ref) return;
  OnRowChanged(Row);
  update();
}

void TCommonDSGrid::DoSetCurrentRow(TCommonDSRow* Row, bool Scroll) {
  if (settingRow_) return;
  if (Row && !Row->IsSelectable()) return;
  settingRow_ = true;
  struct TEnd {
    bool* flag;
    ~TEnd() { *flag = false; }
  } end{&settingRow_};
  TLiveRef ref(this, Row);
  TLiveRef old(this, CurrentRow);
  CurrentRow = Row;
  if (old && old.Get() != Row) old.Get()->SetSelected(false);
  if (Row && ref) {
    Row->SetSelected(true);
    if (ref && old.Get() != Row && Scroll) MakeRowVisible(Row);
  }
  CurrentRowChanged();
}

void TCommonDSGrid::SetReadOnly(bool Value) {
  ReadOnly = Value;
  ReadOnlyChanged();
}

void TCommonDSGrid::MakeRowVisible(TCommonDSRow* Row) {
  if (!Row || !VertScrollBar->Visible()) return;
  const int index = Row->Index;
  if (!IsScrollingIndex(index)) return;
  const QRect bar = VertScrollBar->Bar()->geometry();
  const int bandTop = bar.top();
  const int bandBottom = bar.top() + bar.height();
  const TDSRect b = Row->Bounds();
  if (b.Top >= bandTop && b.Bottom <= bandBottom) return;
  const int sum = SumHeights(std::max(LastFixedTopRow + 1, 0), index);
  if (b.Bottom > bandBottom && b.Top > bandTop) VertScrollBar->SetPosition(sum - bar.height());
  else if (b.Top < bandTop && b.Bottom < bandBottom) VertScrollBar->SetPosition(sum - Row->Height());
}

void TCommonDSGrid::MakeCellVisible(TCommonDSCell* Cell) {
  if (!Cell || !Cell->Row || Cell->Row->Index <= LastFixedTopRow) return;
  TLiveRef ref(this, Cell);
  const int n = GetRowCount();
  const TDSRect b = Cell->Bounds();
  int lo = 0;
  if (LastFixedTopRow >= 0) {
    if (TCommonDSRow* fixed = GetRow(std::min(LastFixedTopRow, n - 1))) lo = fixed->Bounds().Bottom;
  }
  int hi;
  if (FirstFixedBottomRow > 0 && FirstFixedBottomRow < n) hi = GetRow(FirstFixedBottomRow)->Bounds().Top - Cell->Height();
  else hi = height() - Cell->Height() - GetHorzScrollBarHeight();
  if (b.Top < lo && b.Top < hi) VertScrollBar->SetPosition(VertScrollBar->Position() + (b.Top - lo));
  else if (b.Top > hi && b.Top > lo) VertScrollBar->SetPosition(VertScrollBar->Position() + (b.Top - hi));
  if (!ref) return;

  TCommonDSCell* outer = Cell->FindOuterCell();
  if (!outer) outer = Cell;
  const int column = outer->Index;
  if (!(LastFixedLeftColumn < column && column < FirstFixedRightColumn)) return;
  const TDSRect c = Cell->Bounds();
  int left = 0;
  if (LastFixedLeftColumn >= 0 && Cell->Row->Cells) {
    if (TCommonDSGraphic* fixed = Cell->Row->Cells->GetItem(LastFixedLeftColumn)) left = fixed->Bounds().Right;
  }
  const int right = width() - Cell->Width() - GetVertScrollBarWidth();
  if (c.Left < left && c.Left < right) HorzScrollBar->SetPosition(HorzScrollBar->Position() + (c.Left - left));
  else if (c.Left > right && c.Left > left) HorzScrollBar->SetPosition(HorzScrollBar->Position() + (c.Left - right));
}

// Scroll bars ------------------------------------------------------------------------------

int TCommonDSGrid::GetVertScrollBarWidth() const {
  return VertScrollBar && VertScrollBar->Visible() ? VertScrollBar->Thickness() : 0;
}

int TCommonDSGrid::GetHorzScrollBarHeight() const {
  return HorzScrollBar && HorzScrollBar->Visible() ? HorzScrollBar->Thickness() : 0;
}

void TCommonDSGrid::UpdateScrollBar(TDSScrollBar* Bar, int Page, int Max) {
  if (!Bar) return;
  if (Page < Max) {
    PlaceVertScrollBar();
    PlaceHorzScrollBar();
  }
  const bool visible = 0 < Page && Page < Max;
  Bar->SetVisible(visible);
  if (visible) {
    Bar->SetMin(0);
    Bar->SetMax(Max);
    Bar->SetPageSize(Page);
    Bar->SetSmallChange(Max / 10 > 0 ? Max / 10 : 1);
    Bar->SetLargeChange(Page);
    if (Bar->Position() + Page > Max + 1) Bar->SetPosition(Max - Page);
  } else {
    (Bar == VertScrollBar ? LastVertPos : LastHorzPos) = -1;
    Bar->SetMin(0);
    Bar->SetMax(0);
    Bar->SetPageSize(0);
    Bar->SetSmallChange(0);
    Bar->SetLargeChange(0);
    Bar->SetPosition(0);
  }
}

int TCommonDSGrid::GetScrollingContentHeight() {
  int h = BottomMargin + (LastFixedTopRow < 0 ? TopMargin : 0);
  const int from = std::max(LastFixedTopRow + 1, 0);
  const int to = std::min(FirstFixedBottomRow - 1, GetRowCount() - 1);
  if (to >= from) h += int(RowStart(to + 1) - RowStart(from));
  return h;
}

int TCommonDSGrid::GetScrollingViewHeight() {
  const int n = GetRowCount();
  int h = height() - GetHorzScrollBarHeight();
  if (LastFixedTopRow >= 0) h -= TopMargin + int(RowStart(std::min(LastFixedTopRow + 1, n)));
  if (FirstFixedBottomRow >= 0 && FirstFixedBottomRow < n) h -= int(RowStart(n) - RowStart(FirstFixedBottomRow));
  return h;
}

void TCommonDSGrid::UpdateVertScrollBar() {
  if (!VertScrollBar || destroying_ || !VertScrollBarEnabled) return;
  UpdateScrollBar(VertScrollBar, GetScrollingViewHeight(), GetScrollingContentHeight());
}

void TCommonDSGrid::UpdateHorzScrollBar() {
  if (!HorzScrollBar || destroying_ || !HorzScrollBarEnabled) return;
  if (TCommonDSRow* row = GetFirstRow()) {
    // The first row stands for all: it has its cells from here on.
    row->CellList();
    UpdateScrollBar(HorzScrollBar, row->GetScrollingAreaWidth() - GetVertScrollBarWidth(),
                    row->GetScrollingCellsWidth());
  } else {
    UpdateScrollBar(HorzScrollBar, 0, 0);
  }
}

void TCommonDSGrid::UpdateScrollBars() {
  UpdateHorzScrollBar();
  UpdateVertScrollBar();
  UpdateHorzScrollBar();
}

int TCommonDSGrid::GetFixedTopHeight() const {
  int h = 0;
  for (int i = 0; i <= LastFixedTopRow && i < GetRowCount(); ++i) {
    if (const TCommonDSRow* row = GetRow(i)) h += row->Height();
  }
  return h;
}

int TCommonDSGrid::GetVertBarBottom() const {
  int bottom = height() - GetHorzScrollBarHeight();
  if (FirstFixedBottomRow > 0) {
    for (int i = FirstFixedBottomRow; i < GetRowCount(); ++i) {
      if (const TCommonDSRow* row = GetRow(i)) bottom -= row->Height();
    }
  }
  return bottom;
}

int TCommonDSGrid::GetFixedLeftWidth() const {
  TCommonDSRow* row = GetFirstRow();
  if (!row || LastFixedLeftColumn < 0 || !row->CellList()) return 0;
  const TCommonDSGraphic* cell = row->Cells->GetItem(LastFixedLeftColumn);
  return cell ? cell->Bounds().Right : 0;
}

int TCommonDSGrid::GetHorzBarRight() const {
  int right = width() - GetVertScrollBarWidth();
  TCommonDSRow* row = GetFirstRow();
  if (row && FirstFixedRightColumn >= 0 && row->CellList()) {
    for (int i = FirstFixedRightColumn; i < row->Cells->GetCount(); ++i) {
      if (const TCommonDSGraphic* cell = row->Cells->GetItem(i)) right -= cell->Width();
    }
  }
  return right;
}

void TCommonDSGrid::PlaceVertScrollBar() {
  if (destroying_ || !VertScrollBar) return;
  const int w = VertScrollBar->Thickness();
  VertScrollBar->SetBounds({width() - w, GetFixedTopHeight(), width(), GetVertBarBottom()});
}

void TCommonDSGrid::PlaceHorzScrollBar() {
  if (destroying_ || !HorzScrollBar || !HorzScrollBar->Visible()) return;
  const int h = HorzScrollBar->Thickness();
  HorzScrollBar->SetBounds({GetFixedLeftWidth(), height() - h, GetHorzBarRight(), height()});
}

void TCommonDSGrid::PlaceScrollBars() {
  PlaceVertScrollBar();
  PlaceHorzScrollBar();
}

void TCommonDSGrid::ScrollBarChange(TDSScrollBar*) {
  if (!hasFocus() && CanAutoFocus() && focusPolicy() != Qt::NoFocus && isEnabled()) setFocus();
  if (VertScrollBar->Position() == LastVertPos && HorzScrollBar->Position() == LastHorzPos) return;
  LastVertPos = VertScrollBar->Position();
  LastHorzPos = HorzScrollBar->Position();
  LayoutRows(LastFixedTopRow, FirstFixedBottomRow, true);
  Redraw();
}

void TCommonDSGrid::UpdateScrollBarsSkin() {
  const QString sheet = ScrollBarSkinData ? ScrollBarSkinData->StyleSheet : QString();
  VertScrollBar->Bar()->setStyleSheet(sheet);
  HorzScrollBar->Bar()->setStyleSheet(sheet);
}

void TCommonDSGrid::SetScrollBarSkinData(const TZynSkinData* Value) {
  ScrollBarSkinData = Value;
  UpdateScrollBarsSkin();
}

// Hit testing ------------------------------------------------------------------------------

TCommonDSRow* TCommonDSGrid::RowAtPos(const QPoint& Point, bool VisibleOnly) {
  return static_cast<TCommonDSRow*>(Rows->ItemAtPos(Point, VisibleOnly));
}

TCommonDSCell* TCommonDSGrid::FindDeepestCell(TCommonDSCell* Cell, const QPoint& Point) {
  while (Cell && Cell->HasChildCells()) {
    auto* child = static_cast<TCommonDSCell*>(Cell->ChildCells()->TCommonDSGraphicList::ItemAtPos(Point, false));
    if (!child) break;
    Cell = child;
  }
  return Cell;
}

TCommonDSCell* TCommonDSGrid::CellAtPos(const QPoint& Point, bool VisibleOnly) {
  TCommonDSRow* row = RowAtPos(Point, VisibleOnly);
  if (!row || !row->CellList()) return nullptr;
  auto* cell = static_cast<TCommonDSCell*>(row->Cells->ItemAtPos(Point, VisibleOnly));
  return FindDeepestCell(cell, Point);
}

TCommonDSCell* TCommonDSGrid::CellAtClientPos(const QPoint& Point) {
  const TDSRect client{0, 0, width() - GetVertScrollBarWidth(), height() - GetHorzScrollBarHeight()};
  return client.Contains(Point) ? CellAtPos(Point, true) : nullptr;
}

void TCommonDSGrid::CellClick(TCommonDSCell* Cell) {
  if (Cell) Cell->Click();
}

// Mouse ------------------------------------------------------------------------------------

void TCommonDSGrid::MouseDown(TDSMouseButton Button, TDSShiftState Shift, int X, int Y) {
  LastMousePoint = QPoint(X, Y);
  if (!hasFocus() && focusPolicy() != Qt::NoFocus && isEnabled()) setFocus();
  TCommonDSCell* cell = CellAtPos(LastMousePoint, true);
  if (cell != PressedCell) {
    if (PressedCell) PressedCell->SetPressed(false);
    PressedCell = cell;
  }
  if (cell) {
    // The cell's own handling may rebuild the rows (an explorer opens an item on a press).
    TLiveRef ref(this, cell);
    cell->SetPressed(true);
    if (ref) cell->MouseDown(Button, Shift, X, Y);
    if (ref) SetCurrentCell(cell);
  }
  if (TCommonDSRow* row = RowAtPos(LastMousePoint, true)) SetCurrentRow(row);
  OnMouseDown(this, Button, Shift, X, Y);
}

void TCommonDSGrid::MouseMove(TDSShiftState Shift, int X, int Y) {
  LastMousePoint = QPoint(X, Y);
  if (LastMousePoint != LastHintPoint) {
    LastHintPoint = LastMousePoint;
    HideGridHint();
  }
  if (rect().contains(LastMousePoint)) {
    TCommonDSCell* cell = CellAtClientPos(LastMousePoint);
    if (cell != HotCell) {
      TLiveRef ref(this, cell);
      if (HotCell) HotCell->MouseLeave();
      if (cell && ref) cell->MouseEnter();
      HotCell = ref ? cell : nullptr;
      cell = HotCell;
    }
    if (cell) {
      TLiveRef ref(this, cell);
      QString hint;
      cell->GetHint(hint);
      HintText = hint;
      if (ref) cell->MouseMove(Shift, X, Y);
    } else {
      unsetCursor();
      setToolTip(QString());
      HintText.clear();
    }
  } else {
    HotCell = nullptr;
    unsetCursor();
    setToolTip(QString());
    HintText.clear();
  }
  OnMouseMove(this, Shift, X, Y);
}

void TCommonDSGrid::MouseUp(TDSMouseButton Button, TDSShiftState Shift, int X, int Y) {
  LastMousePoint = QPoint(X, Y);
  if (TCommonDSCell* cell = CellAtClientPos(LastMousePoint)) cell->MouseUp(Button, Shift, X, Y);
  OnMouseUp(this, Button, Shift, X, Y);
}

void TCommonDSGrid::Click() {
  OnClick(this);
  CellClick(CellAtClientPos(LastMousePoint));
}

void TCommonDSGrid::DispatchMouseDown(QMouseEvent* Event, bool DoubleClick) {
  const QPoint p = Event->position().toPoint();
  pressedInside_ = true;
  MouseDown(MouseButtonOf(Event->button()), ShiftStateOf(Event->buttons(), Event->modifiers(), DoubleClick), p.x(),
            p.y());
}

void TCommonDSGrid::mousePressEvent(QMouseEvent* Event) { DispatchMouseDown(Event, false); }

void TCommonDSGrid::mouseDoubleClickEvent(QMouseEvent* Event) { DispatchMouseDown(Event, true); }

void TCommonDSGrid::mouseMoveEvent(QMouseEvent* Event) {
  const QPoint p = Event->position().toPoint();
  MouseMove(ShiftStateOf(Event->buttons(), Event->modifiers()), p.x(), p.y());
  if (!HintText.isEmpty() && !hintTimer_.isActive()) hintTimer_.start();
}

void TCommonDSGrid::mouseReleaseEvent(QMouseEvent* Event) {
  const QPoint p = Event->position().toPoint();
  const bool click = pressedInside_ && Event->button() == Qt::LeftButton && rect().contains(p);
  pressedInside_ = false;
  QPointer<TCommonDSGrid> alive(this);
  MouseUp(MouseButtonOf(Event->button()), ShiftStateOf(Event->buttons(), Event->modifiers()), p.x(), p.y());
  if (click && alive) Click();
}

// Hints ------------------------------------------------------------------------------------

std::uint32_t TCommonDSGrid::GetHintColor() const {
  const QColor c = QToolTip::palette().color(QPalette::ToolTipBase);
  return std::uint32_t(c.red()) | (std::uint32_t(c.green()) << 8) | (std::uint32_t(c.blue()) << 16);
}

void TCommonDSGrid::HideGridHint() {
  HintText.clear();
  if (hintShowing_) QToolTip::hideText();
  hintShowing_ = false;
  HintTiming.Hidden();
}

bool TCommonDSGrid::CMHintShow() {
  if (hintShowing_) return true;
  if (!HintTiming.CanShow(HintText)) return false;
  QPalette palette = QToolTip::palette();
  palette.setColor(QPalette::ToolTipBase, BgrColor(GetHintColor()));
  QToolTip::setPalette(palette);
  QString text = HintText.toHtmlEscaped();
  if (QFontMetrics(QToolTip::font()).horizontalAdvance(HintText) > TDSHintTiming::MaxWidth) {
    text = QStringLiteral("<table width=\"%1\"><tr><td>%2</td></tr></table>").arg(TDSHintTiming::MaxWidth).arg(text);
  }
  QToolTip::showText(mapToGlobal(LastHintPoint), text, this, QRect(), TDSHintTiming::HideTimeoutMs);
  hintShowing_ = true;
  return true;
}

void TCommonDSGrid::CMMouseEnter() {
  TCommonWMMouseWheel::SetWheelTarget(this);
  hintTimer_.start();
}

void TCommonDSGrid::CMMouseLeave() {
  if (TCommonWMMouseWheel::WheelTarget() == this) TCommonWMMouseWheel::SetWheelTarget(nullptr);
  hintTimer_.stop();
}

void TCommonDSGrid::enterEvent(QEnterEvent* Event) {
  CMMouseEnter();
  QWidget::enterEvent(Event);
}

void TCommonDSGrid::leaveEvent(QEvent* Event) {
  CMMouseLeave();
  QWidget::leaveEvent(Event);
}

// Wheel ------------------------------------------------------------------------------------

void TCommonDSGrid::MouseWheel(int Delta, unsigned Keys) {
  const int step = Delta >= 0 ? -1 : 1;
  if ((Keys == MK_LBUTTON || !VertScrollBar->Visible()) && HorzScrollBar->Visible()) {
    HorzScrollBar->SetPosition(HorzScrollBar->Position() + HorzScrollBar->SmallChange() * step);
  }
  if (Keys == 0 && VertScrollBar->Visible()) {
    VertScrollBar->SetPosition(VertScrollBar->Position() + VertScrollBar->SmallChange() * step);
  }
}

void TCommonDSGrid::wheelEvent(QWheelEvent* Event) {
  // The application filter has scrolled the grid already; taking the event keeps parents
  // from scrolling too.
  Event->accept();
}

// Keys -------------------------------------------------------------------------------------

bool TCommonDSGrid::WMGetDlgCode(int Key) {
  return Key == Qt::Key_Left || Key == Qt::Key_Right || Key == Qt::Key_Up || Key == Qt::Key_Down ||
         Key == Qt::Key_Tab || Key == Qt::Key_Backtab;
}

void TCommonDSGrid::KeyDown(int& Key, TDSShiftState Shift) {
  switch (Key) {
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter: ActionKeyDown(Key, Shift); break;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: ArrowKeyDown(Key, Shift); break;
    default: break;
  }
}

void TCommonDSGrid::KeyUp(int& Key, TDSShiftState Shift) {
  switch (Key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: EnterKeyUp(); break;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: ArrowKeyUp(Key, Shift); break;
    default: break;
  }
}

void TCommonDSGrid::keyPressEvent(QKeyEvent* Event) {
  int key = Event->key();
  KeyDown(key, ShiftStateOf(Qt::NoButton, Event->modifiers()));
  if (key == 0 || WMGetDlgCode(Event->key())) Event->accept();
  else QWidget::keyPressEvent(Event);
}

void TCommonDSGrid::keyReleaseEvent(QKeyEvent* Event) {
  int key = Event->key();
  KeyUp(key, ShiftStateOf(Qt::NoButton, Event->modifiers()));
  if (key == 0 || WMGetDlgCode(Event->key())) Event->accept();
  else QWidget::keyReleaseEvent(Event);
}

bool TCommonDSGrid::event(QEvent* Event) {
  // Tab reaches the grid's key handling instead of moving the focus.
  if (Event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(Event);
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
      keyPressEvent(key);
      return true;
    }
  }
  return QWidget::event(Event);
}

void TCommonDSGrid::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  if (size() != laidSize_) Resize();
}
