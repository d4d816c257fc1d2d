#include "ZynSORChart.h"

#include "ZynPDEInfoLists.h"

#include "ZynActiveUserUtils.h"
#include "ZynCContentObjects.h"
#include "ZynCObjectsConvUtils.h"
#include "ZynCPDEObjects.h"
#include "ZynNotify.h"

#include <QPainter>

// Boxes.

IPDEPracticumResult_var TZynPracticumSeriesBox::PracticumResult() const {
  auto* data = dynamic_cast<TZynESChartSeriesData*>(GetData());
  if (!data || CORBA::is_nil(data->Result)) return IPDEPracticumResult::_nil();
  return IPDEPracticumResult::_narrow(data->Result.in());
}

void TZynSORSeriesBox::SetData(std::unique_ptr<TESCSeriesData> Data) {
  TZynPracticumSeriesBox::SetData(std::move(Data));
  Speed = 0;
  Percentage = 0;
  try {
    const IPDEPracticumResult_var result = PracticumResult();
    if (CORBA::is_nil(result)) return;
    Percentage = result->GetResult();
    const IPDESpeedOfReadResult_var speed = IPDESpeedOfReadResult::_narrow(result.in());
    if (!CORBA::is_nil(speed)) Speed = speed->GetSpeed();
  } catch (const CORBA::Exception&) {
    // A server failure leaves the box's bars at what was read.
  }
}

std::unique_ptr<TESCCommonSeries> TZynSORSeriesBox::CreateSeries() {
  return std::make_unique<TZynSORSeries>(this, GetBoundsRect(), Canvas());
}

void TZynSORSeries::Paint(QPainter& Painter) {
  const auto* box = static_cast<const TZynSORSeriesBox*>(Box());
  PaintBar(Painter, SORSpeedBarRect(Bounds(), box->Speed), SORLegendTable()[0].Color, Selected());
  PaintBar(Painter, SORComprehensionBarRect(Bounds(), box->Percentage), ComprehensionColor(box->Percentage),
           Selected());
}

std::unique_ptr<TESCGraphSeriesBox> TZynSORGraph::CreateSeriesBox(QWidget* Canvas) {
  return std::make_unique<TZynSORSeriesBox>(this, Canvas);
}

void TZynToSendTimeSeriesBox::SetData(std::unique_ptr<TESCSeriesData> Data) {
  TZynPracticumSeriesBox::SetData(std::move(Data));
  Speed = 0;
  Points = 0;
  try {
    const IPDEPracticumResult_var result = PracticumResult();
    if (CORBA::is_nil(result)) return;
    Points = result->GetResult();
    const IPDELearningToSpendTimeEffectivelyResult_var speed =
        IPDELearningToSpendTimeEffectivelyResult::_narrow(result.in());
    if (!CORBA::is_nil(speed)) Speed = speed->GetSpeed();
  } catch (const CORBA::Exception&) {
  }
}

std::unique_ptr<TESCCommonSeries> TZynToSendTimeSeriesBox::CreateSeries() {
  return std::make_unique<TZynToSendTimeSeries>(this, GetBoundsRect(), Canvas());
}

void TZynToSendTimeSeries::Paint(QPainter& Painter) {
  const auto* box = static_cast<const TZynToSendTimeSeriesBox*>(Box());
  const TVRLZynPDEToSendTimeInfoData* band = PDEToSendTimeDataList().Band(RoundEven(box->Points), box->Speed);
  PaintBar(Painter, DecisionPointsBarRect(Bounds(), box->Points), band ? band->Color : 0, Selected());
  PaintBar(Painter, DecisionSpeedBarRect(Bounds(), box->Speed), PDESpeedColor, Selected());
}

std::unique_ptr<TESCGraphSeriesBox> TZynToSendTimeGraph::CreateSeriesBox(QWidget* Canvas) {
  return std::make_unique<TZynToSendTimeSeriesBox>(this, Canvas);
}

// The chart.

TZynSORChart::TZynSORChart(QWidget* Owner) : TESChart(Owner) {}

TZynSORChart::~TZynSORChart() {
  // No tick or notification reaches a chart that is going.
  ForgetPendingData();
  ResultNotify_.reset();
}

TScrolledGraph* TZynSORChart::CreateGraph(QWidget* Parent) { return new TZynSORGraph(Parent); }

void TZynSORChart::AfterCreate() {
  InitInfoDataList();
  InitLegendItems();
  VerticalScale()->SetMaximum(100);
  VerticalScale()->SetMinimum(0);
  VerticalScale()->SetStep(10);
  VerticalScale()->SetUnitText(QStringLiteral("%"));
  InfoTimer_ = new QTimer(this);
  InfoTimer_->setInterval(200);
  connect(InfoTimer_, &QTimer::timeout, this, [this] { DoInfoPanelTimer(); });
  InfoTimer_->start();
  ResultNotify_ = std::make_unique<TNotify>();
  ResultNotify_->OnNotify = [this](const TClientNotifyInfo& Info) { OnNotify(Info); };
  TNotifyObjectTypeSet types;
  GetUsesObjectTypes(types);
  ResultNotify_->SetObjectTypes(types);
  GetUsesAttributes(ResultNotify_->Filter);
}

void TZynSORChart::InitInfoDataList() { PDESORInfoDataList(); }

void TZynSORChart::InitLegendItems() {
  Legend()->SetIndent(0);
  Legend()->SetColumns(1);
  for (const TSORLegendEntry& entry : SORLegendTable())
    Legend()->AddNewItem(entry.Color, QString::fromUtf8(entry.Caption));
}

void TZynSORChart::GetUsesObjectTypes(TNotifyObjectTypeSet& Types) {
  Types.reset();
  Types.set(TZynCPDESpeedOfReadResult::TypeCode);
  Types.set(TZynCPDELearningToSpendTimeEffectivelyResult::TypeCode);
}

void TZynSORChart::GetUsesAttributes(TNotifyAttrFilter& Filter) { ClearNotifyAttrFilter(Filter); }

void TZynSORChart::ForgetPendingData() {
  if (InfoTimer_) InfoTimer_->stop();
  PendingData_ = nullptr;
}

void TZynSORChart::SetCourse(IPDELessonsTheme_ptr Course) {
  EnsureCreated();
  try {
    const std::int32_t id = CORBA::is_nil(Course) ? 0 : Course->GetID();
    if (id == CourseID_) return;
    // The pending description refers to a box about to go.
    ForgetPendingData();
    Course_ = IPDELessonsTheme::_duplicate(Course);
    CourseID_ = id;
    Graph()->ClearBoxes();
    Graph()->SetSelected(nullptr);
    if (!CORBA::is_nil(Course)) {
      Results_ = IBaseObjectList::_nil();
      ICVAllowedUser_var allowed;
      CurrentUserAsAllowedUser(allowed);
      if (!CORBA::is_nil(allowed)) {
        Results_ = allowed->GetPracticumResults(Course);
        if (!CORBA::is_nil(Results_)) {
          const CORBA::Long count = Results_->GetCount();
          for (CORBA::Long i = 0; i < count; ++i) {
            const IBaseObject_var item = Results_->GetItem(i);
            AddResult(item.in(), true);
          }
        }
      }
    }
  } catch (const CORBA::Exception&) {
    // Server failures end the action without a message.
  }
  Graph()->Repaint();
  DoAdjustLegend();
  DoAdjustInfoPanel();
}

void TZynSORChart::AddResult(IBaseObject_ptr Result, bool Refresh) {
  if (CORBA::is_nil(Result)) return;
  EnsureCreated();
  Graph()->AddNewSeries();
  TESCGraphSeriesBoxList& boxes = Graph()->Boxes();
  boxes.GetItem(boxes.GetCount() - 1)->SetData(std::make_unique<TZynESChartSeriesData>(Result));
  if (Refresh) {
    Graph()->Repaint();
    DoAdjustLegend();
    DoAdjustInfoPanel();
  }
}

void TZynSORChart::AddNotifiedResult(const TClientNotifyInfo& Info, TZynCPDEPracticumResult* Result,
                                     IBaseObject_ptr View) {
  if (CORBA::is_nil(Course_) || Info.Kind != 2 || !Result || CORBA::is_nil(View)) return;
  TZynCBaseObject* course = Result->GetTheme();
  if (!course || ClientObjectID(course) != CourseID_) return;
  AddResult(View, true);
}

void TZynSORChart::OnNotify(const TClientNotifyInfo& Info) {
  if (CORBA::is_nil(Course_) || Info.Kind != 2) return;
  TZynCPDESpeedOfReadResult* result = nullptr;
  if (!ObjToPDESpeedOfReadResult(Info.Object, result)) return;
  IPDESpeedOfReadResult_var view;
  if (!result->GetPDESpeedOfReadResultIntf(view)) return;
  AddNotifiedResult(Info, result, view.in());
}

// Both are laid out in one step (a change of the geometry costs a relayout and a repaint, and
// AddResult adjusts them for every result).
void TZynSORChart::DoAdjustLegend() {
  // Height 130, the package's place, then 100 narrower.
  QRect r = LegendRect(130);
  r.setWidth(r.width() - 100);
  Legend()->setGeometry(r);
}

void TZynSORChart::DoAdjustInfoPanel() {
  // Height 130, the package's place, then grown leftwards by what the legend gave up.
  QRect r = InfoPanelRect(130);
  r.setLeft(r.left() - 100);
  InfoPanel()->setGeometry(r);
}

void TZynSORChart::UpdateInfoPanel(TESCSeriesData* Data) {
  TESChart::UpdateInfoPanel(Data);
  if (Data == PendingData_) return;
  InfoTimer_->stop();
  PendingData_ = Data;
  InfoTimer_->start();
}

void TZynSORChart::DoInfoPanelTimer() {
  DoUpdateInfoPanel(PendingData_);
  InfoTimer_->stop();
}

void TZynSORChart::DoUpdateInfoPanel(TESCSeriesData* Data) {
  QString text;
  try {
    IPDESpeedOfReadResult_var result;
    TPDEResultText r;
    if (ReadResult<IPDESpeedOfReadResult>(Data, result, r)) {
      r.Speed = result->GetSpeed();
      text = SORDescription(r, PDESORInfoDataList().Comment(r.Speed, r.Value));
    }
  } catch (const CORBA::Exception&) {
    text.clear();
  }
  InfoPanel()->SetText(text);
}

// Decision making.

TScrolledGraph* TZynToSendTimeChart::CreateGraph(QWidget* Parent) { return new TZynToSendTimeGraph(Parent); }

void TZynToSendTimeChart::InitInfoDataList() { PDEToSendTimeDataList(); }

void TZynToSendTimeChart::InitLegendItems() {
  Legend()->SetIndent(0);
  Legend()->SetColumns(1);
  Legend()->AddNewItem(PDESpeedColor, QStringLiteral("Скорость принятия решений"));
  Legend()->AddNewItem(RGBColor(244, 111, 111), QStringLiteral("Плохое принятие решений"));
  Legend()->AddNewItem(RGBColor(253, 198, 137), QStringLiteral("Медленное принятие решений"));
  Legend()->AddNewItem(RGBColor(255, 245, 104), QStringLiteral("Нормальное принятие решений"));
  Legend()->AddNewItem(RGBColor(113, 233, 129), QStringLiteral("Отличное принятие решений"));
}

void TZynToSendTimeChart::GetUsesObjectTypes(TNotifyObjectTypeSet& Types) {
  Types.reset();
  Types.set(TZynCPDELearningToSpendTimeEffectivelyResult::TypeCode);
}

void TZynToSendTimeChart::OnNotify(const TClientNotifyInfo& Info) {
  if (Info.Kind != 2) return;
  TZynCPDELearningToSpendTimeEffectivelyResult* result = nullptr;
  if (!ObjToPDELearningToSpendTimeEffectivelyResult(Info.Object, result)) return;
  IPDELearningToSpendTimeEffectivelyResult_var view;
  if (!result->GetPDELearningToSpendTimeEffectivelyResultIntf(view)) return;
  AddNotifiedResult(Info, result, view.in());
}

void TZynToSendTimeChart::DoUpdateInfoPanel(TESCSeriesData* Data) {
  TZynSORChart::DoUpdateInfoPanel(Data);
  QString text;
  try {
    IPDELearningToSpendTimeEffectivelyResult_var result;
    TPDEResultText r;
    if (ReadResult<IPDELearningToSpendTimeEffectivelyResult>(Data, result, r)) {
      r.Speed = result->GetSpeed();
      const TVRLZynPDEToSendTimeInfoData* band = PDEToSendTimeDataList().Band(RoundEven(r.Value), r.Speed);
      text = ToSendTimeDescription(r, band ? &band->Text : nullptr);
    }
  } catch (const CORBA::Exception&) {
    text.clear();
  }
  InfoPanel()->SetText(text);
}
