#include "ZynDSImageList.h"

#include "grid/DSRowList.h"
#include "grid/OV_RTTextPainter.h"
#include "lists/CustomDSActionCell.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

const QColor kSelectedFrameColor(251, 129, 14);

QString Quoted(const QString& Text) { return QStringLiteral("«") + Text + QStringLiteral("»"); }

}  // namespace

// Name cell --------------------------------------------------------------------------------

bool TZynDSRILNameCell::HasInfoLine() {
  auto* item = dynamic_cast<TRDCImageList*>(Data);
  return item && !item->InfoText.isEmpty();
}

void TZynDSRILNameCell::Paint() {
  TCustomDSILNameCell::Paint();
  if (!Row || !Row->GetSelected() || !Canvas || !Canvas->Painter) return;
  TDSRect r;
  GetActionRect(r);
  if (r.Right <= r.Left) return;
  QPainter& painter = *Canvas->Painter;
  painter.save();
  painter.setPen(kSelectedFrameColor);
  painter.setBrush(Qt::NoBrush);
  // The frame's right and bottom lines lie inside the rectangle, as a rectangle is drawn here.
  painter.drawRect(QRect(QPoint(r.Left - 3, r.Top - 2), QPoint(r.Right + 2 - 1, r.Bottom + 2 - 1)));
  painter.restore();
}

// Action cell ------------------------------------------------------------------------------

int TZynDSRILExtraCell::LineHeight() {
  return TextPainter ? TextPainter->Metrics().size(Qt::TextSingleLine, QStringLiteral("Hp")).height() : 0;
}

QString TZynDSRILExtraCell::FolderLine() const {
  if (FolderText.isEmpty() && ShortFolderText.isEmpty()) return {};
  return Quoted(ShortFolderText.isEmpty() ? FolderText : ShortFolderText);
}

void TZynDSRILExtraCell::UpdateShortFolderText() {
  ShortFolderText.clear();
  if (Width() <= 0 || FolderText.isEmpty()) return;
  const QFont font = TextPainter ? (PrepareFont(), TextPainter->Font()) : ListFont(true);
  if (QFontMetrics(font).horizontalAdvance(FolderText) > Width() - 5)
    GetShortStringByWidth(ShortFolderText, FolderText, Width() - 5, font);
}

void TZynDSRILExtraCell::SetFolderText(const QString& Text) {
  FolderText = Text;
  UpdateShortFolderText();
}

void TZynDSRILExtraCell::BoundsChanged() {
  TCustomDSExtraCell::BoundsChanged();
  UpdateShortFolderText();
}

void TZynDSRILExtraCell::Paint() {
  TCustomDSExtraCell::Paint();
  const int lineHeight = LineHeight();
  QString shown;
  if (!FolderText.isEmpty()) {
    TDSRect r = Bounds();
    r.Bottom -= lineHeight;
    QString caption;
    GetActionCaption(caption);
    PrepareFont();
    DrawText(r, caption, 0, false, shown);
  }
  const QString line = FolderLine();
  if (!line.isEmpty()) {
    TDSRect r = Bounds();
    r.Top += lineHeight;
    PrepareFont();
    DrawText(r, line, 0, false, shown);
  }
  SetActive(!FolderText.isEmpty());
}

void TZynDSRILExtraCell::GetActionRect(TDSRect& Rect) {
  Rect = {};
  if (!TextPainter) return;
  const QFont oldFont = TextPainter->Font();
  const std::uint32_t oldColor = TextPainter->FontColor;
  PrepareFont();
  QString caption;
  GetActionCaption(caption);
  const QFontMetrics& m = TextPainter->Metrics();
  const int width = std::max(m.horizontalAdvance(caption), m.horizontalAdvance(FolderLine()));
  const int lineHeight = LineHeight();
  const TDSRect b = Bounds();
  const int margin = (Height() - 2 * lineHeight) / 2;
  Rect = {b.Left, b.Top + margin, b.Left + width, b.Bottom - margin};
  TextPainter->SetFont(oldFont);
  TextPainter->FontColor = oldColor;
}

void TZynDSRILExtraCell::GetActionHint(QString& Hint) {
  Hint.clear();
  if (ShortFolderText.isEmpty()) return;
  GetActionCaption(Hint);
  Hint += Quoted(FolderText);
}

// Row --------------------------------------------------------------------------------------

std::unique_ptr<TCommonDSCell> TZynDSRILRow::CreateNameCell() { return MakeElement<TZynDSRILNameCell>(this, Data); }

std::unique_ptr<TCommonDSCell> TZynDSRILRow::CreateExtraCell() { return MakeElement<TZynDSRILExtraCell>(this); }

void TZynDSRILRow::SetExtraData(const QString& Text) {
  if (auto* cell = dynamic_cast<TZynDSRILExtraCell*>(ExtraCell)) cell->SetFolderText(Text);
  if (List) List->InvalidateGraphic(this);
}

bool TZynDSRILRow::GetObject(IBaseObject_var& Result) {
  Result = IBaseObject::_nil();
  auto* item = dynamic_cast<TRDCILBaseObject*>(Data);
  return item && item->GetObject(Result);
}

// Result list ------------------------------------------------------------------------------

TZynDSResultImageList::TZynDSResultImageList(QWidget* Owner) : TCustomDSImageList(Owner) {}

TZynDSResultImageList::~TZynDSResultImageList() {
  // The rows refer to the items: they go first.
  TDSCustomEditableTextDSGrid::ClearRows();
}

bool TZynDSResultImageList::GetSelectedObject(IBaseObject_var& Result) {
  Result = IBaseObject::_nil();
  return false;
}

void TZynDSResultImageList::SortData() {
  TDSGAObjects order;
  for (const auto& item : items_) order.push_back(item.get());
  TImageListDataSorter(order).Sort();
  std::vector<std::unique_ptr<TRDCImageList>> sorted;
  for (TDSGAObject* wanted : order) {
    auto it = std::find_if(items_.begin(), items_.end(), [wanted](const auto& I) { return I.get() == wanted; });
    sorted.push_back(std::move(*it));
  }
  items_ = std::move(sorted);
}

std::unique_ptr<TCommonDSRow> TZynDSResultImageList::CreateResultRow(TRDCImageList* Data) {
  return MakeElement<TZynDSRILRow>(this, Data);
}

std::unique_ptr<TCommonDSRow> TZynDSResultImageList::CreateRow(std::unique_ptr<TCustomRowData> Data) {
  auto* item = dynamic_cast<TRDCImageList*>(Data.get());
  if (!item) return nullptr;
  (void)Data.release();
  items_.emplace_back(item);
  return CreateResultRow(item);
}

void TZynDSResultImageList::Refresh() {
  if (FirstIndex < 0) return;
  const int lastItem = int(items_.size()) - 1;
  const int last = (PageSize <= 0 || FirstIndex + PageSize > lastItem) ? lastItem : FirstIndex + PageSize;
  Rows->BeginUpdate();
  struct TEnd {
    TDSRowList* rows;
    ~TEnd() { rows->EndUpdate(); }
  } end{Rows.get()};
  for (int i = FirstIndex; i <= last; ++i) {
    TRDCImageList* item = items_[std::size_t(i)].get();
    if (CategoryFilter != 0) {
      auto* object = dynamic_cast<TRDCILBaseObject*>(item);
      if (!object || object->MediaCategory != CategoryFilter) continue;
    }
    std::unique_ptr<TCommonDSRow> row = CreateResultRow(item);
    if (!row) continue;
    InitRow(row.get());
    Rows->Add(std::move(row));
    OnChange(this);
  }
}

void TZynDSResultImageList::Rebuild() {
  if (FirstIndex < 0) FirstIndex = 0;
  {
    // The rows go, the items stay; OwnsData comes back however ClearRows ends.
    struct TRestore {
      bool& flag;
      bool value;
      ~TRestore() { flag = value; }
    } restore{OwnsData, OwnsData};
    OwnsData = false;
    ClearRows();
  }
  Refresh();
  Resize();
}

void TZynDSResultImageList::InitRow(TCommonDSRow* Row) {
  TCustomDSImageList::InitRow(Row);
  if (auto* row = dynamic_cast<TZynDSRILRow*>(Row)) row->SetExtraData(ExtraText);
}

void TZynDSResultImageList::ClearRows() {
  for (int i = 0; i < GetRowCount(); ++i)
    if (auto* row = dynamic_cast<TCustomDSILRow*>(GetRow(i))) row->FreeData();
  TCustomDSImageList::ClearRows();
}

void TZynDSResultImageList::ClearData() {
  if (!OwnsData) return;
  items_.clear();
  TCustomDSImageList::ClearData();
}

void TZynDSResultImageList::RowsSelectableChanged() {
  if (!RowsSelectable) SetCurrentRow(nullptr);
}

void TZynDSResultImageList::Resize() {
  if (!PaintLocked) TCustomDSImageList::Resize();
}

void TZynDSResultImageList::paintEvent(QPaintEvent* Event) {
  if (!PaintLocked) TCustomDSImageList::paintEvent(Event);
}

// Search list ------------------------------------------------------------------------------

TZynDSSearchImageList::TZynDSSearchImageList(QWidget* Owner) : TZynDSResultImageList(Owner) { PageSize = 20; }

void TZynDSSearchImageList::SetSearchResults(const TResultObjectInfoList& Results) {
  ClearRows();
  FirstIndex = 0;
  for (CORBA::ULong i = 0; i < Results.length(); ++i) AppendItem(std::make_unique<TRDCSearchObject>(Results[i]));
  SortData();
  Refresh();
  Resize();
}

bool TZynDSSearchImageList::GetSelectedObject(IBaseObject_var& Result) {
  Result = IBaseObject::_nil();
  auto* row = dynamic_cast<TZynDSRILRow*>(GetCurrentRow());
  return row && row->GetObject(Result);
}

std::array<QRect, 3> SummaryPanelRects(int ContainerWidth, const std::array<int, 3>& Hits) {
  std::array<QRect, 3> rects;
  int top = 1;
  for (std::size_t i = 0; i < Hits.size(); ++i) {
    if (Hits[i] <= 0) continue;
    const int bottom = top + 36 + 35 * std::min(Hits[i], 4);
    rects[i] = QRect(QPoint(1, top), QPoint(ContainerWidth - 1, bottom)).adjusted(0, 0, -1, -1);
    top = bottom;
  }
  return rects;
}
