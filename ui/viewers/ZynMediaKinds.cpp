#include "ZynMediaKinds.h"

#include <QRegularExpression>
#include <QUrl>

QString GetMediaKindCaption(int Kind, int SubKind) {
  QString caption;
  switch (Kind) {
    case 1: caption = QStringLiteral("Иллюстрация"); break;
    case 3: case 7: caption = QStringLiteral("Анимация"); break;
    case 4: caption = SubKind == 9 ? QStringLiteral("Анимация") : QStringLiteral("Интерактивный объект"); break;
    case 8: caption = QStringLiteral("Тайм-Лайн"); break;
    case 9: caption = QStringLiteral("Панорама"); break;
    default: break;
  }
  if (SubKind >= 13 && SubKind <= 15) caption = QStringLiteral("Звук");
  if (SubKind >= 4 && SubKind <= 6) caption = QStringLiteral("Видео");
  return caption;
}

const QStringList& CompanionExtensions() {
  static const QStringList list = {".avi", ".mtx", ".mts", ".gif", ".jar", ".class", ".mov"};
  return list;
}

QString WithExtension(const QString& Name, const QString& Extension) {
  const qsizetype slash = std::max(Name.lastIndexOf('/'), Name.lastIndexOf('\\'));
  const qsizetype dot = Name.lastIndexOf('.');
  return (dot > slash ? Name.left(dot) : Name) + Extension;
}

QString DownloadSplashName(int Width, int Height) {
  if (Height < 50 && Width > 200) return QStringLiteral("R_ZYN_FP_DOWNLOAD_SPLASH_215x25");
  if (Width > 400 && Height > 250) return QStringLiteral("R_ZYN_FP_DOWNLOAD_SPLASH_420x280");
  return QStringLiteral("R_ZYN_FP_DOWNLOAD_SPLASH_182x124");
}

bool ReadsAsArticleReference(const QString& LinkText, int& Number) {
  if (LinkText.size() < 9 || LinkText.at(7) != '_') return false;
  bool ok = false;
  const int n = LinkText.mid(8).toInt(&ok);
  if (!ok) return false;
  Number = n;
  return true;
}

bool IsDesktopAddress(const QString& LinkText) {
  const QUrl url(LinkText.trimmed(), QUrl::StrictMode);
  if (!url.isValid()) return false;
  const QString scheme = url.scheme().toLower();
  if (scheme == QLatin1String("mailto")) return !url.path().isEmpty();
  return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

bool IsGuidText(const QString& Text) {
  static const QRegularExpression guid(QStringLiteral(
      "^\\{[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}\\}$"));
  return guid.match(Text).hasMatch();
}
