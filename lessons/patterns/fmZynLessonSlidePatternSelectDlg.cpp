#include "fmZynLessonSlidePatternSelectDlg.h"

#include "ZynSPPGride.h"

#include "ZynCaptions.h"
#include "ZynFormControls.h"
#include "ZynIntfConversions.h"
#include "ZynModules.h"
#include "dtmdlZynSkinData.h"

#include <QLabel>
#include <QShowEvent>

#include <algorithm>

namespace {

constexpr int ContainerBottom = 532;
constexpr int EdgeGap = 10;
constexpr int ButtonGap = 5;
constexpr int GridLeft = 70;
constexpr int GridTop = 60;
constexpr int GridRightGap = 50;
constexpr int GridBottomGap = 10;
constexpr int NoteFontSize = 11;

}  // namespace

TfmZynLessonSlidePatternSelectDlg::TfmZynLessonSlidePatternSelectDlg(QWidget* Owner)
    : TfmZynCommonDLGWindowWithImage(Owner) {
  setObjectName(QStringLiteral("fmZynLessonSlidePatternSelectDlg"));
  SetCaption(QStringLiteral("Выбор шаблона слайда"));
  SetMainColor(MainColor);
  // The container of 700 x 500 with the strip below it for the buttons.
  SetClientSize(720, 600);
  lblContainerCaption->setText(QStringLiteral("ШАБЛОНЫ СЛАЙДОВ"));
}

TfmZynLessonSlidePatternSelectDlg::~TfmZynLessonSlidePatternSelectDlg() {
  // The grid's events call into the dialog: it goes while the dialog is whole.
  grid_.reset();
}

QString TfmZynLessonSlidePatternSelectDlg::NoPatternsText() {
  return QStringLiteral(
      "Сохраненные шаблоны слайдов отсутствуют. \r\nДля сохранения шаблона воспользуйтесь соответствующей кнопкой в "
      "конструкторе уроков.");
}

void TfmZynLessonSlidePatternSelectDlg::FormCreate() {
  SetupGrid();
  TfmZynCommonDLGWindowWithImage::FormCreate();
  btnOK->setEnabled(false);
  LayoutWindow();
}

void TfmZynLessonSlidePatternSelectDlg::SetupGrid() {
  if (grid_) return;
  grid_ = MakeGrid<TZynSPPGride>(pnlContainer);
  Grid = grid_.get();
  Grid->setObjectName(QStringLiteral("PatternGrid"));
  Grid->hide();
  Grid->SetScrollBarSkinData(GetSkinData());
  Grid->SetColor(0xFFFFFF);
  Grid->SetColumnCount(4);
  Grid->OnCellDblClick = [this](TCommonPreviewGride* Sender, TCommonPreviewCell* Cell) { PatternDblClick(Sender, Cell); };
  Grid->SetOnSelectionChange([this](TCommonDSCell*) { UpdateOKButton(); });
  pnlContainerResize();
}

void TfmZynLessonSlidePatternSelectDlg::LoadSideOverlay(QImage& Bitmap) {
  Bitmap = LoadResourcePicture(QStringLiteral("imgPlankaInsertSlide"));
}

void TfmZynLessonSlidePatternSelectDlg::SetPatterns(const TLessonItemSeq& Patterns) {
  if (!Grid) return;
  if (Patterns.length() == 0) {
    Grid->hide();
    Grid->Patterns.length(0);
    Grid->FillRows();
    ShowNoteOverlay(pnlWindowMain, NoPatternsText(), NoteFontSize);
    PlaceNoteOverlay(pnlWindowMain, -1, -1);
    noteShown_ = true;
  } else {
    Grid->Patterns = Patterns;
    Grid->FillRows();
    RemoveNoteOverlay(pnlWindowMain);
    noteShown_ = false;
  }
  UpdateOKButton();
}

ILessonItem_ptr TfmZynLessonSlidePatternSelectDlg::GetSelected() const {
  return Grid ? Grid->GetSelectedPattern() : ILessonItem::_nil();
}

void TfmZynLessonSlidePatternSelectDlg::UpdateOKButton() { btnOK->setEnabled(!CORBA::is_nil(GetSelected())); }

void TfmZynLessonSlidePatternSelectDlg::PatternDblClick(TCommonPreviewGride*, TCommonPreviewCell* Cell) {
  auto* data = Cell ? dynamic_cast<TZynSPPData*>(Cell->Data) : nullptr;
  if (!data || CORBA::is_nil(data->Pattern) || !OnPatternDblClick) return;
  const ILessonSlidePattern_var pattern = AsLessonSlidePattern(data->Pattern.in());
  OnPatternDblClick(this, pattern.in());
}

void TfmZynLessonSlidePatternSelectDlg::showEvent(QShowEvent* Event) {
  TfmZynCommonDLGWindowWithImage::showEvent(Event);
  // The grid appears with the dialog; a note, when shown, lies above it.
  if (Grid) Grid->show();
  if (noteShown_) PlaceNoteOverlay(pnlWindowMain, -1, -1);
}

void TfmZynLessonSlidePatternSelectDlg::pnlWindowMainResize() {
  const int w = pnlWindowMain->width();
  const int h = pnlWindowMain->height();
  ContainerAnchors = QMargins(EdgeGap, EdgeGap, EdgeGap, std::max(0, h - ContainerBottom));
  TfmZynCommonDLGWindowWithImage::pnlWindowMainResize();
  // Cancel at the right, centred in the strip below the container; OK left of it.
  const int strip = ContainerBottom + (h - ContainerBottom - btnCancel->height()) / 2;
  btnCancel->move(w - EdgeGap - btnCancel->width(), strip);
  btnOK->move(btnCancel->x() - ButtonGap - btnOK->width(), strip);
  PlaceNoteOverlay(pnlWindowMain, -1, -1);
}

void TfmZynLessonSlidePatternSelectDlg::pnlContainerResize() {
  const int w = pnlContainer->width();
  const int h = pnlContainer->height();
  if (Grid) Grid->SetBounds(GridLeft, GridTop, std::max(0, w - GridRightGap - GridLeft), std::max(0, h - GridBottomGap - GridTop));
  // The caption centred 3 pixels right of the middle, in the band above the grid.
  const QSize caption = lblContainerCaption->sizeHint();
  lblContainerCaption->setGeometry((w - caption.width()) / 2 + 3, (GridTop - caption.height()) / 2, caption.width(),
                                   caption.height());
}
