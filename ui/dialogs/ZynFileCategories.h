#pragma once

#include <QString>

#include <array>

// The five categories of files a user may upload, with their extensions, and the filter of
// the file-open dialog built from them. Category 0 is a file in none of them; the briefcase
// upload takes category 5 as a document and the others as media files.
inline constexpr int FileCategoryCount = 5;
inline constexpr int MaxCategoryExtensions = 7;

struct TFileCategoryRow {
  // Only the first Count extensions take part in anything.
  int Count;
  std::array<const char*, MaxCategoryExtensions> Extensions;  // with the dot, lower case
};

// Rows 0..4 are the categories 1 (pictures), 2 (video), 3 (sound), 4 (Flash), 5 (documents).
extern const std::array<TFileCategoryRow, FileCategoryCount> FileCategoryExtensions;

// The category 0..5 of a file name by its extension (from the last dot of the name, in any
// letter case).
int GetFileCategoryByExtension(const QString& FileName);

// "*.bmp;*.gif;*.jpeg;*.jpg" for category 1; empty for a number outside 1..5.
QString GetCategoryMask(int Category);
// "mask|mask"; empty when the mask is.
QString GetCategoryFilterEntry(int Category);
// "Все файлы|" and the masks of all categories, each followed by ";".
QString BuildAllFilesFilterEntry();
// The all-files entry, then "|" and the entry of each category 1..5:
// "description|patterns|description|patterns...", patterns separated by ";".
QString BuildUploadFileFilter();

// The same filter in the form QFileDialog takes: "description (*.a *.A *.b *.B);;...". File
// dialogs here match patterns case-sensitively, so each pattern comes in lower and in upper
// case; empty patterns are dropped. A description without patterns is left out.
QString ToFileDialogFilter(const QString& Filter);
