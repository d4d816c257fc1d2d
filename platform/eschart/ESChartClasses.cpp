#include "ESChartClasses.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

QColor ToQColor(TESCColor Color) { return QColor(Color & 0xFF, (Color >> 8) & 0xFF, (Color >> 16) & 0xFF); }

TESCColor HighLigthColor(TESCColor Color, int Amount) {
  const auto channel = [&](int Shift) { return std::clamp(static_cast<int>((Color >> Shift) & 0xFF) + Amount, 0, 255); };
  return RGBColor(channel(0), channel(8), channel(16));
}

QRect DecRect(const QRect& Rect, int Amount) { return Rect.adjusted(Amount, Amount, -Amount, -Amount); }

// Series.

TESCCommonSeries::TESCCommonSeries(TESCGraphSeriesBox* Box, const QRect& Bounds, QWidget* Canvas)
    : Box_(Box), Bounds_(Bounds), Canvas_(Canvas) {}

TESCSeriesData* TESCCommonSeries::GetData() const { return Box_ ? Box_->GetData() : nullptr; }

bool TESCCommonSeries::Selected() const { return Box_ && Box_->Selected(); }

// Boxes.

TESCGraphSeriesBox::TESCGraphSeriesBox(TScrolledGraph* Graph, QWidget* Canvas) : Graph_(Graph), Canvas_(Canvas) {}

TESCGraphSeriesBox::~TESCGraphSeriesBox() = default;

void TESCGraphSeriesBox::SetData(std::unique_ptr<TESCSeriesData> Data) { Data_ = std::move(Data); }

const QRect& TESCGraphSeriesBox::GetBoundsRect() const {
  if (Graph_) Graph_->EnsureLayout();
  return Bounds_;
}

void TESCGraphSeriesBox::SetBoundsRect(const QRect& Bounds) {
  Bounds_ = Bounds;
  if (Series_) Series_->SetBounds(Bounds);
}

bool TESCGraphSeriesBox::Selected() const { return Graph_ && Graph_->Selected() == this; }

TESCCommonSeries* TESCGraphSeriesBox::Series() {
  if (!Series_) Series_ = CreateSeries();
  return Series_.get();
}

int TESCGraphSeriesBox::PositionToIndex(int Position, int /*Count*/) const { return Position; }

// The graph.

TScrolledGraph::TScrolledGraph(QWidget* Parent) : QAbstractScrollArea(Parent) {
  setFrameShape(QFrame::NoFrame);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  viewport()->setMouseTracking(true);
  viewport()->setAutoFillBackground(false);
}

TScrolledGraph::~TScrolledGraph() {
  // Boxes go before the widget parts their series paint on.
  Selected_ = Hovered_ = nullptr;
  Boxes_.Clear();
}

TESCGraphSeriesBox* TScrolledGraph::AddNewSeries() {
  Boxes_.Add(CreateSeriesBox(viewport()));
  LayoutDirty_ = true;
  return Boxes_.GetItem(Boxes_.GetCount() - 1);
}

void TScrolledGraph::ClearBoxes() {
  Selected_ = nullptr;
  Hovered_ = nullptr;
  Boxes_.Clear();
  Repaint();
}

void TScrolledGraph::SetSelected(TESCGraphSeriesBox* Box) {
  if (Selected_ == Box) return;
  Selected_ = Box;
  viewport()->update();
}

void TScrolledGraph::SetSeriesWidth(int Width) {
  SeriesWidth_ = std::max(1, Width);
  Repaint();
}

void TScrolledGraph::SetBoxFrame(bool On) {
  BoxFrame_ = On;
  viewport()->update();
}

void TScrolledGraph::Repaint() {
  LayoutDirty_ = true;
  viewport()->update();
}

void TScrolledGraph::EnsureLayout() {
  if (LayoutDirty_) Layout();
}

int TScrolledGraph::BoxHeight() const { return std::max(1, viewport()->height() - TopMargin - BottomMargin); }

QPoint TScrolledGraph::GraphToViewport(const QPoint& Point) const {
  const_cast<TScrolledGraph*>(this)->EnsureLayout();
  return {Point.x() - horizontalScrollBar()->value(), Point.y() + TopMargin};
}

TESCGraphSeriesBox* TScrolledGraph::BoxAt(const QPoint& ViewportPoint) const {
  const_cast<TScrolledGraph*>(this)->EnsureLayout();
  const int count = Boxes_.GetCount();
  if (count == 0) return nullptr;
  const int x = ViewportPoint.x() + horizontalScrollBar()->value() - BoxGap;
  const int pitch = SeriesWidth_ + BoxGap;
  if (x < 0) return nullptr;
  const int position = x / pitch;
  if (position >= count || x % pitch >= SeriesWidth_) return nullptr;
  const int y = ViewportPoint.y() - TopMargin;
  if (y < 0 || y > BoxHeight()) return nullptr;
  const int index = Boxes_.GetItem(0)->PositionToIndex(position, count);
  return index >= 0 && index < count ? Boxes_.GetItem(index) : nullptr;
}

void TScrolledGraph::Layout() {
  LayoutDirty_ = false;
  const int count = Boxes_.GetCount();
  const int pitch = SeriesWidth_ + BoxGap;
  const int height = BoxHeight();
  for (int position = 0; position < count; ++position) {
    const int index = Boxes_.GetItem(0)->PositionToIndex(position, count);
    if (index < 0 || index >= count) continue;
    Boxes_.GetItem(index)->SetBoundsRect(QRect(BoxGap + position * pitch, 0, SeriesWidth_, height));
  }
  const int contentWidth = BoxGap + count * pitch;
  QScrollBar* bar = horizontalScrollBar();
  bar->setRange(0, std::max(0, contentWidth - viewport()->width()));
  bar->setPageStep(viewport()->width());
  bar->setSingleStep(pitch);
}

void TScrolledGraph::paintEvent(QPaintEvent* /*Event*/) {
  EnsureLayout();
  QPainter painter(viewport());
  painter.fillRect(viewport()->rect(), Qt::white);
  const int height = BoxHeight();
  // Grid lines at every tenth of the box height.
  const QColor grid(0xE4, 0xE4, 0xE4);
  for (int i = 0; i <= 10; ++i) {
    const int y = TopMargin + height - static_cast<int>(std::lround(i * height / 10.0));
    painter.fillRect(0, y, viewport()->width(), 1, grid);
  }
  const int count = Boxes_.GetCount();
  if (count == 0) return;
  const int scroll = horizontalScrollBar()->value();
  const int pitch = SeriesWidth_ + BoxGap;
  const int first = std::max(0, (scroll - BoxGap) / pitch);
  const int last = std::min(count - 1, (scroll + viewport()->width()) / pitch);
  painter.translate(-scroll, TopMargin);
  for (int position = first; position <= last; ++position) {
    const int index = Boxes_.GetItem(0)->PositionToIndex(position, count);
    if (index < 0 || index >= count) continue;
    TESCGraphSeriesBox* box = Boxes_.GetItem(index);
    if (BoxFrame_) {
      painter.setPen(QColor(0xC8, 0xC8, 0xC8));
      painter.setBrush(Qt::NoBrush);
      painter.drawRect(box->GetBoundsRect().adjusted(0, 0, -1, -1));
    }
    if (TESCCommonSeries* series = box->Series()) series->Paint(painter);
  }
}

void TScrolledGraph::resizeEvent(QResizeEvent* Event) {
  QAbstractScrollArea::resizeEvent(Event);
  Layout();
}

void TScrolledGraph::mousePressEvent(QMouseEvent* Event) {
  if (Event->button() == Qt::LeftButton) SetSelected(BoxAt(Event->position().toPoint()));
  QAbstractScrollArea::mousePressEvent(Event);
}

void TScrolledGraph::mouseMoveEvent(QMouseEvent* Event) {
  Hover(BoxAt(Event->position().toPoint()));
  QAbstractScrollArea::mouseMoveEvent(Event);
}

void TScrolledGraph::leaveEvent(QEvent* Event) {
  Hover(nullptr);
  QAbstractScrollArea::leaveEvent(Event);
}

void TScrolledGraph::scrollContentsBy(int /*Dx*/, int /*Dy*/) { viewport()->update(); }

void TScrolledGraph::Hover(TESCGraphSeriesBox* Box) {
  if (Box == Hovered_) return;
  Hovered_ = Box;
  if (OnHoverData) OnHoverData(Box ? Box->GetData() : nullptr);
}

// The scale.

TESCVerticalScale::TESCVerticalScale(QWidget* Parent, TScrolledGraph* Graph) : QWidget(Parent), Graph_(Graph) {}

void TESCVerticalScale::paintEvent(QPaintEvent* /*Event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  if (!Graph_ || Maximum_ <= Minimum_) return;
  const int height = Graph_->BoxHeight();
  painter.setPen(Qt::black);
  const QFontMetrics metrics(font());
  for (int value = Minimum_; value <= Maximum_; value += Step_) {
    const int y = TScrolledGraph::TopMargin + height -
                  static_cast<int>(std::lround(double(value - Minimum_) * height / (Maximum_ - Minimum_)));
    painter.drawLine(width() - 5, y, width() - 1, y);
    const QRect text(0, y - metrics.height() / 2, width() - 7, metrics.height());
    painter.drawText(text, Qt::AlignRight | Qt::AlignVCenter, QString::number(value) + Unit_);
  }
  painter.drawLine(width() - 1, TScrolledGraph::TopMargin, width() - 1, TScrolledGraph::TopMargin + height);
}

// The legend.

TESCLegend::TESCLegend(QWidget* Parent) : QWidget(Parent) {}

void TESCLegend::AddNewItem(TESCColor Color, const QString& Caption) {
  Items_.push_back({Color, Caption});
  update();
}

void TESCLegend::ClearItems() {
  Items_.clear();
  update();
}

void TESCLegend::paintEvent(QPaintEvent* /*Event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  const QFontMetrics metrics(font());
  const int rowHeight = std::max(18, metrics.height() + 4);
  const int rows = (static_cast<int>(Items_.size()) + Columns_ - 1) / Columns_;
  const int columnWidth = std::max(1, (width() - Indent_) / Columns_);
  for (size_t i = 0; i < Items_.size(); ++i) {
    const int column = static_cast<int>(i) / std::max(1, rows);
    const int row = static_cast<int>(i) % std::max(1, rows);
    const int x = 6 + Indent_ + column * columnWidth;
    const int y = 6 + row * rowHeight;
    painter.setPen(Qt::black);
    painter.setBrush(ToQColor(Items_[i].Color));
    painter.drawRect(x, y + (rowHeight - 14) / 2, 13, 13);
    painter.drawText(QRect(x + 20, y, columnWidth - 26, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     Items_[i].Caption);
  }
}

// The information panel.

TESCInfoPanel::TESCInfoPanel(QWidget* Parent) : QWidget(Parent) {}

void TESCInfoPanel::SetText(const QString& Text) {
  QString text = Text;
  text.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.remove(QLatin1Char('\r'));
  if (text == Text_) return;
  Text_ = text;
  update();
}

void TESCInfoPanel::paintEvent(QPaintEvent* /*Event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(0xFA, 0xFA, 0xF4));
  painter.setPen(QColor(0xB0, 0xB0, 0xB0));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  painter.setPen(Qt::black);
  painter.drawText(rect().adjusted(8, 6, -8, -6), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, Text_);
}

// The chart.

TESChart::TESChart(QWidget* Owner) : QWidget(Owner) {}

TESChart::~TESChart() = default;

void TESChart::EnsureCreated() {
  if (Created_) return;
  Created_ = true;
  Legend_ = new TESCLegend(this);
  InfoPanel_ = new TESCInfoPanel(this);
  Legend_->resize(Legend_->width(), 100);
  InfoPanel_->resize(InfoPanel_->width(), 100);
  Graph_ = CreateGraph(this);
  Scale_ = new TESCVerticalScale(this, Graph_);
  Graph_->OnHoverData = [this](TESCSeriesData* Data) { UpdateInfoPanel(Data); };
  InitGraph();
  AfterCreate();
  Resize();
}

void TESChart::Resize() {
  if (!Created_) return;
  DoAdjustLegend();
  DoAdjustInfoPanel();
  const int bottom = std::max(0, std::min(Legend_->y(), InfoPanel_->y()));
  Scale_->setGeometry(0, 0, ScaleWidth, bottom);
  Graph_->setGeometry(ScaleWidth, 0, std::max(0, width() - ScaleWidth), bottom);
  Graph_->Repaint();
  Scale_->update();
}

void TESChart::UpdateInfoPanel(TESCSeriesData* /*Data*/) {}

QRect TESChart::LegendRect(int Height) const { return QRect(0, height() - Height, width() / 2, Height); }

QRect TESChart::InfoPanelRect(int Height) const {
  return QRect(width() / 2, height() - Height, width() - width() / 2, Height);
}

void TESChart::DoAdjustLegend() { Legend_->setGeometry(LegendRect(Legend_->height())); }

void TESChart::DoAdjustInfoPanel() { InfoPanel_->setGeometry(InfoPanelRect(InfoPanel_->height())); }

bool TESChart::event(QEvent* Event) {
  if (Event->type() == QEvent::Polish) EnsureCreated();
  return QWidget::event(Event);
}

void TESChart::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  Resize();
}
