// The desktop tiles: an icon with a caption that behaves like a hyperlink (underlined with a
// hand cursor only while the mouse is over the caption's text, and only then does a click
// start the tile's program); a tile whose program is missing is disabled and grey.
#pragma once

#include "ZynDesktopRules.h"
#include <Varnel.hh>

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>

class TCustomMODesktopControl : public QWidget {
  Q_OBJECT
 public:
  explicit TCustomMODesktopControl(QWidget* Owner);

  // A null picture is ignored; else the tile shows it and lays itself out.
  void SetIcon(const QImage& Icon);
  virtual void SetCaption(const QString& Text);
  QString Caption() const { return caption_; }
  void SetCanBeHot(bool Value) { canBeHot_ = Value; }
  bool CanBeHot() const { return canBeHot_; }
  void SetTileEnabled(bool Value);
  // The caption's colour (the font colour).
  void SetFontColor(const QColor& Color);
  QColor FontColor() const { return fontColor_; }
  bool Hot() const { return hot_; }
  bool HasIcon() const { return hasIcon_; }
  const QImage& Icon() const { return icon_; }
  const TDesktopTextRect& TextRect() const { return textRect_; }
  void SetAutoLayout(bool Value) { autoLayout_ = Value; }
  bool AutoLayout() const { return autoLayout_; }
  // Lays the tile out again at its size.
  void Layout();
  // The caption's right edge from its text width (only on a parent).
  void UpdateTextRight();
  // A click while the caption is hot.
  std::function<void(TCustomMODesktopControl* Tile)> OnClick;

 protected:
  virtual void DoMouseEnter(const QPoint& Position);
  virtual void DoMouseLeave();
  virtual void DoEnabledChanged() {}
  virtual QString GetIconName() const { return QString(); }
  void SetHot(bool Value);
  void UpdateHotLook();

  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  void changeEvent(QEvent* Event) override;
  void enterEvent(QEnterEvent* Event) override;
  void leaveEvent(QEvent* Event) override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;

  bool drawFrame_ = true;
  QColor savedFontColor_;
  QColor fontColor_ = Qt::black;

 private:
  QImage icon_;
  bool autoLayout_ = true;
  bool hasIcon_ = false;
  int iconMargin_ = 0;
  TDesktopTextRect textRect_;
  QString caption_;
  bool canBeHot_ = false;
  int textTop_ = 0;
  bool hot_ = false;
  bool mouseOutside_ = true;
};

// The heading of a theme: its name in upper case beside the theme's picture.
class TThemeMODesktopControl : public TCustomMODesktopControl {
  Q_OBJECT
 public:
  explicit TThemeMODesktopControl(QWidget* Owner);
  void SetCaption(const QString& Text) override;
  void SetTheme(IMultimediaTheme_ptr Theme);
  IMultimediaTheme_ptr Theme() const { return theme_.in(); }

 protected:
  QString GetIconName() const override;

 private:
  IMultimediaTheme_var theme_;
};

// Greys a tile while it is disabled and gives its colour back when it is enabled again.
class TGreyingDesktopControl : public TCustomMODesktopControl {
  Q_OBJECT
 public:
  using TCustomMODesktopControl::TCustomMODesktopControl;

 protected:
  void DoEnabledChanged() override;
};

// A multimedia title; enabled exactly when its program exists under the media root.
class TMODesktopControl : public TGreyingDesktopControl {
  Q_OBJECT
 public:
  explicit TMODesktopControl(QWidget* Owner);
  void SetObject(IMultimediaObject_ptr Object, const QString& MediaRoot);
  IMultimediaObject_ptr Object() const { return object_.in(); }
  int IconSet = 0;

 protected:
  QString GetIconName() const override;

 private:
  IMultimediaObject_var object_;
  int iconIndex_ = 0;
};

// An IT training; enabled exactly when its program and data file exist.
class TITDesktopControl : public TGreyingDesktopControl {
  Q_OBJECT
 public:
  explicit TITDesktopControl(QWidget* Owner);
  void SetExePath(const QString& Path);
  void SetDataFile(const QString& Path);
  // The tile's picture, the common training picture when the library has none of that name.
  void SetIconName(const QString& Name);
  QString ExePath() const { return exePath_; }
  QString DataFile() const { return dataFile_; }
  QString IconName() const { return iconName_; }

 protected:
  QString GetIconName() const override { return iconName_; }

 private:
  void UpdateEnabled();
  QString exePath_;
  QString dataFile_;
  QString iconName_;
};
