#include "ZynMMChart.h"

#include "ZynPDEInfoLists.h"

#include "ZynCObjectsConvUtils.h"
#include "ZynCPDEObjects.h"
#include "ZynNotify.h"

#include <QPainter>

// Boxes and series.

void TZynMMSeriesBox::SetData(std::unique_ptr<TESCSeriesData> Data) {
  TZynPracticumSeriesBox::SetData(std::move(Data));
  Value = 0;
  try {
    const IPDEPracticumResult_var result = PracticumResult();
    if (!CORBA::is_nil(result)) Value = result->GetResult();
  } catch (const CORBA::Exception&) {
  }
}

std::unique_ptr<TESCCommonSeries> TZynMMSeriesBox::CreateSeries() {
  return std::make_unique<TZynMMSeries>(this, GetBoundsRect(), Canvas());
}

double TZynMMSeries::Value() const { return static_cast<const TZynMMSeriesBox*>(Box())->Value; }

bool TZynMMSeries::GetResult(IPDEPracticumResult_var& Result) {
  Result = IPDEPracticumResult::_nil();
  auto* data = dynamic_cast<TZynESChartSeriesData*>(GetData());
  if (!data || CORBA::is_nil(data->Result)) return false;
  Result = IPDEPracticumResult::_narrow(data->Result.in());
  return !CORBA::is_nil(Result);
}

void TZynMMSeries::GetBarRect(QRect& Rect) { Rect = SingleBarRect(Bounds(), Value()); }

TESCColor TZynMMSeries::GetBarColor() { return PDEMMInfoDataList().Color(MemoryWords(Value())); }

void TZynMMSeries::Paint(QPainter& Painter) {
  QRect bar;
  GetBarRect(bar);
  PaintBar(Painter, bar, GetBarColor(), Selected());
}

void TAttentionSeries::GetBarRect(QRect& Rect) { Rect = SingleBarRect(Bounds(), AttentionValue(Value())); }
TESCColor TAttentionSeries::GetBarColor() { return PDEAttentionInfoDataList().Color(AttentionValue(Value())); }

void TMusicSeries::GetBarRect(QRect& Rect) { Rect = SingleBarRect(Bounds(), Value()); }
TESCColor TMusicSeries::GetBarColor() { return PDEMusicInfoDataList().Color(RoundEven(Value())); }

TESCColor TArchitectureSeries::GetBarColor() { return PDEArchitectureInfoDataList().Color(RoundEven(Value())); }

std::unique_ptr<TESCCommonSeries> TAttentionSeriesBox::CreateSeries() {
  return std::make_unique<TAttentionSeries>(this, GetBoundsRect(), Canvas());
}
std::unique_ptr<TESCCommonSeries> TMusicSeriesBox::CreateSeries() {
  return std::make_unique<TMusicSeries>(this, GetBoundsRect(), Canvas());
}
std::unique_ptr<TESCCommonSeries> TArchitectureSeriesBox::CreateSeries() {
  return std::make_unique<TArchitectureSeries>(this, GetBoundsRect(), Canvas());
}

// Graphs.

TZynMMGraph::TZynMMGraph(QWidget* Parent) : TScrolledGraph(Parent) { SetBoxFrame(true); }

std::unique_ptr<TESCGraphSeriesBox> TZynMMGraph::CreateSeriesBox(QWidget* Canvas) {
  return std::make_unique<TZynMMSeriesBox>(this, Canvas);
}
std::unique_ptr<TESCGraphSeriesBox> TZynAttentionGraph::CreateSeriesBox(QWidget* Canvas) {
  return std::make_unique<TAttentionSeriesBox>(this, Canvas);
}
std::unique_ptr<TESCGraphSeriesBox> TZynMusicGraph::CreateSeriesBox(QWidget* Canvas) {
  return std::make_unique<TMusicSeriesBox>(this, Canvas);
}
std::unique_ptr<TESCGraphSeriesBox> TZynArchitectureGraph::CreateSeriesBox(QWidget* Canvas) {
  return std::make_unique<TArchitectureSeriesBox>(this, Canvas);
}

// Memory.

TScrolledGraph* TZynMMChart::CreateGraph(QWidget* Parent) { return new TZynMMGraph(Parent); }

void TZynMMChart::InitGraph() {
  TZynSORChart::InitGraph();
  Graph()->SetSeriesWidth(30);
}

void TZynMMChart::InitLegendItems() {
  Legend()->SetIndent(0);
  Legend()->SetColumns(1);
  Legend()->AddNewItem(PDEVeryBadColor, QStringLiteral("Очень плохой результат"));
  Legend()->AddNewItem(PDEBadColor, QStringLiteral("Плохой результат"));
  Legend()->AddNewItem(PDEGoodColor, QStringLiteral("Хороший результат"));
  Legend()->AddNewItem(PDEExcellentColor, QStringLiteral("Отличный результат"));
}

void TZynMMChart::GetUsesObjectTypes(TNotifyObjectTypeSet& Types) {
  Types.reset();
  for (const int type : {75, 76, 108, 109, 110, 111}) Types.set(type);
}

void TZynMMChart::GetUsesAttributes(TNotifyAttrFilter& Filter) { ClearNotifyAttrFilter(Filter); }

void TZynMMChart::InitInfoDataList() { PDEMMInfoDataList(); }

void TZynMMChart::OnNotify(const TClientNotifyInfo& Info) {
  if (Info.Kind != 2) return;
  TZynCPDEPracticumResult* result = nullptr;
  if (!ObjToPDEPracticumResult(Info.Object, result)) return;
  IPDEPracticumResult_var view;
  if (!result->GetPDEPracticumResultIntf(view)) return;
  AddNotifiedResult(Info, result, view.in());
}

void TZynMMChart::DoUpdateInfoPanel(TESCSeriesData* Data) {
  TZynSORChart::DoUpdateInfoPanel(Data);
  QString text;
  try {
    IPDEPracticumResult_var result;
    TPDEResultText r;
    if (ReadResult<IPDEPracticumResult>(Data, result, r))
      text = MemoryDescription(r, PDEMMInfoDataList().Comment(MemoryWords(r.Value)));
  } catch (const CORBA::Exception&) {
    text.clear();
  }
  InfoPanel()->SetText(text);
}

// Attention.

TScrolledGraph* TZynPDEImprovingAttentionChart::CreateGraph(QWidget* Parent) { return new TZynAttentionGraph(Parent); }

void TZynPDEImprovingAttentionChart::GetUsesObjectTypes(TNotifyObjectTypeSet& Types) {
  Types.reset();
  Types.set(TZynCPDEImprovingAttentionResult::TypeCode);
}

void TZynPDEImprovingAttentionChart::GetUsesAttributes(TNotifyAttrFilter& Filter) { ClearNotifyAttrFilter(Filter); }

void TZynPDEImprovingAttentionChart::InitInfoDataList() { PDEAttentionInfoDataList(); }

void TZynPDEImprovingAttentionChart::OnNotify(const TClientNotifyInfo& Info) {
  if (Info.Kind != 2) return;
  TZynCPDEImprovingAttentionResult* result = nullptr;
  if (!ObjToPDEImprovingAttentionResult(Info.Object, result)) return;
  IPDEImprovingAttentionResult_var view;
  if (!result->GetPDEImprovingAttentionResultIntf(view)) return;
  AddNotifiedResult(Info, result, view.in());
}

void TZynPDEImprovingAttentionChart::DoUpdateInfoPanel(TESCSeriesData* Data) {
  QString text;
  try {
    IPDEImprovingAttentionResult_var result;
    TPDEResultText r;
    if (ReadResult<IPDEImprovingAttentionResult>(Data, result, r))
      text = AttentionDescription(r, PDEAttentionInfoDataList().Comment(AttentionValue(r.Value)));
  } catch (const CORBA::Exception&) {
    text.clear();
  }
  InfoPanel()->SetText(text);
}

// Music.

TScrolledGraph* TZynPDEMusicChart::CreateGraph(QWidget* Parent) { return new TZynMusicGraph(Parent); }

void TZynPDEMusicChart::GetUsesObjectTypes(TNotifyObjectTypeSet& Types) {
  Types.reset();
  Types.set(TZynCPDEMusicResult::TypeCode);
}

void TZynPDEMusicChart::GetUsesAttributes(TNotifyAttrFilter& Filter) { ClearNotifyAttrFilter(Filter); }

void TZynPDEMusicChart::InitInfoDataList() { PDEMusicInfoDataList(); }

void TZynPDEMusicChart::OnNotify(const TClientNotifyInfo& Info) {
  if (Info.Kind != 2) return;
  TZynCPDEMusicResult* result = nullptr;
  if (!ObjToPDEMusicResult(Info.Object, result)) return;
  IPDEMusicResult_var view;
  if (!result->GetPDEMusicResultIntf(view)) return;
  AddNotifiedResult(Info, result, view.in());
}

void TZynPDEMusicChart::DoUpdateInfoPanel(TESCSeriesData* Data) {
  QString text;
  try {
    IPDEMusicResult_var result;
    TPDEResultText r;
    if (ReadResult<IPDEMusicResult>(Data, result, r))
      text = MusicDescription(r, PDEMusicInfoDataList().Comment(RoundEven(r.Value)));
  } catch (const CORBA::Exception&) {
    text.clear();
  }
  InfoPanel()->SetText(text);
}

// Architecture.

TScrolledGraph* TZynPDEArchitectureChart::CreateGraph(QWidget* Parent) { return new TZynArchitectureGraph(Parent); }

void TZynPDEArchitectureChart::GetUsesObjectTypes(TNotifyObjectTypeSet& Types) {
  Types.reset();
  Types.set(TZynCPDEArchitectureResult::TypeCode);
}

void TZynPDEArchitectureChart::GetUsesAttributes(TNotifyAttrFilter& Filter) { ClearNotifyAttrFilter(Filter); }

void TZynPDEArchitectureChart::InitInfoDataList() { PDEArchitectureInfoDataList(); }

void TZynPDEArchitectureChart::OnNotify(const TClientNotifyInfo& Info) {
  if (Info.Kind != 2) return;
  TZynCPDEArchitectureResult* result = nullptr;
  if (!ObjToPDEArchitectureResult(Info.Object, result)) return;
  IPDEArchitectureResult_var view;
  if (!result->GetPDEArchitectureResultIntf(view)) return;
  AddNotifiedResult(Info, result, view.in());
}

void TZynPDEArchitectureChart::DoUpdateInfoPanel(TESCSeriesData* Data) {
  QString text;
  try {
    IPDEArchitectureResult_var result;
    TPDEResultText r;
    if (ReadResult<IPDEArchitectureResult>(Data, result, r))
      text = MusicDescription(r, PDEArchitectureInfoDataList().Comment(RoundEven(r.Value)));
  } catch (const CORBA::Exception&) {
    text.clear();
  }
  InfoPanel()->SetText(text);
}
