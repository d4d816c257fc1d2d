#pragma once

#include "ZynSORChart.h"

// The one-bar practicum charts: maximum memory, attention, music and architecture. Each box
// holds one bar coloured by the band its value falls into.

class TZynMMSeriesBox : public TZynPracticumSeriesBox {
 public:
  using TZynPracticumSeriesBox::TZynPracticumSeriesBox;
  // Reads the value v (IPDEPracticumResult.GetResult; 0 without a result) once.
  void SetData(std::unique_ptr<TESCSeriesData> Data) override;
  double Value = 0;

 protected:
  std::unique_ptr<TESCCommonSeries> CreateSeries() override;
};

class TZynMMSeries : public TESCCommonSeries {
 public:
  using TESCCommonSeries::TESCCommonSeries;
  void Paint(QPainter& Painter) override;

  // The series data's result as a practicum result; false (nil) without chart data.
  virtual bool GetResult(IPDEPracticumResult_var& Result);
  virtual void GetBarRect(QRect& Rect);
  virtual TESCColor GetBarColor();

 protected:
  double Value() const;
};

class TZynMMGraph : public TScrolledGraph {
 public:
  explicit TZynMMGraph(QWidget* Parent);

 protected:
  std::unique_ptr<TESCGraphSeriesBox> CreateSeriesBox(QWidget* Canvas) override;
};

class TAttentionSeriesBox : public TZynMMSeriesBox {
 public:
  using TZynMMSeriesBox::TZynMMSeriesBox;

 protected:
  std::unique_ptr<TESCCommonSeries> CreateSeries() override;
};
class TAttentionSeries : public TZynMMSeries {
 public:
  using TZynMMSeries::TZynMMSeries;
  void GetBarRect(QRect& Rect) override;
  TESCColor GetBarColor() override;
};
class TZynAttentionGraph : public TZynMMGraph {
 public:
  using TZynMMGraph::TZynMMGraph;

 protected:
  std::unique_ptr<TESCGraphSeriesBox> CreateSeriesBox(QWidget* Canvas) override;
};

class TMusicSeriesBox : public TZynMMSeriesBox {
 public:
  using TZynMMSeriesBox::TZynMMSeriesBox;

 protected:
  std::unique_ptr<TESCCommonSeries> CreateSeries() override;
};
class TMusicSeries : public TZynMMSeries {
 public:
  using TZynMMSeries::TZynMMSeries;
  void GetBarRect(QRect& Rect) override;
  TESCColor GetBarColor() override;
};
class TZynMusicGraph : public TZynMMGraph {
 public:
  using TZynMMGraph::TZynMMGraph;

 protected:
  std::unique_ptr<TESCGraphSeriesBox> CreateSeriesBox(QWidget* Canvas) override;
};

class TArchitectureSeriesBox : public TZynMMSeriesBox {
 public:
  using TZynMMSeriesBox::TZynMMSeriesBox;

 protected:
  std::unique_ptr<TESCCommonSeries> CreateSeries() override;
};
class TArchitectureSeries : public TMusicSeries {
 public:
  using TMusicSeries::TMusicSeries;
  TESCColor GetBarColor() override;
};
class TZynArchitectureGraph : public TZynMMGraph {
 public:
  using TZynMMGraph::TZynMMGraph;

 protected:
  std::unique_ptr<TESCGraphSeriesBox> CreateSeriesBox(QWidget* Canvas) override;
};

// Maximum memory (course kind 2): any practicum result, the value in percent, the band by the
// words of 36.
class TZynMMChart : public TZynSORChart {
  Q_OBJECT
 public:
  using TZynSORChart::TZynSORChart;
  void InitLegendItems() override;
  void OnNotify(const TClientNotifyInfo& Info) override;
  void GetUsesObjectTypes(TNotifyObjectTypeSet& Types) override;
  void GetUsesAttributes(TNotifyAttrFilter& Filter) override;
  void InitInfoDataList() override;
  void DoUpdateInfoPanel(TESCSeriesData* Data) override;
  void UpdateInfoPanel(TESCSeriesData* Data) override { TZynSORChart::UpdateInfoPanel(Data); }

 protected:
  TScrolledGraph* CreateGraph(QWidget* Parent) override;
  void InitGraph() override;
};

// Attention (kind 7): the value in seconds, the bar A(v).
class TZynPDEImprovingAttentionChart : public TZynMMChart {
  Q_OBJECT
 public:
  using TZynMMChart::TZynMMChart;
  void OnNotify(const TClientNotifyInfo& Info) override;
  void GetUsesObjectTypes(TNotifyObjectTypeSet& Types) override;
  void GetUsesAttributes(TNotifyAttrFilter& Filter) override;
  void InitInfoDataList() override;
  void DoUpdateInfoPanel(TESCSeriesData* Data) override;

 protected:
  TScrolledGraph* CreateGraph(QWidget* Parent) override;
};

// Music (kind 3).
class TZynPDEMusicChart : public TZynMMChart {
  Q_OBJECT
 public:
  using TZynMMChart::TZynMMChart;
  void OnNotify(const TClientNotifyInfo& Info) override;
  void GetUsesObjectTypes(TNotifyObjectTypeSet& Types) override;
  void GetUsesAttributes(TNotifyAttrFilter& Filter) override;
  void InitInfoDataList() override;
  void DoUpdateInfoPanel(TESCSeriesData* Data) override;

 protected:
  TScrolledGraph* CreateGraph(QWidget* Parent) override;
};

// Architecture (kind 4).
class TZynPDEArchitectureChart : public TZynPDEMusicChart {
  Q_OBJECT
 public:
  using TZynPDEMusicChart::TZynPDEMusicChart;
  void OnNotify(const TClientNotifyInfo& Info) override;
  void GetUsesObjectTypes(TNotifyObjectTypeSet& Types) override;
  void GetUsesAttributes(TNotifyAttrFilter& Filter) override;
  void InitInfoDataList() override;
  void DoUpdateInfoPanel(TESCSeriesData* Data) override;

 protected:
  TScrolledGraph* CreateGraph(QWidget* Parent) override;
};
