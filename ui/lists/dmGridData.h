#pragma once

#include <QImage>

#include <vector>

// An image list: pictures of one size, by index.
struct TDSImageList {
  int Width = 0;
  int Height = 0;
  std::vector<QImage> Images;
  int Count() const { return int(Images.size()); }
  // A null picture for an index out of range.
  QImage GetImage(int Index) const;
};

// The pictures the lists share, cut from strips of the image resource library: check boxes,
// the timetable picture, the delete button and the opaque check boxes of the check cells.
// Made on first use (the resource library must be loaded by then to show pictures).
class TdmGridData {
 public:
  static TdmGridData& Instance();

  TdmGridData(const TdmGridData&) = delete;
  TdmGridData& operator=(const TdmGridData&) = delete;

  // 13 x 13: checked, unchecked, checked inactive, unchecked inactive.
  TDSImageList ilCheckBoxes;
  // 16 x 16.
  TDSImageList ilTimeTable;
  // 67 x 17: the delete button disabled, down, normal, hot.
  TDSImageList ilDSLists;
  // 13 x 13 on an opaque ground: checked, unchecked, checked inactive, unchecked inactive.
  TDSImageList ilCheckBoxes12;

 private:
  TdmGridData();
};

// TdmGridData::Instance(), the shared pictures' global of the design.
TdmGridData& GridData();
