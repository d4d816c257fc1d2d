#pragma once

// The item editor in an offscreen host against the development server and its demo lessons, as
// the editor's server tests share it.
#include "ZynLCLICommonLoader.h"
#include "ZynLCLIEditor.h"
#include "ZynLCLTCommonLoader.h"

#include "ZynCommonLIIOContainer.h"
#include "ZynFrameRichEditToolBars.h"
#include "frmZynLCLIIOContainerControl.h"

#include "LessonSession.h"
#include "ZynLCUtils.h"

#include "RichEditTal.h"

#include "TalSchoolRichEditTal.h"

#include "RunLoop.h"
#include "ZynServerFiles.h"
#include "dtmdlZynSkinData.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

// Items of the fractions lesson: 0 its master slide (2 objects), 2 a slide of 3 objects, 7 a
// yes/no test, 8 a one-of-many test.
constexpr int kMaster = 0, kSlide = 2, kYesNo = 7;

// The editor with its protected steps in reach.
class TTestEditor : public TZynLCLIEditor {
 public:
  using TZynLCLIEditor::TZynLCLIEditor;
  using TZynLCLIEditor::HookRichEdit;
  using TZynLCLIEditor::Scale_;
  // Raised by LoadContainersContent when set.
  bool FailWhileShowing = false;

 protected:
  void LoadContainersContent() override {
    TZynLCLIEditor::LoadContainersContent();
    if (FailWhileShowing) throw std::runtime_error("the frame could not show its object");
  }
};

class EditorServerTest : public TLessonSessionTest {
 protected:
  void SetUp() override {
    AttachWithPictures();
    if (HasFatalFailure()) return;
    CreateLessonObjectsPool();
    host_ = std::make_unique<QWidget>();
    host_->resize(1000, 500);
    host_->show();
    editor_ = MakeEditor<TTestEditor>(host_.get(), GetSkinData());
    items_ = AsLesson(IBaseObject_var(control_->FindObjectByGUID(kFractions)))->GetLessonItems();
  }
  void TearDown() override {
    host_.reset();
    items_ = ILessonItemList::_nil();
    Detach();
  }

  ILessonItem_var ItemAt(int index) { return items_->GetLessonItem(index); }
  std::vector<TZynCommonLIIOContainer*> Containers() {
    std::vector<TZynCommonLIIOContainer*> containers;
    TZynLCLIEditor::CollectIOContainers(editor_, containers);
    return containers;
  }
  // The containers of the shown item itself (the master slide's are disabled in the constructor).
  std::vector<TZynCommonLIIOContainer*> OwnContainers() {
    std::vector<TZynCommonLIIOContainer*> own;
    for (TZynCommonLIIOContainer* container : Containers())
      if (container->OwnEnabled()) own.push_back(container);
    return own;
  }
  void ShowSlideWithMaster(bool editable) {
    editor_->SetMasterSlide(AsLessonMasterSlide(ItemAt(kMaster)));
    editor_->SetEditable(editable);
    editor_->SetItem(ItemAt(kSlide));
  }

  ILessonItemList_var items_;
  std::unique_ptr<QWidget> host_;
  TTestEditor* editor_ = nullptr;
};
