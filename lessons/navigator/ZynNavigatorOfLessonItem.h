#pragma once

#include <Varnel.hh>

#include <QImage>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

class TZynCustomNavigatorOfLesson;

// The items of one list as the strip read them, shared with the pool's loader that walks them:
// the loader notes each object key it reads (0 until it has), so that the strip need not ask
// the server for it again and gives back the uses the loader counted.
struct TZynNavigatorListKeys {
  explicit TZynNavigatorListKeys(std::vector<ILessonItem_var> ListItems)
      : Items(std::move(ListItems)), Keys(Items.size()) {}
  const std::vector<ILessonItem_var> Items;
  std::vector<std::atomic<std::int32_t>> Keys;
};

// One entry of the navigator strip: a lesson item (its server object) with its object key, kind,
// order number and comment (each read from the server when first needed and kept), its 132 x 84
// thumbnail and the tinted copy shown while it is not current, and the changes waiting to be
// stored. A long lesson's entries out of sight cost no server call until they are needed.
class TZynNavigatorOfLessonItem {
 public:
  // ReadOnly: the lesson is supplied content. Master: the entry is the lesson's master slide
  // shown before the lesson's items. Keys: the list the item came in, at KeyIndex, whose key the
  // pool's loader may have read already.
  TZynNavigatorOfLessonItem(TZynCustomNavigatorOfLesson* Navigator, ILessonItem_ptr Item, bool ReadOnly,
                            bool Master = false, std::shared_ptr<const TZynNavigatorListKeys> Keys = nullptr,
                            int KeyIndex = -1);
  virtual ~TZynNavigatorOfLessonItem() = default;
  TZynNavigatorOfLessonItem(const TZynNavigatorOfLessonItem&) = delete;
  TZynNavigatorOfLessonItem& operator=(const TZynNavigatorOfLessonItem&) = delete;

  ILessonItem_ptr LessonItem() const { return Item_.in(); }
  // Read when first asked for (a server call unless the loader read it); server errors propagate.
  std::int32_t ObjectKey() const;
  // The key as far as it is known without a server call; 0 when it is not.
  std::int32_t KnownObjectKey() const;
  // Read when first asked for; a server error reads as not a slide (asked while painting).
  bool IsSlide() const;
  // The object type, read when first asked for; server errors propagate.
  std::int32_t ObjectType() const;
  bool IsMaster() const { return Master_; }
  bool ReadOnly() const { return ReadOnly_; }

  // Built once the item has a server object: its picture (the pool model's preview, the stored
  // preview or the default picture) stretched over 132 x 84. A server error gives the default
  // picture. Null without a server object.
  const QImage& Thumbnail();
  // The blue monochrome of the thumbnail, built once; a plain copy of a default picture.
  const QImage& TintedThumbnail();
  bool ThumbnailBuilt() const { return !Thumbnail_.isNull(); }

  // The server's comment and order, read once.
  QString GetComment();
  std::int32_t GetOrder();
  // A value that differs is kept and marked to be stored.
  void SetComment(const QString& Text);
  void SetOrder(std::int32_t Order);
  // A new picture (not for read-only items): copied over the thumbnail, marked to be stored,
  // the strip repainted.
  void SetPicture(const QImage* Bitmap);
  void SetPreviewBitmap(const QImage* Bitmap) { SetPicture(Bitmap); }
  // Another server object for the entry (nothing when both have the same ID above 0): its key
  // and kind are read again when needed, its thumbnails drawn anew, and it is marked to be stored.
  void SetLessonItem(ILessonItem_ptr Item);
  // Writes what changed (preview, order, comment) and stores the item with the current user;
  // nothing for read-only items or without a server object. The marks are cleared once the
  // store succeeded. Server errors propagate.
  void StoreItem();
  void Commit() { StoreItem(); }

  bool MustStore() const { return MustStore_; }
  bool PictureChanged() const { return PictureChanged_; }
  bool OrderChanged() const { return OrderChanged_; }
  bool CommentChanged() const { return CommentChanged_; }
  void MarkMustStore() { MustStore_ = true; }

  bool Checked = false;

 private:
  // Forgets the key and kind read, for another server object.
  void ResetIdentity();

  TZynCustomNavigatorOfLesson* Navigator_;
  ILessonItem_var Item_;
  QImage Thumbnail_;
  QImage Tinted_;
  bool Placeholder_ = false;
  bool ReadOnly_;
  bool Master_;
  std::shared_ptr<const TZynNavigatorListKeys> Keys_;
  int KeyIndex_ = -1;
  mutable std::int32_t Key_ = 0;
  mutable bool KeyRead_ = false;
  mutable std::int32_t Type_ = 0;
  mutable bool KindRead_ = false;
  std::int32_t Order_ = 0;
  bool OrderRead_ = false;
  bool CommentRead_ = false;
  bool MustStore_ = false;
  bool PictureChanged_ = false;
  bool OrderChanged_ = false;
  bool CommentChanged_ = false;
  QString Comment_;
};
