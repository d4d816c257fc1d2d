#pragma once

// The personal-development windows against a development server of their own: the chart tests'
// session (tests/ui/charts) with the program's pictures, the windows freed before it goes.
#include "ChartsTestSupport.h"

#include "fmCommonMarkBook.h"
#include "frmSelectPDELesson.h"

#include "ZynModules.h"
#include "frmTalForm.h"

#include <memory>

// The demo course of kind 5 (no chart) and objects.json's course without a kind.
inline constexpr const char* kLogicCourse = "{5B0F1D40-7C2E-4A3B-9D4E-000000000013}";
inline constexpr const char* kPlainCourse = "{5B0C7D2E-1A4F-4E63-9C8B-7D2E5B0C1A03}";
// The reading course's second lesson.
inline constexpr const char* kReadingLesson2 = "{5B0F1D40-7C2E-4A3B-9D4E-000000000002}";

class TPDEWindowsTest : public TChartSessionTest {
 protected:
  void AttachWithPictures(const QStringList& Logins = {QStringLiteral("student1")}) {
    Attach(Logins);
    if (ResourceModuleHandle().isEmpty()) LoadResourceModuleFile(QStringLiteral(VINTOR_RESOURCE_LIBRARY));
  }
  void TearDown() override {
    diary_.reset();
    FreeSelectPDELessonDialog();
    Detach();
  }
  TfmCommonMarkBook* Diary() {
    diary_ = MakeForm<TfmCommonMarkBook>();
    return diary_.get();
  }
  ITheme_var Theme(const char* Guid) { return ITheme::_narrow(IBaseObject_var(ServerRoot->GetObjectByGUID(Guid))); }

  std::unique_ptr<TfmCommonMarkBook> diary_;
};
