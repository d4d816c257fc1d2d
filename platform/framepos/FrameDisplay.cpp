#include "FrameDisplay.h"

#include <QStringList>

#include <algorithm>

namespace {

bool In(const QString& extension, std::initializer_list<const char*> list) {
  return std::any_of(list.begin(), list.end(), [&](const char* e) { return extension == QLatin1String(e); });
}

}  // namespace

QString FrameFileExtension(const QString& Name) {
  const qsizetype slash = std::max(Name.lastIndexOf('/'), Name.lastIndexOf('\\'));
  const QString file = Name.mid(slash + 1);
  const qsizetype dot = file.lastIndexOf('.');
  return dot < 0 ? QString() : file.mid(dot + 1).toLower();
}

bool IsSoundFile(const QString& Name) { return In(FrameFileExtension(Name), {"mp3", "wav", "wma"}); }

TFrameDisplay FrameDisplayOf(const QString& MediaPath, int Kind) {
  if (Kind == 2) return TFrameDisplay::Text;
  if (Kind == 8 || Kind == 9) return TFrameDisplay::NoPlayer;
  if (MediaPath.trimmed().isEmpty()) return TFrameDisplay::None;
  const QString e = FrameFileExtension(MediaPath);
  if (!e.isEmpty()) {
    if (In(e, {"bmp", "gif", "jpg", "jpeg", "png"})) return TFrameDisplay::Picture;
    if (In(e, {"rtf", "txt"})) return TFrameDisplay::Text;
    if (In(e, {"wmv", "wma", "avi", "mpg", "mpeg", "mov", "qt", "mp3", "wav"})) return TFrameDisplay::Media;
    if (In(e, {"htm", "html"})) return TFrameDisplay::WebPage;
    if (In(e, {"swf", "jar", "class", "mtx", "mts"})) return TFrameDisplay::NoPlayer;
    return TFrameDisplay::None;
  }
  switch (Kind) {
    case 1: case 3: case 7: return TFrameDisplay::Picture;
    case 4: return TFrameDisplay::NoPlayer;
    case 5: case 6: return TFrameDisplay::Media;
    default: return TFrameDisplay::None;
  }
}

QSize FitWithoutEnlarging(const QSize& Natural, const QSize& Box) {
  if (Natural.isEmpty() || Box.isEmpty()) return QSize(0, 0);
  const QSize fitted = Natural.scaled(Box, Qt::KeepAspectRatio);
  if (fitted.width() > Natural.width() || fitted.height() > Natural.height()) return Natural;
  return fitted;
}
