#include "ZynLCLIEditor.h"

#include "ZynLCLICommonLoader.h"
#include "ZynLCLIEditorHistory.h"
#include "ZynLCLIEditorPM.h"
#include "ZynLCLTCommonLoader.h"
#include "ZynLCMediaDownload.h"
#include "ZynLCTLManager.h"

#include "ZynCommonLIIOContainer.h"
#include "ZynFrameRichEditToolBars.h"
#include "ZynLCCDesigner.h"
#include "ZynLCFramePosition.h"
#include "frmZynLCLIIOContainerControl.h"

#include "ZynLCLessonObjectsPool.h"
#include "ZynLCUtils.h"

#include "RichEditTal.h"

#include "TalSchoolFramePosition.h"
#include "ZynGlobalVariables.h"
#include "ZynIntfConversions.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMetaObject>
#include <QTextCursor>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kDesignWidth = 800;
constexpr double kDesignHeight = 500;
constexpr int kMaxLinkText = 1024;

// Clears a flag when the step ends, however it ends.
struct TFlagGuard {
  bool& Flag;
  explicit TFlagGuard(bool& Flag) : Flag(Flag) { Flag = true; }
  ~TFlagGuard() { Flag = false; }
};

// The hourglass while a link is looked up; the previous cursor comes back afterwards.
struct TEditorWaitCursor {
  TEditorWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TEditorWaitCursor() { QApplication::restoreOverrideCursor(); }
};

// The container that owns a widget, found by walking up its parents.
TZynCommonLIIOContainer* OwningContainer(QObject* Object) {
  for (QObject* at = Object; at; at = at->parent())
    if (auto* container = qobject_cast<TZynCommonLIIOContainer*>(at)) return container;
  return nullptr;
}

}  // namespace

QRect FitEditorToHost(int Width, int Height, QSize Current) {
  constexpr double ratio = kDesignHeight / kDesignWidth;
  int width = Current.width();
  int height = Current.height();
  if (Width > 0) {
    if (static_cast<double>(Height) / Width > ratio) {
      width = Width;
      height = static_cast<int>(std::trunc(Width * ratio));
    } else {
      width = static_cast<int>(std::trunc(Height / ratio));
      height = Height;
    }
  }
  return QRect((Width - width) / 2, (Height - height) / 2, width, height);
}

double EditorScaleOf(int Width, int Height) { return std::min(Width / kDesignWidth, Height / kDesignHeight); }

TRect InsertedDesignRect(const QRect& Drawn, double Scale) {
  // Rounding halves to even, as the design rule is written.
  const auto round = [Scale](int value) { return static_cast<CORBA::Long>(std::nearbyint(value / Scale)); };
  return TRect{round(Drawn.x()), round(Drawn.y()), round(Drawn.x() + Drawn.width()), round(Drawn.y() + Drawn.height())};
}

TRect BoundsToDesignRect(const QRect& Bounds, double Scale) {
  const auto trunc = [Scale](int value) { return static_cast<CORBA::Long>(std::trunc(value / Scale)); };
  return TRect{trunc(Bounds.x()), trunc(Bounds.y()), trunc(Bounds.x() + Bounds.width()),
               trunc(Bounds.y() + Bounds.height())};
}

QRect DesignRectToBounds(const TRect& Rect, double Scale) {
  const auto trunc = [Scale](CORBA::Long value) { return static_cast<int>(std::trunc(value * Scale)); };
  const int left = trunc(Rect.Left);
  const int top = trunc(Rect.Top);
  return QRect(left, top, trunc(Rect.Right) - left, trunc(Rect.Bottom) - top);
}

TTextHyperLinks ShiftedHyperLinks(const TTextHyperLinks& Links, int Offset) {
  TTextHyperLinks shifted = Links;
  for (TTextHyperLink& link : shifted) {
    link.StartPos += Offset;
    link.EndPos += Offset;
  }
  return shifted;
}

TZynLCLIEditor::TZynLCLIEditor(QWidget* HostPanel, const TZynSkinData* Skin)
    : TZynCommonScaledControl(HostPanel), HostPanel_(HostPanel) {
  SetSkinData(Skin);
  setFocusPolicy(Qt::ClickFocus);
}

TZynLCLIEditor::~TZynLCLIEditor() {
  Destroying_ = true;
  Designer_.reset();
  // The loader refers to the containers, which go with the editor's children.
  Loader_.reset();
  delete Palette_.data();
  delete ToolBars_.data();
  if (MasterSlideUse_)
    if (TZynLCLessonObjectsPool* pool = LessonObjectsPool()) pool->Models->ChangeUseCount(MasterSlideModel_->GetID(), false);
}

void TZynLCLIEditor::AfterConstruction() {
  CreateContainerControl();
  CreatePopupMenu();
  Realign();
}

void TZynLCLIEditor::CreatePopupMenu() { PopupMenu_ = new TZynLCLIEditorPM(this, SkinData()); }

TZynLCLIEditorPM* TZynLCLIEditor::PopupMenu() const { return PopupMenu_; }

void TZynLCLIEditor::CreateRichEditToolBars() {
  ToolBars_ = new TZynFrameRichEditToolBars(parentWidget());
  ToolBars_->setVisible(ToolBarsVisible_);
  ToolBars_->SetEditor(Selected_ && Editable_ ? Selected_->RichEdit() : nullptr);
  UpdateToolBarsEnabled();
}

void TZynLCLIEditor::CreateContainerControl() {
  Palette_ = new TfrmZynLCLIIOContainerControl(parentWidget());
  Palette_->hide();
  connect(Palette_->btnInsertIO, &QToolButton::clicked, this, [this] { InsertIOObjectClicked(); });
  connect(Palette_->btnInsertTextIO, &QToolButton::clicked, this, [this] { InsertTextObject(); });
  connect(Palette_->btnDeleteIO, &QToolButton::clicked, this, [this] { DeleteIOObject(); });
  connect(Palette_->btnAddAnswerVariant, &QToolButton::clicked, this, [this] {
    if (OnAddAnswerVariant_) OnAddAnswerVariant_();
  });
  connect(Palette_->btnDeleteAnswerVariant, &QToolButton::clicked, this, [this] {
    if (OnDeleteAnswerVariant_) OnDeleteAnswerVariant_();
  });
  connect(Palette_->btnInsertEText, &QToolButton::clicked, this, [this] {
    if (OnInsertEText_) OnInsertEText_();
  });
  connect(Palette_->btnDeleteContainer, &QToolButton::clicked, this, [this] { DeleteSelectedContainer(); });
}

void TZynLCLIEditor::SetOnAddAnswerVariant(std::function<void()> Handler) { OnAddAnswerVariant_ = std::move(Handler); }
void TZynLCLIEditor::SetOnDeleteAnswerVariant(std::function<void()> Handler) {
  OnDeleteAnswerVariant_ = std::move(Handler);
}
void TZynLCLIEditor::SetOnInsertEText(std::function<void()> Handler) { OnInsertEText_ = std::move(Handler); }

TZynLCLTCommonLoader* TZynLCLIEditor::TestLoader() const {
  return dynamic_cast<TZynLCLTCommonLoader*>(Loader_.get());
}

TfrmZynLCLIIOContainerControl* TZynLCLIEditor::Palette() const { return Palette_; }

TZynFrameRichEditToolBars* TZynLCLIEditor::ToolBars() {
  if (!ToolBars_ && !Destroying_) CreateRichEditToolBars();
  return ToolBars_;
}

std::int32_t TZynLCLIEditor::ShownItemKey() {
  if (ItemKey_ != 0) return ItemKey_;
  return CORBA::is_nil(Item_) ? 0 : Item_->GetObjectKey();
}

// ---- fitting and scale

void TZynLCLIEditor::AlignToHost() { Realign(); }

void TZynLCLIEditor::Realign() { FitToHost(); }

void TZynLCLIEditor::FitToHost() {
  if (!HostPanel_) return;
  setGeometry(FitEditorToHost(HostPanel_->width(), HostPanel_->height(), size()));
  // A hidden widget gets its resize event only when shown: the scale must not wait for that.
  UpdateScale();
}

void TZynLCLIEditor::resizeEvent(QResizeEvent* Event) {
  TZynCommonScaledControl::resizeEvent(Event);
  UpdateScale();
}

void TZynLCLIEditor::UpdateScale() {
  const double scale = EditorScaleOf(width(), height());
  if (scale == Scale_) return;
  Scale_ = scale;
  if (dynamic_cast<TZynLCLSLoader*>(Loader_.get())) {
    BroadcastScale(this, true, scale);
  } else if (TZynLCLTCommonLoader* test = TestLoader()) {
    test->Scale = scale;
    test->LayoutTest();
  }
  if (Selected_) PositionContainerControl(Selected_);
  NotifyScaleChanged();
}

void TZynLCLIEditor::RescaleContainers() {
  std::vector<TZynCommonLIIOContainer*> containers;
  CollectIOContainers(this, containers);
  for (TZynCommonLIIOContainer* container : containers) {
    container->SetScale(Scale_);
    container->ApplyItemRect(true, true);
  }
}

// ---- loading

void TZynLCLIEditor::SetItem(ILessonItem_ptr Item) {
  if (Destroying_) return;
  if (Reloading_) {
    PendingItem_ = ILessonItem::_duplicate(Item);
    PendingKey_ = NextKey_;
    Pending_ = true;
    return;
  }
  Item_ = ILessonItem::_duplicate(Item);
  ItemKey_ = NextKey_;
  ReloadItem();
  while (Pending_ && !Destroying_) {
    Pending_ = false;
    Item_ = PendingItem_;
    ItemKey_ = PendingKey_;
    PendingItem_ = ILessonItem::_nil();
    ReloadItem();
  }
}

void TZynLCLIEditor::ReloadItem() {
  {
    TFlagGuard reloading(Reloading_);
    // The pool's loader builds the lesson's other items; it waits while this one loads.
    TZynLoaderHold hold;
    hide();
    try {
      ClearContent();
      LoadItem();
    } catch (...) {
      // A container that failed to show its object shows its empty position; the item stays as
      // far as it came, without a message.
    }
  }
  show();
}

void TZynLCLIEditor::ClearContent() {
  SelectContainer(nullptr);
  CutHistory(0);
  Designer_.reset();
  Loader_.reset();
  const QList<QWidget*> children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (*it != PopupMenu_) delete *it;
}

void TZynLCLIEditor::LoadItem() {
  TFlagGuard loading(Loading_);
  UpdateToolBarsEnabled();
  bool isSlide = false;
  Loader_ = CreateLoader(isSlide);
  if (!Loader_) return;
  Loader_->Load();
  LoadContainersContent();
  if (Editable_ && isSlide) CreateDesigner();
}

std::unique_ptr<TZynLCLICommonLoader> TZynLCLIEditor::CreateLoader(bool& IsSlide) {
  IsSlide = false;
  if (CORBA::is_nil(Item_)) return nullptr;
  TestLoaderRegistry().Mode = 0;
  const std::int32_t type = Item_->GetObjectType();
  if (IsSlideKind(type)) {
    ILessonSlide_var slide;
    if (!IntfToLessonSlide(Item_.in(), slide)) return nullptr;
    IsSlide = true;
    return std::make_unique<TZynLCLSLoader>(*this, slide);
  }
  if (type == 28) {
    ILessonTest_var test;
    if (!IntfToLessonTest(Item_.in(), test)) return nullptr;
    const TZynLCLTLoaderClass* loaderClass = TestLoaderRegistry().FindLoaderClass(test->GetLessonTestType());
    std::unique_ptr<TZynLCLTCommonLoader> loader = loaderClass->Create(*this, test);
    loader->Scale = Scale_;
    return loader;
  }
  return nullptr;
}

void TZynLCLIEditor::LoadContainersContent() {
  std::vector<TZynCommonLIIOContainer*> containers;
  CollectIOContainers(this, containers);
  QString names;
  for (TZynCommonLIIOContainer* container : containers) {
    const TZynVRLLessonItem* item = container->Item();
    if (!item) continue;
    for (const QString& name : {item->StaticIO.MediaPath, item->StaticIO.SoundPath})
      if (!name.isEmpty()) names += name + QStringLiteral("\r\n");
  }
  if (!names.isEmpty()) DownloadMediaFilesWaiting(names);
  // The pictures decode on the thread pool while the containers are prepared one by one.
  for (TZynCommonLIIOContainer* container : containers) container->DecodePictureAhead();
  for (TZynCommonLIIOContainer* container : containers) PrepareContainer(container);
  ApplyEditMode();
  if (TZynLCLTCommonLoader* test = TestLoader()) {
    test->Scale = Scale_;
    test->LayoutTest();
  }
}

void TZynLCLIEditor::PrepareContainer(TZynCommonLIIOContainer* Container) {
  Container->SetSelectable(Editable_);
  Container->SetScale(Scale_);
  Container->CreateFramePosition();
  Container->ApplyItemRect(true, true);
  Container->OnSelectedChange = [this](TZynCommonLIIOContainer* Sender) { ContainerSelectedChanged(Sender); };
  Container->OnInsertIOClick = [this](TZynCommonLIIOContainer*) { InsertIOObjectClicked(); };
  Container->OnInsertTextClick = [this](TZynCommonLIIOContainer*) { InsertTextObject(); };
  if (TZynLCFramePosition* frame = Container->FramePosition()) {
    frame->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(frame, &QWidget::customContextMenuRequested, this, &TZynLCLIEditor::FramePopupRequested,
            Qt::UniqueConnection);
  }
  Container->SetShowEditButtons(Editable_);
  Container->LoadContent();
  HookRichEdit(Container->RichEdit());
}

void TZynLCLIEditor::HookRichEdit(TRichEditTal* RichEdit) {
  if (!RichEdit) return;
  // The editor answers the links: the frame's own opening of them is taken off.
  disconnect(RichEdit, &TRichEditTal::HyperLinkClick, nullptr, nullptr);
  connect(RichEdit, &TRichEditTal::HyperLinkClick, this,
          [this](TRichEditTal* Edit, int Index) { HyperlinkClicked(Edit, Index); });
  connect(RichEdit, &QTextEdit::textChanged, this, [this, RichEdit] {
    // Only an editable editor's texts are typed into: elsewhere a change is a part loading its
    // text (the player's parts are rebuilt after an exchange), which changes nothing to store.
    if (Loading_ || !Editable_) return;
    if (TZynCommonLIIOContainer* container = OwningContainer(RichEdit))
      if (TZynVRLLessonItem* item = container->Item()) item->ChangeFlags |= TZynVRLLessonItem::ChangeRichText;
  });
  RichEdit->installEventFilter(this);
  RichEdit->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(RichEdit, &QWidget::customContextMenuRequested, this, &TZynLCLIEditor::FramePopupRequested,
          Qt::UniqueConnection);
}

void TZynLCLIEditor::FramePopupRequested(const QPoint& Pos) {
  auto* widget = qobject_cast<QWidget*>(sender());
  if (!widget || !PopupMenu_) return;
  // A scroll area reports the point in its viewport.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) widget = area->viewport();
  const QPoint global = widget->mapToGlobal(Pos);
  PopupMenu_->PopupAt(global.x(), global.y());
}

bool TZynLCLIEditor::eventFilter(QObject* Watched, QEvent* Event) {
  // A typed space closes a word: the rich edit's undo starts again from there.
  if (Event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(Event)->key() == Qt::Key_Space)
    if (auto* edit = qobject_cast<TRichEditTal*>(Watched))
      QMetaObject::invokeMethod(edit, [edit] { edit->document()->clearUndoRedoStacks(); }, Qt::QueuedConnection);
  return TZynCommonScaledControl::eventFilter(Watched, Event);
}

void TZynLCLIEditor::CreateDesigner() {
  Designer_ = std::make_unique<TZynLCCDesigner>(this);
  Designer_->SetOnGetRectEnd([this](const QRect& Rect, bool Accepted) { GetRectEnded(Rect, Accepted); });
  Designer_->SetOnEndDAction([this] { DesignActionEnded(); });
  if (Selected_) Designer_->SetActiveControl(Selected_);
}

// ---- edit mode

void TZynLCLIEditor::SetEditable(bool Value) {
  if (Editable_ == Value) return;
  Editable_ = Value;
  EditModeChanged();
}

void TZynLCLIEditor::EditModeChanged() {
  UpdateToolBarsEnabled();
  if (!Editable_) SelectContainer(nullptr);
  ApplyEditMode();
  const bool slide = dynamic_cast<TZynLCLSLoader*>(Loader_.get()) != nullptr;
  if (Editable_ && slide && !Designer_)
    CreateDesigner();
  else if (!Editable_)
    Designer_.reset();
}

void TZynLCLIEditor::ApplyEditMode() {
  std::vector<TZynCommonLIIOContainer*> containers;
  CollectIOContainers(this, containers);
  for (TZynCommonLIIOContainer* container : containers) {
    container->SetSelectable(Editable_);
    container->SetReadOnly(!Editable_);
    // The master slide's containers on a slide cannot take anything: no insert buttons there.
    container->SetInsertAllowed(Editable_ && Mode == 0 && container->OwnEnabled());
    container->SetFocusOnClick(!Editable_ && Mode == 0);
  }
}

void TZynLCLIEditor::SetToolBarsVisible(bool Value) {
  if (ToolBarsVisible_ == Value) return;
  ToolBarsVisible_ = Value;
  if (ToolBars_)
    ToolBars_->setVisible(Value);
  else if (Value)
    CreateRichEditToolBars();
}

void TZynLCLIEditor::UpdateToolBarsEnabled() {
  if (!ToolBars_) return;
  ToolBars_->setEnabled(Editable_ && !CORBA::is_nil(Item_) && ToolBars_->Editor() != nullptr);
}

// ---- saving and changes

void TZynLCLIEditor::SaveItem() {
  // A failed save throws past the cut: the steps stay to be undone.
  if (Editable_ && Loader_) Loader_->Save();
  CutHistory(0);
}

bool TZynLCLIEditor::IsModified() {
  if (!Editable_) return false;
  if (!Loader_) return true;
  if (!CORBA::is_nil(Item_) && Item_->GetID() == 0) return true;
  if (IsModelChanged(Loader_->GetItemModel())) return true;
  std::vector<TZynCommonLIIOContainer*> containers;
  CollectIOContainers(this, containers);
  return std::any_of(containers.begin(), containers.end(),
                     [](TZynCommonLIIOContainer* container) { return IsItemChanged(container->Item()); });
}

void TZynLCLIEditor::ClearModelChanges() {
  if (TZynVRLLessonST* model = Loader_ ? Loader_->GetItemModel() : nullptr) model->ChangeFlags = 0;
}

void TZynLCLIEditor::MarkAllChanged() { MarkAllItemsChanged(); }

void TZynLCLIEditor::MarkAllItemsChanged() {
  UpdateScale();
  std::vector<TZynCommonLIIOContainer*> containers;
  CollectIOContainers(this, containers);
  for (TZynCommonLIIOContainer* container : containers)
    if (TZynVRLLessonItem* item = container->Item()) item->ChangeFlags |= TZynVRLLessonItem::ChangeAttach;
}

bool TZynLCLIEditor::CheckAnswer() {
  if (!Loader_) return false;
  // The answer button does not take the focus: a typed answer not yet confirmed counts.
  Loader_->CommitAnswers();
  return Loader_->IsAnswerCorrect();
}

std::int32_t TZynLCLIEditor::GetTestViewType() {
  TZynLCLTCommonLoader* test = TestLoader();
  return test && test->TestModel ? test->TestModel->GetViewType() : 0;
}

void TZynLCLIEditor::SetTestViewType(std::int32_t Value) {
  TZynLCLTCommonLoader* test = TestLoader();
  if (!test || !test->TestModel || test->TestModel->GetViewType() == Value) return;
  test->TestModel->SetViewType(Value);
  test->TestModel->ChangeFlags |= TestChangeViewType;
  test->LayoutTest();
  if (Selected_) PositionContainerControl(Selected_);
}

// ---- containers

void TZynLCLIEditor::CollectIOContainers(QWidget* Control, std::vector<TZynCommonLIIOContainer*>& Containers) {
  if (!Control) return;
  for (QWidget* child : Control->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (auto* container = qobject_cast<TZynCommonLIIOContainer*>(child))
      Containers.push_back(container);
    else
      CollectIOContainers(child, Containers);
  }
}

void TZynLCLIEditor::StopAllMultimedia(QWidget* Control) {
  std::vector<TZynCommonLIIOContainer*> containers;
  CollectIOContainers(Control, containers);
  for (TZynCommonLIIOContainer* container : containers)
    if (TZynLCFramePosition* frame = container->FramePosition()) frame->StopAllMedia();
}

void TZynLCLIEditor::CloseFullScreen() {
  if (!Destroying_ && !Loading_) CloseFullScreenForm();
}

void TZynLCLIEditor::SetMasterSlide(ILessonMasterSlide_ptr MasterSlide) {
  if (MasterSlideUse_) {
    if (TZynLCLessonObjectsPool* pool = LessonObjectsPool()) pool->Models->ChangeUseCount(MasterSlideModel_->GetID(), false);
    MasterSlideUse_ = false;
  }
  MasterSlide_ = ILessonMasterSlide::_duplicate(MasterSlide);
  MasterSlideModel_.reset();
}

TZynVRLLessonMasterSlide* TZynLCLIEditor::GetMasterSlideModel() {
  if (MasterSlideModel_ || CORBA::is_nil(MasterSlide_)) return MasterSlideModel_.get();
  const std::int32_t key = MasterSlide_->GetObjectKey();
  TZynLCLessonObjectsPool* pool = LessonObjectsPool();
  if (pool) {
    TZynVRLLessonSTPtr model = pool->Models->GetModel(key);
    if (!model) model = pool->Models->AddModel(key, std::make_shared<TZynVRLLessonMasterSlide>(MasterSlide_));
    MasterSlideModel_ = std::dynamic_pointer_cast<TZynVRLLessonMasterSlide>(model);
    if (MasterSlideModel_)
      MasterSlideUse_ = true;
    else if (model)
      pool->Models->ChangeUseCount(key, false);  // a model of another class is not taken
  }
  if (!MasterSlideModel_) MasterSlideModel_ = std::make_shared<TZynVRLLessonMasterSlide>(MasterSlide_);
  return MasterSlideModel_.get();
}


// ---- selection and palette

void TZynLCLIEditor::ContainerSelectedChanged(TZynCommonLIIOContainer* Container) {
  if (!Container) return;
  if (Container->Selected())
    SelectContainer(Container);
  else if (Container == Selected_)
    SelectContainer(nullptr);
}

void TZynLCLIEditor::SelectContainer(TZynCommonLIIOContainer* Container) {
  TZynCommonLIIOContainer* previous = Selected_;
  if (Container == previous) return;
  if (previous) {
    // Its report of the deselection is not taken for a new choice.
    Selected_ = nullptr;
    previous->SetSelected(false);
  }
  Selected_ = Container;
  SelectionChanged();
}

void TZynLCLIEditor::SelectionChanged() {
  // The toolbars edit the text of the selected container.
  if (ToolBars_) ToolBars_->SetEditor(Selected_ && Editable_ ? Selected_->RichEdit() : nullptr);
  UpdateToolBarsEnabled();
  UpdateContainerControl();
  if (Editable_ && Designer_) Designer_->SetActiveControl(Selected_);
  DoSelectionChange();
}

void TZynLCLIEditor::DoSelectionChange() {
  if (OnSelectionChange) OnSelectionChange(this);
}

void TZynLCLIEditor::DoInsertIOObject() {
  if (OnInsertIOObject) OnInsertIOObject(this);
}

void TZynLCLIEditor::DoInsertHyperlink() {
  if (OnInsertHyperlink) OnInsertHyperlink(this);
}

void TZynLCLIEditor::SetAnswerVariantButtons(std::uint8_t Mask) {
  AnswerVariantMask_ = Mask & (TfrmZynLCLIIOContainerControl::pbAddAnswerVariant | TfrmZynLCLIIOContainerControl::pbDeleteAnswerVariant);
  if (Selected_) UpdateContainerPalette();
}

void TZynLCLIEditor::UpdateContainerControl() {
  TZynCommonLIIOContainer* selected = Selected_;
  if (selected) {
    PositionContainerControl(selected);
    UpdateContainerPalette();
  }
  if (!Palette_) return;
  const bool visible = selected && !selected->ReadOnly() && !isHidden();
  TfrmZynLCLIIOContainerControl::ShowPalette(parentWidget(), Palette_, visible);
}

void TZynLCLIEditor::UpdateContainerPalette() {
  TZynCommonLIIOContainer* selected = Selected_;
  if (!selected || !Palette_) return;
  selected->UpdateDesignOptions();
  std::uint8_t visible = selected->DesignOptions();
  if (Loader_) Loader_->GetDefaultContainerOptions(visible);
  std::uint8_t enabled = visible;
  if (Loader_) Loader_->GetContainerOptions(enabled, selected);
  Palette_->SetVisibleButtons(visible);
  enabled = (enabled & ~(TfrmZynLCLIIOContainerControl::pbAddAnswerVariant | TfrmZynLCLIIOContainerControl::pbDeleteAnswerVariant)) |
            AnswerVariantMask_;
  TZynLCLTCommonLoader* test = TestLoader();
  if (test && test->TestModel && test->TestModel->GetTestKind() == 9 && selected == test->TaskContainer)
    enabled &= ~TfrmZynLCLIIOContainerControl::pbDeleteIO;
  Palette_->SetEnabledButtons(enabled);
  PositionContainerControl(selected);
}

void TZynLCLIEditor::PositionContainerControl(TZynCommonLIIOContainer* Container) {
  if (!Container || !Palette_ || !Palette_->parentWidget() || !parentWidget()) return;
  QWidget* paletteParent = Palette_->parentWidget();
  QPoint point = Container->mapToGlobal(QPoint(Container->width() + 1, 0));
  QWidget* bounding = Container;
  while (bounding->parentWidget() && bounding->parentWidget() != this && bounding->parentWidget() != paletteParent)
    bounding = bounding->parentWidget();
  if (bounding == Container) bounding = this;
  const QRect bounds(bounding->mapToGlobal(QPoint(0, 0)), bounding->size());
  const int bottom = bounds.y() + bounds.height();
  const int right = bounds.x() + bounds.width();
  if (point.y() > bottom - Palette_->height())
    point.setY(bottom - Palette_->height());
  else if (point.y() < bounds.y())
    point.setY(bounds.y());
  if (point.x() > right - Palette_->width())
    point.setX(right - Palette_->width());
  else if (point.x() < bounds.x())
    point.setX(bounds.x());
  Palette_->move(paletteParent->mapFromGlobal(point));
}

void TZynLCLIEditor::showEvent(QShowEvent* Event) {
  TZynCommonScaledControl::showEvent(Event);
  UpdateContainerControl();
}

void TZynLCLIEditor::hideEvent(QHideEvent* Event) {
  TZynCommonScaledControl::hideEvent(Event);
  if (Palette_) Palette_->hide();
}

// ---- hyperlinks

void TZynLCLIEditor::HyperlinkClicked(TRichEditTal* RichEdit, int Index) {
  // Handled after the rich edit's own processing of the click; dropped when the edit is gone.
  QMetaObject::invokeMethod(
      this, [this, edit = QPointer<TRichEditTal>(RichEdit), Index] { HyperlinkClickMessage(edit, Index); },
      Qt::QueuedConnection);
}

void TZynLCLIEditor::HyperlinkClickMessage(QPointer<TRichEditTal> RichEdit, int Index) {
  if (!RichEdit || !RichEdit->IsValidLink(Index)) return;
  const QString text = RichEdit->HyperLink(Index).Target.left(kMaxLinkText);
  IBaseObject_var object;
  {
    TEditorWaitCursor wait;
    try {
      if (!CORBA::is_nil(ServerRoot) && !text.isEmpty()) object = ServerRoot->GetObjectByGUID(text.toUtf8().constData());
    } catch (const CORBA::Exception&) {
      // A link the server cannot answer is taken as a link text.
      object = IBaseObject::_nil();
    }
  }
  if (!CORBA::is_nil(object))
    DoHyperlinkObjectClick(object);
  else
    DoHyperlinkTextClick(text);
}

void TZynLCLIEditor::DoHyperlinkObjectClick(IBaseObject_ptr Object) {
  if (!OnHyperlinkObjectClick) return;
  if (Designer_) Designer_->SetActionType(0);
  OnHyperlinkObjectClick(this, Object);
}

void TZynLCLIEditor::DoHyperlinkTextClick(const QString& LinkText) {
  if (!OnHyperlinkTextClick) return;
  if (Designer_) Designer_->SetActiveControl(nullptr);
  OnHyperlinkTextClick(LinkText);
}

// ---- undo history

void TZynLCLIEditor::RecordHistory(TZynCommonLIIOContainer* Container, TZynVRLLessonItemPtr Item, int Kind) {
  if (!Editable_ || !Loader_ || !AsSlideModel(Loader_->GetItemModel())) return;
  if (!Item && Container) Item = Container->ItemPtr();
  std::unique_ptr<TZynCommonHistoryAction> action;
  switch (Kind) {
    case TZynCommonHistoryAction::KindChangePosition:
      if (Container) action = std::make_unique<TZynHAChangePosition>(this);
      break;
    case TZynCommonHistoryAction::KindDeleteObject:
      if (Item) action = std::make_unique<TZynHADeleteLIObject>(this);
      break;
    case TZynCommonHistoryAction::KindInsertObject:
      if (Container && Item) action = std::make_unique<TZynHAInsertLIObject>(this);
      break;
    case TZynCommonHistoryAction::KindChangeObject:
      if (Container && Item) action = std::make_unique<TZynHAChangeIOObject>(this);
      break;
    default:
      break;
  }
  if (!action) return;
  action->SetItem(Item);
  action->OnUndone = [this](TZynCommonHistoryAction* done) { HistoryActionApplied(done); };
  action->OnRedone = action->OnUndone;
  // Everything above the index can no longer be redone.
  CutHistory(HistoryIndex_ + 1);
  History_.push_back(std::move(action));
  HistoryIndex_ = static_cast<int>(History_.size()) - 1;
  if (OnHistoryChange) OnHistoryChange(this);
}

bool TZynLCLIEditor::CanUndo() const {
  return !History_.empty() && HistoryIndex_ >= 0 && HistoryIndex_ < static_cast<int>(History_.size());
}

bool TZynLCLIEditor::CanRedo() const {
  return !History_.empty() && HistoryIndex_ < static_cast<int>(History_.size()) - 1 && HistoryIndex_ >= -1;
}

TZynCommonHistoryAction* TZynLCLIEditor::HistoryAction(int Index) const {
  return Index >= 0 && Index < static_cast<int>(History_.size()) ? History_[Index].get() : nullptr;
}

TZynCommonHistoryAction* TZynLCLIEditor::CurrentHistoryAction() const { return HistoryAction(HistoryIndex_); }

void TZynLCLIEditor::Undo() {
  if (!CanUndo()) return;
  if (TZynCommonHistoryAction* action = CurrentHistoryAction()) action->Undo();
  --HistoryIndex_;
  if (OnHistoryChange) OnHistoryChange(this);
}

void TZynLCLIEditor::Redo() {
  if (!CanRedo()) return;
  ++HistoryIndex_;
  if (TZynCommonHistoryAction* action = CurrentHistoryAction()) action->Redo();
  if (OnHistoryChange) OnHistoryChange(this);
}

void TZynLCLIEditor::CutHistory(int Count) {
  Count = std::max(Count, 0);
  if (HistoryIndex_ >= Count) HistoryIndex_ = Count - 1;
  while (static_cast<int>(History_.size()) > Count) History_.pop_back();
  if (OnHistoryChange) OnHistoryChange(this);
}

void TZynLCLIEditor::HistoryActionApplied(TZynCommonHistoryAction* Action) {
  if (Action && Action->GetKind() == TZynCommonHistoryAction::KindChangePosition) StoreSelectedBounds();
}

// ---- inserting, moving and deleting containers

void TZynLCLIEditor::SetInsertMode(bool On, std::int32_t Kind) {
  InsertKind = 0;
  if (!Designer_) {
    if (OnInsertEnd) OnInsertEnd(this, false, Kind);
    return;
  }
  if (!On) {
    Designer_->SetActionType(0);
  } else if (dynamic_cast<TZynLCLSLoader*>(Loader_.get())) {
    InsertKind = Kind;
    Designer_->SetStateGetRect(QPoint(50, 40), QPoint(0, 0));
  }
}

void TZynLCLIEditor::GetRectEnded(const QRect& Rect, bool Accepted) {
  const auto ended = [this, Accepted] {
    if (OnInsertEnd) OnInsertEnd(this, Accepted, InsertKind);
  };
  if (Accepted) {
    try {
      InsertContainerAt(Rect);
    } catch (...) {
      // Raised also when the insertion fails, so that the host's insert button comes up again.
      ended();
      throw;
    }
  }
  ended();
}

void TZynLCLIEditor::InsertContainerAt(const QRect& Rect) {
  if (!dynamic_cast<TZynLCLSLoader*>(Loader_.get()) || !(Scale_ > 0)) return;
  const TZynVRLLessonItemPtr item = CreateNewLessonItem();
  if (!item) return;
  item->Position = InsertedDesignRect(Rect, Scale_);
  item->ChangeFlags |= TZynVRLLessonItem::ChangePosition;
  TZynCommonLIIOContainer* container = AddContainerForItem(item);
  RecordHistory(container, item, TZynCommonHistoryAction::KindInsertObject);
  if (InsertKind == 1)
    InsertTextObject();
  else if (InsertKind == 2)
    DoInsertIOObject();
}

TZynCommonLIIOContainer* TZynLCLIEditor::AddContainerForItem(const TZynVRLLessonItemPtr& Item) {
  return PlaceItemContainer(Item, false, IInfoObject::_nil());
}

TZynCommonLIIOContainer* TZynLCLIEditor::AddContainerForItem(const TZynVRLLessonItemPtr& Item, IInfoObject_ptr Object) {
  return PlaceItemContainer(Item, true, Object);
}

TZynCommonLIIOContainer* TZynLCLIEditor::PlaceItemContainer(const TZynVRLLessonItemPtr& Item, bool GivenObject,
                                                            IInfoObject_ptr Object) {
  if (!Item || !Loader_) return nullptr;
  TZynCommonLIIOContainer* container = Loader_->AddItemContainer(Item);
  if (!container) return nullptr;
  if (GivenObject) container->SetIOObject(Object);
  Designer_.reset();
  PrepareContainer(container);
  ApplyEditMode();
  if (Editable_ && dynamic_cast<TZynLCLSLoader*>(Loader_.get())) CreateDesigner();
  container->SetSelected(true);
  return container;
}

void TZynLCLIEditor::DesignActionEnded() {
  TZynCommonLIIOContainer* selected = Selected_;
  if (!selected) return;
  RecordHistory(selected, selected->ItemPtr(), TZynCommonHistoryAction::KindChangePosition);
  StoreSelectedBounds();
}

void TZynLCLIEditor::StoreSelectedBounds() {
  TZynCommonLIIOContainer* selected = Selected_;
  if (!selected) return;
  PositionContainerControl(selected);
  if (!(Scale_ > 0)) return;
  const TRect rect = BoundsToDesignRect(selected->geometry(), Scale_);
  if (TZynVRLLessonItem* item = selected->Item()) {
    item->Position = rect;
    item->ChangeFlags |= TZynVRLLessonItem::ChangePosition;
  }
  selected->DesignRect = rect;
  if (Designer_) Designer_->AdjustRButtons();
}

void TZynLCLIEditor::DeleteSelectedContainer() {
  TZynCommonLIIOContainer* selected = Selected_;
  if (!Editable_ || !selected || !Loader_) return;
  RecordHistory(selected, selected->ItemPtr(), TZynCommonHistoryAction::KindDeleteObject);
  Loader_->RemoveContainer(selected);
}

// ---- objects in containers

bool TZynLCLIEditor::SetContainerIOObject(TZynCommonLIIOContainer* Container, IInfoObject_ptr Object) {
  if (!Container) return false;
  RecordHistory(Container, Container->ItemPtr(), TZynCommonHistoryAction::KindChangeObject);
  return ApplyIOObject(Container, Object);
}

bool TZynLCLIEditor::ApplyIOObject(TZynCommonLIIOContainer* Container, IInfoObject_ptr Object) {
  if (!Container) return false;
  Container->CreateFramePosition();
  TZynVRLLessonItem* item = Container->Item();
  if (item) {
    // The frame reads the new object's record and gives it back to the item.
    item->StaticIOValid = false;
    if (!CORBA::is_nil(item->LIObject)) {
      item->LIObject->SetInfoObject(Object);
      item->InfoObject = IInfoObject::_duplicate(Object);
    }
  }
  Container->SetIOObject(Object);
  PrepareContainer(Container);
  if (Container->Selected() && Container->FramePosition()) {
    if (TRichEditTal* edit = Container->RichEdit())
      edit->setFocus();
    else
      Container->FramePosition()->setFocus();
  } else {
    Container->setFocus();
  }
  if (item) {
    if (CORBA::is_nil(Object)) item->ChangeFlags &= ~TZynVRLLessonItem::ChangeRichText;
    item->ChangeFlags |= TZynVRLLessonItem::ChangeOther;
  }
  UpdateContainerPalette();
  return true;
}

void TZynLCLIEditor::InsertTextObject() {
  // No text object is made on the server without a container to take it.
  const QPointer<TZynCommonLIIOContainer> selected = Selected_.data();
  if (!selected) return;
  TEditorWaitCursor wait;
  IInfoObject_var text;
  if (!CreateDefaultTextObject(17, text)) return;
  if (!selected || !SetContainerIOObject(selected, text)) return;
  if (TRichEditTal* edit = selected->RichEdit()) {
    edit->setFocus();
    edit->selectAll();
  }
}

void TZynLCLIEditor::DeleteIOObject() { SetContainerIOObject(Selected_, IInfoObject::_nil()); }

// ---- rich-text commands

bool TZynLCLIEditor::AddHyperlink(TZynCommonLIIOContainer* Container, const QString& Target, const QString& Text) {
  TRichEditTal* edit = Container ? Container->RichEdit() : nullptr;
  if (!edit || !edit->AddHyperLink(Target, Text)) return false;
  if (TZynVRLLessonItem* item = Container->Item()) item->ChangeFlags |= TZynVRLLessonItem::ChangeRichText;
  return true;
}

void TZynLCLIEditor::InsertTextWithLinks(TZynCommonLIIOContainer* Container, const QString& Text,
                                         const TTextHyperLinks& Links) {
  TRichEditTal* edit = Container ? Container->RichEdit() : nullptr;
  if (!edit || Text.isEmpty()) return;
  QTextCursor cursor = edit->textCursor();
  const int at = cursor.position();
  cursor.clearSelection();
  cursor.insertText(Text);
  edit->setTextCursor(cursor);
  for (const TTextHyperLink& link : ShiftedHyperLinks(Links, at)) edit->SimpleAddLink(link);
  if (TZynVRLLessonItem* item = Container->Item()) item->ChangeFlags |= TZynVRLLessonItem::ChangeRichText;
}

TZynLCLIEditor::TFormulaPrompt& TZynLCLIEditor::FormulaPrompt() {
  static TFormulaPrompt prompt = [](QWidget* Parent, QString& Formula) {
    bool accepted = false;
    Formula = QInputDialog::getText(Parent, QStringLiteral("Вставить формулу"), QStringLiteral("Формула:"),
                                    QLineEdit::Normal, QString(), &accepted);
    return accepted;
  };
  return prompt;
}

bool TZynLCLIEditor::InsertFormula(TZynCommonLIIOContainer* Container) {
  const QPointer<TZynCommonLIIOContainer> container = Container;
  if (!container || !container->RichEdit()) return false;
  QString formula;
  if (!FormulaPrompt() || !FormulaPrompt()(this, formula)) return false;
  // The container may have gone while the question was open.
  TRichEditTal* edit = container ? container->RichEdit() : nullptr;
  if (!edit || !edit->AddFormula(formula)) return false;
  if (TZynVRLLessonItem* item = container->Item()) item->ChangeFlags |= TZynVRLLessonItem::ChangeRichText;
  return true;
}

void TZynLCLIEditor::UpdatePopupItems() {
  if (!PopupMenu_) return;
  TRichEditTal* edit = Selected_ ? Selected_->RichEdit() : nullptr;
  PopupMenu_->miInsertHyperlink->setEnabled(edit && edit->textCursor().hasSelection() && edit->CanAddHyperLink());
  PopupMenu_->miInsertFormula->setEnabled(true);
}
