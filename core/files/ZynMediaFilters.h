#pragma once

#include "ZynQuickSort.h"

#include <Varnel.hh>

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

// The "Показать" filter of the media lists: a caption and the media kind codes it admits.
struct TMediaFilterEntry {
  QString Caption;
  std::vector<std::int32_t> Codes;  // -1 admits every kind
  std::int32_t Reserved = 0;
};

// The same captions over two numberings of media kinds: table 1 for the common briefcase
// explorer, table 2 (information-object subtypes) for the teacher briefcase explorer.
extern const std::array<TMediaFilterEntry, 8> MediaFilterTable1;
extern const std::array<TMediaFilterEntry, 8> MediaFilterTable2;
// The media category of each caption index of table 1 (0 shows everything).
extern const std::array<std::int32_t, 8> MediaFilterCategories;

// Replaces the lines of Strings with the captions of the table; nothing for nil.
void FillMediaFilterCaptions(QStringList* Strings);
void FillMediaFilterCaptions2(QStringList* Strings);

// A name for a new folder (or a copy) that its sibling folders do not use.
class TZynThemeNameCreator : public TNameCreator {
 public:
  // Empty for an empty BaseName; BaseName itself without siblings; otherwise a lower-case
  // name that no sibling's lower-cased name equals.
  void NewName(const QString& BaseName, IBriefCaseList_ptr Siblings, QString& Name);

  QString BaseName;
  IBriefCaseList_var Siblings;
};

// Sorts catalogue themes by their server order, in place.
class TRThemeListSorter : public TQuickSort {
 public:
  explicit TRThemeListSorter(std::vector<ICommonRTheme_var>& Themes) : Themes(Themes) {}

  std::vector<ICommonRTheme_var>& Themes;

 protected:
  int Compare(int I, int J) override;
  void Swap(int I, int J) override;

 private:
  std::vector<CORBA::Long> Orders_;  // asked once per theme
};

void SortRThemeList(std::vector<ICommonRTheme_var>& Themes);
