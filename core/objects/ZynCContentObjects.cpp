#include "ZynCContentObjects.h"

#include "ZynCObjectsUtils.h"
#include "ZynCViews.h"
#include "ZynIntfConversions.h"

bool TZynCTheme::IsOfType(std::int32_t Code) const { return Code == TypeCode || TZynCBaseObject::IsOfType(Code); }

void TZynCTheme::ApplyChanges(const TNotifyAttrSet& Changes) {
  TZynCBaseObject::ApplyChanges(Changes);
  if (Changes.test(NotifyAttrParentTheme)) parent_.Drop(*this);
}

void TZynCTheme::LinkedObjectNotify(const TNotifyObjectInfo& Info) {
  TZynCBaseObject::LinkedObjectNotify(Info);
  parent_.ForgetIfGone(Info);
}

bool TZynCTheme::GetThemeIntf(ITheme_var& Intf) {
  FetchTypedView(ServerObject, view_, &IntfToTheme);
  return view_.Get(Intf);
}

void TZynCTheme::SetThemeIntf(ITheme_ptr Intf) {
  view_.Set(Intf);
  ServerObject = IBaseObject::_duplicate(Intf);
}

TZynCTheme* TZynCTheme::GetParentTheme() {
  if (!parent_.Known) {
    ITheme_var view;
    if (!GetThemeIntf(view)) return nullptr;
    const ITheme_var parent = view->GetParent();
    parent_.Keep(*this, GetClientTheme(parent));
  }
  return parent_.Value;
}
