#include "lists/dmGridData.h"

#include "ZynModules.h"

#include <QPainter>

namespace {

// Cuts a strip of equal pictures side by side into an image list.
TDSImageList CutStrip(const char* Name, int Width, int Height, bool Opaque) {
  TDSImageList list;
  list.Width = Width;
  list.Height = Height;
  const QImage strip = LoadResourcePicture(QString::fromLatin1(Name));
  if (strip.isNull()) return list;
  for (int x = 0; x + Width <= strip.width(); x += Width) {
    QImage image = strip.copy(x, 0, Width, Height).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (Opaque) {
      QImage ground(image.size(), QImage::Format_ARGB32_Premultiplied);
      ground.fill(Qt::white);
      QPainter(&ground).drawImage(0, 0, image);
      image = ground;
    }
    list.Images.push_back(image);
  }
  return list;
}

}  // namespace

QImage TDSImageList::GetImage(int Index) const {
  return Index >= 0 && Index < Count() ? Images[size_t(Index)] : QImage();
}

TdmGridData::TdmGridData()
    : ilCheckBoxes(CutStrip("ilCheckBoxes", 13, 13, false)),
      ilTimeTable(CutStrip("ilTimeTable", 16, 16, false)),
      ilDSLists(CutStrip("ilDSLists", 67, 17, false)),
      ilCheckBoxes12(CutStrip("ilCheckBoxes12", 13, 13, true)) {}

TdmGridData& TdmGridData::Instance() {
  static TdmGridData data;
  return data;
}

TdmGridData& GridData() { return TdmGridData::Instance(); }
