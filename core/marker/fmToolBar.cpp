#include "fmToolBar.h"

#include "ZynPictureButton.h"
#include "ZynScreenMarker.h"
#include "fmScreenBrush.h"
#include "fmSmallIcon.h"

#include "ZynFormControls.h"
#include "dtmdlZynSkinData.h"

#include <QCoreApplication>
#include <QResizeEvent>

namespace {

// Gaps to the right of each button, from the right edge leftwards.
constexpr int ToolbarGaps[] = {2, 5, 2, 2, 17, 2, 2, 17, 2, 2};

// The marker's pens, 0xBBGGRR.
constexpr std::uint32_t Yellow = 0x00FFFF;
constexpr std::uint32_t Blue = 0xFF0000;
constexpr std::uint32_t Red = 0x0000FF;

}  // namespace

QList<int> ToolbarButtonLefts(int ClientWidth) {
  QList<int> lefts;
  int right = ClientWidth;
  for (int gap : ToolbarGaps) {
    right -= gap;
    lefts << right - TZynPictureButton::Size;
    right -= TZynPictureButton::Size;
  }
  return lefts;
}

TfmToolBar::TfmToolBar(QWidget* Owner) : TfrmTalForm(Owner) {
  setObjectName(QStringLiteral("fmToolBar"));
  setWindowFlags(MarkerWindowFlags());
  pnlBack = new QWidget(this);
  pnlBack->setObjectName(QStringLiteral("pnlBack"));
  SetPanelColor(pnlBack, 0xFBF5EF);
  // No fill: the brush is the panel's own colour.
  shpBorder = new TZynShape(pnlBack, 0xFBF5EF, 0xD2BEAE);
  shpBorder->setObjectName(QStringLiteral("shpBorder"));
  btnScreenClear = AddButton("btnScreenClear", "btnTBClose");
  btnSave = AddButton("btnSave", "btnFloppyDisk");
  btnSendTo = AddButton("btnSendTo", "btnMail");
  btnBrushYellow = AddButton("btnBrushYellow", "btnYellowMarker");
  btnBrushBlue = AddButton("btnBrushBlue", "btnBlueMarker");
  btnBrushRed = AddButton("btnBrushRed", "btnRedMarker");
  btnArrowYellow = AddButton("btnArrowYellow", "btnVectorYellow");
  btnArrowBlue = AddButton("btnArrowBlue", "btnVectorBlue");
  btnArrowRed = AddButton("btnArrowRed", "btnVectorRed");
  btnScreen = AddButton("btnScreen", "btnPen");

  connect(btnScreenClear, &QAbstractButton::clicked, this, &TfmToolBar::EndDrawing);
  connect(btnSave, &QAbstractButton::clicked, this, [] {
    if (ScreenMarkerSurface) ScreenMarkerSurface->SavePicture();
  });
  connect(btnSendTo, &QAbstractButton::clicked, this, [] {
    if (ScreenMarkerSurface) ScreenMarkerSurface->SendPicture();
  });
  const struct {
    TZynPictureButton* button;
    std::uint32_t colour;
    TMarkerTool tool;
  } pens[] = {{btnBrushYellow, Yellow, mtFreeHand}, {btnBrushBlue, Blue, mtFreeHand},
              {btnBrushRed, Red, mtFreeHand},       {btnArrowYellow, Yellow, mtArrow},
              {btnArrowBlue, Blue, mtArrow},        {btnArrowRed, Red, mtArrow}};
  for (const auto& pen : pens) {
    const QColor colour = BgrColor(pen.colour);
    const TMarkerTool tool = pen.tool;
    connect(pen.button, &QAbstractButton::clicked, this,
            [this, colour, tool] { StartDrawing(colour, tool); });
  }
  connect(btnScreen, &QAbstractButton::clicked, this, &TfmToolBar::HideToolbar);
}

TZynPictureButton* TfmToolBar::AddButton(const char* Name, const char* Picture) {
  auto* button = new TZynPictureButton(QString::fromLatin1(Picture), pnlBack);
  button->setObjectName(QString::fromLatin1(Name));
  return button;
}

void TfmToolBar::AfterConstruction() {
  TfrmTalForm::AfterConstruction();
  AssignSkinData(this, GetSkinData());
}

void TfmToolBar::FormCreate() {
  const QPoint iconPos = ScreenMarkerIcon ? MarkerScreenPos(ScreenMarkerIcon) : QPoint();
  const QRect bounds = MarkerToolbarBounds(iconPos);
  resize(bounds.size());
  MoveMarkerWindow(this, bounds.topLeft());
  ArrangeButtons();
  SetDrawingActive(false);
}

bool TfmToolBar::CloseQuery() { return MarkerMayClose(); }

void TfmToolBar::resizeEvent(QResizeEvent* Event) {
  TfrmTalForm::resizeEvent(Event);
  ArrangeButtons();
}

void TfmToolBar::ArrangeButtons() {
  pnlBack->setGeometry(rect());
  shpBorder->setGeometry(pnlBack->rect());
  TZynPictureButton* const order[] = {btnScreen,   btnArrowRed,   btnArrowBlue,   btnArrowYellow,
                                      btnBrushRed, btnBrushBlue,  btnBrushYellow, btnSendTo,
                                      btnSave,     btnScreenClear};
  const QList<int> lefts = ToolbarButtonLefts(pnlBack->width());
  for (int i = 0; i < lefts.size(); ++i)
    order[i]->move(lefts[i], (pnlBack->height() - order[i]->height()) / 2);
}

void TfmToolBar::SetDrawingActive(bool Value) {
  drawingActive_ = Value;
  btnSendTo->setEnabled(Value);
  btnSave->setEnabled(Value);
  btnScreenClear->setEnabled(Value);
}

void TfmToolBar::HideToolbar() {
  hide();
  ShowMarkerWindow(ScreenMarkerIcon);
}

void TfmToolBar::StartDrawing(const QColor& Colour, TMarkerTool Tool) {
  HideToolbar();
  // The screen must no longer show the toolbar when it is copied.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  TfmScreenBrush* surface = ScreenMarkerSurface;
  if (!surface) return;
  surface->Drawing().SetPen(Colour, Tool);
  if (drawingActive_) return;
  surface->BeginDrawing();
  SetDrawingActive(true);
  EmbedMarkerWindow(ScreenMarkerIcon, surface);
  EmbedMarkerWindow(this, surface);
  surface->show();
  surface->activateWindow();
  if (!surface->isVisible()) {
    EmbedMarkerWindow(ScreenMarkerIcon, nullptr);
    EmbedMarkerWindow(this, nullptr);
  }
}

void TfmToolBar::EndDrawing() {
  TfmScreenBrush* surface = ScreenMarkerSurface;
  if (!surface) return;
  EmbedMarkerWindow(this, nullptr);
  EmbedMarkerWindow(ScreenMarkerIcon, nullptr);
  surface->FinishDrawing();
}
