#include "ZynDSPDELessonResultList.h"

#include "grid/DSCellList.h"
#include "grid/DSRowList.h"
#include "grid/OV_RTTextPainter.h"
#include "lists/CustomDSActionCell.h"

#include "ZynBgrColor.h"
#include "ZynCObjectsConvUtils.h"
#include "ZynCPDEObjects.h"
#include "ZynIntfConversions.h"
#include "ZynNotify.h"
#include "ZynServerDates.h"

#include <QPainter>

namespace {

constexpr std::uint32_t kSelectedRow = 0x959595;
constexpr std::uint32_t kHeaderText = 0x464646;

bool RowSelected(const TCommonDSRow* Row) { return Row && Row->GetSelected(); }

std::uint32_t PlainTextColour(const TCommonDSRow* Row) { return RowSelected(Row) ? 0xFFFFFF : 0x000000; }

// The result rows' cells differ only in alignment: list font, white on the selected row.
void PreparePlainFont(TOV_RTTextPainter* Painter, const TCommonDSRow* Row, std::uint8_t Alignment) {
  if (!Painter) return;
  Painter->SetFont(ListFont(false));
  Painter->FontColor = PlainTextColour(Row);
  Painter->Alignment = Alignment;
}

const char* const kHeaderTexts[] = {"№", "Список выполненных работ", "Отметка", "Дата проведения"};

}  // namespace

QString PDEResultDateText(double ServerDate) {
  return ServerDateToDateTime(ServerDate).toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

// Header -----------------------------------------------------------------------------------

void TZynDSHeaderCell::PrepareFont() {
  if (!TextPainter) return;
  QFont font = ListFont(false);
  font.setBold(true);
  TextPainter->SetFont(font);
  TextPainter->FontColor = kHeaderText;
  TextPainter->Alignment = TOV_RTTextPainter::taCenter;
}

void TZynDSHeaderCell::Paint() {
  if (!Canvas || !Canvas->Painter) return;
  const TDSRect b = Bounds();
  Canvas->Painter->fillRect(b.ToQRect(), BgrColor(FillColour));
  TTextDSCell::Paint();
  QString shown;
  DrawText(b, Text, 0, false, shown);
}

TZynDSPDEHeaderRow::TZynDSPDEHeaderRow(TTextDSGrid* Grid) : TTextDSRow(Grid) {}

void TZynDSPDEHeaderRow::AfterConstruction() {
  TTextDSRow::AfterConstruction();
  SetSelectable(false);
}

int TZynDSPDEHeaderRow::CellCount() const { return Cells ? Cells->GetCount() : 0; }

TZynDSHeaderCell* TZynDSPDEHeaderRow::HeaderCell(int Index) const {
  if (!Cells || Index < 0 || Index >= Cells->GetCount()) return nullptr;
  return dynamic_cast<TZynDSHeaderCell*>(Cells->GetCell(Index));
}

void TZynDSPDEHeaderRow::ApplyFrameColor() {
  for (int i = 0; i < CellCount(); ++i) {
    if (TZynDSHeaderCell* cell = HeaderCell(i)) cell->FrameColour = FrameColour;
  }
}

void TZynDSPDEHeaderRow::UpdateCellCount() {
  if (!Cells) return;
  Cells->BeginUpdate();
  struct TEnd {
    TDSCellList* cells;
    ~TEnd() { cells->EndUpdate(); }
  } end{Cells.get()};
  while (Cells->GetCount() < ColumnCount) {
    auto cell = MakeElement<TZynDSHeaderCell>(this);
    cell->FillColour = FillColour;
    cell->FrameColour = FrameColour;
    Cells->Add(std::move(cell));
  }
  while (Cells->GetCount() > ColumnCount && Cells->GetCount() > 0) Cells->Remove(Cells->GetCell(Cells->GetCount() - 1));
}

void TZynDSPDEHeaderRow::SetColumnCount(int Value) {
  ColumnCount = std::max(Value, 0);
  UpdateCellCount();
}

void TZynDSPDEHeaderRow::SetColumnCaption(int Index, const QString& Text) {
  if (TZynDSHeaderCell* cell = HeaderCell(Index)) cell->SetText(Text);
}

void TZynDSPDEHeaderRow::SetColumnWidth(int Index, int Width) {
  if (TZynDSHeaderCell* cell = HeaderCell(Index)) cell->SetWidth(Width);
}

void TZynDSPDEHeaderRow::SetFillColour(std::uint32_t Value) {
  FillColour = Value;
  for (int i = 0; i < CellCount(); ++i) {
    if (TZynDSHeaderCell* cell = HeaderCell(i)) cell->FillColour = Value;
  }
}

void TZynDSPDEHeaderRow::LayoutCells(int From, int To) {
  const int n = CellCount();
  // Only the whole row: the last cell's right edge depends on all the others.
  if (Height() < 1 || n == 0 || From > 0 || To < n - 1) return;
  const TDSRect row = Bounds();
  int left = row.Left;
  for (int i = 0; i < n; ++i) {
    TCommonDSCell* cell = Cells->GetCell(i);
    const int right = i == n - 1 ? row.Right : left + cell->Width();
    cell->SetBoundsRect({left, row.Top, std::max(right, left), row.Bottom});
    left = right;
  }
}

void TZynDSPDEHeaderRow::Paint() {
  if (!Canvas || !Canvas->Painter) return;
  Canvas->Painter->fillRect(Bounds().ToQRect(), BgrColor(FillColour));
}

// Row data ---------------------------------------------------------------------------------

void TRDCPDELessonResult::UpdateFromObject() {
  TRDCBaseObject::UpdateFromObject();
  Result = IPDELessonResult::_nil();
  IntfToPDELessonResult(Object.in(), Result);
  mark_ = 0;
  date_ = 0;
  nameRead_ = false;
}

void TRDCPDELessonResult::GetName(QString& Value) {
  if (!nameRead_ && !CORBA::is_nil(Result)) {
    const IPDELesson_var lesson = Result->GetLesson();
    if (!CORBA::is_nil(lesson)) {
      const CORBA::String_var name = lesson->GetName();
      Name = QString::fromUtf8(name.in());
    }
    nameRead_ = true;
  }
  Value = Name;
}

std::int32_t TRDCPDELessonResult::GetMark() {
  if (mark_ == 0 && !CORBA::is_nil(Result)) mark_ = Result->GetMark();
  return mark_;
}

double TRDCPDELessonResult::GetDate() {
  if (date_ == 0 && !CORBA::is_nil(Result)) date_ = Result->GetDate();
  return date_;
}

// Cells ------------------------------------------------------------------------------------

void TZynDSPDENumberCell::GetNumberText(QString& Text) { Text = QString::number(Row ? Row->Index : 0); }

int TZynDSPDENumberCell::GetTextLeft() { return Bounds().Left + 3; }

void TZynDSPDENumberCell::PrepareFont() { PreparePlainFont(TextPainter, Row, TOV_RTTextPainter::taLeft); }

TZynDSPDENameCell::TZynDSPDENameCell(TCommonDSRow* Row, TCustomRowData* Data) : TCustomDSListNameCell(Row, Data) {
  NameActive = false;
}

void TZynDSPDENameCell::GetNameRect(TDSRect& Rect) {
  Rect = Bounds();
  Rect.Left += 2;
}

void TZynDSPDENameCell::PrepareFont() { PreparePlainFont(TextPainter, Row, TOV_RTTextPainter::taLeft); }

void TZynDSPDERatingCell::GetTextRect(TDSRect& Rect) {
  Rect = Bounds();
  Rect.Left += 2;
}

void TZynDSPDERatingCell::PrepareFont() { PreparePlainFont(TextPainter, Row, TOV_RTTextPainter::taCenter); }

void TZynDSPDERatingCell::Paint() {
  TTextDSCell::Paint();
  TDSRect r;
  GetTextRect(r);
  QString shown;
  DrawText(r, Text, 0, false, shown);
}

void TZynDSPDEDateCell::PrepareFont() { PreparePlainFont(TextPainter, Row, TOV_RTTextPainter::taLeft); }

void TZynDSPDEDateCell::Paint() {
  TTextDSCell::Paint();
  QString shown;
  DrawText(Bounds(), Text, 0, false, shown);
}

// Result row -------------------------------------------------------------------------------

TRDCPDELessonResult* TZynDSPDELessonResultRow::ResultData() const { return dynamic_cast<TRDCPDELessonResult*>(Data); }

std::unique_ptr<TCommonDSCell> TZynDSPDELessonResultRow::CreateNumberCell() {
  return MakeElement<TZynDSPDENumberCell>(this);
}

std::unique_ptr<TCommonDSCell> TZynDSPDELessonResultRow::CreateNameCell() {
  if (!Data) return nullptr;
  return MakeElement<TZynDSPDENameCell>(this, Data);
}

std::unique_ptr<TCommonDSCell> TZynDSPDELessonResultRow::CreateRatingCell() {
  return MakeElement<TZynDSPDERatingCell>(this);
}

std::unique_ptr<TCommonDSCell> TZynDSPDELessonResultRow::CreateDateCell() { return MakeElement<TZynDSPDEDateCell>(this); }

void TZynDSPDELessonResultRow::AddRatingCell() {
  std::unique_ptr<TCommonDSCell> cell = CreateRatingCell();
  rating_ = dynamic_cast<TZynDSPDERatingCell*>(cell.get());
  if (!cell) return;
  if (TRDCPDELessonResult* data = ResultData(); data && rating_) rating_->SetText(QString::number(data->GetMark()));
  Cells->Add(std::move(cell));
}

void TZynDSPDELessonResultRow::AddDateCell() {
  std::unique_ptr<TCommonDSCell> cell = CreateDateCell();
  date_ = dynamic_cast<TZynDSPDEDateCell*>(cell.get());
  if (!cell) return;
  if (TRDCPDELessonResult* data = ResultData(); data && date_) date_->SetText(PDEResultDateText(data->GetDate()));
  Cells->Add(std::move(cell));
}

void TZynDSPDELessonResultRow::CreateCells() {
  if (!Cells) return;
  Cells->BeginUpdate();
  struct TEnd {
    TDSCellList* cells;
    ~TEnd() { cells->EndUpdate(); }
  } end{Cells.get()};
  // The list row's standard cells in their order (number, name): the object row's own order
  // would put the number after the name.
  TCustomDSListRow::CreateCells();
  AddRatingCell();
  AddDateCell();
}

void TZynDSPDELessonResultRow::CellDeleting(TCommonDSGraphic* Item) {
  if (Item == rating_) rating_ = nullptr;
  if (Item == date_) date_ = nullptr;
  TZynDSBaseObjectRow::CellDeleting(Item);
}

std::uint32_t TZynDSPDELessonResultRow::GetRowColor() { return GetSelected() ? kSelectedRow : 0xFFFFFF; }

void TZynDSPDELessonResultRow::SetHeaderRow(TZynDSPDEHeaderRow* Value) {
  HeaderRow = Value;
  HeaderRowChanged();
}

void TZynDSPDELessonResultRow::LayoutCells(int, int) {
  if (Height() < 1 || !Cells || !HeaderRow) return;
  const int n = Cells->GetCount();
  if (HeaderRow->CellCount() != n) return;
  const TDSRect row = Bounds();
  for (int i = 0; i < n; ++i) {
    const TDSRect h = HeaderRow->HeaderCell(i)->Bounds();
    Cells->GetCell(i)->SetBoundsRect({h.Left, row.Top, h.Right, row.Bottom});
  }
}

// List -------------------------------------------------------------------------------------

TZynDSPDELessonResultList::TZynDSPDELessonResultList(QWidget* Owner) : TZynDSBaseObjectList(Owner) {
  DrawBorderFlag = false;
}

void TZynDSPDELessonResultList::AfterConstruction() {
  TZynDSBaseObjectList::AfterConstruction();
  // Nothing is laid out before the first course.
  LoadState = 0;
}

std::int32_t TZynDSPDELessonResultList::CourseID() {
  if (!courseIdRead_) {
    courseId_ = CORBA::is_nil(ResultsCourse) ? 0 : std::int32_t(ResultsCourse->GetID());
    courseIdRead_ = true;
  }
  return courseId_;
}

void TZynDSPDELessonResultList::SetCourse(IPDELessonsTheme_ptr Course) {
  LoadState = 1;
  struct TEnd {
    TZynDSPDELessonResultList* list;
    ~TEnd() {
      list->LoadState = 2;
      list->Resize();
    }
  } end{this};
  Rows->BeginUpdate();
  struct TEndUpdate {
    TDSRowList* rows;
    ~TEndUpdate() { rows->EndUpdate(); }
  } endUpdate{Rows.get()};
  ResultsCourse = IPDELessonsTheme::_duplicate(Course);
  courseIdRead_ = false;
  courseId_ = 0;
  ClearRows();
  Refresh();
}

void TZynDSPDELessonResultList::ClearRows() {
  HeaderRow = nullptr;
  TZynDSBaseObjectList::ClearRows();
}

void TZynDSPDELessonResultList::Refresh() {
  Rows->BeginUpdate();
  struct TEnd {
    TDSRowList* rows;
    ~TEnd() { rows->EndUpdate(); }
  } end{Rows.get()};
  CreateHeaderRow();
  TZynDSBaseObjectList::Refresh();
}

void TZynDSPDELessonResultList::CreateHeaderRow() {
  auto row = MakeElement<TZynDSPDEHeaderRow>(this);
  row->SetFillColour(HeaderColour);
  row->SetColumnCount(4);
  for (int i = 0; i < 4; ++i) row->SetColumnCaption(i, QString::fromUtf8(kHeaderTexts[i]));
  HeaderRow = row.get();
  Rows->Add(std::move(row));
}

void TZynDSPDELessonResultList::LoadData() {
  ClearData();
  if (CORBA::is_nil(ResultsCourse)) return;
  ICVAllowedUser_var allowed;
  if (!IntfToCVAllowedUser(ResultsUser.in(), allowed)) return;
  const IBaseObjectList_var results = allowed->GetLessonResults(ResultsCourse.in());
  if (CORBA::is_nil(results)) return;
  const CORBA::Long count = results->GetCount();
  // The last result of the list first.
  for (CORBA::Long i = count - 1; i >= 0; --i) {
    auto data = std::make_unique<TRDCPDELessonResult>();
    data->SetObject(IBaseObject_var(results->GetItem(i)).in());
    AppendRowData(std::move(data));
  }
}

std::unique_ptr<TCommonDSRow> TZynDSPDELessonResultList::CreateRow(std::unique_ptr<TCustomRowData> Data) {
  return MakeElement<TZynDSPDELessonResultRow>(this, std::move(Data));
}

void TZynDSPDELessonResultList::InitRow(TCommonDSRow* Row) {
  TZynDSBaseObjectList::InitRow(Row);
  if (auto* row = dynamic_cast<TZynDSPDELessonResultRow*>(Row)) row->SetHeaderRow(HeaderRow);
}

std::unique_ptr<TRDCBaseObject> TZynDSPDELessonResultList::CreateRowData(const QString& Name) {
  auto data = std::make_unique<TRDCPDELessonResult>();
  data->Name = Name;
  return data;
}

void TZynDSPDELessonResultList::GetNotifyTypes(TNotifyObjectTypeSet& Types) {
  Types.reset();
  Types.set(TZynCPDELessonResult::TypeCode);
}

void TZynDSPDELessonResultList::NotifyEvent(const TClientNotifyInfo& Info) {
  if (CORBA::is_nil(ResultsCourse) || CORBA::is_nil(ResultsUser) || Info.Kind != 2) return;
  TZynCPDELessonResult* result = nullptr;
  if (!ObjToPDELessonResult(Info.Object, result)) return;
  TZynCBaseObject* course = result->GetTheme();
  if (!course || ClientObjectID(course) != CourseID()) return;
  TZynCBaseObject* user = result->GetUser();
  if (!user || ClientObjectID(user) != std::int32_t(ResultsUser->GetID())) return;
  std::lock_guard<std::recursive_mutex> hold(ListLock);
  ObjectCreated(Info);
}

void TZynDSPDELessonResultList::ObjectCreated(const TClientNotifyInfo& Info) {
  TZynCPDELessonResult* result = nullptr;
  if (!ObjToPDELessonResult(Info.Object, result)) return;
  IPDELessonResult_var view;
  if (!result->GetPDELessonResultIntf(view)) return;
  auto data = std::make_unique<TRDCPDELessonResult>();
  data->SetObject(view.in());
  // Newest first, under the header; the rows below renumber themselves.
  InsertRow(std::move(data), 1);
  Resize();
  OnObjectAdded(this);
}

void TZynDSPDELessonResultList::LayoutRows(int From, int To, bool LayoutCells) {
  if (LoadState != 2) return;
  UpdateHeaderWidths();
  SetLastFixedTopRow(0);
  TZynDSBaseObjectList::LayoutRows(From, To, LayoutCells);
}

void TZynDSPDELessonResultList::UpdateHeaderWidths() {
  if (!HeaderRow || HeaderRow->ColumnCount != 4) return;
  const int w = width();
  HeaderRow->SetColumnWidth(0, w / 20);
  HeaderRow->SetColumnWidth(1, w * 12 / 20);
  HeaderRow->SetColumnWidth(2, w / 10);
  HeaderRow->SetColumnWidth(3, w - w / 20 - w * 12 / 20 - w / 10);
}

void TZynDSPDELessonResultList::Resize() {
  if (LoadState != 2) return;
  TZynDSBaseObjectList::Resize();
}
