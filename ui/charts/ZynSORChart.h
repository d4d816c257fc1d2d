#pragma once

#include "ESChartClasses.h"
#include "ZynChartRules.h"
#include "ZynNotifyAttrs.h"
#include "ZynServerDates.h"

#include <Varnel.hh>

#include <QTimer>
#include <memory>

class TNotify;
struct TClientNotifyInfo;
class TZynCBaseObject;
class TZynCPDEPracticumResult;

// The data object of one box: one server practicum result.
class TZynESChartSeriesData : public TESCSeriesData {
 public:
  explicit TZynESChartSeriesData(IBaseObject_ptr Result) : Result(IBaseObject::_duplicate(Result)) {}
  IBaseObject_var Result;
};

// The base of every practicum box: boxes show the data items in reverse order of addition.
class TZynPracticumSeriesBox : public TESCGraphSeriesBox {
 public:
  using TESCGraphSeriesBox::TESCGraphSeriesBox;
  int PositionToIndex(int Position, int Count) const override { return Count - Position - 1; }

 protected:
  // The box's result as a practicum result; nil without a chart data object or a result.
  IPDEPracticumResult_var PracticumResult() const;
};

// Speed of reading: the speed (words per minute) and the comprehension percentage.
class TZynSORSeriesBox : public TZynPracticumSeriesBox {
 public:
  using TZynPracticumSeriesBox::TZynPracticumSeriesBox;
  void SetData(std::unique_ptr<TESCSeriesData> Data) override;
  std::int32_t Speed = 0;
  double Percentage = 0;

 protected:
  std::unique_ptr<TESCCommonSeries> CreateSeries() override;
};

class TZynSORSeries : public TESCCommonSeries {
 public:
  using TESCCommonSeries::TESCCommonSeries;
  void Paint(QPainter& Painter) override;
};

class TZynSORGraph : public TScrolledGraph {
 public:
  using TScrolledGraph::TScrolledGraph;

 protected:
  std::unique_ptr<TESCGraphSeriesBox> CreateSeriesBox(QWidget* Canvas) override;
};

// Decision making: decisions per minute and the points.
class TZynToSendTimeSeriesBox : public TZynPracticumSeriesBox {
 public:
  using TZynPracticumSeriesBox::TZynPracticumSeriesBox;
  void SetData(std::unique_ptr<TESCSeriesData> Data) override;
  std::int32_t Speed = 0;
  double Points = 0;

 protected:
  std::unique_ptr<TESCCommonSeries> CreateSeries() override;
};

class TZynToSendTimeSeries : public TESCCommonSeries {
 public:
  using TESCCommonSeries::TESCCommonSeries;
  void Paint(QPainter& Painter) override;
};

class TZynToSendTimeGraph : public TZynSORGraph {
 public:
  using TZynSORGraph::TZynSORGraph;

 protected:
  std::unique_ptr<TESCGraphSeriesBox> CreateSeriesBox(QWidget* Canvas) override;
};

// The practicum result chart base, which is also the speed-of-reading chart: the current
// user's results of one course, a box per result, kept current by change notifications of
// the result types, and a description of the box under the mouse after 200 ms.
class TZynSORChart : public TESChart {
  Q_OBJECT
 public:
  explicit TZynSORChart(QWidget* Owner);
  ~TZynSORChart() override;

  // Shows the course's results; nothing when it is the course shown already.
  void SetCourse(IPDELessonsTheme_ptr Course);
  // One box for Result; with Refresh the graph, legend and panel are laid out again.
  void AddResult(IBaseObject_ptr Result, bool Refresh);

  std::int32_t CourseID() const { return CourseID_; }
  TESCSeriesData* PendingData() const { return PendingData_; }
  QTimer* InfoTimer() const { return InfoTimer_; }

  void UpdateInfoPanel(TESCSeriesData* Data) override;

  virtual void DoInfoPanelTimer();
  virtual void InitLegendItems();
  virtual void OnNotify(const TClientNotifyInfo& Info);
  virtual void GetUsesObjectTypes(TNotifyObjectTypeSet& Types);
  virtual void GetUsesAttributes(TNotifyAttrFilter& Filter);
  virtual void InitInfoDataList();
  virtual void DoUpdateInfoPanel(TESCSeriesData* Data);

 protected:
  TScrolledGraph* CreateGraph(QWidget* Parent) override;
  void DoAdjustLegend() override;
  void DoAdjustInfoPanel() override;
  void AfterCreate() override;

  // OnNotify's common part: a created result of the shown course is added.
  void AddNotifiedResult(const TClientNotifyInfo& Info, TZynCPDEPracticumResult* Result, IBaseObject_ptr View);
  // The result of a chart data object and its lesson's name and date; false when Data is no
  // chart data, the result does not narrow to T or has no lesson.
  template <class T>
  bool ReadResult(TESCSeriesData* Data, typename T::_var_type& Result, TPDEResultText& Text);
  // Stops the description timer and forgets the pending data, before boxes go.
  void ForgetPendingData();

 private:
  IBaseObjectList_var Results_;
  std::unique_ptr<TNotify> ResultNotify_;
  IPDELessonsTheme_var Course_;
  std::int32_t CourseID_ = -1;
  QTimer* InfoTimer_ = nullptr;
  TESCSeriesData* PendingData_ = nullptr;
};

// The decision-making chart.
class TZynToSendTimeChart : public TZynSORChart {
  Q_OBJECT
 public:
  using TZynSORChart::TZynSORChart;
  void InitLegendItems() override;
  void OnNotify(const TClientNotifyInfo& Info) override;
  void GetUsesObjectTypes(TNotifyObjectTypeSet& Types) override;
  void InitInfoDataList() override;
  void DoUpdateInfoPanel(TESCSeriesData* Data) override;

 protected:
  TScrolledGraph* CreateGraph(QWidget* Parent) override;
};

template <class T>
bool TZynSORChart::ReadResult(TESCSeriesData* Data, typename T::_var_type& Result, TPDEResultText& Text) {
  auto* data = dynamic_cast<TZynESChartSeriesData*>(Data);
  if (!data || CORBA::is_nil(data->Result)) return false;
  Result = T::_narrow(data->Result.in());
  if (CORBA::is_nil(Result)) return false;
  IPDELesson_var lesson = Result->GetLesson();
  if (CORBA::is_nil(lesson)) return false;
  const CORBA::String_var name = lesson->GetName();
  Text.Lesson = QString::fromUtf8(name.in());
  Text.Date = ServerDateToDateTime(Result->GetDate());
  Text.Value = Result->GetResult();
  return true;
}
