#include "ZynDSExplorerRow.h"

#include "ZynDSTeacherGroupGrid.h"

#include "grid/DSCellList.h"
#include "grid/OV_RTTextPainter.h"
#include "lists/CustomDSActionCell.h"

#include "app/ZynModules.h"
#include "forms/ZynBgrColor.h"
#include "forms/dtmdlZynSkinData.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <limits>

namespace {

QFont ExplorerFont(bool Bold, bool Underline) {
  QFont font = ListFont(Underline);
  font.setPointSize(9);
  font.setBold(Bold);
  font.setUnderline(Underline);
  return font;
}

constexpr std::uint32_t TextColor = 0x363636;
constexpr std::uint32_t ActionColor = 0xB18256;
constexpr std::uint32_t HotActionColor = 0xE88C3D;
constexpr std::uint32_t PreviewFrameColor = 0xA06429;
constexpr std::uint32_t CurrentFrameColor = 0x707070;

}  // namespace

// Cells ------------------------------------------------------------------------------------

void TZynDSExplorerPreviewCell::DrawOverlay() {
  if (!Canvas || !Canvas->Painter) return;
  QPainter& painter = *Canvas->Painter;
  const TDSRect b = Bounds();
  painter.save();
  painter.setBrush(Qt::NoBrush);
  painter.setPen(BgrColor(PreviewFrameColor));
  painter.drawRect(b.Left, b.Top, b.Width() - 1, b.Height() - 1);
  painter.restore();
}

void TZynDSExplorerPreviewCell::MouseEnter() {
  TCommonExplorerCell::MouseEnter();
  if (TCommonExplorerGrid* grid = GetGrid()) {
    SavedCursor = grid->cursor();
    grid->setCursor(ScreenCursor(crZoom));
  }
}

void TZynDSExplorerCaptionCell::PrepareFont() {
  Font = ExplorerFont(true, false);
  FontColor = TextColor;
}

QString TZynExplorerDescriptionCell::GetDisplayText() {
  auto* data = dynamic_cast<TZynDSInfoObjectData*>(GetData());
  return data ? data->Description : QString();
}

void TZynExplorerDescriptionCell::PrepareFont() {
  Font = ExplorerFont(false, false);
  FontColor = TextColor;
}

void TZynExplorerDescriptionCell::Paint() {
  TCommonExplorerData* data = GetData();
  TCommonExplorerGrid* grid = GetGrid();
  if (!data || !data->Visible || !grid || !grid->ShowPreviews || !Canvas || !Canvas->Painter) return;
  const TDSRect b = Bounds();
  if (b.IsEmpty()) return;
  PrepareFont();
  TOV_RTTextPainter label(Canvas);
  label.SetFont(Font);
  label.FontColor = ActionColor;
  label.Rect = {b.Left, b.Top, std::min(b.Left + TextIndent - 1, b.Right), b.Bottom};
  label.SetText(QStringLiteral("Подпись:"));
  label.PaintText();
  TOV_RTTextPainter text(Canvas);
  text.SetFont(Font);
  text.FontColor = FontColor;
  text.WordBreak = true;
  text.EndEllipsis = true;
  text.Rect = {b.Left + TextIndent, b.Top, b.Right, b.Bottom};
  if (text.Rect.IsEmpty()) return;
  text.SetText(GetDisplayText());
  text.PaintText();
}

QString TZynExplorerActionCell::GetDisplayText() {
  UpdateDisplayText();
  return DisplayText;
}

void TZynExplorerActionCell::PrepareFont() {
  Font = ExplorerFont(false, true);
  FontColor = Hot ? HotActionColor : ActionColor;
}

void TZynExplorerActionCell::GetHint(QString& Hint) { Hint = Hot ? GetActionHint() : QString(); }

QString TZynExplorerOpenActionCell::GetActionText() { return QStringLiteral("Открыть"); }

QString ExplorerOpenActionHint(std::int32_t TypeCode, int ModuleIndex) {
  switch (TypeCode) {
    case 13:
      return QStringLiteral("Показать информационный объект");
    case 16:
      return QStringLiteral("Показать статью энциклопедии");
    case 20:
    case 21:
      return ModuleIndex == 8 ? QStringLiteral("Открыть урок") : QStringLiteral("Редактировать урок");
    default:
      return QStringLiteral("Открыть");
  }
}

QString TZynExplorerOpenActionCell::GetActionHint() {
  auto* data = dynamic_cast<TZynDSExplorerData*>(GetData());
  return ExplorerOpenActionHint(data ? data->ObjectType : 0, CurrentModuleIndex());
}

QString TZynExplorerCopyActionCell::GetActionText() {
  TZynDSExplorerGrid* grid = GetExplorerGrid();
  return grid && !grid->HideObjectActions ? grid->AddToFolderText : QString();
}

QString TZynExplorerCopyActionCell::GetActionHint() {
  return QStringLiteral("Скопировать текущий объект в указанную директорию");
}

QString TZynExplorerConductLessonActionCell::GetActionText() {
  TZynDSExplorerGrid* grid = GetExplorerGrid();
  return grid && grid->ClassGroupPopup && !grid->HideObjectActions ? QStringLiteral("Провести урок в классе")
                                                                    : QString();
}

QString TZynExplorerConductLessonActionCell::GetActionHint() {
  return QStringLiteral("Провести урок в указанном классе");
}

QPoint ConductPopupPlace(const QPoint& BottomLeft, int Top, int PopupHeight, int ScreenHeight) {
  if (BottomLeft.y() + PopupHeight > ScreenHeight) return {BottomLeft.x(), Top - PopupHeight};
  return BottomLeft;
}

void TZynExplorerConductLessonActionCell::Execute() {
  TZynDSExplorerGrid* grid = GetExplorerGrid();
  if (!grid || !grid->ClassGroupPopup) return;
  TZynDSTeacherGroupPopup* popup = grid->ClassGroupPopup;
  if (popup->parentWidget() != grid) popup->setParent(grid, popup->windowFlags());
  popup->OnRowSelected = [this, alive = std::weak_ptr<bool>(alive_)](TCustomDSList*, TCommonDSRow*) {
    if (alive.lock()) GroupPicked();
  };
  grid->unsetCursor();
  const TDSRect b = Bounds();
  const QPoint bottomLeft = grid->mapToGlobal(QPoint(b.Left, b.Bottom));
  const int top = grid->mapToGlobal(QPoint(b.Left, b.Top)).y();
  QScreen* screen = grid->screen() ? grid->screen() : QGuiApplication::primaryScreen();
  const int screenHeight = screen ? screen->geometry().height() : std::numeric_limits<int>::max();
  const QPoint place = ConductPopupPlace(bottomLeft, top, popup->height(), screenHeight);
  popup->move(place);
  popup->ShowAt(place.x(), place.y());
}

void TZynExplorerConductLessonActionCell::GroupPicked() {
  TZynDSExplorerGrid* grid = GetExplorerGrid();
  if (!grid || !grid->ClassGroupPopup) return;
  TClassGroup group;
  grid->ClassGroupPopup->GetSelectedClassGroup(group);
  if (CORBA::is_nil(group.Class)) return;
  if (auto* lesson = dynamic_cast<TZynDSLessonData*>(GetData())) lesson->ClassGroup = group;
  grid->ClassGroupPopup->Hide();
  OpenItem(4);
}

QString TZynExplorerShowOnProjectorActionCell::GetActionText() {
  TZynDSExplorerGrid* grid = GetExplorerGrid();
  return grid && !grid->HideObjectActions ? QStringLiteral("Трансляция на проектор") : QString();
}

QString TZynExplorerShowOnProjectorActionCell::GetActionHint() {
  return QStringLiteral("Транслировать урок на проекторе");
}

// Row --------------------------------------------------------------------------------------

TZynDSExplorerRow::TZynDSExplorerRow(TCommonExplorerGrid* Grid, std::unique_ptr<TCommonExplorerData> Data)
    : TCommonExplorerRow(Grid, std::move(Data)) {}

bool TZynDSExplorerRow::IsActive() const {
  return ExplorerGrid && (ExplorerGrid->ShowPreviews || ExplorerGrid->CurrentRow == this);
}

void TZynDSExplorerRow::RemoveCell(TCommonDSCell*& Cell) {
  if (!Cell) return;
  TCommonDSCell* cell = Cell;
  Cell = nullptr;
  Cells->Remove(cell);
}

std::unique_ptr<TCommonDSCell> TZynDSExplorerRow::CreateCopyActionCell() {
  return MakeElement<TZynExplorerCopyActionCell>(this);
}

void TZynDSExplorerRow::CreateCells() {
  if (!Cells) return;
  Cells->BeginUpdate();
  {
    struct TEnd {
      TDSCellList* cells;
      ~TEnd() { cells->EndUpdate(); }
    } end{Cells.get()};
    auto add = [this](auto Made) {
      auto* raw = Made.get();
      Cells->Add(std::move(Made));
      return raw;
    };
    if (!IconCell) IconCell = add(MakeElement<TZynDSExplorerIconCell>(this));
    if (!PreviewCell) PreviewCell = add(MakeElement<TZynDSExplorerPreviewCell>(this));
    if (!CaptionCell) CaptionCell = add(MakeElement<TZynDSExplorerCaptionCell>(this));
    const bool active = IsActive();
    auto keep = [&](auto*& Cell, bool Wanted, auto Make) {
      if (Wanted && !Cell) {
        Cell = static_cast<std::remove_reference_t<decltype(Cell)>>(add(Make()));
      } else if (!Wanted && Cell) {
        TCommonDSCell* cell = Cell;
        RemoveCell(cell);
        Cell = nullptr;
      }
    };
    keep(OpenCell, active, [this] { return MakeElement<TZynExplorerOpenActionCell>(this); });
    keep(CopyCell, active, [this] {
      std::unique_ptr<TCommonDSCell> cell = CreateCopyActionCell();
      return std::unique_ptr<TZynExplorerActionCell>(static_cast<TZynExplorerActionCell*>(cell.release()));
    });
    auto* data = dynamic_cast<TZynDSExplorerData*>(Data);
    const std::int32_t type = data ? data->ObjectType : 0;
    keep(DescriptionCell, active && type == 13, [this] { return MakeElement<TZynExplorerDescriptionCell>(this); });
    TZynDSExplorerGrid* grid = GetExplorerGrid();
    const bool lesson = type == 20 && grid;
    keep(ConductLessonCell, active && lesson && grid->ShowConductLessonCell,
         [this] { return MakeElement<TZynExplorerConductLessonActionCell>(this); });
    keep(ProjectorCell, active && lesson && grid->ShowProjectorCell,
         [this] { return MakeElement<TZynExplorerShowOnProjectorActionCell>(this); });
  }
  // Every caption-like cell points the data's caption event at itself when made: the caption
  // cell is the one that must hear it.
  if (Data && CaptionCell) {
    TZynDSExplorerCaptionCell* caption = CaptionCell;
    Data->OnCaptionChange = [caption] {
      caption->UpdateDisplayText();
      caption->InvalidateCell();
    };
  }
}

void TZynDSExplorerRow::UpdateHeight() {
  if (!Data || !Data->Visible) SetHeight(0);
  else if (ExplorerGrid && ExplorerGrid->ShowPreviews) SetHeight(150);
  else if (ExplorerGrid && ExplorerGrid->CurrentRow == this) SetHeight(90);
  else SetHeight(42);
}

void TZynDSExplorerRow::LayoutCells(int, int) {
  const TDSRect b = Bounds();
  const int L = b.Left, T = b.Top, R = b.Right, B = b.Bottom;
  const bool P = ExplorerGrid && ExplorerGrid->ShowPreviews;
  const TDSRect none{};
  const TDSRect icon{L + 20, T + (P ? 15 : 10), L + 40, T + (P ? 35 : 30)};
  if (IconCell) IconCell->SetBoundsRect(icon);
  const TDSRect caption{icon.Right + 1, icon.Top, R - 20, icon.Bottom};
  if (CaptionCell) CaptionCell->SetBoundsRect(caption);
  const TDSRect preview = P ? TDSRect{L + 20, icon.Bottom + 10, L + 152, icon.Bottom + 94} : none;
  if (PreviewCell) PreviewCell->SetBoundsRect(preview);
  int textLeft, textRight, textBottom;
  if (P) {
    textLeft = preview.Right + 30;
    textRight = R - 20;
    textBottom = B - 15;
  } else {
    textLeft = caption.Left + TExplorerCaptionCell::ExplorerCaptionIndent;
    textBottom = B - 10;
    textRight = (R - 20 - textLeft) / 2;
  }
  // A grid too narrow for the text area leaves its cells empty: nothing drawn or clicked.
  const bool fits = textRight > textLeft;
  auto area = [&](int Top, int Bottom) { return fits ? TDSRect{textLeft, Top, textRight, Bottom} : none; };
  if (DescriptionCell) DescriptionCell->SetBoundsRect(P ? area(textBottom - 40, textBottom) : none);
  const int copyBottom = textBottom - (P ? 50 : 0);
  const TDSRect copy = area(copyBottom - 20, copyBottom);
  if (CopyCell) CopyCell->SetBoundsRect(copy);
  if (OpenCell) OpenCell->SetBoundsRect(area(copyBottom - 41, copyBottom - 21));
  if (ConductLessonCell && ProjectorCell) {
    const int x = L + (P ? 182 : 320);
    const int y = T + (P ? 86 : 39);
    ConductLessonCell->SetBoundsRect({x, y, x + 200, y + 20});
    ProjectorCell->SetBoundsRect({x, y + 21, x + 200, y + 41});
  } else {
    if (ConductLessonCell) ConductLessonCell->SetBoundsRect(none);
    if (ProjectorCell) ProjectorCell->SetBoundsRect(none);
  }
}

void TZynDSExplorerRow::SetSelected(bool Value) {
  TCommonExplorerRow::SetSelected(Value);
  if (ExplorerGrid && !ExplorerGrid->ShowPreviews) {
    CreateCells();
    LayoutCells(0, std::numeric_limits<int>::max());
  }
}

void TZynDSExplorerRow::Paint() {
  if (!Data || !Data->Visible) return;
  TCommonExplorerRow::Paint();
  if (!Canvas || !Canvas->Painter || !ExplorerGrid) return;
  QPainter& painter = *Canvas->Painter;
  const TDSRect b = Bounds();
  if (ExplorerGrid->CurrentRow == this) {
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(BgrColor(CurrentFrameColor));
    const QRect frame(b.Left + 5, b.Top, b.Width() - 10, b.Height());
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    painter.setPen(Qt::white);
    painter.drawLine(frame.left(), frame.top() - 1, frame.right(), frame.top() - 1);
    painter.restore();
  } else if (ExplorerGrid->ShowPreviews) {
    if (auto* grid = GetExplorerGrid(); grid && b.Width() > 10)
      painter.drawImage(QPoint(b.Left + 5, b.Bottom - 1), grid->SeparatorLine, QRect(0, 0, b.Width() - 10, 1));
  }
}
