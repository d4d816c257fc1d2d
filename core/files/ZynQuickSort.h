#pragma once

#include <QString>
#include <QStringList>

// In-place quick sort over anything indexable: QuickSort drives Compare and Swap.
class TQuickSort {
 public:
  virtual ~TQuickSort() = default;
  // Sorts the range Lo..Hi (both included) ascending by Compare.
  void QuickSort(int Lo, int Hi);

 protected:
  // Negative, 0 or positive as item I sorts before, with or after item J.
  virtual int Compare(int I, int J) = 0;
  virtual void Swap(int I, int J) = 0;
};

// Makes new names that a list of taken names does not hold.
class TNameCreator : public TQuickSort {
 public:
  // BaseName when Names does not hold it, else BaseName followed by " (2)", " (3)", ... the
  // first that Names does not hold. Names must be sorted (SortNames).
  QString GenericNewName(const QString& BaseName) const;
  void SortNames();

  QStringList Names;

 protected:
  int Compare(int I, int J) override;
  void Swap(int I, int J) override;
};
