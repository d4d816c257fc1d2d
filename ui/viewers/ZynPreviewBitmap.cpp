#include "ZynPreviewBitmap.h"

#include "ZynMediaKinds.h"

#include "ZynGlobalVariables.h"
#include "ZynIntfConversions.h"
#include "ZynModules.h"
#include "ZynServerFiles.h"
#include "ZynVNApplication.h"
#include "ZynVNOptionsManager.h"

#include <QBuffer>
#include <QCache>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace {

std::unique_ptr<QImage> ResourcePicture(const char* Name) {
  QImage picture = LoadResourcePicture(QString::fromLatin1(Name));
  if (picture.isNull()) return nullptr;
  return std::make_unique<QImage>(std::move(picture));
}

std::unique_ptr<QImage> FromServer(const QString& GUID) {
  if (CORBA::is_nil(ServerRoot)) return nullptr;
  TTalSchoolPicture_var bytes = ServerRoot->GetPreviewPicture(GUID.toUtf8().constData());
  try {
    return PictureToBitmap(bytes.in());
  } catch (const EPictureError&) {
    return nullptr;
  }
}

void SaveCopy(const QImage& Picture, const QString& Folder, const QString& Path) {
  if (!QDir().mkpath(Folder)) return;
  QSaveFile file(Path);
  if (!file.open(QIODevice::WriteOnly)) return;
  if (Picture.save(&file, "BMP")) file.commit();
  else file.cancelWriting();
}

// Cached copies decoded before, by path, with the size and time of the file they came from: a
// strip shows the same previews again and again, and a file changed since is decoded anew.
struct TDecodedPreview {
  QImage Picture;
  qint64 Size = -1;
  QDateTime Modified;
};

QCache<QString, TDecodedPreview>& DecodedPreviews() {
  static QCache<QString, TDecodedPreview> cache(8 * 1024);  // cost in KiB
  return cache;
}

QImage ReadCachedCopy(const QString& Path) {
  const QFileInfo info(Path);
  if (!info.exists()) return QImage();
  QCache<QString, TDecodedPreview>& decoded = DecodedPreviews();
  if (const TDecodedPreview* known = decoded.object(Path);
      known && known->Size == info.size() && known->Modified == info.lastModified())
    return known->Picture;
  QImage picture(Path, "BMP");
  if (picture.isNull()) {
    decoded.remove(Path);
    return picture;
  }
  auto entry = std::make_unique<TDecodedPreview>();
  entry->Picture = picture;
  entry->Size = info.size();
  entry->Modified = info.lastModified();
  const qsizetype cost = std::max<qsizetype>(picture.sizeInBytes() / 1024, 1);
  decoded.insert(Path, entry.release(), cost);
  return picture;
}

}  // namespace

std::unique_ptr<QImage> GetPreviewBitmap(const QString& GUID, int ObjectType, int SubType) {
  if (ObjectType == 13 && SubType >= 6 && SubType <= 8) return ResourcePicture("PreviewSound");
  if (GUID.isEmpty()) return nullptr;
  std::unique_ptr<QImage> picture;
  TZynVNARMApplication* app = VNApplication();
  const QString cache = app ? app->Options().CachePath : QString();
  const QString folder = cache.isEmpty() ? QString() : LocalCachePath(cache, QStringLiteral("Preview"));
  const QString path = IsGuidText(GUID) && !folder.isEmpty() ? LocalCachePath(folder, GUID + ".bmp") : QString();
  if (!path.isEmpty()) {
    QImage cached = ReadCachedCopy(path);
    if (!cached.isNull()) picture = std::make_unique<QImage>(std::move(cached));
  }
  if (!picture) {
    picture = FromServer(GUID);
    if (picture && !path.isEmpty()) SaveCopy(*picture, folder, path);
  }
  if (!picture) picture = ResourcePicture("PreviewNotExists");
  return picture;
}
