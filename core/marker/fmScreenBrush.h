#pragma once

#include "ZynMarkerDrawing.h"

#include "frmTalForm.h"

#include <QCursor>
#include <QImage>
#include <QRect>
#include <QString>

#include <functional>

// The cursor numbers of the surface's pen and eraser.
inline constexpr int crMarkerPen = 1;
inline constexpr int crMarkerEraser = 2;

// The marker's drawing surface: a borderless window over the whole screen that shows a
// screenshot with the drawing. The left button draws with the toolbar's pen, the right one
// erases back to the screenshot; Esc ends drawing. It closes only while drawing ends.
class TfmScreenBrush : public TfrmTalForm {
  Q_OBJECT
 public:
  explicit TfmScreenBrush(QWidget* Owner);

  TZynMarkerDrawing& Drawing() { return drawing_; }
  // The cursor shown: 0 the default, crMarkerPen or crMarkerEraser.
  int CursorNumber() const { return cursorNumber_; }

  // Copies the screen under the surface; empty: the screen itself (tests put their own).
  std::function<QImage(const QRect& Area)> OnGrabScreen;
  // Asks for the file to save to and its kind (mfBitmap, mfJpeg); empty: the save dialog.
  std::function<bool(QString& FileName, int& Kind)> OnAskSaveName;

  // The surface stays on top over the primary screen, and the screen becomes its new screenshot.
  void BeginDrawing();
  // The surface hides and loses its stay-on-top; the drawing stays.
  void FinishDrawing();
  // Saves the picture, stamped, under a name the user chooses; nothing before the first drawing.
  void SavePicture();
  // Mails the picture as the surface shows it (the toolbar included) to the support address;
  // nothing before the first drawing.
  void SendPicture();
  // The picture as the surface shows it, with the icon and the toolbar where they are.
  QImage ShownPicture();

  bool CloseAllowed = false;

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
  void hideEvent(QHideEvent* Event) override;
  void KeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
  bool CloseQuery() override { return CloseAllowed; }
  void AfterConstruction() override;

 private:
  bool AskSaveName(QString& FileName, int& Kind);
  void UpdateCursor();

  TZynMarkerDrawing drawing_;
  QCursor penCursor_;
  QCursor eraserCursor_;
  int cursorNumber_ = 0;
};
