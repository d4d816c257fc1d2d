// Shared pieces of the briefcase tests: teacher1's demo folders and a session fixture that
// builds a folder tree, its folder grid and a folder source for the attached user.
#pragma once

#include "ZynBCTreeView.h"
#include "ZynDSThemeExplorerGrid.h"

#include "LessonSession.h"

#include "ZynMessageDialog.h"
#include "objects/ZynActiveUserUtils.h"
#include "session/ZynGlobalVariables.h"
#include "session/ZynIntfConversions.h"

#include <QStringList>
#include <QTreeWidgetItemIterator>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Readable failures of texts.
inline void PrintTo(const QString& Text, std::ostream* Out) { *Out << '"' << Text.toStdString() << '"'; }

// A demo object and folder by id; a missing one fails the test.
inline IBaseObject_var ObjectByGuid(const char* Guid) {
  IBaseObject_var object = ServerRoot->GetObjectByGUID(Guid);
  EXPECT_FALSE(CORBA::is_nil(object)) << Guid;
  return object;
}
inline ITheme_var FolderByGuid(const char* Guid) {
  ITheme_var folder = AsTheme(IBaseObject_var(ServerRoot->GetObjectByGUID(Guid)));
  EXPECT_FALSE(CORBA::is_nil(folder)) << Guid;
  return folder;
}

namespace briefcase_demo {
inline constexpr const char* kLessons5A = "{7C1E42A0-3B5D-4C8E-9F21-0A6B8D4E5F20}";  // «Уроки 5А»
inline constexpr const char* kFractionsFolder = "{7C1E42A0-3B5D-4C8E-9F21-0A6B8D4E5F21}";  // «Дроби»
inline constexpr const char* kPercent = "{7C1E42A0-3B5D-4C8E-9F21-0A6B8D4E5F22}";    // «Проценты»
inline constexpr const char* kTests = "{7C1E42A0-3B5D-4C8E-9F21-0A6B8D4E5F23}";      // «Контрольные работы»
inline constexpr const char* kCouncil = "{7C1E42A0-3B5D-4C8E-9F21-0A6B8D4E5F24}";    // read-only
inline constexpr const char* kPlans = "{7C1E42A0-3B5D-4C8E-9F21-0A6B8D4E5F11}";      // «Планы уроков»
// Objects filed in «Уроки 5А», one of each kind.
inline constexpr const char* kPresentation = "{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4B07}";
inline constexpr const char* kMethodic = "{5B0E7C30-6A1D-4E2F-8B3C-000000000001}";
inline constexpr const char* kVictorine = "{5B0E7C30-6A1D-4E2F-8B3C-000000000002}";
inline constexpr const char* kArticle = "{E7B10115-0000-4000-8000-000000000115}";
inline const QStringList kTopFolders = {"Планы уроков", "Новая папка", "Уроки 5А", "Контрольные работы",
                                        "Материалы к педсовету"};
}  // namespace briefcase_demo

class TBriefCaseSessionTest : public TLessonSessionTest {
 protected:
  void TearDown() override {
    SetMessageBoxHook({});
    source_.reset();
    tree_.reset();
    grid_.reset();
    ReleaseActiveUserCaches();
    Detach();
  }
  // Attaches as Login; then a tree with its grid, and (with Source) the folder source.
  void Build(const char* Login = "teacher1", bool Source = true) {
    AttachWithPictures({QString::fromLatin1(Login)});
    if (HasFatalFailure()) return;
    SetMessageBoxHook([this](const QString& Text, std::uint8_t, TZynMsgDlgButtons) {
      messages_.append(Text);
      return 1;
    });
    grid_ = MakeGrid<TZynDSThemeExplorerGrid>();
    grid_->SetBounds(0, 0, 600, 500);
    tree_ = std::make_unique<TBriefCaseTree>();
    tree_->resize(250, 400);
    tree_->FolderGrid = grid_.get();
    if (Source) MakeSource();
  }
  void MakeSource() {
    IUserTeacher_var teacher;
    ASSERT_TRUE(TryCurrentUserAsTeacher(teacher));
    source_ = TThemeSource::Make<TTeacherBriefCaseSource>(tree_.get(), teacher.in());
  }
  ITheme_var Folder(const char* Guid) { return FolderByGuid(Guid); }
  IBaseObject_var Object(const char* Guid) { return ObjectByGuid(Guid); }
  TBaseObjectSeq Seq(const std::vector<const char*>& Guids) {
    TBaseObjectSeq seq;
    seq.length(CORBA::ULong(Guids.size()));
    for (CORBA::ULong i = 0; i < seq.length(); ++i) seq[i] = Object(Guids[i]);
    return seq;
  }
  static TCommonExplorerData* DataAt(TCommonDSGrid* Grid, int Index) {
    auto* row = dynamic_cast<TCommonExplorerRow*>(Grid->GetRow(Index));
    return row ? row->Data : nullptr;
  }
  QStringList Captions() const {
    QStringList captions;
    for (int i = 0; i < grid_->GetRowCount(); ++i) {
      TCommonExplorerData* data = DataAt(grid_.get(), i);
      captions.append(data ? data->Caption : QStringLiteral("<none>"));
    }
    return captions;
  }
  // The texts of Parent's children (top-level nodes for nil).
  QStringList Texts(QTreeWidgetItem* Parent = nullptr) const {
    QStringList texts;
    const int count = Parent ? Parent->childCount() : tree_->topLevelItemCount();
    for (int i = 0; i < count; ++i) texts.append((Parent ? Parent->child(i) : tree_->topLevelItem(i))->text(0));
    return texts;
  }
  QTreeWidgetItem* Node(const QString& Text) const {
    for (QTreeWidgetItemIterator it(tree_.get()); *it; ++it) {
      if ((*it)->text(0) == Text) return *it;
    }
    return nullptr;
  }
  // The names of the folders of the user's briefcase on the server.
  QStringList ServerTopFolders() {
    IUserTeacher_var teacher;
    TryCurrentUserAsTeacher(teacher);
    IBriefCaseList_var list = teacher->GetBriefCase();
    TThemeSeq_var themes = list->GetThemes();
    QStringList names;
    for (CORBA::ULong i = 0; i < themes->length(); ++i)
      names.append(QString::fromUtf8(CORBA::String_var(themes[i]->GetName()).in()));
    return names;
  }

  std::unique_ptr<TZynDSThemeExplorerGrid> grid_;
  std::unique_ptr<TBriefCaseTree> tree_;
  std::unique_ptr<TThemeSource> source_;
  QStringList messages_;
};
