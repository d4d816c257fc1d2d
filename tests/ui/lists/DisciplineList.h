// A server-object list of the demo disciplines, for the lists' tests and benchmark.
#pragma once

#include "lists/ZynDSBaseObjectList.h"

#include "notify/ZynNotify.h"

#include <QString>

#include <memory>

inline constexpr int kDiscipline = 5;

// A discipline's row data: the name read from the server once.
class TDisciplineData : public TRDCBaseObject {
 public:
  using TRDCBaseObject::TRDCBaseObject;
  void GetName(QString& Result) override {
    if (Name.isEmpty() && !CORBA::is_nil(Object)) {
      try {
        IDiscipline_var discipline = IDiscipline::_narrow(Object);
        if (!CORBA::is_nil(discipline)) Name = QString::fromUtf8(CORBA::String_var(discipline->GetName()).in());
      } catch (const CORBA::Exception&) {
        // A name not stored yet: none.
      }
    }
    TRDCBaseObject::GetName(Result);
  }
};

// The disciplines, following their creation, renaming and deletion.
class TDisciplineList : public TZynDSBaseObjectList {
 public:
  using TZynDSBaseObjectList::TZynDSBaseObjectList;
  void GetNotifyTypes(TNotifyObjectTypeSet& Types) override {
    Types.reset();
    Types.set(kDiscipline);
  }
  void GetNotifyFilter(TNotifyAttrFilter& Filter) override {
    TZynDSBaseObjectList::GetNotifyFilter(Filter);
    Filter[kDiscipline].set(NotifyAttrName);
  }
  std::unique_ptr<TRDCBaseObject> CreateRowData(const QString& Name) override {
    return std::make_unique<TDisciplineData>(0, Name);
  }
};
