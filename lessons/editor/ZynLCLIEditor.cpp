#include "ZynLCLIEditor.h"

#include "ZynLCLICommonLoader.h"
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

#include <QApplication>
#include <QKeyEvent>
#include <QMetaObject>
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
struct TWaitCursor {
  TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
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
  CreateRichEditToolBars();
  CreateContainerControl();
  Realign();
}

void TZynLCLIEditor::CreateRichEditToolBars() {
  ToolBars_ = new TZynFrameRichEditToolBars(parentWidget());
  ToolBars_->setVisible(ToolBarsVisible_);
}

void TZynLCLIEditor::CreateContainerControl() {
  Palette_ = new TfrmZynLCLIIOContainerControl(parentWidget());
  Palette_->hide();
  connect(Palette_->btnInsertIO, &QToolButton::clicked, this, [this] { DoInsertIOObject(); });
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

TZynFrameRichEditToolBars* TZynLCLIEditor::ToolBars() const { return ToolBars_; }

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
  Designer_.reset();
  Loader_.reset();
  const QList<QWidget*> children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (auto it = children.rbegin(); it != children.rend(); ++it) delete *it;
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
  Container->OnInsertIOClick = [this](TZynCommonLIIOContainer*) { DoInsertIOObject(); };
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
    if (Loading_) return;
    if (TZynCommonLIIOContainer* container = OwningContainer(RichEdit))
      if (TZynVRLLessonItem* item = container->Item()) item->ChangeFlags |= TZynVRLLessonItem::ChangeRichText;
  });
  RichEdit->installEventFilter(this);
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
  if (ToolBars_) ToolBars_->setVisible(Value);
}

void TZynLCLIEditor::UpdateToolBarsEnabled() {
  if (!ToolBars_) return;
  ToolBars_->setEnabled(Editable_ && !CORBA::is_nil(Item_) && ToolBars_->Editor() != nullptr);
}

// ---- saving and changes

void TZynLCLIEditor::SaveItem() {
  if (Editable_ && Loader_) Loader_->Save();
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

bool TZynLCLIEditor::CheckAnswer() { return Loader_ && Loader_->IsAnswerCorrect(); }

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

void TZynLCLIEditor::DeleteSelectedContainer() {
  if (Loader_ && Selected_) Loader_->RemoveContainer(Selected_);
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
    TWaitCursor wait;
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
