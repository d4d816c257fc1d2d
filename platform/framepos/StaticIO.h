#pragma once

#include <QString>

// The frame's position record: what a frame shows, kept so that it can be shown again
// without asking the server. Media and sound names are stored at most MaxNameLength
// characters long (the record's fixed fields); local paths put in after a download are not.
struct TStaticIO {
  static constexpr qsizetype MaxNameLength = 1024;

  QString MediaPath;
  QString SoundPath;
  QString TextPath;
  int Kind = 0;     // 2: a text
  int SubKind = 0;

  // A server file name as the record's fields keep it.
  static QString FieldName(const QString& name) { return name.left(MaxNameLength); }

  void Clear() { *this = TStaticIO(); }
  bool operator==(const TStaticIO&) const = default;
};
