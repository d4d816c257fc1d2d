#include "lists/ZynDSBaseObjectList.h"

#include "grid/DSCellList.h"
#include "grid/DSRowList.h"

#include "notify/ZynNotify.h"
#include "objects/ZynCBaseObject.h"
#include "session/ZynGlobalVariables.h"

#include <algorithm>

// Row data ---------------------------------------------------------------------------------

TRDCBaseObject::TRDCBaseObject(std::int32_t Value, const QString& Name) : TCustomRowData(Value) {
  this->Name = Name;
}

void TRDCBaseObject::UpdateFromObject() {
  Name.clear();
  ObjectID = CORBA::is_nil(Object) ? -1 : std::int64_t(Object->GetID());
}

void TRDCBaseObject::GetName(QString& Result) {
  if (Name.isEmpty() && CORBA::is_nil(Object)) Name = QStringLiteral("Все");
  Result = Name;
}

void TRDCBaseObject::SetObject(IBaseObject_ptr Value) {
  Object = IBaseObject::_duplicate(Value);
  UpdateFromObject();
}

// Row and delete cell ----------------------------------------------------------------------

void TZynDSBODeleteCell::GetHint(QString& Hint) {
  if (Row && Row->GetSelected()) Hint = QStringLiteral("Удалить");
  else Hint.clear();
}

std::unique_ptr<TCommonDSCell> TZynDSBaseObjectRow::CreateDeleteCell() { return MakeElement<TZynDSBODeleteCell>(this); }

IBaseObject_ptr TZynDSBaseObjectRow::GetObject() const {
  auto* data = dynamic_cast<TRDCBaseObject*>(Data);
  return data ? data->Object.in() : IBaseObject::_nil();
}

void TZynDSBaseObjectRow::CreateCells() {
  // In the order the requests add them to a row made with its cells: the base cells, then the
  // delete cell (the list asks when it takes the row), then the number cell.
  const bool hasDelete = HasDelete, hasNumber = HasNumber;
  HasDelete = HasNumber = false;
  TCustomDSListRow::CreateCells();
  HasDelete = hasDelete;
  HasNumber = hasNumber;
  if (ShowDeleteCell) UpdateDeleteCell();
  if (ShowNumberCell) UpdateNumberCell();
  if (nameActiveSet_) UpdateNameActive();
}

void TZynDSBaseObjectRow::UpdateDeleteCell() {
  if (!Cells) {
    UpdateCellFlags();
    return;
  }
  Cells->BeginUpdate();
  struct TEnd {
    TDSCellList* cells;
    ~TEnd() { cells->EndUpdate(); }
  } end{Cells.get()};
  if (ShowDeleteCell && !CORBA::is_nil(GetObject())) {
    if (!Standard().Delete) {
      std::unique_ptr<TCommonDSCell> cell = CreateDeleteCell();
      Standard().Delete = dynamic_cast<TCustomDSDeleteCell*>(cell.get());
      Cells->Add(std::move(cell));
    }
  } else if (Standard().Delete) {
    TCommonDSCell* gone = Standard().Delete;
    Standard().Delete = nullptr;
    Cells->Remove(gone);
  }
  UpdateCellFlags();
}

void TZynDSBaseObjectRow::UpdateNumberCell() {
  if (!Cells) {
    UpdateCellFlags();
    return;
  }
  Cells->BeginUpdate();
  struct TEnd {
    TDSCellList* cells;
    ~TEnd() { cells->EndUpdate(); }
  } end{Cells.get()};
  if (!ShowNumberCell) {
    if (Standard().Number) {
      TCommonDSCell* gone = Standard().Number;
      Standard().Number = nullptr;
      Cells->Remove(gone);
    }
  } else if (!Standard().Number) {
    std::unique_ptr<TCommonDSCell> cell = CreateNumberCell();
    Standard().Number = dynamic_cast<TCustomDSListNumberCell*>(cell.get());
    Cells->Add(std::move(cell));
  }
  UpdateCellFlags();
}

void TZynDSBaseObjectRow::UpdateNameActive() {
  if (TCustomDSListNameCell* name = StandardOrNone().Name) name->SetActive(NameActive);
}

void TZynDSBaseObjectRow::SetShowDeleteCell(bool Value) {
  ShowDeleteCell = Value;
  UpdateDeleteCell();
}

void TZynDSBaseObjectRow::SetShowNumberCell(bool Value) {
  ShowNumberCell = Value;
  UpdateNumberCell();
}

void TZynDSBaseObjectRow::SetNameActive(bool Value) {
  NameActive = Value;
  nameActiveSet_ = true;
  UpdateNameActive();
}

// Data sorter ------------------------------------------------------------------------------

void TDataSorter::Sort() {
  if (Items.size() > 1) QuickSort(0, int(Items.size()) - 1);
}

int TDataSorter::Compare(int I, int J) {
  auto* a = dynamic_cast<TCustomRowData*>(Items[size_t(I)]);
  auto* b = dynamic_cast<TCustomRowData*>(Items[size_t(J)]);
  return CompareListKeys(a ? a->SortKey() : QByteArray(), b ? b->SortKey() : QByteArray());
}

void TDataSorter::Swap(int I, int J) { std::swap(Items[size_t(I)], Items[size_t(J)]); }

// List -------------------------------------------------------------------------------------

TZynDSBaseObjectList::TZynDSBaseObjectList(QWidget* Owner) : TCustomDSList(Owner) {
  BorderColor = 0xCCCCCC;
  Color = 0xFFFFFF;
}

TZynDSBaseObjectList::~TZynDSBaseObjectList() {
  // No notification reaches a list that is going.
  Notify.reset();
}

void TZynDSBaseObjectList::AfterConstruction() {
  TCustomDSList::AfterConstruction();
  LoadState = 0;
  Subscribed = CanSubscribe();
  if (Subscribed) {
    Notify = std::make_unique<TNotify>();
    Notify->OnNotify = [this](const TClientNotifyInfo& Info) { NotifyEvent(Info); };
    TNotifyObjectTypeSet types;
    GetNotifyTypes(types);
    Notify->SetObjectTypes(types);
    GetNotifyFilter(Notify->Filter);
  }
  LoadState = 2;
}

bool TZynDSBaseObjectList::CanSubscribe() { return !CORBA::is_nil(ServerRoot); }

void TZynDSBaseObjectList::GetNotifyFilter(TNotifyAttrFilter& Filter) { ClearNotifyAttrFilter(Filter); }

std::unique_ptr<TRDCBaseObject> TZynDSBaseObjectList::CreateRowData(const QString& Name) {
  return std::make_unique<TRDCBaseObject>(0, Name);
}

std::unique_ptr<TRDCBaseObject> TZynDSBaseObjectList::DataForObject(IBaseObject_ptr Object) {
  std::unique_ptr<TRDCBaseObject> data = CreateRowData(QString());
  data->SetObject(Object);
  return data;
}

void TZynDSBaseObjectList::NotifyEvent(const TClientNotifyInfo& Info) {
  std::lock_guard<std::recursive_mutex> hold(ListLock);
  switch (Info.Kind) {
    case 0: ObjectDeleted(Info); break;
    case 1: ObjectChanged(Info); break;
    case 2: ObjectCreated(Info); break;
    default: break;
  }
}

void TZynDSBaseObjectList::ObjectDeleted(const TClientNotifyInfo& Info) {
  if (Info.Object) RemoveByID(ClientObjectID(Info.Object));
}

void TZynDSBaseObjectList::ObjectCreated(const TClientNotifyInfo& Info) {
  if (!Info.Object) return;
  const std::int64_t id = ClientObjectID(Info.Object);
  if (id <= 0 || RowOfID(id) >= 0) return;
  IBaseObject_var object;
  if (!Info.Object->GetServerObject(object)) return;
  if (GetRowCount() == 0 && ShowAllItemsRow) AddAllItemsRow();
  AddRowSorted(DataForObject(object));
  Resize();
  OnObjectAdded(this);
}

void TZynDSBaseObjectList::ObjectChanged(const TClientNotifyInfo& Info) {
  if (!Info.Object) return;
  const std::int64_t id = ClientObjectID(Info.Object);
  const int at = id > 0 ? RowOfID(id) : -1;
  auto* row = dynamic_cast<TCustomDSListRow*>(GetRow(at));
  auto* data = dynamic_cast<TRDCBaseObject*>(RowDataOf(row));
  if (!row || !data) return;
  IBaseObject_var object;
  if (!Info.Object->GetServerObject(object)) return;
  // The row stays and takes the object again (its data forgets the kept name); it moves to
  // its new place in name order, and only the rows it passes move with it.
  data->SetObject(object);
  // A row whose cells are not made yet makes its name cell from the data when it does.
  if (row->Cells && row->NameCell()) row->NameCell()->SetData(data);
  const int to = ResortRow(at);
  // The same object keeps its ID; anything else makes the index again.
  if (data->ObjectID == id) Index.MoveRow(at, to);
  else RebuildIndex();
  if (row == CurrentRow) MakeRowVisible(row);
  update();
  OnChange(this);
}

void TZynDSBaseObjectList::RemoveByID(std::int64_t ID) {
  if (ID <= 0) return;
  const int at = RowOfID(ID);
  TCommonDSRow* row = GetRow(at);
  if (!row) return;
  const bool wasCurrent = row == CurrentRow;
  if (wasCurrent) {
    SetCurrentCell(nullptr);
    SetCurrentRow(nullptr);
  }
  DeleteRow(at);
  RebuildIndex();
  RefreshRows(at, GetRowCount() - 1);
  if (wasCurrent && GetRowCount() > 0) SetCurrentRow(GetRow(std::min(at, GetRowCount() - 1)));
  Resize();
  OnObjectRemoved(this);
}

void TZynDSBaseObjectList::AddAllItemsRow() { InsertRow(CreateRowData(QStringLiteral("Все")), 0); }

void TZynDSBaseObjectList::UpdateAllItemsRow() {
  if (GetRowCount() > 0) {
    if (ShowAllItemsRow) {
      AddAllItemsRow();
    } else if (TCustomRowData* first = RowDataOf(GetRow(0)); first && first->ObjectID <= 0) {
      DeleteRow(0);
    }
  }
  RebuildIndex();
}

void TZynDSBaseObjectList::UpdateRowsNumberCells() {
  for (int i = GetFirstDataRow(); i < GetRowCount(); ++i) {
    if (auto* row = dynamic_cast<TZynDSBaseObjectRow*>(GetRow(i))) row->SetShowNumberCell(ShowNumberCells);
  }
}

void TZynDSBaseObjectList::UpdateRowsDeleteCells() {
  for (int i = GetFirstDataRow(); i < GetRowCount(); ++i) {
    if (auto* row = dynamic_cast<TZynDSBaseObjectRow*>(GetRow(i))) row->SetShowDeleteCell(ShowDeleteCells);
  }
}

void TZynDSBaseObjectList::UpdateRowsNameActive() {
  for (int i = GetFirstDataRow(); i < GetRowCount(); ++i) {
    if (auto* row = dynamic_cast<TZynDSBaseObjectRow*>(GetRow(i))) row->SetNameActive(NameActive);
  }
}

void TZynDSBaseObjectList::AddObject(IBaseObject_ptr Object) {
  if (CORBA::is_nil(Object) || RowOfID(Object->GetID()) >= 0) return;
  AddRowSorted(DataForObject(Object));
  Resize();
}

std::unique_ptr<TCommonDSRow> TZynDSBaseObjectList::CreateRow(std::unique_ptr<TCustomRowData> Data) {
  return MakeElement<TZynDSBaseObjectRow>(this, std::move(Data));
}

TCommonDSRow* TZynDSBaseObjectList::AddRow(std::unique_ptr<TCustomRowData> Data) {
  TCommonDSRow* row = TCustomDSList::AddRow(std::move(Data));
  TCustomRowData* data = RowDataOf(row);
  // Rows without an object (the "Все" row) stay out of the index.
  if (data && data->ObjectID > 0) {
    TIndexEntry entry;
    MakeIndexEntry(Rows->IndexOf(row), entry, data->ObjectID);
    Index.Append(entry);
  }
  return row;
}

TCommonDSRow* TZynDSBaseObjectList::InsertRow(std::unique_ptr<TCustomRowData> Data, int At) {
  TCommonDSRow* row = TCustomDSList::InsertRow(std::move(Data), At);
  RebuildIndex();
  return row;
}

void TZynDSBaseObjectList::AddRowSorted(std::unique_ptr<TCustomRowData> Data) {
  TCustomDSList::AddRowSorted(std::move(Data));
  Index.Sort();
}

void TZynDSBaseObjectList::ClearRows() {
  TCustomDSList::ClearRows();
  Index.Clear();
}

void TZynDSBaseObjectList::Refresh() {
  LoadState = 1;
  struct TEnd {
    TZynDSBaseObjectList* list;
    ~TEnd() { list->LoadState = 2; }
  } end{this};
  TCustomDSList::Refresh();
  if (ShowAllItemsRow) AddAllItemsRow();
  Index.Sort();
}

void TZynDSBaseObjectList::InitRow(TCommonDSRow* Row) {
  TCustomDSList::InitRow(Row);
  if (auto* row = dynamic_cast<TZynDSBaseObjectRow*>(Row)) {
    row->SetShowDeleteCell(ShowDeleteCells);
    row->SetNameActive(NameActive);
  }
}

int TZynDSBaseObjectList::RowOfID(std::int64_t ID) { return Index.RowOfKey(ID); }

bool TZynDSBaseObjectList::GetCurrentObject(IBaseObject_var& Object) {
  Object = IBaseObject::_nil();
  auto* row = dynamic_cast<TZynDSBaseObjectRow*>(CurrentRow);
  if (!row || !dynamic_cast<TRDCBaseObject*>(row->Data)) return false;
  Object = IBaseObject::_duplicate(row->GetObject());
  return !CORBA::is_nil(Object);
}

int TZynDSBaseObjectList::IndexOfObject(IBaseObject_ptr Object) {
  if (CORBA::is_nil(Object)) return -1;
  const CORBA::Long key = Object->GetObjectKey();
  for (int i = 0; i < GetRowCount(); ++i) {
    auto* data = dynamic_cast<TRDCBaseObject*>(RowDataOf(GetRow(i)));
    if (data && !CORBA::is_nil(data->Object) && data->Object->GetObjectKey() == key) return i;
  }
  return -1;
}

void TZynDSBaseObjectList::RebuildIndex() {
  Index.Clear();
  for (int i = 0; i < GetRowCount(); ++i) {
    TCustomRowData* data = RowDataOf(GetRow(i));
    if (!data || data->ObjectID <= 0) continue;
    TIndexEntry entry;
    MakeIndexEntry(i, entry, data->ObjectID);
    Index.Append(entry);
  }
  Index.Sort();
}

void TZynDSBaseObjectList::SetShowAllItemsRow(bool Value) {
  if (ShowAllItemsRow == Value) return;
  ShowAllItemsRow = Value;
  UpdateAllItemsRow();
}

void TZynDSBaseObjectList::SetShowDeleteCells(bool Value) {
  ShowDeleteCells = Value;
  UpdateRowsDeleteCells();
}

void TZynDSBaseObjectList::SetShowNumberCells(bool Value) {
  ShowNumberCells = Value;
  UpdateRowsNumberCells();
}

void TZynDSBaseObjectList::SetNameActive(bool Value) {
  NameActive = Value;
  UpdateRowsNameActive();
}
