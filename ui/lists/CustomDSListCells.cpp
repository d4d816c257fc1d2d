#include "lists/CustomDSListCells.h"

#include "lists/CustomDSList.h"
#include "lists/CustomDSListRow.h"
#include "lists/dmGridData.h"

#include "grid/CommonDSGrid.h"
#include "grid/DSCellList.h"
#include "grid/OV_RTTextPainter.h"

#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

constexpr std::uint32_t kLinkColor = 0x9E632A;
constexpr std::uint32_t kGreyText = 0x646464;

bool RowSelected(const TCommonDSRow* Row) { return Row && Row->GetSelected(); }

// Whether a text surely fits Width in the metrics' font without shaping it: the sum of its
// characters' own advances (kept per font for the first 0x500 code points, Latin and
// Cyrillic), with a pixel of room per eight characters for kerning, stays below Width. False
// means "measure it".
bool SurelyFits(const QString& Text, const QFontMetrics& Metrics, const QFont& Font, int Width) {
  // Never destroyed: a font must not outlive the application object.
  static QFont* cachedFont = new QFont;
  static std::vector<std::int16_t> advances;
  if (advances.empty() || !(Font == *cachedFont)) {
    *cachedFont = Font;
    advances.assign(0x500, -1);
  }
  int sum = Text.size() / 8 + 1;
  for (const QChar c : Text) {
    const char16_t u = c.unicode();
    if (u >= advances.size()) return false;
    std::int16_t& advance = advances[u];
    if (advance < 0) advance = std::int16_t(std::max(Metrics.horizontalAdvance(c), 0));
    sum += advance;
    if (sum >= Width) return false;
  }
  return true;
}

}  // namespace

// Number cell ------------------------------------------------------------------------------

TCustomDSListNumberCell::TCustomDSListNumberCell(TCommonDSRow* Row) : TTextDSCell(Row) { SetWidth(40); }

void TCustomDSListNumberCell::GetNumberText(QString& Text) { Text = QString::number(Row ? Row->Index + 1 : 0); }

void TCustomDSListNumberCell::PrepareFont() {
  if (!TextPainter) return;
  TextPainter->SetFont(ListFont());
  TextPainter->FontColor = RowSelected(Row) ? 0xFFFFFF : kGreyText;
  TextPainter->Alignment = TOV_RTTextPainter::taLeft;
}

void TCustomDSListNumberCell::Paint() {
  TTextDSCell::Paint();
  QString text, shown;
  GetNumberText(text);
  const TDSRect b = Bounds();
  DrawText({GetTextLeft(), b.Top, b.Right, b.Bottom}, text, 0, false, shown);
}

// Name cell --------------------------------------------------------------------------------

TCustomDSListNameCell::TCustomDSListNameCell(TCommonDSRow* Row, TCustomRowData* Data) : TCustomDSActionCell(Row) {
  SetData(Data);
}

TCustomDSListRow* TCustomDSListNameCell::ListRow() const { return dynamic_cast<TCustomDSListRow*>(Row); }

void TCustomDSListNameCell::GetName(QString& Name) {
  if (Data) Data->GetName(Name);
  else Name.clear();
}

void TCustomDSListNameCell::SetData(TCustomRowData* Value) {
  Data = Value;
  QString name;
  GetName(name);
  SetText(name);
  UpdateLayout();
}

void TCustomDSListNameCell::PrepareFont() {
  if (!TextPainter) return;
  TextPainter->SetFont(ListFont(Active));
  TextPainter->FontColor = RowSelected(Row) ? 0xFFFFFF : (Active ? kLinkColor : 0x000000);
  TextPainter->Alignment = TOV_RTTextPainter::taLeft;
}

const QString& TCustomDSListNameCell::ShortText() {
  if (!TextPainter) {
    shortText_.clear();
    return shortText_;
  }
  QString name;
  GetName(name);
  TDSRect r;
  GetNameRect(r);
  if (name == laidName_ && r.Width() == laidWidth_ && Active == laidActive_) return shortText_;
  laidName_ = name;
  laidWidth_ = r.Width();
  laidActive_ = Active;
  // The painter's font comes back as it was: a paint may be under way.
  const QFont oldFont = TextPainter->Font();
  const std::uint32_t oldColor = TextPainter->FontColor;
  MakeShortText(shortText_);
  TextPainter->SetFont(oldFont);
  TextPainter->FontColor = oldColor;
  return shortText_;
}

void TCustomDSListNameCell::MakeShortText(QString& Result) {
  Result.clear();
  PrepareFont();
  QString name;
  GetName(name);
  TDSRect r;
  GetNameRect(r);
  // Most names fit: shaping each on its first paint would double the cost of drawing it.
  if (SurelyFits(name, TextPainter->Metrics(), TextPainter->Font(), r.Width() - 5)) return;
  if (TextPainter->Metrics().horizontalAdvance(name) >= r.Width() - 5) {
    GetShortStringByWidth(Result, name, r.Width(), TextPainter->Font());
  }
}

void TCustomDSListNameCell::Paint() {
  QString name;
  GetName(name);
  // A rename since the name was taken: the text follows.
  if (name != Text) SetText(name);
  const QString& shortText = ShortText();
  PrepareFont();
  TDSRect r;
  GetNameRect(r);
  QString shown;
  DrawText(r, shortText.isEmpty() ? name : shortText, 0, false, shown);
}

void TCustomDSListNameCell::GetActionRect(TDSRect& Rect) {
  Rect = {};
  if (!TextPainter) return;
  const QString& shortText = ShortText();
  PrepareFont();
  QString name;
  GetName(name);
  const QString shown = shortText.isEmpty() ? name : shortText;
  const QFontMetrics& m = TextPainter->Metrics();
  GetAlignedActionRect(Bounds(), m.horizontalAdvance(shown), m.height(), false, Rect);
}

void TCustomDSListNameCell::GetActionHint(QString& Hint) {
  if (ShortText().isEmpty()) Hint.clear();
  else GetName(Hint);
}

void TCustomDSListNameCell::DoClickAction() {
  if (!Active || inClick_) return;
  TCustomDSListRow* row = ListRow();
  if (!row || !row->OnNameClick) return;
  // The handler may free the row and this cell with it: nothing is touched afterwards.
  TCommonDSGrid::TLiveRef self(row->Grid, this);
  inClick_ = true;
  row->OnNameClick(row);
  if (self) inClick_ = false;
}

void TCustomDSListNameCell::DoDblClickAction() {
  if (inDblClick_) return;
  TCustomDSListRow* row = ListRow();
  if (!row || !row->OnNameDblClick) return;
  TCommonDSGrid::TLiveRef self(row->Grid, this);
  inDblClick_ = true;
  row->OnNameDblClick(row);
  if (self) inDblClick_ = false;
}

void TCustomDSListNameCellBlackText::PrepareFont() {
  TCustomDSListNameCell::PrepareFont();
  if (!TextPainter) return;
  TextPainter->SetFont(ListFont(false));
  TextPainter->FontColor = RowSelected(Row) ? 0xFFFFFF : 0x000000;
}

void TCustomDSListNameCellBlackText::GetNameRect(TDSRect& Rect) {
  Rect = Bounds();
  Rect.Left += 4;
}

// Check cell -------------------------------------------------------------------------------

TCustomDSCheckCell::TCustomDSCheckCell(TCommonDSRow* Row) : TCustomDSActionCell(Row) { SetWidth(20); }

void TCustomDSCheckCell::AfterConstruction() {
  TCustomDSActionCell::AfterConstruction();
  UpdateCheckImage();
}

void TCustomDSCheckCell::UpdateCheckImage() {
  const TDSImageList& list = GridData().ilCheckBoxes12;
  auto make = [&list](QImage& Picture, int Index) -> const QImage* {
    if (Picture.isNull()) Picture = list.GetImage(Index);
    return &Picture;
  };
  if (Active) CurrentBitmap = Checked ? make(checkedActive_, 0) : make(uncheckedActive_, 1);
  else CurrentBitmap = Checked ? make(checkedInactive_, 2) : make(uncheckedInactive_, 3);
}

void TCustomDSCheckCell::SetChecked(bool Value) {
  Checked = Value;
  CheckedChanged();
}

void TCustomDSCheckCell::GetActionRect(TDSRect& Rect) { GetAlignedActionRect(Bounds(), 12, 12, false, Rect); }

void TCustomDSCheckCell::Paint() {
  if (!CurrentBitmap || CurrentBitmap->isNull() || !Canvas || !Canvas->Painter) return;
  TDSRect r;
  GetActionRect(r);
  Canvas->Painter->drawImage(QPoint(r.Left, r.Top), *CurrentBitmap);
}

void TCustomDSCheckCell::DoClickAction() {
  if (!Active) return;
  SetChecked(!Checked);
  auto* row = dynamic_cast<TCustomDSListRow*>(Row);
  if (!row) return;
  TCommonDSGrid* grid = row->Grid;
  TCommonDSGrid::TLiveRef alive(grid, row);
  if (row->List) row->List->RowCheckChanged(row);
  if (alive) row->DoCheckChanged();
  if (grid) grid->update();
}

// Delete cell ------------------------------------------------------------------------------

TCustomDSDeleteCell::TCustomDSDeleteCell(TCommonDSRow* Row) : TDSCommonPictureBtnCell(Row) { SetWidth(78); }

void TCustomDSDeleteCell::AfterConstruction() {
  TDSCommonPictureBtnCell::AfterConstruction();
  SetEnabled(true);
  ButtonState = bsNormal;
}

const QImage* TCustomDSDeleteCell::GetPicture() {
  auto* row = dynamic_cast<TCustomDSListRow*>(Row);
  return row && row->List ? row->List->GetDeleteBitmap(ButtonState) : nullptr;
}

bool TCustomDSDeleteCell::InPicture(int X, int Y) {
  TDSRect r;
  GetPictureRect(GetPicture(), r);
  return r.Contains(X, Y);
}

void TCustomDSDeleteCell::UpdateButtonState() {
  // The button has no disabled picture: only the pointer and the press count.
  if (!InPicture(LastPoint.x(), LastPoint.y())) SetButtonState(bsNormal);
  else SetButtonState(Pressed && (ShiftState & ssLeft) && Armed ? bsDown : bsHot);
}

void TCustomDSDeleteCell::Paint() {
  if (!Row || !Row->GetSelected()) return;
  TDSCommonPictureBtnCell::Paint();
}

void TCustomDSDeleteCell::MouseDown(TDSMouseButton Button, TDSShiftState Shift, int X, int Y) {
  // The picture cell's press would click: the click belongs to the release.
  pressing_ = true;
  TDSCommonPictureBtnCell::MouseDown(Button, Shift, X, Y);
  pressing_ = false;
  Armed = Button == mbLeft && Row && Row->GetSelected() && InPicture(X, Y);
  UpdateButtonState();
}

void TCustomDSDeleteCell::MouseUp(TDSMouseButton Button, TDSShiftState Shift, int X, int Y) {
  TDSCommonPictureBtnCell::MouseUp(Button, Shift, X, Y);
  const bool fire = Button == mbLeft && Pressed && Armed && InPicture(X, Y);
  Armed = true;
  // Last: the handler may delete the row and this cell with it.
  if (fire) PictureClick();
}

void TCustomDSDeleteCell::PictureClick() {
  if (pressing_) return;
  auto* row = dynamic_cast<TCustomDSListRow*>(Row);
  if (!row || !row->OnDeleteRow || !row->Grid || row->Grid->CurrentCell != this) return;
  row->OnDeleteRow(row);
}

void TCustomDSDeleteCell::SelectedChanged() {
  TDSCommonPictureBtnCell::SelectedChanged();
  if (TCommonDSCell* owner = OwnerList ? OwnerList->OwnerCell : nullptr) owner->SetSelected(Selected);
  Enabled = Selected && !Pressed;
  UpdateButtonState();
}
