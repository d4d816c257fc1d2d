// An explorer for teacher1 shown on the offscreen platform, whose folder commands and tests a
// test calls, with helpers to pick folders, rows and the keyboard focus.
#pragma once

#include "BriefCaseExplorerTestSupport.h"
#include "BriefCaseTestSupport.h"

#include "ZynContentBuffer.h"

#include "ZynMessageDialog.h"
#include "grid/DSRowList.h"
#include "objects/ZynActiveUserUtils.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

// The explorer with its commands in reach.
class TCommandExplorer : public TTestContentExplorer {
  Q_OBJECT
 public:
  using TTestContentExplorer::TTestContentExplorer;
  using TfrmZynCommonContentExplorer::CanAddDocument;
  using TfrmZynCommonContentExplorer::CanAddFolder;
  using TfrmZynCommonContentExplorer::CanCopy;
  using TfrmZynCommonContentExplorer::CanCut;
  using TfrmZynCommonContentExplorer::CanDelete;
  using TfrmZynCommonContentExplorer::CanPaste;
  using TfrmZynCommonContentExplorer::CanRename;
  using TfrmZynCommonContentExplorer::DoCopy;
  using TfrmZynCommonContentExplorer::DoCut;
  using TfrmZynCommonContentExplorer::DoDelete;
  using TfrmZynCommonContentExplorer::DoPaste;
  using TfrmZynCommonContentExplorer::DoRename;
  using TfrmZynCommonContentExplorer::UpdateCommandStates;

  bool UpdateIndex = false;

 protected:
  bool GetUpdateSearchIndex() override { return UpdateIndex; }
};

class TBriefCaseCommandsTest : public TLessonSessionTest {
 protected:
  void TearDown() override {
    SetMessageBoxHook({});
    // The buffer outlives explorers; its server references go before the ORB.
    ContentBuffer()->Clear();
    explorer_.reset();
    ReleaseActiveUserCaches();
    Detach();
  }
  // teacher1's explorer, shown and loaded; message boxes answer Answer and are recorded.
  void Build() {
    AttachWithPictures({QStringLiteral("teacher1")});
    if (HasFatalFailure()) return;
    SetMessageBoxHook([this](const QString& Text, std::uint8_t Kind, TZynMsgDlgButtons) {
      messages_.append(Text);
      kinds_.append(Kind);
      return answer_;
    });
    explorer_ = MakeForm<TCommandExplorer>();
    explorer_->resize(1000, 700);
    explorer_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(explorer_.get()));
    explorer_->activateWindow();
    explorer_->Refresh();
    ASSERT_NE(explorer_->ThemeSource(), nullptr);
  }
  TBriefCaseTree* Tree() const { return explorer_->Tree(); }
  TZynDSThemeExplorerGrid* Grid() const { return explorer_->FolderGrid(); }
  QTreeWidgetItem* Node(const QString& Text) const {
    for (QTreeWidgetItemIterator it(Tree()); *it; ++it) {
      if ((*it)->text(0) == Text) return *it;
    }
    // Sub-folders are loaded one level ahead: open the levels above on the way.
    for (QTreeWidgetItemIterator it(Tree()); *it; ++it) Tree()->expandItem(*it);
    for (QTreeWidgetItemIterator it(Tree()); *it; ++it) {
      if ((*it)->text(0) == Text) return *it;
    }
    return nullptr;
  }
  // Selects the folder node of that text and gives the tree the focus.
  void SelectFolder(const QString& Text) {
    QTreeWidgetItem* node = Node(Text);
    ASSERT_NE(node, nullptr) << Text.toStdString();
    Tree()->Select(node);
    FocusTree();
  }
  // The window takes the activation back first (the waiting splash may have had it).
  void Activate() {
    explorer_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(explorer_.get()));
  }
  void FocusTree() {
    Activate();
    Tree()->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(Tree()->hasFocus());
  }
  // Makes the row of that caption current (none for an empty caption) and gives the grid the focus.
  void SelectRow(const QString& Caption) {
    Activate();
    Grid()->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(Grid()->hasFocus());
    if (Caption.isEmpty()) {
      Grid()->SetCurrentRow(nullptr);
      return;
    }
    TCommonDSRow* row = RowOf(Caption);
    ASSERT_NE(row, nullptr) << Caption.toStdString();
    Grid()->SetCurrentRow(row);
  }
  TCommonDSRow* RowOf(const QString& Caption) const {
    for (int i = 0; i < Grid()->GetRowCount(); ++i) {
      auto* row = dynamic_cast<TCommonExplorerRow*>(Grid()->GetRow(i));
      if (row && row->Data && row->Data->Caption == Caption) return row;
    }
    return nullptr;
  }
  QStringList Captions() const {
    QStringList captions;
    for (int i = 0; i < Grid()->GetRowCount(); ++i) {
      auto* row = dynamic_cast<TCommonExplorerRow*>(Grid()->GetRow(i));
      captions.append(row && row->Data ? row->Data->Caption : QString());
    }
    return captions;
  }
  int CurrentIndex() const { return Grid()->GetCurrentRow() ? Grid()->Rows->IndexOf(Grid()->GetCurrentRow()) : -1; }
  ITheme_var Folder(const char* Guid) { return FolderByGuid(Guid); }
  IBaseObject_var Object(const char* Guid) { return ObjectByGuid(Guid); }
  // The names of the objects of a type filed in a folder on the server.
  static QStringList ServerNames(ITheme_ptr Folder, CORBA::Long Type) {
    QStringList names;
    TBaseObjectSeq_var objects = Folder->GetObjectsOfType(Type);
    for (CORBA::ULong i = 0; i < objects->length(); ++i) {
      ILesson_var lesson = ILesson::_narrow(objects[i]);
      IInfoObject_var info = IInfoObject::_narrow(objects[i]);
      IEncyclopedia_var article = IEncyclopedia::_narrow(objects[i]);
      const CORBA::String_var name = !CORBA::is_nil(lesson) ? lesson->GetName()
                                     : !CORBA::is_nil(info) ? info->GetName()
                                     : !CORBA::is_nil(article) ? article->GetName()
                                                               : CORBA::string_dup("");
      names.append(QString::fromUtf8(name.in()));
    }
    return names;
  }
  // The texts of Parent's children (top-level nodes for nil).
  QStringList Texts(QTreeWidgetItem* Parent = nullptr) const {
    QStringList texts;
    const int count = Parent ? Parent->childCount() : Tree()->topLevelItemCount();
    for (int i = 0; i < count; ++i) texts.append((Parent ? Parent->child(i) : Tree()->topLevelItem(i))->text(0));
    return texts;
  }
  // The names of the top folders of the user's briefcase on the server.
  QStringList ServerTopFolders() {
    IUserTeacher_var teacher;
    TryCurrentUserAsTeacher(teacher);
    IBriefCaseList_var list = teacher->GetBriefCase();
    TThemeSeq_var themes = list->GetThemes();
    QStringList names;
    for (CORBA::ULong i = 0; i < themes->length(); ++i) names.append(NameOf(themes[i]));
    return names;
  }
  static QString NameOf(ITheme_ptr Folder) { return QString::fromUtf8(CORBA::String_var(Folder->GetName()).in()); }

  std::unique_ptr<TCommandExplorer> explorer_;
  QStringList messages_;
  QList<int> kinds_;
  int answer_ = 6;
};
