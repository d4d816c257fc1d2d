#include "ZynPreviewBitmap.h"

#include "ZynMediaKinds.h"

#include "ZynGlobalVariables.h"
#include "ZynIntfConversions.h"
#include "ZynModules.h"
#include "ZynServerFiles.h"
#include "ZynVNApplication.h"
#include "ZynVNOptionsManager.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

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

}  // namespace

std::unique_ptr<QImage> GetPreviewBitmap(const QString& GUID, int ObjectType, int SubType) {
  if (ObjectType == 13 && SubType >= 6 && SubType <= 8) return ResourcePicture("PreviewSound");
  if (GUID.isEmpty()) return nullptr;
  std::unique_ptr<QImage> picture;
  TZynVNARMApplication* app = VNApplication();
  const QString cache = app ? app->Options().CachePath : QString();
  const QString folder = cache.isEmpty() ? QString() : LocalCachePath(cache, QStringLiteral("Preview"));
  const QString path = IsGuidText(GUID) && !folder.isEmpty() ? LocalCachePath(folder, GUID + ".bmp") : QString();
  if (!path.isEmpty() && QFileInfo::exists(path)) {
    QImage cached(path, "BMP");
    if (!cached.isNull()) picture = std::make_unique<QImage>(std::move(cached));
  }
  if (!picture) {
    picture = FromServer(GUID);
    if (picture && !path.isEmpty()) SaveCopy(*picture, folder, path);
  }
  if (!picture) picture = ResourcePicture("PreviewNotExists");
  return picture;
}
