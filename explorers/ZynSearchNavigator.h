#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QPainter;

// The page maths of a search pager, without a screen.

// Pages of PerPage hits that Found hits fill; 0 when PerPage is 0 or less.
int SearchPageCount(int Found, int PerPage);
// The state of page Number around Current with Radius pages on each side: 2 for the gap
// links "..." just outside the window, 1 inside it, 3 the current page, 0 hidden.
std::uint8_t SearchPageState(int Number, int Current, int Radius);
// The lefts of a row of links of Widths placed 5 pixels apart from x 0 and then moved right by
// half of what LayoutWidth leaves (the 5 pixels after the last link counted), rounded toward 0.
std::vector<int> CentredLinkLefts(const std::vector<int>& Widths, int LayoutWidth);
// The lefts of "Предыдущая" and "Следующая" in a pager of ControlWidth.
int PrevLinkLeft(int ControlWidth, int PrevWidth, int NextWidth);
int NextLinkLeft(int ControlWidth, int PrevWidth, int NextWidth);
// The hits page Page shows of Count hits, PerPage a page: First to Last inclusive; Last below
// First (nothing) for a page below 1 or beyond the hits.
struct TSearchPageSlice {
  int First = 0;
  int Last = -1;
  bool IsEmpty() const { return Last < First; }
};
TSearchPageSlice SearchPageSlice(int Page, int PerPage, int Count);

// One text link drawn on the pager (not a window). CalcSize measures it with its own font;
// Paint draws it on the pager's painter.
class TZynNavigatorHyperLink {
 public:
  explicit TZynNavigatorHyperLink(QWidget* Canvas);
  virtual ~TZynNavigatorHyperLink() = default;

  virtual int GetWidth() { return Width; }
  virtual int GetHeight() { return Height; }
  virtual void Paint(QPainter& Painter);
  // Width and Height of the text with the font as it is now, plus 5 and 2; 0 wide without a canvas.
  virtual void CalcSize();
  // Sets the font colour by Enabled (a page: by its state) and gives the text.
  virtual QString GetText();
  // Visible, enabled, and the point inside the link.
  virtual bool HitTest(int X, int Y);
  void SetText(const QString& Value);

  int Left = 0;
  int Top = 0;
  QWidget* Canvas;  // the pager; not owned
  QFont Font;
  QColor FontColor;
  QString Text;
  bool Visible = true;
  QColor Brush;
  bool Enabled = true;
  int Width = 0;
  int Height = 0;
};

// One page-number link: hidden, inside the window, the gap link "..." or the current page.
class TZynPage : public TZynNavigatorHyperLink {
 public:
  TZynPage(QWidget* Canvas, int Number);

  QString GetText() override;
  bool HitTest(int X, int Y) override;
  // Visible unless 0, measured with the font it has now, then the look of the state.
  void SetState(std::uint8_t Value);

  int Number;
  std::uint8_t State = 0;
  QString Texts[4];
};

// The page links of a pager, owned, laid out around CurrentPage.
class TZynPageList {
 public:
  explicit TZynPageList(QWidget* Canvas) : Canvas(Canvas) {}

  int Count() const { return int(pages_.size()); }
  TZynPage* Page(int Index) const { return pages_[std::size_t(Index)].get(); }
  void Clear() { pages_.clear(); }
  TZynPage* Add(int Number);
  // States, then the visible pages in a centred row; nothing when CurrentPage is outside.
  void Layout();
  void SetTop(int Value);
  void Paint(QPainter& Painter);
  // The first and last visible pages; nil when none.
  TZynPage* FirstVisible() const;
  TZynPage* LastVisible() const;

  int CurrentPage = 0;
  int Top = 0;
  int Radius = 0;
  int LayoutWidth = 0;
  QWidget* Canvas;

 private:
  std::vector<std::unique_ptr<TZynPage>> pages_;
};

// The strip above a page of search results: the header with the number found, the page links
// around the current page and "Предыдущая" / "Следующая". The owner gives the number found
// and shows the page OnPageChange names.
class TZynSearchNavigator : public QWidget {
  Q_OBJECT
 public:
  explicit TZynSearchNavigator(QWidget* Parent = nullptr);
  ~TZynSearchNavigator() override;

  // Restarts at page 1 (OnPageChange fires, also for 0 found).
  void SetFoundCount(int Count);
  // Page N, held to 1 .. PageCount (0 without pages); fires OnPageChange and paints at once.
  void GoToPage(int N);

  virtual void InitDefaults();
  virtual void Rebuild();
  // The number of the clickable page at (X, Y); 0 for none.
  virtual int PageAt(int X, int Y);
  virtual bool IsOverNextLink(int X, int Y);
  virtual bool IsOverPrevLink(int X, int Y);
  virtual bool HasPrevPage();
  virtual bool HasNextPage();

  int PageCount() const { return pageCount_; }
  int CurrentPage() const { return currentPage_; }
  int FoundCount() const { return foundCount_; }
  TZynPageList& PageList() { return *pageList_; }
  TZynNavigatorHyperLink& PrevLink() { return *prevLink_; }
  TZynNavigatorHyperLink& NextLink() { return *nextLink_; }
  int PerPage() const { return perPage_; }
  void SetPerPage(int Value) { perPage_ = Value; }
  bool DrawFrame() const { return drawFrame_; }
  void SetDrawFrame(bool Value);
  QColor Color() const { return color_; }
  void SetColor(const QColor& Value);
  // Kept for the owner; not painted.
  QString Caption;

  std::function<void(TZynSearchNavigator* Sender)> OnPageChange;

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
  void changeEvent(QEvent* Event) override;

 private:
  void LayoutLinks();
  void SetLinkTexts();

  int pageCount_ = 0;
  int currentPage_ = 0;
  int foundCount_ = 0;
  std::unique_ptr<TZynPageList> pageList_;
  int perPage_ = 0;
  bool drawFrame_ = true;
  std::unique_ptr<TZynNavigatorHyperLink> prevLink_;
  std::unique_ptr<TZynNavigatorHyperLink> nextLink_;
  QColor color_;
};
