#include "ZynKnowledgeSearch.h"

#include "ZynSearchNavigator.h"

#include "files/ZynMediaFilters.h"

#include <QStringList>

#include <algorithm>

namespace {

TResultObjectInfoList Ask(ISearchManager_ptr Manager, const QByteArray& Words, std::int32_t Category,
                          std::int32_t Mode) {
  TResultObjectInfoList_var found = Manager->Search(Words.constData(), Category, Mode);
  return found.in();
}

}  // namespace

QString MediaKindsText(const QString& Caption) {
  const auto entry = std::find_if(MediaFilterTable2.begin(), MediaFilterTable2.end(),
                                  [&](const TMediaFilterEntry& E) { return E.Caption == Caption; });
  if (entry == MediaFilterTable2.end()) return {};
  QStringList codes;
  for (const std::int32_t code : entry->Codes) codes.append(QString::number(code));
  return codes.join(QLatin1Char(','));
}

TResultObjectInfoList SearchPageHits(const TResultObjectInfoList& Hits, int Page, int PerPage) {
  TResultObjectInfoList page;
  const TSearchPageSlice slice = SearchPageSlice(Page, PerPage, int(Hits.length()));
  if (slice.IsEmpty()) return page;
  page.length(CORBA::ULong(slice.Last - slice.First + 1));
  for (int i = slice.First; i <= slice.Last; ++i) page[CORBA::ULong(i - slice.First)] = Hits[CORBA::ULong(i)];
  return page;
}

std::int32_t TZynKnowledgeSearch::Run(IVarnel_ptr Root, const QString& Words, bool AllWords, bool Lessons,
                                      bool Media, bool Encyclopedia) {
  if (CORBA::is_nil(Root)) return 0;
  const std::int32_t mode = AllWords ? 1 : 0;
  const QByteArray words = Words.toUtf8();
  ISearchManager_var manager = Root->GetSearchManager();
  if (CORBA::is_nil(manager)) return 0;
  TResultObjectInfoList lessons, media, articles;
  std::int32_t found = 0;
  if (Lessons && (lessons = Ask(manager, words, scLessons, mode)).length() > 0) found |= scLessons;
  if (Media && (media = Ask(manager, words, scMedia, mode)).length() > 0) found |= scMedia;
  if (Encyclopedia && (articles = Ask(manager, words, scEncyclopedia, mode)).length() > 0) found |= scEncyclopedia;
  if (!found) return 0;
  SearchWords = Words;
  SearchMode = mode;
  LessonResults = lessons;
  MediaResults = media;
  MediaShownResults = media;
  EncyclopediaResults = articles;
  return found;
}

bool TZynKnowledgeSearch::FilterMedia(IVarnel_ptr Root, const QString& Caption) {
  const QString kinds = MediaKindsText(Caption);
  if (kinds.isEmpty()) return false;
  ISearchManager_var manager = CORBA::is_nil(Root) ? ISearchManager::_nil() : Root->GetSearchManager();
  TResultObjectInfoList shown;
  if (!CORBA::is_nil(manager)) {
    TResultObjectInfoList_var found =
        manager->SearchIn(SearchWords.toUtf8().constData(), kinds.toUtf8().constData(), SearchMode);
    shown = found.in();
  }
  MediaShownResults = shown;
  return true;
}
