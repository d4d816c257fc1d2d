#include "ZynLCCommonLessonTestItemsBox.h"

#include "ZynLCBoxRules.h"
#include "ZynLCScrollBox.h"

#include "ZynLCLTCommonItemContainer.h"

#include "ZynLCLIEditor.h"

#include "ZynCommonLIIOContainer.h"
#include "frmZynLCLILiteContainerControl.h"

#include "ZynVRLLessonTests.h"

#include "ZynModules.h"

#include <QResizeEvent>
#include <QToolButton>
#include <QWheelEvent>

#include <cmath>

void ApplyColourScheme(TControlWithBorders* Control, const TBoxColourScheme& Scheme) {
  if (!Control) return;
  Control->SetBorderColor(BgrColor(Scheme.Border));
  Control->SetCornerColor(BgrColor(Scheme.Corner));
  Control->SetShadowColor(BgrColor(Scheme.Shadow));
}

TZynLCCommonLessonTestItemsBox::TZynLCCommonLessonTestItemsBox(QWidget* Owner) : TControlWithBorders(Owner) {
  SetColor(Qt::white);
  SetShowBorder(true);
  SetShowBitmap(true);
  SetShadow(true);
  SetSelectable(false);
  SetBorderInset(5);
}

TZynLCCommonLessonTestItemsBox::~TZynLCCommonLessonTestItemsBox() {
  destroying_ = true;
  items_.clear();
  selectedItem_ = nullptr;
  markedItem_ = nullptr;
  DetachEditor();
  delete itemPalette_.data();
  delete scrollBar_;
  scrollBar_ = nullptr;
  // The item containers go with the client area.
  delete clientArea_;
  clientArea_ = nullptr;
}

// ---- set-up

// The editor's QObject part may outlive its TZynLCLIEditor part (the box goes with the editor's
// children, after the editor's own destructor): only a checked cast of the live object names it.
TZynLCLIEditor* TZynLCCommonLessonTestItemsBox::Editor() const {
  return qobject_cast<TZynLCLIEditor*>(editor_.data());
}

TfrmZynLCLILiteContainerControl* TZynLCCommonLessonTestItemsBox::ItemPalette() const { return itemPalette_; }

void TZynLCCommonLessonTestItemsBox::SetSkinData(const TZynSkinData* Skin) {
  skinData_ = Skin;
  if (scrollBar_) scrollBar_->SetSkinData(Skin);
}

void TZynLCCommonLessonTestItemsBox::SetTestModel(TZynVRLCommonLessonTest* Model) { testModel_ = Model; }

void TZynLCCommonLessonTestItemsBox::SetScale(double X) {
  if (X != 0) TControlWithBorders::SetScale(X);
}

void TZynLCCommonLessonTestItemsBox::AttachEditor(TZynLCLIEditor* Editor) {
  if (!Editor) return;
  DetachEditor();
  editor_ = Editor;
  mode_ = Editor->Mode;
  const QPointer<TZynLCCommonLessonTestItemsBox> self(this);
  Editor->SetOnAddAnswerVariant([self, Editor] {
    if (self) self->InsertAfterSelected(Editor->Palette());
  });
  Editor->SetOnDeleteAnswerVariant([self, Editor] {
    if (self) self->RemoveSelected(Editor->Palette());
  });
}

void TZynLCCommonLessonTestItemsBox::DetachEditor() {
  // An editor in its destructor is no longer an editor: its handlers are gone with it.
  if (TZynLCLIEditor* editor = Editor()) {
    editor->SetOnDeleteAnswerVariant(nullptr);
    editor->SetOnAddAnswerVariant(nullptr);
    editor->SetOnSelectionChange(nullptr);
  }
  editor_ = nullptr;
}

void TZynLCCommonLessonTestItemsBox::CreateScrollArea() {
  CreateClientArea();
  CreateScrollBar();
}

void TZynLCCommonLessonTestItemsBox::Load() { DoLoad(); }

QSize TZynLCCommonLessonTestItemsBox::AdjustBoxSize(int Width, int Height, double /*Scale*/) {
  return QSize(Width, Height);
}

std::int32_t TZynLCCommonLessonTestItemsBox::ModelViewType() const {
  return testModel_ ? testModel_->GetViewType() : 0;
}

// ---- items and selection

TZynLCLTCommonItemContainer* TZynLCCommonLessonTestItemsBox::CreateItem() {
  auto* item = new TZynLCLTCommonItemContainer(clientArea_ ? static_cast<QWidget*>(clientArea_) : this);
  InitItem(item);
  item->SetMode(mode_);
  return item;
}

void TZynLCCommonLessonTestItemsBox::InitItem(TZynLCLTCommonItemContainer* Item) {
  Item->SetScale(Scale());
  Item->SetSkinData(skinData_);
  // A row takes the selection by a click on it or on one of its parts.
  Item->SetSelectable(true);
  const QPointer<TZynLCCommonLessonTestItemsBox> self(this);
  Item->OnSelectedChange = [self](TZynLCLTCommonItemContainer* Sender) {
    if (self) self->ItemSelectedNotify(Sender);
  };
  Item->show();
}

std::int32_t TZynLCCommonLessonTestItemsBox::GetFreeOrderNumber() { return -1; }

void TZynLCCommonLessonTestItemsBox::ItemSelectedNotify(TZynLCLTCommonItemContainer* Container) {
  if (destroying_ || !Container) return;
  // A row that reports its deselection without being the selected one is not taken for a choice.
  if (Container->Selected() || Container == selectedItem_) SelectItem(Container);
}

void TZynLCCommonLessonTestItemsBox::SelectItem(TZynLCLTCommonItemContainer* Item) {
  if (Item == selectedItem_) return;
  const std::lock_guard<std::recursive_mutex> lock(selectionLock_);
  if (TZynLCLTCommonItemContainer* previous = selectedItem_) previous->SetSelected(false);
  selectedItem_ = Item;
  UpdatePalette();
  if (ExchangeMode) ExchangeClick();
}

void TZynLCCommonLessonTestItemsBox::ExchangeClick() {
  if (!ExchangeMode) return;
  if (markedItem_) {
    if (markedItem_ == selectedItem_) return;
    ExchangeItems(IndexOfItem(selectedItem_), IndexOfItem(markedItem_));
    markedItem_ = nullptr;
    SelectItem(nullptr);
  } else {
    markedItem_ = selectedItem_;
  }
}

int TZynLCCommonLessonTestItemsBox::IndexOfItem(const TZynLCLTCommonItemContainer* Item) const {
  if (!Item) return -1;
  const auto it = std::find(items_.begin(), items_.end(), Item);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void TZynLCCommonLessonTestItemsBox::ExchangeItems(int I, int J) {
  const int count = ItemCount();
  if (I < 0 || J < 0 || I >= count || J >= count) return;
  std::swap(items_[I], items_[J]);
  UpdateItemsFrom(0);
}

bool TZynLCCommonLessonTestItemsBox::GetScrollPosition(int& Position) const {
  if (scrollBar_ && scrollBar_->Shown()) {
    Position = scrollBar_->Position();
    return true;
  }
  Position = 0;
  return false;
}

void TZynLCCommonLessonTestItemsBox::DeselectForRemoval(TZynLCLTCommonItemContainer* Item) {
  if (!Item) return;
  for (TZynCommonLIIOContainer* part : Item->findChildren<TZynCommonLIIOContainer*>()) part->SetSelected(false);
  TZynLCLIEditor* editor = Editor();
  if (editor && editor->SelectedContainer() && Item->isAncestorOf(editor->SelectedContainer()))
    editor->SelectContainer(nullptr);
  // Deselected while still the selected item, its report changes nothing.
  Item->SetSelected(false);
  if (selectedItem_ == Item) selectedItem_ = nullptr;
  if (markedItem_ == Item) markedItem_ = nullptr;
}

void TZynLCCommonLessonTestItemsBox::HandNewPart(TZynCommonLIIOContainer* Part) {
  if (TZynLCLIEditor* editor = Editor(); editor && Part)
    editor->SetContainerIOObject(Part, IInfoObject::_nil());
}

void TZynLCCommonLessonTestItemsBox::DoRemoveItem(TZynLCLTCommonItemContainer* Item) {
  if (Item) {
    const int index = IndexOfItem(Item);
    if (index >= 0) {
      if (selectedItem_ == Item) selectedItem_ = nullptr;
      if (markedItem_ == Item) markedItem_ = nullptr;
      items_.erase(items_.begin() + index);
      delete Item;
      UpdateItemsFrom(0);
      if (!items_.empty()) {
        const int next = index > 0 && index - 1 < ItemCount() ? index - 1 : 0;
        items_[next]->SetSelected(true);
      }
    }
  }
  UpdatePalette();
}

// ---- palette

std::uint8_t TZynLCCommonLessonTestItemsBox::GetEditorPaletteButtons() {
  return items_.size() > 1
             ? TfrmZynLCLIIOContainerControl::pbAddAnswerVariant | TfrmZynLCLIIOContainerControl::pbDeleteAnswerVariant
             : TfrmZynLCLIIOContainerControl::pbAddAnswerVariant;
}

std::uint8_t TZynLCCommonLessonTestItemsBox::GetPaletteButtons() {
  return items_.size() > 1
             ? TfrmZynLCLIIOContainerControl::pbAddAnswerVariant | TfrmZynLCLIIOContainerControl::pbDeleteAnswerVariant
             : TfrmZynLCLIIOContainerControl::pbAddAnswerVariant;
}

void TZynLCCommonLessonTestItemsBox::InsertAfterSelected(QObject* /*Sender*/) {
  if (!selectedItem_) return;
  DoInsertNewItem(IndexOfItem(selectedItem_));
  UpdatePaletteButtons();
}

void TZynLCCommonLessonTestItemsBox::RemoveSelected(QObject* /*Sender*/) {
  if (selectedItem_) DoRemoveItem(selectedItem_);
}

void TZynLCCommonLessonTestItemsBox::CreateItemPalette() {
  if (mode_ != 0 || itemPalette_) return;
  QWidget* parent = Editor() ? static_cast<QWidget*>(Editor()) : parentWidget();
  auto* palette = new TfrmZynLCLILiteContainerControl(parent);
  palette->hide();
  itemPalette_ = palette;
  connect(palette->btnAddAnswerVariant, &QToolButton::clicked, this, [this] { InsertAfterSelected(itemPalette_); });
  connect(palette->btnDeleteAnswerVariant, &QToolButton::clicked, this, [this] { RemoveSelected(itemPalette_); });
}

void TZynLCCommonLessonTestItemsBox::UpdatePaletteButtons() {
  if (mode_ != 0) return;
  if (itemPalette_) {
    itemPalette_->SetVisibleButtons(TfrmZynLCLIIOContainerControl::pbAddAnswerVariant |
                                    TfrmZynLCLIIOContainerControl::pbDeleteAnswerVariant);
    itemPalette_->SetEnabledButtons(GetPaletteButtons());
  }
  if (TZynLCLIEditor* editor = Editor()) editor->SetAnswerVariantButtons(GetEditorPaletteButtons());
}

void TZynLCCommonLessonTestItemsBox::UpdatePalette() {
  if (mode_ != 0 || destroying_) return;
  if (selectedItem_) {
    UpdatePaletteButtons();
    if (selectedItem_->HasSubItems()) PositionPalette(selectedItem_);
  }
  if (HasItemPalette && itemPalette_) {
    const bool visible = selectedItem_ && selectedItem_->HasSubItems();
    TfrmZynLCLIIOContainerControl::ShowPalette(itemPalette_->parentWidget(), itemPalette_, visible);
  }
}

void TZynLCCommonLessonTestItemsBox::PositionPalette(TZynLCLTCommonItemContainer* Item) {
  if (mode_ != 0 || !Item || !selectedItem_ || !itemPalette_ || !itemPalette_->parentWidget() || !parentWidget())
    return;
  itemPalette_->update();
  QWidget* itemParent = Item->parentWidget();
  if (!itemParent) return;
  const int top = std::clamp(Item->y(), 0, std::max(height(), 0));
  const QPoint point(Item->x() - itemPalette_->width(), top);
  const QPoint onParent = itemPalette_->parentWidget()->mapFromGlobal(itemParent->mapToGlobal(point));
  itemPalette_->move(onParent);
}

// ---- layout

void TZynLCCommonLessonTestItemsBox::UpdateItemsFrom(int Start) {
  const std::int32_t viewType = ModelViewType();
  for (int i = std::max(Start, 0); i < ItemCount(); ++i) {
    TZynLCLTCommonItemContainer* item = items_[i];
    item->SetScale(Scale());
    item->SetItemIndex(i);
    item->SetViewType(viewType);
  }
  if (width() > 0 && height() > 0) LayoutItems();
  for (int i = std::max(Start, 0); i < ItemCount(); ++i) items_[i]->SetupParts();
}

QSize TZynLCCommonLessonTestItemsBox::ClientSize() const { return contentsRect().size(); }

int TZynLCCommonLessonTestItemsBox::ScrollBarWidth() const {
  return scrollBar_ ? scrollBar_->sizeHint().width() : 0;
}

QSize TZynLCCommonLessonTestItemsBox::GetItemSize() {
  const QSize client = ClientSize();
  return CalcItemSize(client.width(), client.height());
}

QSize TZynLCCommonLessonTestItemsBox::CalcItemSize(int Width, int Height) {
  const double scale = Scale();
  return ::CalcItemSize(ItemCount(), Width, Height, GetItemSpacing(), ScrollBarWidth(),
                        [this, scale](int Index, int W, int H) {
                          return items_[Index]->CalcPreferredSize(W, H, scale).height();
                        });
}

void TZynLCCommonLessonTestItemsBox::LayoutItems() {
  if (!items_.empty()) {
    const QSize size = GetItemSize();
    const int gap = GetItemSpacing();
    const QSize client = ClientSize();
    int free = client.width() - size.width();
    if (client.height() + gap < (size.height() + gap) * ItemCount()) free -= ScrollBarWidth();
    const int left = static_cast<int>(std::lround(free / 2.0));
    int position = 0;
    int top = GetScrollPosition(position) ? -position : 0;
    for (TZynLCLTCommonItemContainer* item : items_) {
      item->setGeometry(left, top, size.width(), size.height());
      top += size.height() + gap;
    }
    if (scrollBar_) {
      scrollBar_->SetSmallChange(size.height() + gap);
      scrollBar_->SetLargeChange(size.height() + gap);
    }
  }
  if (clientArea_) clientArea_->UpdateScrollRange();
}

// ---- scrolling

void TZynLCCommonLessonTestItemsBox::CreateClientArea() {
  if (clientArea_) return;
  clientArea_ = new TZynLCScrollBox(this);
  QPalette p = clientArea_->palette();
  p.setColor(QPalette::Window, Color());
  clientArea_->setPalette(p);
  clientArea_->show();
  AlignClientArea();
}

void TZynLCCommonLessonTestItemsBox::CreateScrollBar() {
  if (scrollBar_) return;
  scrollBar_ = new TZynLCBoxScrollBar(this);
  scrollBar_->SetSkinData(skinData_);
  scrollBar_->installEventFilter(this);
  if (clientArea_) {
    clientArea_->SetScrollBar(scrollBar_);
    savedScrollHandler_ = clientArea_->ScrollBarChangeHandler();
    // Both notifications of the bar scroll the client area.
    scrollBar_->OnScroll = [this] { RelayScrollChange(); };
  }
  AlignClientArea();
}

void TZynLCCommonLessonTestItemsBox::RelayScrollChange() {
  if (savedScrollHandler_) savedScrollHandler_();
}

void TZynLCCommonLessonTestItemsBox::AlignClientArea() {
  const QRect client = contentsRect();
  int barWidth = 0;
  if (scrollBar_) {
    barWidth = scrollBar_->Shown() ? ScrollBarWidth() : 0;
    scrollBar_->setGeometry(client.right() + 1 - ScrollBarWidth(), client.top(), ScrollBarWidth(), client.height());
  }
  if (clientArea_)
    clientArea_->SetBounds(QRect(client.left(), client.top(), std::max(client.width() - barWidth, 0), client.height()));
}

void TZynLCCommonLessonTestItemsBox::WheelScroll(int Delta) {
  if (!scrollBar_) return;
  const int step = scrollBar_->SmallChange();
  scrollBar_->SetPosition(Delta >= 0 ? scrollBar_->Position() - step : scrollBar_->Position() + step);
}

void TZynLCCommonLessonTestItemsBox::wheelEvent(QWheelEvent* event) {
  const int delta = event->angleDelta().y();
  if (delta == 0 && event->angleDelta().x() != 0) {
    TControlWithBorders::wheelEvent(event);
    return;
  }
  WheelScroll(delta);
  event->accept();
}

bool TZynLCCommonLessonTestItemsBox::eventFilter(QObject* Watched, QEvent* Event) {
  // The bar is aligned to the right: the client area takes the room it leaves.
  if (Watched == scrollBar_ && (Event->type() == QEvent::ShowToParent || Event->type() == QEvent::HideToParent))
    AlignClientArea();
  return TControlWithBorders::eventFilter(Watched, Event);
}

void TZynLCCommonLessonTestItemsBox::resizeEvent(QResizeEvent* event) {
  TControlWithBorders::resizeEvent(event);
  AlignClientArea();
  PositionPalette(selectedItem_);
  UpdateItemsFrom(0);
}

// ---- look

void TZynLCCommonLessonTestItemsBox::CreateBitmap() {
  TControlWithBorders::CreateBitmap();
  QImage* bitmap = MutableBitmap();
  const QString name = SidePictureName();
  if (bitmap && !name.isEmpty()) *bitmap = LoadResourcePicture(name);
}

void TZynLCCommonLessonTestItemsBox::ApplyColours(unsigned Border, unsigned Corner, unsigned Shadow) {
  ApplyColourScheme(this, TBoxColourScheme{Border, Corner, Shadow});
}
