// The default thumbnail: the only routine here that reads the image resource library.
#include "ZynLCUtils.h"

#include <QColor>

#include "ZynModules.h"

namespace {

constexpr QRgb kDefaultThumbnailColor = 0x9FC1D5;
constexpr int kDefaultThumbnailWidth = 132;
constexpr int kDefaultThumbnailHeight = 84;

}  // namespace

QImage CreateDefaultThumbnail(const QString& ResourceName) {
  if (!ResourceName.isEmpty()) {
    const QImage picture = LoadResourcePicture(ResourceName);
    if (!picture.isNull()) return picture;
  }
  QImage picture(kDefaultThumbnailWidth, kDefaultThumbnailHeight, QImage::Format_RGB32);
  picture.fill(QColor::fromRgb(kDefaultThumbnailColor));
  return picture;
}

