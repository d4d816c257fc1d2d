#pragma once

#include "lists/dmGridData.h"

// The image lists the briefcase views share, cut from strips of the image resource library:
// the folder trees' pictures (0 a folder, 1 the selected folder), the explorers' popup menu
// pictures and the media-filter pictograms (14 x 14). One instance for the run, made on first
// use (the resource library must be loaded by then); a strip the library lacks gives an empty
// list.
class TdmBriefCaseData {
 public:
  static TdmBriefCaseData& Instance();

  TdmBriefCaseData(const TdmBriefCaseData&) = delete;
  TdmBriefCaseData& operator=(const TdmBriefCaseData&) = delete;

  // Cuts a strip of equal pictures, side by side, Width x Height each; transparency is the
  // strip's own alpha.
  static TDSImageList CutStrip(const QString& Name, int Width, int Height);

  TDSImageList ilThemeIcons;
  TDSImageList ilPopupItems;
  TDSImageList imgMediaFilter;

  static constexpr int DefaultSize = 16;
  static constexpr int MediaFilterSize = 14;

 private:
  TdmBriefCaseData();
};

// TdmBriefCaseData::Instance(), the design's global dmBriefCaseData.
TdmBriefCaseData& BriefCaseData();
