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

// Makes new names that a list of taken names does not hold. Names are compared as CompareText
// does (only the Latin letters A to Z without case), exactly in the case-sensitive mode, or in
// lower case (every letter, Cyrillic too) with SetAnsiLowerCase.
class TNameCreator : public TQuickSort {
 public:
  // BaseName when Names does not hold it, else BaseName followed by " (2)", " (3)", ... the
  // first that Names does not hold. Names must be sorted (SortNames; AddName keeps them so).
  QString GenericNewName(const QString& BaseName) const;
  void SortNames();
  // Adds Name at its place in the sorted names.
  void AddName(const QString& Name);
  void AddNames(const QStringList& Names);
  // The comparison; both sort the names again.
  void SetCaseSensitive(bool Value);
  void SetAnsiLowerCase(bool Value);
  bool CaseSensitive() const { return caseSensitive_; }
  bool AnsiLowerCase() const { return ansiLowerCase_; }
  // Negative, 0 or positive as A sorts before, with or after B by the comparison.
  int CompareNames(const QString& A, const QString& B) const;

  QStringList Names;

 protected:
  int Compare(int I, int J) override;
  void Swap(int I, int J) override;

 private:
  bool caseSensitive_ = false;
  bool ansiLowerCase_ = false;
};

// CompareText: the Latin letters A to Z compare without case, every other character by its code.
int CompareTextLatin(const QString& A, const QString& B);

// Text in the quotation marks of Russian messages: «Text».
QString AddRDQuotes(const QString& Text);
