// Shared pieces of the explorers' tests: the demo objects they show and a grid attached to a
// development server session of teacher1.
#pragma once

#include "ZynDSExplorerGrid.h"

#include "LessonSession.h"

#include "grid/DSRowList.h"
#include "session/ZynGlobalVariables.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace explorer_demo {
inline constexpr const char* kFolder = "{7C1E42A0-3B5D-4C8E-9F21-0A6B8D4E5F10}";  // teacher1's «Портфель»
inline constexpr const char* kMethodic = "{5B0E7C30-6A1D-4E2F-8B3C-000000000001}";
inline constexpr const char* kVictorine = "{5B0E7C30-6A1D-4E2F-8B3C-000000000002}";
inline constexpr const char* kPersonalLesson = "{5B0E7C30-6A1D-4E2F-8B3C-000000000003}";
inline constexpr const char* kPresentation = "{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4B07}";
inline constexpr const char* kFileObject = "{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4B09}";
inline constexpr const char* kArticle = "{E7B10115-0000-4000-8000-000000000115}";
inline constexpr const char* kPersonalInfo = "{E7B104A1-0000-4000-8000-0000000004A1}";
inline constexpr const char* kNoKind = "{E7B104A2-0000-4000-8000-0000000004A2}";
inline constexpr const char* kNoSubType = "{E7B10003-0000-4000-8000-000000000003}";  // «Анимация»
// The sample information object of pictogram code 1..15.
inline std::string InfoOfCode(int Code) {
  char guid[64];
  std::snprintf(guid, sizeof guid, "{E7B104%02X-0000-4000-8000-0000000004%02X}", 0x40 + Code, 0x40 + Code);
  return guid;
}
}  // namespace explorer_demo

class TExplorerSessionTest : public TLessonSessionTest {
 protected:
  void SetUp() override {
    AttachWithPictures();
    if (HasFatalFailure()) return;
    grid_ = MakeGrid<TZynDSExplorerGrid>();
    grid_->SetBounds(0, 0, 800, 600);
  }
  void TearDown() override {
    grid_.reset();
    Detach();
  }
  // The object as the attached session reaches it.
  IBaseObject_var Object(const std::string& Guid) {
    IBaseObject_var object = ServerRoot->GetObjectByGUID(Guid.c_str());
    EXPECT_FALSE(CORBA::is_nil(object)) << Guid;
    return object;
  }
  TBaseObjectSeq Seq(const std::vector<std::string>& Guids) {
    TBaseObjectSeq seq;
    seq.length(CORBA::ULong(Guids.size()));
    for (CORBA::ULong i = 0; i < seq.length(); ++i) seq[i] = Object(Guids[i]);
    return seq;
  }
  TZynDSExplorerData* DataAt(int Index) {
    auto* row = dynamic_cast<TCommonExplorerRow*>(grid_->GetRow(Index));
    return row ? dynamic_cast<TZynDSExplorerData*>(row->Data) : nullptr;
  }

  std::unique_ptr<TZynDSExplorerGrid> grid_;
};
