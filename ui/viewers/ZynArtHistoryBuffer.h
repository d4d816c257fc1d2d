#pragma once

#include <Varnel.hh>

#include <QString>

#include <memory>
#include <vector>

// One viewed article: what the article window read of it.
struct TVRLArticleObject {
  IBaseObject_var Article;
  TEncyclopediaItemList Items;
  // 16 an encyclopaedia article, 18 a dictionary article; any other type leaves the rest empty.
  int ObjectType = 0;
  QString Title;
  IInfoObject_var InfoObject;

  // Reads Article's type, then its title, text object and (type 16) illustrations.
  static std::shared_ptr<TVRLArticleObject> Read(IBaseObject_ptr Article);
};

using TVRLArticleRef = std::shared_ptr<TVRLArticleObject>;

// The articles visited in one window, in order and without duplicates, with the targets of
// Back and Forward. It owns its entries; the window's current entry is held beside it and is
// freed with the window unless it was pushed.
class TZynArtHistoryBuffer {
 public:
  // The entry being left by a Back step; the window sets it just before GoBack.
  TVRLArticleRef Pending;

  // A newly loaded article leaves Entry: the entries after the Forward target go.
  void Push(const TVRLArticleRef& Entry);
  TVRLArticleRef GoBack();
  TVRLArticleRef GoForward();
  bool CanGoBack() const { return backEntry_ != nullptr; }
  bool CanGoForward() const { return forwardEntry_ != nullptr; }
  void SetForward(const TVRLArticleRef& Entry) { forwardEntry_ = Entry; }
  // Empties the list; the markers go with it.
  void Clear();

  const std::vector<TVRLArticleRef>& Entries() const { return entries_; }
  const TVRLArticleRef& BackEntry() const { return backEntry_; }
  const TVRLArticleRef& ForwardEntry() const { return forwardEntry_; }

 private:
  int IndexOf(const TVRLArticleRef& Entry) const;

  std::vector<TVRLArticleRef> entries_;
  TVRLArticleRef backEntry_;
  TVRLArticleRef forwardEntry_;
};
