#include "ZynCustomNavigatorOfLesson.h"

#include "ZynCustomNavigatorOfLessonToolBar.h"
#include "ZynLCLessonObjectsPool.h"
#include "fmInsertTest.h"

#include "ZynFormControls.h"
#include "ZynGlobalVariables.h"
#include "ZynModules.h"
#include "dtmdlZynSkinData.h"

#include <QEnterEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

namespace {

constexpr std::uint32_t kSlideSelection = 0x0E81FB;
constexpr std::uint32_t kTestSelection = 0xB3B328;
constexpr std::uint32_t kSlideMarkFill = 0xCEE6FC;
constexpr std::uint32_t kTestMarkFill = 0xF2F2E2;
constexpr std::uint32_t kSlideMarkBorder = 0x5EB1FC;
constexpr std::uint32_t kTestMarkBorder = 0xB4A55D;
constexpr std::uint32_t kHotFrame = 0xCEBA98;
constexpr std::uint32_t kFrame = 0x9E632A;
constexpr std::uint32_t kHatch = 0x808080;
constexpr std::uint32_t kCheckStrip = 0xF5E8DD;

// What the pool's loader walks for the strip: the references the strip read, each key noted
// for the strip as the loader reads it.
class TNavigatorListSource : public TZynLessonItemSource {
 public:
  explicit TNavigatorListSource(std::shared_ptr<TZynNavigatorListKeys> Keys) : Keys_(std::move(Keys)) {}
  int Count() override { return static_cast<int>(Keys_->Items.size()); }
  bool Item(int Index, std::int32_t& Key, ILessonItem_var& Object) override {
    Object = ILessonItem::_duplicate(Keys_->Items[std::size_t(Index)].in());
    if (CORBA::is_nil(Object)) return false;
    Key = Object->GetObjectKey();
    Keys_->Keys[std::size_t(Index)].store(Key);
    return true;
  }

 private:
  std::shared_ptr<TZynNavigatorListKeys> Keys_;
};

std::uint32_t ToBgr(const QColor& Color) {
  return std::uint32_t(Color.red()) | (std::uint32_t(Color.green()) << 8) | (std::uint32_t(Color.blue()) << 16);
}

}  // namespace

TZynCustomNavigatorOfLesson::TZynCustomNavigatorOfLesson(QWidget* Owner)
    : QWidget(Owner), Color_(ToBgr(palette().color(QPalette::Window))) {
  setObjectName(QStringLiteral("ZynCustomNavigatorOfLesson"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setFixedHeight(kNavThumbHeight);
  // The toolbar lives in the navigator's parent, beside the current item.
  ToolBar_ = new TZynCustomNavigatorOfLessonToolBar(Owner ? Owner : this);
  ToolBar_->OnCommand = [this](int Number) {
    // A click is a mouse handler: a server error ends the command here.
    try {
      ToolBarCommand(Number);
    } catch (const CORBA::Exception&) {
      UpdateToolBarButtons();
      update();
    }
  };
  ToolBar_->SetButtons(kNavDefaultButtons);
  CheckedBitmap_ = LoadResourcePicture(QStringLiteral("LC_CB_COMBO_CHECKED"));
  UncheckedBitmap_ = LoadResourcePicture(QStringLiteral("LC_CB_COMBO_UNCHECKED"));
  InsertTestDialog = [](int& VariantNumber, bool& NewSlide, int VariantCount) {
    return ShowInsertTestDialog(VariantNumber, NewSlide, VariantCount);
  };
  HintTimer_.setInterval(TZynNavigatorHintTiming::RecheckMs);
  connect(&HintTimer_, &QTimer::timeout, this, [this] { HintShow(); });
}

TZynCustomNavigatorOfLesson::~TZynCustomNavigatorOfLesson() {
  Destroying_ = true;
  HintTimer_.stop();
  if (HintShowing_) QToolTip::hideText();
  try {
    RenumberAll();
  } catch (const CORBA::Exception&) {
    // Nothing to tell anyone any more; the orders are renumbered by the next edit.
  }
  ClearItems();
  if (ToolBar_ && ToolBar_->parentWidget() != this) delete ToolBar_.data();
}

// ---- lists ---------------------------------------------------------------------------------

TZynCustomNavigatorOfLesson::TNavigatorItems* TZynCustomNavigatorOfLesson::CurrentList() {
  return CurrentVariant_ >= 0 && CurrentVariant_ < static_cast<int>(Lists_.size()) ? &Lists_[CurrentVariant_]
                                                                                   : nullptr;
}

const TZynCustomNavigatorOfLesson::TNavigatorItems* TZynCustomNavigatorOfLesson::CurrentList() const {
  return CurrentVariant_ >= 0 && CurrentVariant_ < static_cast<int>(Lists_.size()) ? &Lists_[CurrentVariant_]
                                                                                   : nullptr;
}

const TZynCustomNavigatorOfLesson::TNavigatorItems* TZynCustomNavigatorOfLesson::List(int Index) const {
  return Index >= 0 && Index < static_cast<int>(Lists_.size()) ? &Lists_[Index] : nullptr;
}

int TZynCustomNavigatorOfLesson::GetItemCount() const {
  const TNavigatorItems* list = CurrentList();
  return list ? static_cast<int>(list->size()) : 0;
}

TZynNavigatorOfLessonItem* TZynCustomNavigatorOfLesson::GetItem(int Index) const {
  const TNavigatorItems* list = CurrentList();
  if (!list || Index < 0 || Index >= static_cast<int>(list->size())) return nullptr;
  return (*list)[Index].get();
}

int TZynCustomNavigatorOfLesson::IndexOfKey(std::int32_t Key) const {
  const int count = GetItemCount();
  for (int i = 0; i < count; ++i)
    if (GetItem(i)->ObjectKey() == Key) return i;
  return -1;
}

bool TZynCustomNavigatorOfLesson::IsMasterSelected() const {
  const TZynNavigatorOfLessonItem* item = GetItem(CurrentIndex_);
  return item && item->IsMaster();
}

int TZynCustomNavigatorOfLesson::CurrentVariantNumber() const { return HasVariants() ? CurrentVariant_ + 1 : 0; }

bool TZynCustomNavigatorOfLesson::GetVariant(int Index, ILessonVariant_var& Variant) const {
  Variant = ILessonVariant::_nil();
  if (Index < 0 || Index >= VariantCount()) return false;
  Variant = ILessonVariant::_duplicate(Variants_[Index].in());
  return !CORBA::is_nil(Variant);
}

// ---- loading -------------------------------------------------------------------------------

void TZynCustomNavigatorOfLesson::SetMasterSlide(ILessonMasterSlide_ptr MasterSlide) {
  MasterSlide_ = ILessonMasterSlide::_duplicate(MasterSlide);
}

void TZynCustomNavigatorOfLesson::SetLesson(ILesson_ptr Lesson) {
  StoreOrderChanges();
  ClearItems();
  update();
  Lesson_ = ILesson::_duplicate(Lesson);
  Modified_ = false;
  ReadOnlyLesson = false;
  if (!CORBA::is_nil(Lesson_)) {
    ReadOnlyLesson = Lesson_->GetIsTal();
    ToolBarAllowed_ = ReadOnlyLesson;
    LessonKey = Lesson_->GetObjectKey();
    if (ToolBar_) ToolBar_->SetButtons(ReadOnlyLesson ? 0 : kNavDefaultButtons);
  } else {
    LessonKey = 0;
  }
}

void TZynCustomNavigatorOfLesson::ClearItems() {
  CurrentVariant_ = -1;
  CurrentIndex_ = -1;
  HotIndex_ = -1;
  ClipboardSource_ = -1;
  ScrollOffset_ = 0;
  ClipboardMode = kNavClipNone;
  // The pool counted one use per item its loader visited; the master slide's use is the host's.
  // An entry whose key neither the strip nor the loader read has no use of the loader's to give.
  std::vector<std::int32_t> keys;
  for (TNavigatorItems& list : Lists_) {
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
      if (!(*it)->IsMaster() && (*it)->KnownObjectKey() != 0) keys.push_back((*it)->KnownObjectKey());
      it->reset();
    }
  }
  Lists_.clear();
  Variants_.clear();
  if (TZynLCLessonObjectsPool* pool = LessonObjectsPool(); pool && pool->Models && !keys.empty())
    pool->Models->ChangeUseCounts(keys, false);
  UpdateScrollBar();
}

void TZynCustomNavigatorOfLesson::Reload() {
  LoadVariants();
  UpdateScrollBar();
  update();
  if (!Lists_.empty() && !Lists_[0].empty()) {
    SelectItem(0);
  } else if (CurrentIndex_ == -1) {
    if (OnSelected) OnSelected(this, -1, -1);
  } else {
    SelectItem(-1);
  }
}

void TZynCustomNavigatorOfLesson::LoadVariants() {
  // A strip loaded before starts afresh rather than showing its items twice.
  if (!Lists_.empty()) ClearItems();
  if (CORBA::is_nil(Lesson_)) return;
  TLessonVariantSeq_var variants = Lesson_->GetVariants();
  if (variants->length() == 0) {
    Lists_.resize(1);
  } else {
    for (CORBA::ULong i = 0; i < variants->length(); ++i)
      if (!CORBA::is_nil(variants[i].in())) Variants_.push_back(ILessonVariant::_duplicate(variants[i].in()));
    TVariantSort().Sort(Variants_);
    Lists_.resize(std::max<std::size_t>(Variants_.size(), 1));
  }
  CurrentVariant_ = 0;
  LoadVariantItems(0);
}

int TZynCustomNavigatorOfLesson::LoadVariantItems(int ListIndex) {
  if (CORBA::is_nil(Lesson_) || ListIndex < 0 || ListIndex >= static_cast<int>(Lists_.size())) return 0;
  TNavigatorItems& list = Lists_[ListIndex];
  if (!list.empty()) return 0;
  ILessonItemList_var items;
  if (!HasVariants())
    items = Lesson_->GetLessonItems();
  else if (ListIndex < VariantCount())
    items = Variants_[ListIndex]->GetLessonItems();
  if (CORBA::is_nil(items)) return 0;
  // The whole list in one call; the pool's loader walks the same references and notes the keys.
  std::vector<ILessonItem_var> objects;
  {
    TBaseObjectSeq_var all = items->GetAllItems();
    objects.reserve(all->length());
    for (CORBA::ULong i = 0; i < all->length(); ++i) objects.push_back(ILessonItem::_narrow(all[i].in()));
  }
  auto keys = std::make_shared<TZynNavigatorListKeys>(std::move(objects));
  if (TZynLCLessonObjectsPool* pool = LessonObjectsPool(); pool && pool->Models)
    pool->Models->StartLoading(std::make_unique<TNavigatorListSource>(keys));
  int count = VisibleCount();
  if (HasMaster()) {
    auto master = std::make_unique<TZynNavigatorOfLessonItem>(this, MasterSlide_.in(), ReadOnlyLesson, true);
    if (count > 0) master->Thumbnail();
    list.push_back(std::move(master));
    --count;
  }
  const int read = static_cast<int>(keys->Items.size());
  for (int i = 0; i < read; ++i) {
    auto entry =
        std::make_unique<TZynNavigatorOfLessonItem>(this, keys->Items[std::size_t(i)].in(), ReadOnlyLesson, false, keys, i);
    // The pictures of what shows first; the first item of a list without master slide is current.
    if (i <= count) {
      if (i == 0 && !HasMaster())
        entry->Thumbnail();
      else
        entry->TintedThumbnail();
    }
    list.push_back(std::move(entry));
  }
  return read;
}

void TZynCustomNavigatorOfLesson::ActivateVariant(int Number) {
  if (Number < 1 || Number > VariantCount() || CORBA::is_nil(Lesson_)) return;
  if (Lists_[Number - 1].empty()) LoadVariantItems(Number - 1);
  CurrentVariant_ = Number - 1;
  UpdateScrollBar();
  update();
}

void TZynCustomNavigatorOfLesson::SelectVariant(int Number) {
  ActivateVariant(Number);
  // Another list may be shorter: a current index beyond it selects nothing.
  const int index = CurrentIndex_ < GetItemCount() ? CurrentIndex_ : -1;
  Suppress_ = true;
  try {
    SelectItem(index);
  } catch (...) {
    Suppress_ = false;
    throw;
  }
  Suppress_ = false;
}

// ---- selection and scrolling ---------------------------------------------------------------

void TZynCustomNavigatorOfLesson::SelectItem(int Index) {
  const bool validNew = ValidIndex(Index);
  const bool validCurrent = ValidIndex(CurrentIndex_);
  if (!validCurrent && !validNew && !Suppress_) return;
  const int previous = Suppress_ || !validCurrent ? -1 : CurrentIndex_;
  const int old = CurrentIndex_;
  CurrentIndex_ = validNew ? Index : -1;
  RepaintItem(old);
  if (validNew) {
    const QRect r = GetItemRect(Index);
    if (r.x() >= 0 && r.x() + r.width() <= width())
      RepaintItem(Index);
    else
      ScrollIntoView(Index);
  }
  // The toolbar goes with the current item, wherever it was selected from.
  UpdateToolBarPosition();
  if (OnSelected) OnSelected(this, previous, validNew ? Index : -1);
}

QRect TZynCustomNavigatorOfLesson::GetItemRect(int Index) const { return NavItemRect(Index, ScrollOffset_); }

void TZynCustomNavigatorOfLesson::ScrollIntoView(int Index) {
  if (!ValidIndex(Index)) return;
  const int offset = NavScrollIntoView(Index, ScrollOffset_, width());
  if (offset == ScrollOffset_) return;
  ScrollOffset_ = offset;
  UpdateScrollBar();
  update();
}

void TZynCustomNavigatorOfLesson::RepaintItem(int Index) {
  if (!ValidIndex(Index)) return;
  const QRect r = GetItemRect(Index);
  update(QRect(r.x(), 0, r.width(), height()));
}

QScrollBar* TZynCustomNavigatorOfLesson::ScrollBar() const { return ScrollBar_.data(); }

TZynCustomNavigatorOfLessonToolBar* TZynCustomNavigatorOfLesson::ToolBar() const { return ToolBar_.data(); }

void TZynCustomNavigatorOfLesson::SetScrollBar(QScrollBar* ScrollBar) {
  if (ScrollBar_) disconnect(ScrollBar_, nullptr, this, nullptr);
  ScrollBar_ = ScrollBar;
  if (ScrollBar_) {
    ScrollBar_->setSingleStep(kNavPitch);
    ScrollBar_->setPageStep(kNavPitch);
    connect(ScrollBar_, &QScrollBar::valueChanged, this, &TZynCustomNavigatorOfLesson::ScrollBarChanged);
  }
  UpdateScrollBar();
}

void TZynCustomNavigatorOfLesson::UpdateScrollBar() {
  if (Destroying_) return;
  if (ScrollBar_) {
    const int total = CurrentVariant_ >= 0 ? NavScrollTotal(GetItemCount()) : 0;
    UpdatingScroll_ = true;
    if (width() < total) {
      // Positions run to total - page + 1, so that the last thumbnail ends at the right edge.
      ScrollBar_->setRange(0, total - width() + 1);
      ScrollBar_->setValue(-ScrollOffset_);
      ScrollBar_->show();
    } else {
      ScrollBar_->setRange(0, 0);
      ScrollBar_->setValue(0);
      ScrollBar_->hide();
      if (ScrollOffset_ < 0) ScrollOffset_ = 0;
    }
    UpdatingScroll_ = false;
  }
  UpdateToolBarPosition();
}

void TZynCustomNavigatorOfLesson::ScrollBarChanged(int Position) {
  if (UpdatingScroll_) return;
  ScrollOffset_ = -Position;
  UpdateToolBarPosition();
  update();
}

// ---- toolbar and check mode ----------------------------------------------------------------

void TZynCustomNavigatorOfLesson::SetToolBarAllowed(bool Allowed) {
  ToolBarAllowed_ = Allowed;
  if (!Busy) UpdateToolBarPosition();
}

void TZynCustomNavigatorOfLesson::UpdateToolBarPosition() {
  if (Destroying_ || !ToolBar_) return;
  bool placed = false;
  const TZynNavigatorOfLessonItem* item = GetCurrentItem();
  if (item && !item->ReadOnly() && ToolBarAllowed_ && parentWidget()) {
    const QRect r = GetItemRect(CurrentIndex_);
    if (const std::optional<int> left = NavToolBarLeft(x(), r.x(), width(), ToolBar_->width())) {
      if (ToolBar_->parentWidget() != parentWidget()) ToolBar_->setParent(parentWidget());
      ToolBar_->move(*left, ToolBar_->y());
      placed = true;
    }
  }
  ToolBar_->SetPlaced(placed);
  UpdateToolBarButtons();
}

void TZynCustomNavigatorOfLesson::UpdateToolBarButtons() {
  if (!ToolBar_) return;
  ToolBar_->SetButtons(
      NavToolBarButtons(IsMasterSelected(), ClipboardSource_, CurrentIndex_, ClipboardMode, GetItemCount()));
}

void TZynCustomNavigatorOfLesson::ToolBarCommand(int Number) {
  const int source = ClipboardSource_;
  switch (Number) {
    case 1:
      CutItem();
      break;
    case 2:
      CopyItem();
      break;
    case 3:
      PasteItem();
      break;
    case 4:
      DeleteCurrentItem();
      break;
    default:
      ClearClipboard();
      break;
  }
  UpdateToolBarButtons();
  RepaintItem(source);
  RepaintItem(CurrentIndex_);
}

void TZynCustomNavigatorOfLesson::ClearClipboard() {
  ClipboardMode = kNavClipNone;
  ClipboardSource_ = -1;
}

void TZynCustomNavigatorOfLesson::SetCheckMode(bool On) {
  if (CheckMode_ == On) return;
  CheckMode_ = On;
  setFixedHeight(kNavThumbHeight + (On ? kNavCheckGrow : 0));
  SetToolBarAllowed(!On);
  update();
}

void TZynCustomNavigatorOfLesson::GetCheckedItems(TLessonItemSeq& Items) const {
  Items.length(0);
  if (!CheckMode_) return;
  const int count = GetItemCount();
  for (int i = 0; i < count; ++i) {
    const TZynNavigatorOfLessonItem* item = GetItem(i);
    if (!item->Checked) continue;
    const CORBA::ULong at = Items.length();
    Items.length(at + 1);
    Items[at] = ILessonItem::_duplicate(item->LessonItem());
  }
}

int TZynCustomNavigatorOfLesson::CheckedCount() const {
  if (!CheckMode_) return 0;
  int checked = 0;
  const int count = GetItemCount();
  for (int i = 0; i < count; ++i)
    if (GetItem(i)->Checked) ++checked;
  return checked;
}

QRect TZynCustomNavigatorOfLesson::CheckBoxRect(int Index) const {
  return NavCheckBoxRect(GetItemRect(Index), CheckedBitmap_.width());
}

void TZynCustomNavigatorOfLesson::SetColor(std::uint32_t Bgr) {
  if (Color_ == Bgr) return;
  Color_ = Bgr;
  update();
}

// ---- painting ------------------------------------------------------------------------------

QImage TZynCustomNavigatorOfLesson::PaintToImage() {
  QImage bitmap(size(), QImage::Format_RGB32);
  if (bitmap.isNull()) return bitmap;
  bitmap.fill(BgrColor(Color_));
  DrawBackground(bitmap);
  QPainter canvas(&bitmap);
  if (CurrentVariant_ >= 0) {
    const int count = GetItemCount();
    const int first = FirstVisibleIndex();
    const int last = first + LastVisibleOffset();
    for (int i = std::max(first, 0); i <= last && i < count; ++i) DrawItem(i, canvas);
  }
  return bitmap;
}

void TZynCustomNavigatorOfLesson::paintEvent(QPaintEvent* /*Event*/) {
  const QImage bitmap = PaintToImage();
  QPainter painter(this);
  painter.drawImage(0, 0, bitmap);
}

void TZynCustomNavigatorOfLesson::DrawBackground(QImage& /*Bitmap*/) {}

void TZynCustomNavigatorOfLesson::DrawItem(int Index, QPainter& Canvas) {
  TZynNavigatorOfLessonItem* item = GetItem(Index);
  if (!item) return;
  const QRect r = GetItemRect(Index);
  const QImage& picture = Index == CurrentIndex_ ? item->Thumbnail() : item->TintedThumbnail();
  if (!picture.isNull()) Canvas.drawImage(r, picture);
  if (Index == ClipboardSource_) Canvas.fillRect(r, QBrush(BgrColor(kHatch), Qt::DiagCrossPattern));
  DrawItemDecorations(Index, Index == HotIndex_, Canvas);
}

void TZynCustomNavigatorOfLesson::DrawItemDecorations(int Index, bool Hot, QPainter& Canvas) {
  DrawItemFrame(Canvas, Hot, Index == CurrentIndex_, GetItemRect(Index));
  DrawNumberMark(Index, Canvas);
  if (CheckMode_) {
    DrawCheckStrip(Index, Canvas);
    DrawCheckBox(Index, Canvas);
  }
}

void TZynCustomNavigatorOfLesson::DrawItemFrame(QPainter& Canvas, bool Hot, bool Current, const QRect& Rect) {
  Canvas.setBrush(Qt::NoBrush);
  if (Current) {
    Canvas.setPen(BgrColor(GetSelectionColor()));
    Canvas.drawRect(Rect.adjusted(0, 0, -1, -1));
    Canvas.drawRect(Rect.adjusted(1, 1, -2, -2));
  } else {
    Canvas.setPen(BgrColor(Hot ? kHotFrame : kFrame));
    Canvas.drawRect(Rect.adjusted(0, 0, -1, -1));
  }
}

void TZynCustomNavigatorOfLesson::DrawNumberMark(int Index, QPainter& Canvas) {
  const TZynNavigatorOfLessonItem* item = GetItem(Index);
  if (!item) return;
  const QRect box = NavNumberMarkRect(GetItemRect(Index), item->IsMaster());
  Canvas.setPen(BgrColor(GetItemMarkBorderColor(Index)));
  Canvas.setBrush(BgrColor(GetItemMarkFillColor(Index)));
  Canvas.drawRect(box.adjusted(0, 0, -1, -1));
  const QString text =
      item->IsMaster() ? QStringLiteral("Мастер слайд") : QString::number(HasMaster() ? Index : Index + 1);
  Canvas.setFont(FormFont(QStringLiteral("Arial"), 11, true));
  Canvas.setPen(Qt::black);
  Canvas.setBrush(Qt::NoBrush);
  Canvas.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, text);
}

void TZynCustomNavigatorOfLesson::DrawCheckStrip(int Index, QPainter& Canvas) {
  const QRect r = GetItemRect(Index);
  Canvas.fillRect(QRect(r.x(), r.y() + r.height(), r.width(), kNavCheckStrip), BgrColor(kCheckStrip));
}

void TZynCustomNavigatorOfLesson::DrawCheckBox(int Index, QPainter& Canvas) {
  const TZynNavigatorOfLessonItem* item = GetItem(Index);
  if (!CheckMode_ || !item || item->IsMaster() || CheckedBitmap_.isNull() || UncheckedBitmap_.isNull()) return;
  Canvas.drawImage(CheckBoxRect(Index).topLeft(), item->Checked ? CheckedBitmap_ : UncheckedBitmap_);
}

std::uint32_t TZynCustomNavigatorOfLesson::GetSelectionColor() const {
  const TZynNavigatorOfLessonItem* item = GetCurrentItem();
  return !item || item->IsSlide() ? kSlideSelection : kTestSelection;
}

std::uint32_t TZynCustomNavigatorOfLesson::GetItemMarkFillColor(int Index) const {
  const TZynNavigatorOfLessonItem* item = GetItem(Index);
  return !item || item->IsSlide() ? kSlideMarkFill : kTestMarkFill;
}

std::uint32_t TZynCustomNavigatorOfLesson::GetItemMarkBorderColor(int Index) const {
  const TZynNavigatorOfLessonItem* item = GetItem(Index);
  return !item || item->IsSlide() ? kSlideMarkBorder : kTestMarkBorder;
}

// ---- mouse and hints -----------------------------------------------------------------------

void TZynCustomNavigatorOfLesson::mousePressEvent(QMouseEvent* Event) {
  Pressed_ = Event->button() == Qt::LeftButton;
}

void TZynCustomNavigatorOfLesson::mouseReleaseEvent(QMouseEvent* Event) {
  const QPoint p = Event->position().toPoint();
  const bool click = Pressed_ && Event->button() == Qt::LeftButton && rect().contains(p);
  Pressed_ = false;
  if (click) Click(p);
}

void TZynCustomNavigatorOfLesson::mouseMoveEvent(QMouseEvent* Event) { MouseMoveTo(Event->position().toPoint()); }

void TZynCustomNavigatorOfLesson::enterEvent(QEnterEvent* /*Event*/) { HintTimer_.start(); }

void TZynCustomNavigatorOfLesson::leaveEvent(QEvent* /*Event*/) { MouseLeave(); }

void TZynCustomNavigatorOfLesson::resizeEvent(QResizeEvent* /*Event*/) { UpdateScrollBar(); }

void TZynCustomNavigatorOfLesson::moveEvent(QMoveEvent* /*Event*/) { UpdateToolBarPosition(); }

bool TZynCustomNavigatorOfLesson::event(QEvent* Event) {
  // The strip shows its own hints on its own timing.
  if (Event->type() == QEvent::ToolTip) return true;
  return QWidget::event(Event);
}

void TZynCustomNavigatorOfLesson::Click(const QPoint& Point) {
  if (Busy) return;
  try {
    const int index = ItemAtX(Point.x());
    if (index == CurrentIndex_)
      ScrollIntoView(index);
    else
      SelectItem(index);
    UpdateToolBarPosition();
    if (CheckMode_ && !IsMasterSelected()) {
      if (TZynNavigatorOfLessonItem* item = GetCurrentItem(); item && CheckBoxRect(CurrentIndex_).contains(Point)) {
        item->Checked = !item->Checked;
        update();
        if (OnCheckChanged) OnCheckChanged(item);
      }
    }
  } catch (const CORBA::Exception&) {
    // A mouse handler: the host's selection handler failed on the server; the strip stays usable.
  }
}

void TZynCustomNavigatorOfLesson::MouseMoveTo(const QPoint& Point) {
  if (Point == LastMousePoint_) return;
  LastMousePoint_ = Point;
  HideHintNow();
  const int old = HotIndex_;
  HotIndex_ = ItemAtX(Point.x());
  if (TZynNavigatorOfLessonItem* item = GetItem(HotIndex_)) {
    try {
      HintText_ = item->GetComment();
    } catch (const CORBA::Exception&) {
      HintText_.clear();
    }
  }
  if (old != HotIndex_) {
    RepaintItem(old);
    RepaintItem(HotIndex_);
  }
}

void TZynCustomNavigatorOfLesson::MouseLeave() {
  HintTimer_.stop();
  HideHintNow();
  RepaintItem(HotIndex_);
  HotIndex_ = -1;
  LastMousePoint_ = QPoint(-1, -1);
}

void TZynCustomNavigatorOfLesson::HideHintNow() {
  HintText_.clear();
  if (HintShowing_) QToolTip::hideText();
  HintShowing_ = false;
  HintTiming.Hidden();
}

bool TZynCustomNavigatorOfLesson::HintShow() {
  if (HintShowing_) return true;
  if (!HintTiming.CanShow(HintText_)) return false;
  QString text = HintText_.toHtmlEscaped();
  if (QFontMetrics(QToolTip::font()).horizontalAdvance(HintText_) > TZynNavigatorHintTiming::MaxWidth)
    text = QStringLiteral("<table width=\"%1\"><tr><td>%2</td></tr></table>")
               .arg(TZynNavigatorHintTiming::MaxWidth)
               .arg(text);
  QToolTip::showText(mapToGlobal(LastMousePoint_), text, this, QRect(), TZynNavigatorHintTiming::HideMs);
  HintShowing_ = true;
  return true;
}
