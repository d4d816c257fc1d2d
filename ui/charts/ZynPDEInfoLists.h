#pragma once

#include "ZynChartRules.h"

#include <memory>
#include <vector>

// The comment and band lists of the practicums, read from the server once per program run:
// each is one module-level instance, created and loaded by the first chart of its kind and
// kept until ReleasePDEInfoDataLists (program end). A failed read leaves the list empty.

class TVRLZynPDESORInfoDataList {
 public:
  // IVarnel.GetSpeedOfReadInfo: the elements that narrow to IPDEInfoSpeedOfRead, in order.
  void Load();
  std::vector<TVRLZynPDESORInfoData> Items;
  // The comment for (speed, percentage); empty when no entry fits.
  QString Comment(double Speed, double Percentage) const;
};

class TZynPDEToSendTimeDataList {
 public:
  // IVarnel.GetLearningToSpendTimeInfo; the colour by the points low bound.
  void Load();
  std::vector<TVRLZynPDEToSendTimeInfoData> Items;
  // The band of (rounded points, decisions per minute); none when no entry fits.
  const TVRLZynPDEToSendTimeInfoData* Band(std::int32_t Points, double Speed) const;
};

// A band list of one measure.
class TVRLZynPDEMMInfoDataList {
 public:
  virtual ~TVRLZynPDEMMInfoDataList() = default;
  // IVarnel.GetMaxMemoryInfo; the colour by the lower bound.
  virtual void Load();
  std::vector<TVRLZynPDEMMInfoData> Items;
  const TVRLZynPDEMMInfoData* Band(std::int32_t Key) const { return FindBand(Items, Key); }
  QString Comment(std::int32_t Key) const;
  TESCColor Color(std::int32_t Key) const;
};

// IVarnel.GetImprovingAttentionInfo: bounds in seconds stored as attention values, the colour by
// the high bound in seconds (the shorter time).
class TVRLZynPDEAttentionInfoDataList : public TVRLZynPDEMMInfoDataList {
 public:
  void Load() override;
};

// IVarnel.GetMusicInfo through LoadInfoData.
class TVRLZynPDEMusicInfoDataList : public TVRLZynPDEMMInfoDataList {
 public:
  void Load() override { LoadInfoData(); }

 protected:
  virtual void LoadInfoData();
};

// IVarnel.GetArchitectureInfo.
class TVRLZynPDEArchitectureInfoDataList : public TVRLZynPDEMusicInfoDataList {
 protected:
  void LoadInfoData() override;
};

// The module-level lists: made and loaded on the first call, then the same list.
TVRLZynPDESORInfoDataList& PDESORInfoDataList();
TZynPDEToSendTimeDataList& PDEToSendTimeDataList();
TVRLZynPDEMMInfoDataList& PDEMMInfoDataList();
TVRLZynPDEAttentionInfoDataList& PDEAttentionInfoDataList();
TVRLZynPDEMusicInfoDataList& PDEMusicInfoDataList();
TVRLZynPDEArchitectureInfoDataList& PDEArchitectureInfoDataList();
// Whether a list was loaded already (tests); frees them all (program end).
int PDEInfoDataListLoads();
void ReleasePDEInfoDataLists();
