#pragma once

#include "ZynCommonLIIOContainer.h"

#include <QString>

#include <cstdint>

class QPainter;
class TWACControl;
class TZynLCLIEditor;

// A fixed part of a test or an answer as the player shows it: read-only, a click into its text
// takes the focus, nothing can be inserted. It paints itself white inside a two-pixel frame that
// turns blue while highlighted, and keeps an optional header strip across its top.
class TZynTestSimpleIOContainer : public TZynCommonLIIOContainer {
  Q_OBJECT
 public:
  // WithHeader: a header strip HeaderHeight (15) high is made across the top.
  explicit TZynTestSimpleIOContainer(QWidget* Owner = nullptr, bool WithHeader = false);
  ~TZynTestSimpleIOContainer() override;

  // The item editor that owns the container, or none.
  TZynLCLIEditor* Editor() const { return editor_; }
  bool Highlighted() const { return highlighted_; }
  // The header strip, or none.
  TWACControl* HeaderControl() const { return headerControl_; }
  std::int32_t HeaderHeight() const { return headerHeight_; }

  // The space above the content panel.
  virtual int GetTopMargin() const;
  // Highlighted := State, then the frame is drawn again.
  virtual void SetHeaderState(bool State);
  // The header strip across the top: (1, 1) HeaderHeight + 1 high.
  virtual void LayoutHeader();

  // With a scale above 0: applies DesignRect at the own scale or 1.0, the height following the
  // content panel (content + top margin + 2); the frame position takes the scale.
  void ApplyItemRect(bool ApplyBounds, bool UseOwnScale) override;
  void CreateFramePosition() override;
  void LoadContent() override;
  void Relayout() override;
  QString GetCaption() const override { return QString(); }

  // The colour of the highlighted frame.
  static QColor HighlightColor();

 protected:
  // Fills the client rectangle white.
  virtual void PaintBackground(QPainter& Painter);
  // The two one-pixel frames in the highlight colour or white.
  void DrawFrame(QPainter& Painter);
  // The content panel below the top margin, two pixels in from the other edges.
  void UpdateContentMargins();
  // Side bitmap: an empty one.
  void CreateBitmap() override;
  void paintEvent(QPaintEvent* event) override;

  void SetHeaderHeight(std::int32_t Value) { headerHeight_ = Value; }

 private:
  TZynLCLIEditor* editor_ = nullptr;
  bool highlighted_ = false;
  TWACControl* headerControl_ = nullptr;
  std::int32_t headerHeight_ = 0;
};

// The simple container whose top margin is the header height plus 2.
class TZynTestCommonIOContainer : public TZynTestSimpleIOContainer {
  Q_OBJECT
 public:
  explicit TZynTestCommonIOContainer(QWidget* Owner = nullptr, bool WithHeader = false);
  ~TZynTestCommonIOContainer() override;

  int GetTopMargin() const override;

 protected:
  // A new side bitmap every time.
  void CreateBitmap() override;
};

// An answer of a test shown in the player, with the answer's side picture.
class TZynTestAnswerIOContainer : public TZynTestCommonIOContainer {
  Q_OBJECT
 public:
  explicit TZynTestAnswerIOContainer(QWidget* Owner = nullptr, bool WithHeader = false);
  ~TZynTestAnswerIOContainer() override;

  QString GetCaption() const override;

 protected:
  // "TestAnswer".
  void CreateBitmap() override;
};
