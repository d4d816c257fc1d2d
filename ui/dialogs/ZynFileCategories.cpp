#include "ZynFileCategories.h"

#include <QStringList>

#include <algorithm>

const std::array<TFileCategoryRow, FileCategoryCount> FileCategoryExtensions = {{
    {4, {".bmp", ".gif", ".jpeg", ".jpg", "", "", ""}},
    {6, {".wmv", ".mpeg", ".avi", ".mpg", ".mov", ".qt", ""}},
    {3, {".mp3", ".wav", ".wma", "", "", "", ""}},
    {1, {".swf", "", "", "", "", "", ""}},
    // ".pps" stays beyond the count: the filter and the briefcase's document rule leave it out.
    {6, {".doc", ".xlt", ".ppt", ".txt", ".rtf", ".pdf", ".pps"}},
}};

namespace {

const TFileCategoryRow* Row(int Category) {
  if (Category < 1 || Category > FileCategoryCount) return nullptr;
  return &FileCategoryExtensions[std::size_t(Category - 1)];
}

// The extension of the name part of a path, from its last dot; empty without one.
QString ExtensionOf(const QString& FileName) {
  const qsizetype nameStart = std::max(FileName.lastIndexOf('/'), FileName.lastIndexOf('\\')) + 1;
  const qsizetype dot = FileName.lastIndexOf('.');
  if (dot < nameStart) return {};
  return FileName.mid(dot);
}

}  // namespace

int GetFileCategoryByExtension(const QString& FileName) {
  const QString ext = ExtensionOf(FileName).toLower();
  if (ext.isEmpty()) return 0;
  for (int category = 1; category <= FileCategoryCount; ++category) {
    const TFileCategoryRow& row = *Row(category);
    for (int i = 0; i < row.Count; ++i)
      if (ext == QLatin1String(row.Extensions[std::size_t(i)])) return category;
  }
  return 0;
}

QString GetCategoryMask(int Category) {
  const TFileCategoryRow* row = Row(Category);
  if (!row) return {};
  QString mask;
  for (int i = 0; i < row->Count; ++i) mask += '*' + QLatin1String(row->Extensions[std::size_t(i)]) + ';';
  mask.chop(1);
  return mask;
}

QString GetCategoryFilterEntry(int Category) {
  const QString mask = GetCategoryMask(Category);
  if (mask.isEmpty()) return {};
  return mask + '|' + mask;
}

QString BuildAllFilesFilterEntry() {
  QString entry = QStringLiteral("Все файлы|");
  for (int category = 1; category <= FileCategoryCount; ++category) entry += GetCategoryMask(category) + ';';
  return entry;
}

QString BuildUploadFileFilter() {
  QString filter = BuildAllFilesFilterEntry();
  for (int category = 1; category <= FileCategoryCount; ++category) filter += '|' + GetCategoryFilterEntry(category);
  return filter;
}

QString ToFileDialogFilter(const QString& Filter) {
  const QStringList parts = Filter.split('|');
  QStringList entries;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns;
    for (const QString& pattern : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
      for (const QString& form : {pattern.trimmed().toLower(), pattern.trimmed().toUpper()})
        if (!form.isEmpty() && !patterns.contains(form)) patterns << form;
    }
    if (patterns.isEmpty()) continue;
    entries << parts[i] + QStringLiteral(" (") + patterns.join(' ') + ')';
  }
  return entries.join(QStringLiteral(";;"));
}
