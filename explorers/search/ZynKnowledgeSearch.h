#pragma once

#include <Varnel.hh>

#include <QString>

#include <cstdint>

// The kinds text the server's media search takes for a media filter caption (the second media
// filter table): the codes in decimal joined by ",", "-1" for "Все"; empty for a caption that
// is not in the table.
QString MediaKindsText(const QString& Caption);

// The hits page Page (from 1) of Hits shows, PerPage a page; none for a page below 1.
TResultObjectInfoList SearchPageHits(const TResultObjectInfoList& Hits, int Page, int PerPage = 20);

// The knowledge-base search of the catalogue pages, without a window: the words and mode of the
// last search that found something, the hits of each category and the media hits the media
// panel pages through. Server failures come out as CORBA exceptions and change nothing.
class TZynKnowledgeSearch {
 public:
  enum TCategory : std::int32_t { scLessons = 1, scMedia = 2, scEncyclopedia = 4 };

  // Asks each category wanted (lessons, media library, encyclopaedia, in that order), Mode 1
  // when AllWords, else 0, through Root's search manager. The categories with hits (a set of
  // TCategory); 0 when none. With hits the words, mode and every list are replaced (media shown:
  // all media hits); without hits everything stays as it was, so what is on screen still pages.
  std::int32_t Run(IVarnel_ptr Root, const QString& Words, bool AllWords, bool Lessons, bool Media,
                   bool Encyclopedia);
  // The media hits of the filter caption, searched again with the last words and mode; all
  // media hits of the last search are kept. False (nothing asked) for a caption outside the
  // table. No manager: no hits.
  bool FilterMedia(IVarnel_ptr Root, const QString& Caption);

  QString SearchWords;
  std::int32_t SearchMode = 0;
  TResultObjectInfoList LessonResults;
  TResultObjectInfoList MediaResults;
  TResultObjectInfoList MediaShownResults;
  TResultObjectInfoList EncyclopediaResults;
};
