#include "ZynMediaFilters.h"

#include <utility>

const std::array<TMediaFilterEntry, 8> MediaFilterTable1 = {{
    {"Все", {-1}},
    {"3D-модель", {10}},
    {"Анимация", {9}},
    {"Видео", {4, 5, 6}},
    {"Виртуальная реальность", {22}},
    {"Звук", {11, 12, 13, 14, 15}},
    {"Интерактивный объект", {23}},
    {"Иллюстрация", {1, 2, 3, 7, 8, 16, 20, 21}},
}};

const std::array<TMediaFilterEntry, 8> MediaFilterTable2 = {{
    {"Все", {-1}},
    {"3D-модель", {5}},
    {"Анимация", {4}},
    {"Видео", {2}},
    {"Виртуальная реальность", {14}},
    {"Звук", {6, 7, 8, 9}},
    {"Интерактивный объект", {15}},
    {"Иллюстрация", {1, 3, 10, 12, 13}},
}};

const std::array<std::int32_t, 8> MediaFilterCategories = {0, 5, 4, 3, 7, 6, 8, 1};

namespace {

void FillCaptions(const std::array<TMediaFilterEntry, 8>& Table, QStringList* Strings) {
  if (!Strings) return;
  Strings->clear();
  for (const TMediaFilterEntry& entry : Table) Strings->append(entry.Caption);
}

}  // namespace

void FillMediaFilterCaptions(QStringList* Strings) { FillCaptions(MediaFilterTable1, Strings); }

void FillMediaFilterCaptions2(QStringList* Strings) { FillCaptions(MediaFilterTable2, Strings); }

void TZynThemeNameCreator::NewName(const QString& BaseName, IBriefCaseList_ptr Siblings, QString& Name) {
  Name.clear();
  if (BaseName.isEmpty()) return;
  const CORBA::Long count = CORBA::is_nil(Siblings) ? 0 : Siblings->GetCount();
  if (count <= 0) {
    Name = BaseName;
    return;
  }
  this->Siblings = IBriefCaseList::_duplicate(Siblings);
  Names.clear();
  for (CORBA::Long i = 0; i < count; ++i) {
    IBaseObject_var item = Siblings->GetItem(i);
    ITheme_var folder = ITheme::_narrow(item);
    if (CORBA::is_nil(folder)) {
      Names.append(QString());
      continue;
    }
    CORBA::String_var name = folder->GetName();
    Names.append(QString::fromUtf8(name.in()).toLower());
  }
  this->BaseName = BaseName.toLower();
  SortNames();
  Name = GenericNewName(this->BaseName);
}

int TRThemeListSorter::Compare(int I, int J) {
  if (Orders_.empty()) {
    // Swap keeps the cached orders in step with the themes.
    for (const ICommonRTheme_var& theme : Themes) Orders_.push_back(theme->GetOrder());
  }
  return Orders_[I] < Orders_[J] ? -1 : Orders_[I] > Orders_[J] ? 1 : 0;
}

void TRThemeListSorter::Swap(int I, int J) {
  std::swap(Themes[I], Themes[J]);
  if (!Orders_.empty()) std::swap(Orders_[I], Orders_[J]);
}

void SortRThemeList(std::vector<ICommonRTheme_var>& Themes) {
  if (Themes.size() <= 1) return;
  TRThemeListSorter sorter(Themes);
  sorter.QuickSort(0, int(Themes.size() - 1));
}
