#pragma once

#include "files/ZynQuickSort.h"

#include "ZynNotifyAttrs.h"

#include <Varnel.hh>

#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QComboBox;
struct TClientNotifyInfo;

// The object behind one combo item: a server object, its ID (read when made) and its name
// (read on first use).
class TBaseObjectObject {
 public:
  explicit TBaseObjectObject(IBaseObject_ptr Object);
  virtual ~TBaseObjectObject() = default;

  virtual void ReadID();
  // RefreshData first while the name is not read.
  virtual void GetName(QString& Name);
  virtual bool GetNeedsRefresh() { return NeedsRefresh; }
  // Empty here: heirs read the name.
  virtual void RefreshData() {}

  std::int32_t ID = 0;
  bool NeedsRefresh = true;
  IBaseObject_var Item;
  QString ItemName;
};

// The item object of a theme: the theme (nil when the object is none) and its order.
class TThemeObject : public TBaseObjectObject {
 public:
  using TBaseObjectObject::TBaseObjectObject;
  void ReadID() override;
  void RefreshData() override;

  ITheme_var Theme;
  std::int32_t Order = 0;
};

using TBaseObjectObjects = std::vector<std::unique_ptr<TBaseObjectObject>>;

// Sorts item objects by their lower-cased names, ordinal comparison.
class TComboViwerSorter : public TQuickSort {
 public:
  explicit TComboViwerSorter(TBaseObjectObjects& Items) : Items(Items) {}
  // Nothing for fewer than two items.
  void Sort();

  TBaseObjectObjects& Items;

 protected:
  int Compare(int I, int J) override;
  void Swap(int I, int J) override;
};

// Sorts theme item objects by their order (compared, never subtracted: any two 32-bit orders).
class TThemeViewerSorter : public TComboViwerSorter {
 public:
  using TComboViwerSorter::TComboViwerSorter;

 protected:
  int Compare(int I, int J) override;
};

// Fills a combo box with one item per server object, each carrying its item object. No
// viewer of the program follows change notifications (NotifyEnabled is false).
class TZynCustomComboBoxViewer {
 public:
  TZynCustomComboBoxViewer();
  virtual ~TZynCustomComboBoxViewer();
  TZynCustomComboBoxViewer(const TZynCustomComboBoxViewer&) = delete;
  TZynCustomComboBoxViewer& operator=(const TZynCustomComboBoxViewer&) = delete;

  // A TBaseObjectObject; nil for nil.
  virtual std::unique_ptr<TBaseObjectObject> CreateItemObject(IBaseObject_ptr Object);
  // Empty here.
  virtual void GetItemObjects(TBaseObjectObjects& Items) { Items.clear(); }
  // True when the item wraps an object.
  virtual bool AcceptItem(TBaseObjectObject* Item);
  virtual void SortItemObjects(TBaseObjectObjects& Items);
  // The combo cleared, the item objects sorted and added from the last to the first, without
  // the combo's signals (a combo selects and signals its first item when one is added).
  virtual void FillItems();
  virtual int CompareItems(TBaseObjectObject* A, TBaseObjectObject* B);
  virtual void OnNotify(const TClientNotifyInfo& Info) { (void)Info; }
  virtual void GetUsesObjectTypes(TNotifyObjectTypeSet& Types) { Types.reset(); }
  virtual void GetUsesAttributes(TNotifyAttrFilter& Filter);
  virtual bool AcceptNotification(const TClientNotifyInfo& Info) { (void)Info; return false; }
  // 0 <= Index < the item count.
  virtual bool IsValidIndex(int Index);
  // Frees every item object, then clears the combo's items.
  virtual void ClearItems();

  void Fill() { FillItems(); }
  // The item object at the combo's index; nil without a valid index or a combo.
  TBaseObjectObject* GetCurrentItem();
  // The item object of combo item Index; nil when there is none.
  TBaseObjectObject* ItemObject(int Index);
  void SetComboBox(QComboBox* Value) { ComboBox = Value; }

  QPointer<QComboBox> ComboBox;
  bool NotifyEnabled = true;
};

// The personal-development courses, highest order first.
class TZynPDELessonsThemeCBViewer : public TZynCustomComboBoxViewer {
 public:
  TZynPDELessonsThemeCBViewer();

  // IVarnel.GetPDEThemes; whether there is a container.
  virtual bool GetThemeList(IBriefCaseList_var& Container);

  std::unique_ptr<TBaseObjectObject> CreateItemObject(IBaseObject_ptr Object) override;
  void GetItemObjects(TBaseObjectObjects& Items) override;
  void SortItemObjects(TBaseObjectObjects& Items) override;

  // The selected item's theme as a course; whether there is one.
  bool GetCurrentCourse(ITheme_var& Course);

  IBriefCaseList_var CourseContainer;
};
