#include "ZynCPDEObjects.h"

#include "ZynCContentObjects.h"
#include "ZynCObjectsUtils.h"
#include "ZynCUserObjects.h"
#include "ZynCViews.h"
#include "ZynIntfConversions.h"

// Lesson results.

bool TZynCPDELessonResult::IsOfType(std::int32_t Code) const {
  return Code == TypeCode || TZynCBaseObject::IsOfType(Code);
}

void TZynCPDELessonResult::ApplyChanges(const TNotifyAttrSet& Changes) {
  TZynCBaseObject::ApplyChanges(Changes);
  if (Changes.test(NotifyAttrCourseTheme)) theme_.Drop(*this);
  if (Changes.test(NotifyAttrUser)) user_.Drop(*this);
}

void TZynCPDELessonResult::LinkedObjectNotify(const TNotifyObjectInfo& Info) {
  TZynCBaseObject::LinkedObjectNotify(Info);
  theme_.ForgetIfGone(Info);
  user_.ForgetIfGone(Info);
}

bool TZynCPDELessonResult::GetPDELessonResultIntf(IPDELessonResult_var& Intf) {
  FetchTypedView(ServerObject, view_, &IntfToPDELessonResult);
  return view_.Get(Intf);
}

TZynCTheme* TZynCPDELessonResult::GetTheme() {
  if (!theme_.Known) {
    IPDELessonResult_var view;
    if (!GetPDELessonResultIntf(view)) return nullptr;
    const IPDELessonsTheme_var theme = view->GetLessonsTheme();
    theme_.Keep(*this, GetClientTheme(theme));
  }
  return theme_.Value;
}

TZynCUser* TZynCPDELessonResult::GetUser() {
  if (!user_.Known) {
    IPDELessonResult_var view;
    if (!GetPDELessonResultIntf(view)) return nullptr;
    const IUser_var user = view->GetUser();
    user_.Keep(*this, GetClientUser(user));
  }
  return user_.Value;
}

// Practicum results.

bool TZynCPDEPracticumResult::IsOfType(std::int32_t Code) const {
  return Code == TypeCode || TZynCBaseObject::IsOfType(Code);
}

void TZynCPDEPracticumResult::ApplyChanges(const TNotifyAttrSet& Changes) {
  TZynCBaseObject::ApplyChanges(Changes);
  if (Changes.test(NotifyAttrCourseTheme)) theme_.Drop(*this);
}

void TZynCPDEPracticumResult::LinkedObjectNotify(const TNotifyObjectInfo& Info) {
  TZynCBaseObject::LinkedObjectNotify(Info);
  theme_.ForgetIfGone(Info);
}

bool TZynCPDEPracticumResult::GetPDEPracticumResultIntf(IPDEPracticumResult_var& Intf) {
  FetchTypedView(ServerObject, practicumView_, &IntfToPDEPracticumResult);
  return practicumView_.Get(Intf);
}

void TZynCPDEPracticumResult::SetPDEPracticumResultIntf(IPDEPracticumResult_ptr Intf) {
  practicumView_.Set(Intf);
  ServerObject = IBaseObject::_duplicate(Intf);
}

TZynCTheme* TZynCPDEPracticumResult::GetTheme() {
  if (!theme_.Known) {
    IPDEPracticumResult_var view;
    if (!GetPDEPracticumResultIntf(view)) return nullptr;
    const IPDELessonsTheme_var theme = view->GetLessonsTheme();
    theme_.Keep(*this, GetClientTheme(theme));
  }
  return theme_.Value;
}

// Speed of reading.

bool TZynCPDESpeedOfReadResult::IsOfType(std::int32_t Code) const {
  return Code == TypeCode || TZynCPDEPracticumResult::IsOfType(Code);
}

bool TZynCPDESpeedOfReadResult::GetPDESpeedOfReadResultIntf(IPDESpeedOfReadResult_var& Intf) {
  const bool wasKnown = speedOfReadView_.Known;
  FetchTypedView(ServerObject, speedOfReadView_, &IntfToPDESpeedOfReadResult);
  if (!wasKnown && speedOfReadView_.Known) SetPDEPracticumResultIntf(speedOfReadView_.Ref.in());
  return speedOfReadView_.Get(Intf);
}

void TZynCPDESpeedOfReadResult::SetPDESpeedOfReadResultIntf(IPDESpeedOfReadResult_ptr Intf) {
  speedOfReadView_.Set(Intf);
  SetPDEPracticumResultIntf(Intf);
}

// The practicums whose views also fill the practicum view.

namespace {

template <class T>
bool FetchPracticumView(IBaseObject_var& ServerObject, TZynCTypedView<T>& View,
                        bool (*Narrow)(CORBA::Object_ptr, typename T::_var_type&),
                        TZynCPDEPracticumResult& Result) {
  const bool wasKnown = View.Known;
  FetchTypedView(ServerObject, View, Narrow);
  if (!wasKnown && View.Known) Result.SetPDEPracticumResultIntf(View.Ref.in());
  return !CORBA::is_nil(View.Ref);
}

}  // namespace

bool TZynCPDEMusicResult::IsOfType(std::int32_t Code) const {
  return Code == TypeCode || TZynCPDEPracticumResult::IsOfType(Code);
}

bool TZynCPDEMusicResult::GetPDEMusicResultIntf(IPDEMusicResult_var& Intf) {
  FetchPracticumView(ServerObject, view_, &IntfToPDEMusicResult, *this);
  return view_.Get(Intf);
}

bool TZynCPDEArchitectureResult::IsOfType(std::int32_t Code) const {
  return Code == TypeCode || TZynCPDEPracticumResult::IsOfType(Code);
}

bool TZynCPDEArchitectureResult::GetPDEArchitectureResultIntf(IPDEArchitectureResult_var& Intf) {
  FetchPracticumView(ServerObject, view_, &IntfToPDEArchitectureResult, *this);
  return view_.Get(Intf);
}

bool TZynCPDEImprovingAttentionResult::IsOfType(std::int32_t Code) const {
  return Code == TypeCode || TZynCPDEPracticumResult::IsOfType(Code);
}

bool TZynCPDEImprovingAttentionResult::GetPDEImprovingAttentionResultIntf(IPDEImprovingAttentionResult_var& Intf) {
  FetchPracticumView(ServerObject, view_, &IntfToPDEImprovingAttentionResult, *this);
  return view_.Get(Intf);
}

// Time management.

bool TZynCPDELearningToSpendTimeEffectivelyResult::IsOfType(std::int32_t Code) const {
  return Code == TypeCode || TZynCPDESpeedOfReadResult::IsOfType(Code);
}

bool TZynCPDELearningToSpendTimeEffectivelyResult::GetPDELearningToSpendTimeEffectivelyResultIntf(
    IPDELearningToSpendTimeEffectivelyResult_var& Intf) {
  const bool wasKnown = view_.Known;
  FetchTypedView(ServerObject, view_, &IntfToPDELearningToSpendTimeEffectivelyResult);
  if (!wasKnown && view_.Known) {
    // The time-management result is a speed-of-reading result on the server too.
    SetPDESpeedOfReadResultIntf(view_.Ref.in());
    ServerObject = IBaseObject::_duplicate(view_.Ref.in());
  }
  return view_.Get(Intf);
}
