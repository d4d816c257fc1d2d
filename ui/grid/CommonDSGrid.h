#pragma once

#include "grid/DSGridTypes.h"
#include "grid/DSHintTiming.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

class TCommonDSCell;
class TCommonDSGraphic;
class TCommonDSRow;
class TCommonSelectedCellList;
class TDSRowList;
class TDSScrollBar;
struct TZynSkinData;

// The owner-drawn grid: a list of rows placed one under the other (margins, a gap, optional
// fixed top and bottom rows), painted into an off-screen bitmap of the control's size and
// copied to the screen; the current cell and row, two scroll bars, mouse, keys, hints and
// the mouse wheel.
//
// Row tops are kept as prefix sums of the row heights, and the vertical scroll position is
// applied when a scrolling row's bounds are read, so a scroll step, a hit test and a paint
// cost the same for ten rows as for a hundred thousand.
class TCommonDSGrid : public QWidget {
  Q_OBJECT
 public:
  explicit TCommonDSGrid(QWidget* Owner = nullptr);
  ~TCommonDSGrid() override;

  // The second construction phase (MakeGrid): overridable calls belong here. Runs once.
  void RunAfterConstruction();
  bool Constructed() const { return constructed_; }

  // Keeps an element reference across a call out (a cell's mouse operation, an event
  // handler): Get() turns nil when the element is freed meanwhile.
  class TLiveRef {
   public:
    TLiveRef(TCommonDSGrid* Grid, TCommonDSGraphic* Element);
    ~TLiveRef();
    TLiveRef(const TLiveRef&) = delete;
    TLiveRef& operator=(const TLiveRef&) = delete;
    TCommonDSGraphic* Get() const { return element_; }
    explicit operator bool() const { return element_ != nullptr; }

   private:
    friend class TCommonDSGrid;
    TCommonDSGrid* grid_;
    TCommonDSGraphic* element_;
  };

  // Structure -------------------------------------------------------------------------
  void SetBounds(int Left, int Top, int Width, int Height);
  void SetLastFixedTopRow(int Index);
  void SetFirstFixedBottomRow(int Index);
  TCommonDSRow* GetFirstRow() const;
  int GetRowCount() const;
  TCommonDSRow* GetRow(int Index) const;
  int GetRowWidth() const;
  int GetRowTop(int Index);
  void UpdateRows(int From, int To) { LayoutRows(From, To, true); }
  // Moves the row at From to To (its index afterwards). The rows between shift by its height
  // and the rows outside keep their places, so when every row stood laid out only that range
  // moves (the rows between as they stand, the moved row laid out); else the rows from the
  // range on are laid out. Nothing for an invalid index.
  void MoveRow(int From, int To);
  void InvalidateGraphic(TCommonDSGraphic* Element);
  virtual void ClearRows();
  void DrawToGraphic(QImage* Graphic);
  bool IsDestroying() const { return destroying_; }
  // The canvas of the off-screen bitmap that rows and cells paint on.
  TDSCanvas* BitmapCanvas() { return &canvas_; }
  // The control colour (0xBBGGRR).
  void SetColor(std::uint32_t Bgr);

  virtual void DrawGrid();
  virtual void DrawUpdateGraphic() {}
  virtual void DrawBorder();
  virtual TDSRect GetBorderRect() const;
  virtual void UpdateScrollBarsSkin();
  virtual void BeforeDrawRows() {}
  virtual void AfterPaint() {}
  virtual void CellClick(TCommonDSCell* Cell);
  virtual void SetScrollBarSkinData(const TZynSkinData* Value);
  virtual void DrawRows(int From, int To);
  virtual void DrawScrollingRows(int From, int To);
  virtual void DrawFixedTopRows();
  virtual void AfterDrawRows() {}
  virtual void Redraw() { repaint(); }
  virtual void LayoutRows(int From, int To, bool LayoutCells);
  virtual bool IsRowVisible(TCommonDSRow* Row, int Index) const;
  virtual bool CanAutoFocus() const { return true; }
  virtual std::uint32_t GetHintColor() const;
  virtual std::uint32_t GetGridColor() const { return Color; }
  virtual int GetContentWidth() const;
  virtual int GetContentHeight();
  virtual TDSRect GetUpdateRect() const { return {0, 0, width(), height()}; }
  virtual void SetMultiSelect(bool Value);
  virtual void ArrowKeyDown(int& Key, TDSShiftState Shift) { (void)Key, (void)Shift; }
  virtual void ArrowKeyUp(int& Key, TDSShiftState Shift) { (void)Key, (void)Shift; }
  virtual void ActionKeyDown(int& Key, TDSShiftState Shift) { (void)Key, (void)Shift; }
  virtual void EnterKeyUp() {}
  virtual void SetCurrentCell(TCommonDSCell* Cell);
  virtual void DoSetCurrentCell(TCommonDSCell* Cell);
  virtual void CurrentCellChanged() {}
  virtual void SetCurrentRow(TCommonDSRow* Row);
  virtual TCommonDSRow* GetCurrentRow() const { return CurrentRow; }
  virtual void DoSetCurrentRow(TCommonDSRow* Row, bool Scroll);
  virtual void CurrentRowChanged() {}
  virtual void MakeCellVisible(TCommonDSCell* Cell);
  virtual bool CanSelectCell(TCommonDSCell* Cell) const;
  virtual void ScrollBarChange(TDSScrollBar* Sender);
  virtual void UpdateVertScrollBar();
  virtual void UpdateHorzScrollBar();
  virtual void SetReadOnly(bool Value);
  virtual void ReadOnlyChanged() {}
  virtual void MakeRowVisible(TCommonDSRow* Row);
  // The platform's resize notification: bitmap, layout, bars, layout again.
  virtual void Resize();

  // Scroll bars -----------------------------------------------------------------------
  void UpdateScrollBar(TDSScrollBar* Bar, int Page, int Max);
  void UpdateScrollBars();
  void PlaceVertScrollBar();
  void PlaceHorzScrollBar();
  void PlaceScrollBars();
  int GetVertScrollBarWidth() const;
  int GetHorzScrollBarHeight() const;
  int GetScrollingContentHeight();
  int GetScrollingViewHeight();
  int GetFixedTopHeight() const;
  int GetVertBarBottom() const;
  int GetFixedLeftWidth() const;
  int GetHorzBarRight() const;

  // Hit testing -----------------------------------------------------------------------
  TCommonDSCell* CellAtPos(const QPoint& Point, bool VisibleOnly);
  TCommonDSCell* CellAtClientPos(const QPoint& Point);
  TCommonDSRow* RowAtPos(const QPoint& Point, bool VisibleOnly);
  TCommonDSCell* FindDeepestCell(TCommonDSCell* Cell, const QPoint& Point);

  // Mouse, keys, hints, wheel ---------------------------------------------------------
  virtual void MouseDown(TDSMouseButton Button, TDSShiftState Shift, int X, int Y);
  virtual void MouseMove(TDSShiftState Shift, int X, int Y);
  virtual void MouseUp(TDSMouseButton Button, TDSShiftState Shift, int X, int Y);
  virtual void Click();
  virtual void KeyDown(int& Key, TDSShiftState Shift);
  virtual void KeyUp(int& Key, TDSShiftState Shift);
  void MouseWheel(int Delta, unsigned Keys);
  void HideGridHint();
  // The platform's request for the hint: shows HintText once the mouse has rested; whether
  // it is shown now.
  bool CMHintShow();
  bool HintShowing() const { return hintShowing_; }
  void CMMouseEnter();
  void CMMouseLeave();
  // The keys the grid keeps from dialog navigation: the arrows and Tab.
  static bool WMGetDlgCode(int Key);
  void SetOnSelectionChange(TDSEvent<TCommonDSCell*> Event);

  // Kept by the grid's layout; for the row list and the elements ---------------------
  void RowsMoved(int From);
  void RowHeightChanged(TCommonDSRow* Row);
  void ElementGone(TCommonDSGraphic* Element);
  int AppliedVertPos() const { return appliedVertPos_; }
  // Whether the rows' bounds stand in index order (laid out since the last change).
  bool RowsInOrder() const { return laidUpTo_ >= GetRowCount(); }
  // The first index of From..To whose row ends below Y (To + 1 when none); rows in order.
  int FirstRowEndingBelow(int Y, int From, int To) const;

  // Fields ----------------------------------------------------------------------------
  std::unique_ptr<TDSRowList> Rows;
  QImage Bitmap;
  int LastFixedTopRow = -1;
  int FirstFixedBottomRow = -1;
  int LastFixedLeftColumn = -1;
  int FirstFixedRightColumn = -1;
  int TopMargin = 0, BottomMargin = 0, LeftMargin = 0, RightMargin = 0;
  int RowGap = 0;
  std::uint8_t DrawMode = 0;
  bool DrawBorderFlag = false;
  std::uint32_t BorderColor = 0;
  bool PaintFixedRowBackground = false;
  bool RenderingToGraphic = false;
  bool HorzScrollBarEnabled = true;
  bool VertScrollBarEnabled = true;
  TDSScrollBar* VertScrollBar = nullptr;
  TDSScrollBar* HorzScrollBar = nullptr;
  const TZynSkinData* ScrollBarSkinData = nullptr;
  int LastHorzPos = -1;
  int LastVertPos = -1;
  TCommonDSRow* CurrentRow = nullptr;
  TCommonDSCell* CurrentCell = nullptr;
  TCommonDSCell* HotCell = nullptr;
  TCommonDSCell* PressedCell = nullptr;
  std::unique_ptr<TCommonSelectedCellList> SelectedCells;
  bool MultiSelect = false;
  bool ReadOnly = false;
  bool AllowAnyButton = false;
  QPoint LastMousePoint;
  QPoint LastHintPoint{-1, -1};
  QString HintText;
  TDSHintTiming HintTiming;
  // The control colour, 0xBBGGRR (the platform's button face).
  std::uint32_t Color = 0xF0F0F0;

  TDSEvent<TCommonDSCell*> OnCellChanging;
  TDSEvent<TCommonDSCell*> OnCellChanged;
  TDSEvent<TCommonDSRow*> OnRowChanging;
  TDSEvent<TCommonDSRow*> OnRowChanged;
  TDSEvent<TCommonDSGrid*, TDSMouseButton, TDSShiftState, int, int> OnMouseDown;
  TDSEvent<TCommonDSGrid*, TDSShiftState, int, int> OnMouseMove;
  TDSEvent<TCommonDSGrid*, TDSMouseButton, TDSShiftState, int, int> OnMouseUp;
  TDSEvent<TCommonDSGrid*> OnClick;

 protected:
  virtual void AfterConstruction() {}
  bool event(QEvent* Event) override;
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseDoubleClickEvent(QMouseEvent* Event) override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  void keyReleaseEvent(QKeyEvent* Event) override;
  void enterEvent(QEnterEvent* Event) override;
  void leaveEvent(QEvent* Event) override;
  void wheelEvent(QWheelEvent* Event) override;

 private:
  void EnsureRowStarts(int UpTo);
  std::int64_t RowStart(int Index);
  bool IsScrollingIndex(int Index) const { return LastFixedTopRow < Index && Index < FirstFixedBottomRow; }
  int SumHeights(int From, int To);
  void PaintRow(TCommonDSRow* Row);
  void DispatchMouseDown(QMouseEvent* Event, bool DoubleClick);

  TDSCanvas canvas_;
  std::vector<TLiveRef*> liveRefs_;
  // prefix sums of (height + RowGap): rowStarts_[i] for the rows before i, valid up to
  // rowStartsValid_.
  std::vector<std::int64_t> rowStarts_;
  int rowStartsValid_ = 0;
  int appliedVertPos_ = 0;
  // What the row positions were computed from; a change means every row must be placed.
  struct TLayoutKey {
    int top, bottom, left, right, gap, lft, ffb, rowWidth, hpos, height, hbar;
    friend bool operator==(const TLayoutKey&, const TLayoutKey&) = default;
  };
  TLayoutKey CurrentLayoutKey() const;
  // Rows 0..laidUpTo_ - 1 stand where the rules put them, cells included.
  int laidUpTo_ = 0;
  TLayoutKey laidKey_{};
  bool inLayout_ = false;
  bool destroying_ = false;
  bool constructed_ = false;
  bool settingCell_ = false;
  bool settingRow_ = false;
  bool hintShowing_ = false;
  bool pressedInside_ = false;
  QSize laidSize_{-1, -1};
  QTimer hintTimer_;
};

// Creates a grid of class T: its constructor, then its after-construction step. A grid
// with a parent widget may be released to it.
template <class T, class... Args>
std::unique_ptr<T> MakeGrid(Args&&... A) {
  auto grid = std::make_unique<T>(std::forward<Args>(A)...);
  static_cast<TCommonDSGrid*>(grid.get())->RunAfterConstruction();
  return grid;
}
