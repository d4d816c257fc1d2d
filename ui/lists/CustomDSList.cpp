#include "lists/CustomDSList.h"

#include "lists/CustomDSActionCell.h"
#include "lists/CustomDSImageList.h"
#include "lists/CustomDSListRow.h"
#include "lists/dmGridData.h"

#include "grid/CommonDSCell.h"
#include "grid/DSCellList.h"
#include "grid/DSGridInplaceEdit.h"
#include "grid/DSRowList.h"

#include <algorithm>

TCustomRowData* RowDataOf(TCommonDSRow* Row) {
  if (auto* listRow = dynamic_cast<TCustomDSListRow*>(Row)) return listRow->Data;
  if (auto* pictureRow = dynamic_cast<TCustomDSILRow*>(Row)) return pictureRow->Data;
  return nullptr;
}

// Sorter -----------------------------------------------------------------------------------

void TRowsQuickSorter::Sort() {
  if (Rows && Rows->GetCount() > 1) QuickSort(0, Rows->GetCount() - 1);
}

int TRowsQuickSorter::Compare(int I, int J) {
  TCustomRowData* a = RowDataOf(Rows->GetRow(I));
  TCustomRowData* b = RowDataOf(Rows->GetRow(J));
  return CompareListKeys(a ? a->SortKey() : QByteArray(), b ? b->SortKey() : QByteArray());
}

void TRowsQuickSorter::Swap(int I, int J) {
  if (I == J) return;
  auto* a = dynamic_cast<TCustomDSListRow*>(Rows->GetRow(I));
  auto* b = dynamic_cast<TCustomDSListRow*>(Rows->GetRow(J));
  if (!a || !b) return;
  std::unique_ptr<TCustomRowData> dataA = a->TakeData();
  std::unique_ptr<TCustomRowData> dataB = b->TakeData();
  a->SetData(std::move(dataB));
  b->SetData(std::move(dataA));
}

// List -------------------------------------------------------------------------------------

TCustomDSList::TCustomDSList(QWidget* Owner) : TDSCustomEditableTextDSGrid(Owner) {
  DrawBorderFlag = true;
  BorderColor = 0x646464;
  // The press handling takes the focus itself, and only for the buttons the list answers.
  setFocusPolicy(Qt::TabFocus);
  const TDSImageList& pictures = GridData().ilDSLists;
  for (int i = 0; i < 4; ++i) DeleteBitmaps[size_t(i)] = pictures.GetImage(i);
}

TCustomDSList::~TCustomDSList() = default;

void TCustomDSList::GetRowName(TCommonDSRow* Row, QString& Name) {
  TCustomRowData* data = RowDataOf(Row);
  Name = data ? data->GetName() : QString();
}

QByteArray TCustomDSList::RowNameKey(TCommonDSRow* Row) {
  if (TCustomRowData* data = RowDataOf(Row)) return data->SortKey();
  QString name;
  GetRowName(Row, name);
  return ListNameKey(name);
}

void TCustomDSList::UpdateRowsNameClick() {
  for (int i = 0; i < GetRowCount(); ++i) {
    if (auto* row = dynamic_cast<TCustomDSListRow*>(GetRow(i))) row->OnNameClick = OnNameClick;
  }
}

void TCustomDSList::UpdateRowsNameDblClick() {
  for (int i = 0; i < GetRowCount(); ++i) {
    if (auto* row = dynamic_cast<TCustomDSListRow*>(GetRow(i))) row->OnNameDblClick = OnNameDblClick;
  }
}

void TCustomDSList::SetOnNameClick(TDSEvent<TCommonDSRow*> Event) {
  OnNameClick = Event;
  UpdateRowsNameClick();
}

void TCustomDSList::SetOnNameDblClick(TDSEvent<TCommonDSRow*> Event) {
  OnNameDblClick = Event;
  UpdateRowsNameDblClick();
}

void TCustomDSList::AppendRowData(std::unique_ptr<TCustomRowData> Data) {
  if (!Data) return;
  RowData.push_back(Data.get());
  loadedData_.push_back(std::move(Data));
}

std::unique_ptr<TCustomRowData> TCustomDSList::TakeLoadedData(TDSGAObject* Data) {
  auto it = std::find_if(loadedData_.begin(), loadedData_.end(), [Data](const auto& D) { return D.get() == Data; });
  if (it == loadedData_.end()) return nullptr;
  std::unique_ptr<TCustomRowData> taken = std::move(*it);
  loadedData_.erase(it);
  return taken;
}

void TCustomDSList::ClearData() {
  RowData.clear();
  loadedData_.clear();
}

void TCustomDSList::Refresh() {
  LoadData();
  Rows->BeginUpdate();
  {
    struct TEnd {
      TDSRowList* rows;
      ~TEnd() { rows->EndUpdate(); }
    } end{Rows.get()};
    // Over a copy: a row's creation may reach RowData.
    const TDSGAObjects items = RowData;
    for (TDSGAObject* item : items) {
      if (std::unique_ptr<TCustomRowData> data = TakeLoadedData(item)) AddRow(std::move(data));
    }
  }
  Resize();
}

std::unique_ptr<TCommonDSRow> TCustomDSList::CreateRow(std::unique_ptr<TCustomRowData> Data) {
  return MakeElement<TCustomDSListRow>(this, std::move(Data));
}

TCommonDSRow* TCustomDSList::AddRow(std::unique_ptr<TCustomRowData> Data) {
  TCommonDSRow* added = nullptr;
  if (Data) {
    std::unique_ptr<TCommonDSRow> row = CreateRow(std::move(Data));
    added = row.get();
    if (added) {
      InitRow(added);
      Rows->Add(std::move(row));
    }
  }
  OnChange(this);
  return added;
}

TCommonDSRow* TCustomDSList::InsertRow(std::unique_ptr<TCustomRowData> Data, int Index) {
  const int count = GetRowCount();
  if (!Data || Index < 0 || Index > count) return nullptr;
  std::unique_ptr<TCommonDSRow> row = CreateRow(std::move(Data));
  TCommonDSRow* inserted = row.get();
  if (!inserted) return nullptr;
  InitRow(inserted);
  if (Index == count) Rows->Add(std::move(row));
  else Rows->Insert(Index, std::move(row));
  RefreshRows(Index, GetRowCount() - 1);
  OnChange(this);
  return inserted;
}

void TCustomDSList::DeleteRow(int Index) {
  TCommonDSRow* row = GetRow(Index);
  if (!row) return;
  if (row == CurrentRow) {
    SetCurrentCell(nullptr);
    SetCurrentRow(nullptr);
  }
  Rows->Delete(Rows->IndexOf(row));
  OnChange(this);
}

int TCustomDSList::FindInsertIndex(TCustomRowData* Data) {
  if (!Data) return -1;
  return FindInsertIndexByName(Data->GetName());
}

int TCustomDSList::LowerBoundOfKey(const QByteArray& Key, int Skip) {
  const bool skipping = Skip >= 0 && Skip < GetRowCount();
  // Positions among the rows without Skip.
  int lo = std::max(GetFirstDataRow(), 0);
  int hi = GetRowCount() - (skipping ? 1 : 0);
  if (skipping && Skip < lo) --lo;
  lo = std::max(lo, 0);
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    const int row = skipping && mid >= Skip ? mid + 1 : mid;
    if (CompareListKeys(RowNameKey(GetRow(row)), Key) < 0) lo = mid + 1;
    else hi = mid;
  }
  return lo;
}

int TCustomDSList::FindInsertIndexByName(const QString& Name) {
  const int at = LowerBoundOfKey(ListNameKey(Name), -1);
  return at < GetRowCount() ? at : -1;
}

int TCustomDSList::ResortRow(int Index) {
  TCommonDSRow* row = GetRow(Index);
  if (!row) return -1;
  int to = LowerBoundOfKey(RowNameKey(row), Index);
  // A row before the first data row (a leading row) stays where it is.
  if (Index < GetFirstDataRow()) to = Index;
  if (to == Index) return Index;
  // The in-place editor would stay where the moved cells were.
  if (InplaceEditor) InplaceEditor->AttachToCell(nullptr, false);
  MoveRow(Index, to);
  return to;
}

void TCustomDSList::SetListCursor(Qt::CursorShape Cursor) {
  if (cursor().shape() != Cursor) setCursor(Cursor);
}

void TCustomDSList::RefreshRows(int From, int To) {
  if (!(0 <= From && From < To && To < GetRowCount())) return;
  for (int i = From; i <= To; ++i) {
    if (auto* row = dynamic_cast<TCustomDSListRow*>(GetRow(i))) row->Redraw();
  }
  LayoutRows(From, To, true);
}

void TCustomDSList::InitRow(TCommonDSRow* Row) {
  auto* row = dynamic_cast<TCustomDSListRow*>(Row);
  if (!row) return;
  row->OnDeleteRow = OnDeleteRow;
  row->OnNameClick = OnNameClick;
  row->OnNameDblClick = OnNameDblClick;
}

void TCustomDSList::GetCellHint(TCommonDSCell* Cell, QString& Hint) {
  Hint.clear();
  if (OnGetHint) OnGetHint(Cell, Hint);
}

std::unique_ptr<TRowsQuickSorter> TCustomDSList::CreateSorter() { return std::make_unique<TRowsQuickSorter>(Rows.get()); }

void TCustomDSList::SortRows() {
  if (!SortPending) return;
  if (InplaceEditor) InplaceEditor->AttachToCell(nullptr, false);
  {
    std::unique_ptr<TRowsQuickSorter> sorter = CreateSorter();
    sorter->Sort();
  }
  SortPending = false;
  update();
}

void TCustomDSList::AddRowSorted(std::unique_ptr<TCustomRowData> Data) {
  if (!Data) return;
  const int index = FindInsertIndex(Data.get());
  if (index < 0) AddRow(std::move(Data));
  else InsertRow(std::move(Data), index);
  Resize();
}

const QImage* TCustomDSList::GetDeleteBitmap(int State) const {
  const int index = State & 0x7F;
  return index < int(DeleteBitmaps.size()) ? &DeleteBitmaps[size_t(index)] : nullptr;
}

void TCustomDSList::LayoutRows(int From, int To, bool LayoutCells) {
  SetFirstFixedBottomRow(GetRowCount());
  TDSCustomEditableTextDSGrid::LayoutRows(From, To, LayoutCells);
}

void TCustomDSList::Resize() {
  SetFirstFixedBottomRow(GetRowCount());
  TDSCustomEditableTextDSGrid::Resize();
}

void TCustomDSList::ClearRows() {
  TDSCustomEditableTextDSGrid::ClearRows();
  ClearData();
  OnChange(this);
}

void TCustomDSList::CurrentRowChanged() { OnRowSelected(this, nullptr); }

void TCustomDSList::ArrowKeyDown(int& Key, TDSShiftState Shift) {
  TDSCustomEditableTextDSGrid::ArrowKeyDown(Key, Shift);
  if (!CurrentRow || (Key != Qt::Key_Up && Key != Qt::Key_Down)) return;
  const int at = Rows->IndexOf(CurrentRow);
  TCommonDSRow* row = GetRow(Key == Qt::Key_Up ? at - 1 : at + 1);
  // A row that cannot be selected stops the move.
  if (!row || !row->IsSelectable()) return;
  TCommonDSGrid::TLiveRef ref(this, row);
  if (TDSCellList* cells = row->CellList(); cells && cells->GetCount() > 0) SetCurrentCell(cells->GetCell(0));
  // The band follows the move, as a press on the row would.
  if (ref) SetCurrentRow(row);
}

void TCustomDSList::MouseDown(TDSMouseButton Button, TDSShiftState Shift, int X, int Y) {
  if (Button != mbLeft && !AllowAnyButton) return;
  TCommonDSCell* cell = CellAtPos(QPoint(X, Y), true);
  TLiveRef ref(this, cell);
  if (SelectOnEmptyClick || cell) {
    TDSCustomEditableTextDSGrid::MouseDown(Button, Shift, X, Y);
  } else {
    if (!hasFocus() && focusPolicy() != Qt::NoFocus && isEnabled()) setFocus();
    OnMouseDown(this, Button, Shift, X, Y);
  }
  if (!cell || !ref) return;
  auto* action = dynamic_cast<TCustomDSActionCell*>(cell);
  if (action && (Shift & ssDouble) && (Shift & ssLeft)) action->DblClickAt(X, Y);
}

void TCustomDSList::MouseMove(TDSShiftState Shift, int X, int Y) {
  TDSCustomEditableTextDSGrid::MouseMove(Shift, X, Y);
  auto* action = dynamic_cast<TCustomDSActionCell*>(CellAtClientPos(QPoint(X, Y)));
  if (action && action->IsInActionRect(X, Y)) {
    if (action->Active) SetListCursor(Qt::PointingHandCursor);
    QString hint;
    action->GetActionHint(hint);
    if (hint.isEmpty()) GetCellHint(action, hint);
    HintText = ShowHint ? hint : QString();
  } else {
    SetListCursor(Qt::ArrowCursor);
    // A cell's own hint (the delete button's) stays; an action cell outside its rectangle
    // has none.
    if (action || !ShowHint) HintText.clear();
  }
}

void TCustomDSList::MouseUp(TDSMouseButton Button, TDSShiftState Shift, int X, int Y) {
  TDSCustomEditableTextDSGrid::MouseUp(Button, Shift, X, Y);
  if (Button != mbLeft) return;
  // Looked up after the cell's own release: that may have deleted its row.
  TCommonDSCell* cell = CellAtClientPos(QPoint(X, Y));
  if (!cell || cell != CurrentCell) return;
  TLiveRef ref(this, cell);
  OnRowClick(cell->Row);
  if (!ref) return;
  if (auto* action = dynamic_cast<TCustomDSActionCell*>(cell)) action->ClickAt(X, Y);
}
