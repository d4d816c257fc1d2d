// A small explorer on the common content explorer, as the workstation's pages derive theirs,
// and one that records its steps.
#pragma once

#include "frmZynCommonContentExplorer.h"

#include "ZynBCTreeView.h"
#include "ZynDSThemeExplorerGrid.h"

#include "ZynCommandRequest.h"

#include <QStringList>

// The explorer as a page derives it: nothing replaced.
class TTestContentExplorer : public TfrmZynCommonContentExplorer {
  Q_OBJECT
 public:
  using TfrmZynCommonContentExplorer::TfrmZynCommonContentExplorer;

  // The main window's refresh request.
  void Refresh() {
    TZynCommandRequest request(1);
    bool handled = false;
    ExecuteCommand(request, handled);
  }
  void RemoveTree() {
    FreeTree();
    tree_ = nullptr;
  }
  int loads = 0;

 protected:
  void LoadContent() override {
    ++loads;
    TfrmZynCommonContentExplorer::LoadContent();
  }
};

// Records every overridable step of building and tearing down, by name.
class TRecordingExplorer : public TfrmZynCommonContentExplorer {
  Q_OBJECT
 public:
  explicit TRecordingExplorer(QStringList* Steps) : steps_(Steps) {}
  ~TRecordingExplorer() override { Teardown(); }

 protected:
#define VINTOR_RECORD(Name, Call) \
  void Name() override {          \
    steps_->append(#Name);        \
    Call;                         \
  }
  VINTOR_RECORD(CreateTree, TfrmZynCommonContentExplorer::CreateTree())
  VINTOR_RECORD(TreeCreated, TfrmZynCommonContentExplorer::TreeCreated())
  VINTOR_RECORD(CreateContentView, TfrmZynCommonContentExplorer::CreateContentView())
  VINTOR_RECORD(CreatePageControl, TfrmZynCommonContentExplorer::CreatePageControl())
  VINTOR_RECORD(CreateCaptionPage, TfrmZynCommonContentExplorer::CreateCaptionPage())
  VINTOR_RECORD(LoadToolbarGlyphs, TfrmZynCommonContentExplorer::LoadToolbarGlyphs())
  VINTOR_RECORD(LinkActionControls, TfrmZynCommonContentExplorer::LinkActionControls())
  VINTOR_RECORD(UpdateCommandStates, TfrmZynCommonContentExplorer::UpdateCommandStates())
  VINTOR_RECORD(AssignTreeEvents, TfrmZynCommonContentExplorer::AssignTreeEvents())
  VINTOR_RECORD(UpdateEmptyState, TfrmZynCommonContentExplorer::UpdateEmptyState())
  VINTOR_RECORD(ConstructDescendant, TfrmZynCommonContentExplorer::ConstructDescendant())
  VINTOR_RECORD(EndConstruction, TfrmZynCommonContentExplorer::EndConstruction())
  VINTOR_RECORD(ArrangeToolbarButtons, TfrmZynCommonContentExplorer::ArrangeToolbarButtons())
  VINTOR_RECORD(SetupPopupMenu, TfrmZynCommonContentExplorer::SetupPopupMenu())
  VINTOR_RECORD(DetachEvents, TfrmZynCommonContentExplorer::DetachEvents())
  VINTOR_RECORD(FreeContentView, TfrmZynCommonContentExplorer::FreeContentView())
  VINTOR_RECORD(FreeTree, TfrmZynCommonContentExplorer::FreeTree())
  VINTOR_RECORD(FreeThemeSource, TfrmZynCommonContentExplorer::FreeThemeSource())
#undef VINTOR_RECORD
  QWidget* CreateContentList() override {
    steps_->append("CreateContentList");
    return TfrmZynCommonContentExplorer::CreateContentList();
  }
  QString GetTreeCaption() override {
    steps_->append("GetTreeCaption");
    return TfrmZynCommonContentExplorer::GetTreeCaption();
  }

 private:
  QStringList* steps_;
};
