#include "ZynQuickSort.h"

#include <algorithm>

void TQuickSort::QuickSort(int Lo, int Hi) {
  // Lomuto partition around the middle item; the smaller side recurses, the larger loops,
  // so the depth stays logarithmic.
  while (Lo < Hi) {
    Swap((Lo + Hi) / 2, Hi);
    int store = Lo;
    for (int i = Lo; i < Hi; ++i) {
      if (Compare(i, Hi) < 0) {
        if (i != store) Swap(i, store);
        ++store;
      }
    }
    if (store != Hi) Swap(store, Hi);
    if (store - Lo < Hi - store) {
      QuickSort(Lo, store - 1);
      Lo = store + 1;
    } else {
      QuickSort(store + 1, Hi);
      Hi = store - 1;
    }
  }
}

int CompareTextLatin(const QString& A, const QString& B) {
  const auto fold = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c; };
  const qsizetype n = std::min(A.size(), B.size());
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t a = fold(A[i].unicode()), b = fold(B[i].unicode());
    if (a != b) return a < b ? -1 : 1;
  }
  return A.size() < B.size() ? -1 : A.size() > B.size() ? 1 : 0;
}

int TNameCreator::CompareNames(const QString& A, const QString& B) const {
  if (ansiLowerCase_) return A.toLower().compare(B.toLower());
  if (caseSensitive_) return A.compare(B);
  return CompareTextLatin(A, B);
}

QString TNameCreator::GenericNewName(const QString& BaseName) const {
  const auto less = [this](const QString& a, const QString& b) { return CompareNames(a, b) < 0; };
  const auto taken = [&](const QString& name) { return std::binary_search(Names.begin(), Names.end(), name, less); };
  if (!taken(BaseName)) return BaseName;
  for (qsizetype n = 2;; ++n) {
    const QString name = QStringLiteral("%1 (%2)").arg(BaseName).arg(n);
    if (!taken(name)) return name;
  }
}

void TNameCreator::SortNames() {
  if (Names.size() > 1) QuickSort(0, int(Names.size() - 1));
}

void TNameCreator::AddName(const QString& Name) {
  const auto at = std::upper_bound(Names.begin(), Names.end(), Name,
                                   [this](const QString& a, const QString& b) { return CompareNames(a, b) < 0; });
  Names.insert(at, Name);
}

void TNameCreator::AddNames(const QStringList& Added) {
  for (const QString& name : Added) AddName(name);
}

void TNameCreator::SetCaseSensitive(bool Value) {
  caseSensitive_ = Value;
  SortNames();
}

void TNameCreator::SetAnsiLowerCase(bool Value) {
  ansiLowerCase_ = Value;
  SortNames();
}

int TNameCreator::Compare(int I, int J) { return CompareNames(Names[I], Names[J]); }

void TNameCreator::Swap(int I, int J) { Names.swapItemsAt(I, J); }

QString AddRDQuotes(const QString& Text) { return QStringLiteral("«") + Text + QStringLiteral("»"); }
