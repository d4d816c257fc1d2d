#pragma once

#include "ZynCBaseObject.h"
#include "ZynCCachedValues.h"

#include <Varnel.hh>

// Personal-development results: lesson results and the practicum results.

class TZynCTheme;
class TZynCUser;

class TZynCPDELessonResult : public TZynCBaseObject {
 public:
  using TZynCBaseObject::TZynCBaseObject;
  static constexpr std::int32_t TypeCode = 74;
  std::int32_t GetTypeCode() const override { return TypeCode; }
  bool IsOfType(std::int32_t Code) const override;
  void ApplyChanges(const TNotifyAttrSet& Changes) override;  // 91 course theme, 143 user
  void LinkedObjectNotify(const TNotifyObjectInfo& Info) override;

  bool GetPDELessonResultIntf(IPDELessonResult_var& Intf);
  // The course theme (nil when the result has none) and the user, read once and kept.
  TZynCTheme* GetTheme();
  TZynCUser* GetUser();

 private:
  TZynCTypedView<IPDELessonResult> view_;
  TZynCLinkedValue<TZynCTheme> theme_;
  TZynCLinkedValue<TZynCUser> user_;
};

class TZynCPDEPracticumResult : public TZynCBaseObject {
 public:
  using TZynCBaseObject::TZynCBaseObject;
  static constexpr std::int32_t TypeCode = 75;
  std::int32_t GetTypeCode() const override { return TypeCode; }
  bool IsOfType(std::int32_t Code) const override;
  void ApplyChanges(const TNotifyAttrSet& Changes) override;  // 91 course theme
  void LinkedObjectNotify(const TNotifyObjectInfo& Info) override;

  bool GetPDEPracticumResultIntf(IPDEPracticumResult_var& Intf);
  void SetPDEPracticumResultIntf(IPDEPracticumResult_ptr Intf);
  // The course theme of the result; see the source for what the server offers.
  TZynCTheme* GetTheme();

 protected:
  TZynCTypedView<IPDEPracticumResult> practicumView_;

 private:
  TZynCLinkedValue<TZynCTheme> theme_;
};

class TZynCPDESpeedOfReadResult : public TZynCPDEPracticumResult {
 public:
  using TZynCPDEPracticumResult::TZynCPDEPracticumResult;
  static constexpr std::int32_t TypeCode = 76;
  std::int32_t GetTypeCode() const override { return TypeCode; }
  bool IsOfType(std::int32_t Code) const override;

  // Also fills the practicum view.
  bool GetPDESpeedOfReadResultIntf(IPDESpeedOfReadResult_var& Intf);
  void SetPDESpeedOfReadResultIntf(IPDESpeedOfReadResult_ptr Intf);

 protected:
  TZynCTypedView<IPDESpeedOfReadResult> speedOfReadView_;
};

class TZynCPDEMusicResult : public TZynCPDEPracticumResult {
 public:
  using TZynCPDEPracticumResult::TZynCPDEPracticumResult;
  static constexpr std::int32_t TypeCode = 110;
  std::int32_t GetTypeCode() const override { return TypeCode; }
  bool IsOfType(std::int32_t Code) const override;

  bool GetPDEMusicResultIntf(IPDEMusicResult_var& Intf);

 private:
  TZynCTypedView<IPDEMusicResult> view_;
};

class TZynCPDEArchitectureResult : public TZynCPDEPracticumResult {
 public:
  using TZynCPDEPracticumResult::TZynCPDEPracticumResult;
  static constexpr std::int32_t TypeCode = 111;
  std::int32_t GetTypeCode() const override { return TypeCode; }
  bool IsOfType(std::int32_t Code) const override;

  bool GetPDEArchitectureResultIntf(IPDEArchitectureResult_var& Intf);

 private:
  TZynCTypedView<IPDEArchitectureResult> view_;
};

class TZynCPDEImprovingAttentionResult : public TZynCPDEPracticumResult {
 public:
  using TZynCPDEPracticumResult::TZynCPDEPracticumResult;
  static constexpr std::int32_t TypeCode = 108;
  std::int32_t GetTypeCode() const override { return TypeCode; }
  bool IsOfType(std::int32_t Code) const override;

  bool GetPDEImprovingAttentionResultIntf(IPDEImprovingAttentionResult_var& Intf);

 private:
  TZynCTypedView<IPDEImprovingAttentionResult> view_;
};

// The time-management result derives from the speed-of-reading result.
class TZynCPDELearningToSpendTimeEffectivelyResult : public TZynCPDESpeedOfReadResult {
 public:
  using TZynCPDESpeedOfReadResult::TZynCPDESpeedOfReadResult;
  static constexpr std::int32_t TypeCode = 109;
  std::int32_t GetTypeCode() const override { return TypeCode; }
  bool IsOfType(std::int32_t Code) const override;

  // Also fills the speed-of-reading and practicum views.
  bool GetPDELearningToSpendTimeEffectivelyResultIntf(IPDELearningToSpendTimeEffectivelyResult_var& Intf);

 private:
  TZynCTypedView<IPDELearningToSpendTimeEffectivelyResult> view_;
};
