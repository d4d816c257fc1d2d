#include "ZynNavigatorOfLessonItem.h"

#include "ZynCustomNavigatorOfLesson.h"
#include "ZynLCLessonObjectsPool.h"
#include "ZynLCUtils.h"
#include "ZynNavigatorOfLessonRules.h"

#include "ZynGlobalVariables.h"
#include "ZynIntfConversions.h"

#include <QPainter>

TZynNavigatorOfLessonItem::TZynNavigatorOfLessonItem(TZynCustomNavigatorOfLesson* Navigator, ILessonItem_ptr Item,
                                                     bool ReadOnly, bool Master,
                                                     std::shared_ptr<const TZynNavigatorListKeys> Keys, int KeyIndex)
    : Navigator_(Navigator),
      Item_(ILessonItem::_duplicate(Item)),
      ReadOnly_(ReadOnly),
      Master_(Master),
      Keys_(Keys && KeyIndex >= 0 && KeyIndex < static_cast<int>(Keys->Keys.size()) ? std::move(Keys) : nullptr),
      KeyIndex_(Keys_ ? KeyIndex : -1) {}

void TZynNavigatorOfLessonItem::ResetIdentity() {
  Keys_.reset();
  KeyIndex_ = -1;
  Key_ = 0;
  KeyRead_ = false;
  Type_ = 0;
  KindRead_ = false;
}

std::int32_t TZynNavigatorOfLessonItem::KnownObjectKey() const {
  if (!KeyRead_ && Keys_) {
    if (const std::int32_t key = Keys_->Keys[static_cast<std::size_t>(KeyIndex_)].load()) {
      Key_ = key;
      KeyRead_ = true;
    }
  }
  return Key_;
}

std::int32_t TZynNavigatorOfLessonItem::ObjectKey() const {
  if (KeyRead_ || KnownObjectKey() != 0) return Key_;
  if (!CORBA::is_nil(Item_)) Key_ = Item_->GetObjectKey();
  KeyRead_ = true;
  return Key_;
}

std::int32_t TZynNavigatorOfLessonItem::ObjectType() const {
  if (!KindRead_) {
    if (!CORBA::is_nil(Item_)) Type_ = Item_->GetObjectType();
    KindRead_ = true;
  }
  return Type_;
}

bool TZynNavigatorOfLessonItem::IsSlide() const {
  try {
    return IsSlideKind(ObjectType());
  } catch (const CORBA::Exception&) {
    // Not asked again: the strip paints on without it.
    KindRead_ = true;
    Type_ = 0;
    return false;
  }
}

const QImage& TZynNavigatorOfLessonItem::Thumbnail() {
  if (!Thumbnail_.isNull() || CORBA::is_nil(Item_)) return Thumbnail_;
  QImage picture(kNavThumbWidth, kNavThumbHeight, QImage::Format_RGB32);
  bool usedDefault = false;
  try {
    // The kind is asked first: painting needs it anyway, and the default picture goes by it.
    const std::int32_t type = ObjectType();
    DrawItemThumbnail(&picture, usedDefault, Item_.in(), ObjectKey(), type);
  } catch (const CORBA::Exception&) {
    // Called while painting: the strip shows the default picture rather than fail.
    picture = CreateDefaultThumbnail(QString())
                  .scaled(kNavThumbWidth, kNavThumbHeight, Qt::IgnoreAspectRatio)
                  .convertToFormat(QImage::Format_RGB32);
    usedDefault = true;
  }
  Thumbnail_ = picture;
  Placeholder_ = usedDefault;
  return Thumbnail_;
}

const QImage& TZynNavigatorOfLessonItem::TintedThumbnail() {
  if (!Tinted_.isNull()) return Tinted_;
  const QImage& thumbnail = Thumbnail();
  if (thumbnail.isNull()) return Tinted_;
  // A default picture is shown as it is: the two share it until one is painted over.
  Tinted_ = Placeholder_ ? thumbnail : NavTint(thumbnail);
  return Tinted_;
}

QString TZynNavigatorOfLessonItem::GetComment() {
  if (!CommentRead_ && !CORBA::is_nil(Item_)) {
    const CORBA::String_var text = Item_->GetComment();
    Comment_ = QString::fromUtf8(text.in());
    CommentRead_ = true;
  }
  return Comment_;
}

std::int32_t TZynNavigatorOfLessonItem::GetOrder() {
  if (!OrderRead_ && !CORBA::is_nil(Item_)) {
    Order_ = Item_->GetOrder();
    OrderRead_ = true;
  }
  return Order_;
}

// A value set before the server's was read counts as read: a later Get must not bring back
// the server's old value over it.
void TZynNavigatorOfLessonItem::SetComment(const QString& Text) {
  if (CommentRead_ && Text == Comment_) return;
  Comment_ = Text;
  CommentRead_ = true;
  MustStore_ = true;
  CommentChanged_ = true;
}

void TZynNavigatorOfLessonItem::SetOrder(std::int32_t Order) {
  if (OrderRead_ && Order == Order_) return;
  Order_ = Order;
  OrderRead_ = true;
  MustStore_ = true;
  OrderChanged_ = true;
}

void TZynNavigatorOfLessonItem::SetPicture(const QImage* Bitmap) {
  if (ReadOnly_) return;
  MustStore_ = true;
  PictureChanged_ = true;
  if (Bitmap && !Bitmap->isNull()) {
    if (Thumbnail_.isNull()) {
      Thumbnail_ = QImage(kNavThumbWidth, kNavThumbHeight, QImage::Format_RGB32);
      Thumbnail_.fill(Qt::white);
    }
    // The editor's picture (128 x 80) fills the whole thumbnail.
    QPainter painter(&Thumbnail_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(Thumbnail_.rect(), *Bitmap);
    Placeholder_ = false;
  }
  Tinted_ = QImage();
  if (Navigator_) Navigator_->update();
}

void TZynNavigatorOfLessonItem::SetLessonItem(ILessonItem_ptr Item) {
  if (!CORBA::is_nil(Item) && !CORBA::is_nil(Item_)) {
    const CORBA::Long id = Item->GetID();
    if (id != 0 && id == Item_->GetID()) return;
  }
  Item_ = ILessonItem::_duplicate(Item);
  ResetIdentity();
  // Another object: its own picture and comment.
  Thumbnail_ = QImage();
  Tinted_ = QImage();
  Placeholder_ = false;
  if (!CommentChanged_) {
    CommentRead_ = false;
    Comment_.clear();
  }
  MustStore_ = true;
}

void TZynNavigatorOfLessonItem::StoreItem() {
  if (CORBA::is_nil(Item_) || ReadOnly_) return;
  if (Navigator_ && Navigator_->OnItemSaving) Navigator_->OnItemSaving(this);
  if (PictureChanged_) {
    if (TZynLCLessonObjectsPool* pool = LessonObjectsPool(); pool && pool->Models) {
      if (const TZynVRLLessonSTPtr model = pool->Models->GetModel(ObjectKey())) {
        SetModelPreview(model.get(), Thumbnail_.isNull() ? nullptr : &Thumbnail_);
        // GetModel counted a use for this look-up only.
        pool->Models->ChangeUseCount(Key_, false);
      }
    }
    TTalSchoolPicture picture;
    BitmapToPicture(Thumbnail_.isNull() ? nullptr : &Thumbnail_, picture);
    Item_->SetPreview(picture);
  }
  if (OrderChanged_) Item_->SetOrder(Order_);
  if (CommentChanged_) Item_->SetComment(Comment_.toUtf8().constData());
  if (MustStore_) {
    Item_->Update(CurrentUser.in());
    MustStore_ = PictureChanged_ = OrderChanged_ = CommentChanged_ = false;
  }
}
