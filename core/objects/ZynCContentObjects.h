#pragma once

#include "ZynCBaseObject.h"
#include "ZynCCachedValues.h"

#include <Varnel.hh>

// Content: themes (folders), information objects and links, lessons and quizzes, the
// organiser, access rights and the library.

class TZynCTheme : public TZynCBaseObject {
 public:
  using TZynCBaseObject::TZynCBaseObject;
  static constexpr std::int32_t TypeCode = 7;
  std::int32_t GetTypeCode() const override { return TypeCode; }
  bool IsOfType(std::int32_t Code) const override;
  void ApplyChanges(const TNotifyAttrSet& Changes) override;  // 42 drops the parent
  void LinkedObjectNotify(const TNotifyObjectInfo& Info) override;

  bool GetThemeIntf(ITheme_var& Intf);
  void SetThemeIntf(ITheme_ptr Intf);
  // The parent theme's client object; nil for a top folder.
  TZynCTheme* GetParentTheme();

 private:
  TZynCTypedView<ITheme> view_;
  TZynCLinkedValue<TZynCTheme> parent_;
};

ZYN_CLIENT_CLASS(TZynCMethodicTheme, TZynCTheme, 44);
ZYN_CLIENT_CLASS(TZynCOrderTheme, TZynCTheme, 45);
ZYN_CLIENT_CLASS(TZynCProjectTheme, TZynCTheme, 101);
ZYN_CLIENT_CLASS(TZynCPDELessonsTheme, TZynCTheme, 71);

ZYN_CLIENT_CLASS(TZynCOrganiserObject, TZynCBaseObject, 95);
ZYN_CLIENT_CLASS(TZynCInfoObject, TZynCBaseObject, 13);
ZYN_CLIENT_CLASS(TZynCPDEInfoObject, TZynCInfoObject, 72);
// Abstract: type code 0, not made by the factory.
ZYN_CLIENT_CLASS(TZynCLinkObject, TZynCBaseObject, 0);
ZYN_CLIENT_CLASS(TZynCFileObject, TZynCLinkObject, 90);
ZYN_CLIENT_CLASS(TZynCWEBLinkObject, TZynCLinkObject, 91);

ZYN_CLIENT_CLASS(TZynCLesson, TZynCBaseObject, 20);
ZYN_CLIENT_CLASS(TZynCPresentation, TZynCLesson, 24);
ZYN_CLIENT_CLASS(TZynCVictorine, TZynCLesson, 21);
ZYN_CLIENT_CLASS(TZynCPDELesson, TZynCLesson, 73);
ZYN_CLIENT_CLASS(TZynCVictorineItem, TZynCBaseObject, 23);
ZYN_CLIENT_CLASS(TZynCVicThemeItem, TZynCBaseObject, 22);

ZYN_CLIENT_CLASS(TZynCUserAccess, TZynCBaseObject, 92);
ZYN_CLIENT_CLASS(TZynCBook, TZynCBaseObject, 96);
ZYN_CLIENT_CLASS(TZynCBookOptions, TZynCBaseObject, 98);
ZYN_CLIENT_CLASS(TZynCWriteOffAct, TZynCBaseObject, 99);
