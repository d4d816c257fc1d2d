#pragma once

// The print preview: a full-screen window showing a lesson's rendered pages one under the
// other in a scrolling page area.

#include "ZynCommonWindow.h"

#include <Varnel.hh>

#include <QImage>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <memory>
#include <vector>

class QScrollBar;
class TZynSkinButton;
class TZynShape;

// One page: its picture (owned) and its rectangle in the page area.
class TSlidePage {
 public:
  explicit TSlidePage(QImage Bitmap) : Bitmap(std::move(Bitmap)) {}
  QImage Bitmap;

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int Value) { left_ = Value; Update(); }
  void SetTop(int Value) { top_ = Value; Update(); }
  void SetWidth(int Value) { width_ = Value; Update(); }
  void SetHeight(int Value) { height_ = Value; Update(); }
  // (Left, Top) to (Left + Width, Top + Height).
  const QRect& Bounds() const { return bounds_; }

 private:
  void Update() { bounds_ = QRect(left_, top_, width_, height_); }
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  QRect bounds_;
};

// The page area: pages of PageWidth x PageHeight (shadow included) one every PageHeight + Gap
// pixels, scrolled by a vertical bar it is bound to; the wheel scrolls it while the mouse is
// over it.
class TPages : public QWidget {
  Q_OBJECT
 public:
  static constexpr int Shadow = 3;
  static constexpr int WheelStep = 30;
  // Width : height of an A4 landscape page.
  static constexpr double PageProportion = 297.0 / 210.0;

  explicit TPages(QWidget* Parent);

  // Renders the lesson's pages for the parent panel's width (errors reach the caller).
  void LoadPages(ILesson_ptr Lesson, const QString& SlideList);
  // Takes pages made elsewhere (PageWidth and PageHeight already include the shadow).
  void SetPages(std::vector<QImage> Bitmaps, int Count);
  void ScrollTo(int Position);
  void SetScrollBar(QScrollBar* ScrollBar);
  void UpdateScrollBar();

  int LeftMargin = 0;
  int RightMargin = 10;
  int Gap = 15;
  int PageWidth = 0;
  int PageHeight = 0;
  int ScrollPos = 0;
  int TotalHeight = 0;
  bool MouseInside = false;
  const std::vector<std::unique_ptr<TSlidePage>>& Pages() const { return pages_; }
  QScrollBar* ScrollBar() const;

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void wheelEvent(QWheelEvent* Event) override;
  void enterEvent(QEnterEvent* Event) override;
  void leaveEvent(QEvent* Event) override;

 private:
  std::vector<std::unique_ptr<TSlidePage>> pages_;
  QImage backBuffer_;
  QPointer<QScrollBar> scrollBar_;
  QMetaObject::Connection barConnection_;
};

class TfrmSlidewPreview : public TZynCommonWindow {
  Q_OBJECT
 public:
  explicit TfrmSlidewPreview(QWidget* Owner = nullptr);

  QWidget* pnlPagesContayner;
  QScrollBar* VSkrollBar;
  QWidget* pnlWorkArea;
  TZynShape* shpWorkArea;
  TZynSkinButton* btnClose;
  TPages* Pages;

 protected:
  void FormCreate() override;
  void pnlWindowMainResize() override;
  void KeyUp(int& Key, Qt::KeyboardModifiers Shift) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;
  void closeEvent(QCloseEvent* Event) override;

 private:
  void pnlPagesContaynerResize();
  void pnlWorkAreaResize();
};

// Renders the lesson's pages under the waiting splash and shows them modally. An error while
// rendering closes the splash and reaches the caller; the window is freed in every case.
void ShowSlidesPreview(ILesson_ptr Lesson, const QString& SlideList);
