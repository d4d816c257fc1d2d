#include "dmBriefCaseData.h"

#include "ZynModules.h"

TDSImageList TdmBriefCaseData::CutStrip(const QString& Name, int Width, int Height) {
  TDSImageList list;
  list.Width = Width;
  list.Height = Height;
  const QImage strip = LoadResourcePicture(Name);
  if (strip.isNull() || strip.height() < Height) return list;
  for (int x = 0; x + Width <= strip.width(); x += Width)
    list.Images.push_back(strip.copy(x, 0, Width, Height).convertToFormat(QImage::Format_ARGB32_Premultiplied));
  return list;
}

TdmBriefCaseData::TdmBriefCaseData()
    : ilThemeIcons(CutStrip(QStringLiteral("imglistThemeIcons"), DefaultSize, DefaultSize)),
      ilPopupItems(CutStrip(QStringLiteral("imglistPopupItems"), DefaultSize, DefaultSize)),
      imgMediaFilter(CutStrip(QStringLiteral("IO_PictogrammsList"), MediaFilterSize, MediaFilterSize)) {}

TdmBriefCaseData& TdmBriefCaseData::Instance() {
  static TdmBriefCaseData data;
  return data;
}

TdmBriefCaseData& BriefCaseData() { return TdmBriefCaseData::Instance(); }
