#pragma once

#include "ZynMarkerDrawing.h"

#include "frmTalForm.h"

#include <QColor>
#include <QList>

class TZynPictureButton;
class TZynShape;

// The buttons' lefts by the toolbar's layout rule, in the order they are laid out from the right
// (btnScreen, btnArrowRed, btnArrowBlue, btnArrowYellow, btnBrushRed, btnBrushBlue,
// btnBrushYellow, btnSendTo, btnSave, btnScreenClear).
QList<int> ToolbarButtonLefts(int ClientWidth);

// The marker's toolbar: end drawing, save, send, three free-hand pens, three arrow pens and the
// pen button that goes back to the icon. Stays on top, has no border, and closes only when the
// application ends.
class TfmToolBar : public TfrmTalForm {
  Q_OBJECT
 public:
  explicit TfmToolBar(QWidget* Owner);

  QWidget* pnlBack;
  TZynShape* shpBorder;
  TZynPictureButton* btnScreenClear;
  TZynPictureButton* btnSave;
  TZynPictureButton* btnSendTo;
  TZynPictureButton* btnBrushYellow;
  TZynPictureButton* btnBrushBlue;
  TZynPictureButton* btnBrushRed;
  TZynPictureButton* btnArrowYellow;
  TZynPictureButton* btnArrowBlue;
  TZynPictureButton* btnArrowRed;
  TZynPictureButton* btnScreen;

  // While drawing: end, save and send are enabled exactly then.
  bool DrawingActive() const { return drawingActive_; }
  void SetDrawingActive(bool Value);

  // A pen button: the toolbar goes, the pen changes, and unless drawing is on already the surface
  // takes a new screenshot and covers the screen with the icon and the toolbar on it.
  void StartDrawing(const QColor& Colour, TMarkerTool Tool);
  // The surface goes; the icon and the toolbar become windows of their own again. The drawing
  // stays until drawing starts again.
  void EndDrawing();
  // Hides the toolbar and shows the icon.
  void HideToolbar();
  // Places the buttons by the layout rule.
  void ArrangeButtons();

 protected:
  void AfterConstruction() override;
  void FormCreate() override;
  bool CloseQuery() override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  TZynPictureButton* AddButton(const char* Name, const char* Picture);

  bool drawingActive_ = false;
};
