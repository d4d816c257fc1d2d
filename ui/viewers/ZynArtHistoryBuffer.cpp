#include "ZynArtHistoryBuffer.h"

#include <algorithm>

std::shared_ptr<TVRLArticleObject> TVRLArticleObject::Read(IBaseObject_ptr Article) {
  auto entry = std::make_shared<TVRLArticleObject>();
  entry->Article = IBaseObject::_duplicate(Article);
  if (CORBA::is_nil(Article)) return entry;
  entry->ObjectType = Article->GetObjectType();
  if (entry->ObjectType == 16) {
    IEncyclopedia_var article = IEncyclopedia::_narrow(Article);
    if (CORBA::is_nil(article)) return entry;
    TEncyclopediaItemList_var items = article->GetItems();
    entry->Items = items.in();
    CORBA::String_var name = article->GetName();
    entry->Title = QString::fromUtf8(name.in());
    entry->InfoObject = article->GetInfoObject();
  } else if (entry->ObjectType == 18) {
    IDictionaryArticle_var article = IDictionaryArticle::_narrow(Article);
    if (CORBA::is_nil(article)) return entry;
    CORBA::String_var name = article->GetName();
    entry->Title = QString::fromUtf8(name.in());
    entry->InfoObject = article->GetInfoObject();
  }
  return entry;
}

int TZynArtHistoryBuffer::IndexOf(const TVRLArticleRef& Entry) const {
  const auto it = std::find(entries_.begin(), entries_.end(), Entry);
  return it == entries_.end() ? -1 : int(it - entries_.begin());
}

void TZynArtHistoryBuffer::Push(const TVRLArticleRef& Entry) {
  if (!Entry) return;
  if (forwardEntry_) {
    const int from = IndexOf(forwardEntry_);
    if (from >= 0) entries_.erase(entries_.begin() + from, entries_.end());
  }
  if (IndexOf(Entry) < 0) entries_.push_back(Entry);
  backEntry_ = Entry;
  forwardEntry_ = nullptr;
}

TVRLArticleRef TZynArtHistoryBuffer::GoBack() {
  TVRLArticleRef pending = std::move(Pending);
  Pending = nullptr;
  const int at = backEntry_ ? IndexOf(backEntry_) : -1;
  if (at < 0) return nullptr;
  TVRLArticleRef result = backEntry_;
  backEntry_ = at > 0 ? entries_[at - 1] : nullptr;
  if (pending) {
    if (IndexOf(pending) < 0) entries_.push_back(pending);
    forwardEntry_ = pending;
  }
  return result;
}

TVRLArticleRef TZynArtHistoryBuffer::GoForward() {
  TVRLArticleRef result = forwardEntry_;
  backEntry_ = nullptr;
  forwardEntry_ = nullptr;
  const int at = result ? IndexOf(result) : -1;
  if (at < 0) return result;
  if (at + 1 < int(entries_.size())) forwardEntry_ = entries_[at + 1];
  if (at > 0) backEntry_ = entries_[at - 1];
  return result;
}

void TZynArtHistoryBuffer::Clear() {
  entries_.clear();
  backEntry_ = nullptr;
  forwardEntry_ = nullptr;
  Pending = nullptr;
}
