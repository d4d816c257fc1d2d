#pragma once

#include <QColor>
#include <QString>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <cstdint>

class TTalTextPageControl;

// One page of a TTalTextPageControl: its tab is painted in FirstColor (the band) on
// SecondColor (the face), and the page's ground is SecondColor with a FirstColor frame. The
// page's control fills it inside the frame.
class TTalTextPage : public QWidget {
  Q_OBJECT
 public:
  explicit TTalTextPage(TTalTextPageControl* Control);

  QString Caption() const { return caption_; }
  void SetCaption(const QString& Value);
  QColor FirstColor() const { return firstColor_; }
  QColor SecondColor() const { return secondColor_; }
  void SetColors(const QColor& First, const QColor& Second);
  // Makes Control the page's one control, laid over the page inside its frame. Nil unhooks.
  void SetControl(QWidget* Control);
  QWidget* Control() const { return control_; }

  static constexpr int FrameWidth = 2;

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  friend class TTalTextPageControl;
  void PlaceControl();
  TTalTextPageControl* pageControl_;
  QString caption_;
  QColor firstColor_{198, 165, 23};
  QColor secondColor_{253, 247, 221};
  QWidget* control_ = nullptr;
};

// The tab bar of a TTalTextPageControl: tabs TabWidth wide (wider when the caption needs it),
// drawn from the pages' colours.
class TTalTextTabBar : public QTabBar {
  Q_OBJECT
 public:
  explicit TTalTextTabBar(TTalTextPageControl* Control);

 protected:
  QSize tabSizeHint(int Index) const override;
  QSize minimumTabSizeHint(int Index) const override { return tabSizeHint(Index); }
  void paintEvent(QPaintEvent* Event) override;

 private:
  TTalTextPageControl* pageControl_;
};

// A page control of text tabs painted by the program: each page keeps a caption and two
// colours. Kind and Mode are kept for the callers that set them (kind 1: text tabs over the
// pages; mode 0: one row of tabs).
class TTalTextPageControl : public QTabWidget {
  Q_OBJECT
 public:
  explicit TTalTextPageControl(QWidget* Parent);

  // A new last page with that caption; the control owns it.
  TTalTextPage* AddPage(const QString& Caption = QString());
  TTalTextPage* Page(int Index) const;
  int PageCount() const { return count(); }

  void SetTabWidth(int Value);
  int TabWidth() const { return tabWidth_; }
  // The tab texts' colour.
  void SetTextColor(const QColor& Value);
  QColor TextColor() const { return textColor_; }

  int Kind = 1;
  int Mode = 0;

 private:
  friend class TTalTextPage;
  void PageCaptionChanged(TTalTextPage* Page);
  int tabWidth_ = 120;
  QColor textColor_{70, 70, 70};
};
