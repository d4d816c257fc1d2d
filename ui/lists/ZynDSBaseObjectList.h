#pragma once

#include "lists/CustomDSList.h"
#include "lists/CustomDSListCells.h"
#include "lists/CustomDSListRow.h"

#include "grid/ZynIndex.h"
#include "files/ZynQuickSort.h"
#include "objects/ZynNotifyAttrs.h"

#include <Varnel.hh>

#include <cstdint>
#include <memory>
#include <mutex>

class TNotify;
struct TClientNotifyInfo;

// Row data of a server object: the object (counted) and its ID, -1 without an object, 0 for
// data never given one. IDs of 0 and below mean "no object".
class TRDCBaseObject : public TCustomRowData {
 public:
  TRDCBaseObject(std::int32_t Value, const QString& Name);

  // Forgets the kept name; ObjectID from the object (-1 without one).
  virtual void UpdateFromObject();
  // "Все" (kept) without a name and without an object; else the kept name (empty for an
  // object's data here: derived data supply the object's name).
  void GetName(QString& Result) override;
  using TCustomRowData::GetName;
  // Stores the object, then UpdateFromObject.
  void SetObject(IBaseObject_ptr Value);

  IBaseObject_var Object;
};

// The delete button of an object row; its hint "Удалить" only while the row is selected.
class TZynDSBODeleteCell : public TCustomDSDeleteCell {
 public:
  using TCustomDSDeleteCell::TCustomDSDeleteCell;
  void GetHint(QString& Hint) override;
};

// A row of a server object, 21 pixels high; the number and delete cells come and go on
// request (the delete cell only for a row that holds an object). Requests before the cells
// are made are kept for when they are.
class TZynDSBaseObjectRow : public TCustomDSListRow {
 public:
  using TCustomDSListRow::TCustomDSListRow;

  virtual void UpdateNumberCell();
  virtual void UpdateDeleteCell();
  virtual void UpdateNameActive();

  // The base cells, the delete cell only with an object, the name's link state once set.
  void CreateCells() override;
  bool HasDeleteCell() override { return ShowDeleteCell; }
  bool HasNumberCell() override { return ShowNumberCell; }
  std::unique_ptr<TCommonDSCell> CreateDeleteCell() override;
  void UpdateHeight() override { SetHeight(21); }

  void SetShowDeleteCell(bool Value);
  void SetShowNumberCell(bool Value);
  void SetNameActive(bool Value);
  // The data's object; nil without one.
  IBaseObject_ptr GetObject() const;
  std::int64_t GetObjectID() const { return Data ? Data->ObjectID : 0; }

  bool ShowDeleteCell = false;
  bool ShowNumberCell = false;
  bool NameActive = false;

 private:
  // SetNameActive was called: cells made later take NameActive.
  bool nameActiveSet_ = false;
};

// Sorts row data by lower-cased name (code page 1251, byte by byte) in place.
class TDataSorter : public TQuickSort {
 public:
  explicit TDataSorter(TDSGAObjects& Items) : Items(Items) {}
  // Nothing for fewer than two items.
  void Sort();

  TDSGAObjects& Items;

 protected:
  int Compare(int I, int J) override;
  void Swap(int I, int J) override;
};

// The list grid of server objects: an index from object ID to row, an optional leading "Все"
// row, and a change subscription that keeps the list current (created objects appear in name
// order, changed ones move, deleted ones go). Made with MakeGrid; subscribes in its second
// phase when CanSubscribe. Main thread only.
class TZynDSBaseObjectList : public TCustomDSList {
  Q_OBJECT
 public:
  explicit TZynDSBaseObjectList(QWidget* Owner = nullptr);
  ~TZynDSBaseObjectList() override;

  // Inserts data named "Все" (no object, ID 0) at row 0.
  virtual void AddAllItemsRow();
  // The session's root server object exists.
  virtual bool CanSubscribe();
  // Under ListLock: kind 0 ObjectDeleted, 1 ObjectChanged, 2 ObjectCreated.
  virtual void NotifyEvent(const TClientNotifyInfo& Info);
  // Empty here.
  virtual void GetNotifyTypes(TNotifyObjectTypeSet& Types) { Types.reset(); }
  // Zero here.
  virtual void GetNotifyFilter(TNotifyAttrFilter& Filter);
  // Data with Value 0, that name and no object.
  virtual std::unique_ptr<TRDCBaseObject> CreateRowData(const QString& Name);
  virtual void ObjectDeleted(const TClientNotifyInfo& Info);
  virtual void ObjectCreated(const TClientNotifyInfo& Info);
  // A listed object changed: its row's data takes the object again and the row moves to its
  // place in name order (ResortRow); the index follows the move; a current row stays current
  // and in sight.
  virtual void ObjectChanged(const TClientNotifyInfo& Info);
  virtual bool HasAllItemsRow() { return ShowAllItemsRow && GetRowCount() > 0; }
  virtual void UpdateRowsNumberCells();
  virtual void UpdateRowsDeleteCells();
  virtual void UpdateRowsNameActive();
  virtual void UpdateAllItemsRow();
  // Nothing for nil or a listed object; else a row for it in name order.
  virtual void AddObject(IBaseObject_ptr Object);

  std::unique_ptr<TCommonDSRow> CreateRow(std::unique_ptr<TCustomRowData> Data) override;
  TCommonDSRow* AddRow(std::unique_ptr<TCustomRowData> Data) override;
  TCommonDSRow* InsertRow(std::unique_ptr<TCustomRowData> Data, int Index) override;
  void AddRowSorted(std::unique_ptr<TCustomRowData> Data) override;
  void ClearRows() override;
  void Refresh() override;
  int GetFirstDataRow() override { return ShowAllItemsRow ? 1 : 0; }
  void InitRow(TCommonDSRow* Row) override;

  // The row of an object ID; -1 when none.
  int RowOfID(std::int64_t ID);
  // The current row's object; whether there is one.
  bool GetCurrentObject(IBaseObject_var& Object);
  // The first row whose object has Object's object key; -1 for nil or none.
  int IndexOfObject(IBaseObject_ptr Object);
  void Lock() { ListLock.lock(); }
  void Unlock() { ListLock.unlock(); }
  // Nothing for an ID of 0 or below or without a row; else the row goes, a current row passes
  // to the row now at its place (or the last), OnObjectRemoved.
  void RemoveByID(std::int64_t ID);
  // One entry per object row with an ID above 0, sorted.
  void RebuildIndex();
  void SetShowAllItemsRow(bool Value);
  void SetShowDeleteCells(bool Value);
  void SetShowNumberCells(bool Value);
  void SetNameActive(bool Value);

  TZynIndex Index;
  // Notifications arrive on the main thread and a handler may nest: re-entrant by design.
  std::recursive_mutex ListLock;
  bool Subscribed = false;
  std::unique_ptr<TNotify> Notify;
  std::uint8_t LoadState = 0;
  bool ShowAllItemsRow = false;
  bool ShowDeleteCells = false;
  bool ShowNumberCells = false;
  bool NameActive = false;
  TDSEvent<TZynDSBaseObjectList*> OnObjectAdded;
  TDSEvent<TZynDSBaseObjectList*> OnObjectRemoved;

 protected:
  void AfterConstruction() override;

 private:
  // New data for a notified object: CreateRowData (empty name) with its server object.
  std::unique_ptr<TRDCBaseObject> DataForObject(IBaseObject_ptr Object);
};
