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

QString TNameCreator::GenericNewName(const QString& BaseName) const {
  const auto taken = [this](const QString& name) { return std::binary_search(Names.begin(), Names.end(), name); };
  if (!taken(BaseName)) return BaseName;
  for (qsizetype n = 2;; ++n) {
    const QString name = QStringLiteral("%1 (%2)").arg(BaseName).arg(n);
    if (!taken(name)) return name;
  }
}

void TNameCreator::SortNames() {
  if (Names.size() > 1) QuickSort(0, int(Names.size() - 1));
}

int TNameCreator::Compare(int I, int J) { return Names[I].compare(Names[J]); }

void TNameCreator::Swap(int I, int J) { Names.swapItemsAt(I, J); }
