#pragma once

#include <QAbstractScrollArea>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The bar-chart layer of the result charts: a chart control with a legend, an information
// panel, a vertical scale and a horizontally scrolling graph of boxes, one box per data item,
// each painted by its series with QPainter.
//
// Geometry of a box: its bounds rectangle has its top at 0 and its bottom at the box height,
// so that a series may take the bottom as the full height; bars may reach above the top (a
// value over the scale's maximum) and are not clipped by the box, only by the graph.

// A Windows colour value: 0x00BBGGRR.
using TESCColor = std::uint32_t;

constexpr TESCColor RGBColor(int R, int G, int B) {
  return static_cast<TESCColor>((R & 0xFF) | ((G & 0xFF) << 8) | ((B & 0xFF) << 16));
}
QColor ToQColor(TESCColor Color);

// Each of red, green and blue plus Amount, clamped to 0..255 (a negative Amount darkens).
TESCColor HighLigthColor(TESCColor Color, int Amount);
// The rectangle shrunk by Amount on every side.
QRect DecRect(const QRect& Rect, int Amount);

// The base of the data objects that boxes hold and own.
class TESCSeriesData {
 public:
  virtual ~TESCSeriesData() = default;
};

class TESCGraphSeriesBox;
class TScrolledGraph;

// What a box paints: created by its box with the box's bounds and the graph it paints on.
class TESCCommonSeries {
 public:
  TESCCommonSeries(TESCGraphSeriesBox* Box, const QRect& Bounds, QWidget* Canvas);
  virtual ~TESCCommonSeries() = default;

  TESCSeriesData* GetData() const;
  TESCGraphSeriesBox* Box() const { return Box_; }
  const QRect& Bounds() const { return Bounds_; }
  void SetBounds(const QRect& Bounds) { Bounds_ = Bounds; }
  QWidget* Canvas() const { return Canvas_; }
  bool Selected() const;

  // Paints the series in graph coordinates (the box's bounds); leaves the painter's
  // transformation and clipping as it found them.
  virtual void Paint(QPainter& Painter) = 0;

 private:
  TESCGraphSeriesBox* Box_;
  QRect Bounds_;
  QWidget* Canvas_;
};

// One box of the graph; owns its data object and its series.
class TESCGraphSeriesBox {
 public:
  TESCGraphSeriesBox(TScrolledGraph* Graph, QWidget* Canvas);
  virtual ~TESCGraphSeriesBox();

  virtual void SetData(std::unique_ptr<TESCSeriesData> Data);
  TESCSeriesData* GetData() const { return Data_.get(); }
  // The bounds in graph coordinates, as the graph lays the boxes out (laid out on demand).
  const QRect& GetBoundsRect() const;
  void SetBoundsRect(const QRect& Bounds);
  bool Selected() const;
  TScrolledGraph* Graph() const { return Graph_; }
  QWidget* Canvas() const { return Canvas_; }

  // The series, made on first need through CreateSeries.
  TESCCommonSeries* Series();
  // Which data item (index in the box list) is shown at a box position (0 leftmost); the
  // same position here.
  virtual int PositionToIndex(int Position, int Count) const;

 protected:
  virtual std::unique_ptr<TESCCommonSeries> CreateSeries() = 0;

 private:
  TScrolledGraph* Graph_;
  QWidget* Canvas_;
  std::unique_ptr<TESCSeriesData> Data_;
  std::unique_ptr<TESCCommonSeries> Series_;
  QRect Bounds_;
};

// The graph's boxes in order of addition.
class TESCGraphSeriesBoxList {
 public:
  void Clear() { Items_.clear(); }
  int GetCount() const { return static_cast<int>(Items_.size()); }
  TESCGraphSeriesBox* GetItem(int Index) const { return Items_.at(static_cast<size_t>(Index)).get(); }
  void Add(std::unique_ptr<TESCGraphSeriesBox> Box) { Items_.push_back(std::move(Box)); }

 private:
  std::vector<std::unique_ptr<TESCGraphSeriesBox>> Items_;
};

// The horizontally scrolling graph: boxes left to right, the scale's 0 at the box bottom.
class TScrolledGraph : public QAbstractScrollArea {
  Q_OBJECT
 public:
  static constexpr int TopMargin = 40;     // room for bars that overflow the box
  static constexpr int BottomMargin = 6;
  static constexpr int BoxGap = 10;

  explicit TScrolledGraph(QWidget* Parent);
  ~TScrolledGraph() override;

  // Appends a box made by CreateSeriesBox.
  TESCGraphSeriesBox* AddNewSeries();
  TESCGraphSeriesBoxList& Boxes() { return Boxes_; }
  // Removes every box (and its data); no box stays selected.
  void ClearBoxes();

  void SetSelected(TESCGraphSeriesBox* Box);
  TESCGraphSeriesBox* Selected() const { return Selected_; }
  void SetSeriesWidth(int Width);
  int SeriesWidth() const { return SeriesWidth_; }
  // Draws a thin frame around each box.
  void SetBoxFrame(bool On);
  bool BoxFrame() const { return BoxFrame_; }

  // Lays the boxes out again (when next painted or asked for a box's bounds) and repaints.
  void Repaint();
  // Lays the boxes out now when something changed since the last layout.
  void EnsureLayout();

  // The height of a box (its bottom coordinate) and where graph coordinates lie in the viewport.
  int BoxHeight() const;
  QPoint GraphToViewport(const QPoint& Point) const;
  // The box under a viewport point; none between boxes.
  TESCGraphSeriesBox* BoxAt(const QPoint& ViewportPoint) const;

  // Called when the mouse comes onto a box (its data) or leaves every box (none).
  std::function<void(TESCSeriesData* Data)> OnHoverData;

 protected:
  virtual std::unique_ptr<TESCGraphSeriesBox> CreateSeriesBox(QWidget* Canvas) = 0;

  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  void leaveEvent(QEvent* Event) override;
  void scrollContentsBy(int Dx, int Dy) override;

 private:
  void Layout();
  void Hover(TESCGraphSeriesBox* Box);
  bool LayoutDirty_ = true;

  TESCGraphSeriesBoxList Boxes_;
  TESCGraphSeriesBox* Selected_ = nullptr;
  TESCGraphSeriesBox* Hovered_ = nullptr;
  int SeriesWidth_ = 60;
  bool BoxFrame_ = false;
};

// The vertical scale beside the graph: Minimum to Maximum by Step, each mark with the unit.
class TESCVerticalScale : public QWidget {
 public:
  TESCVerticalScale(QWidget* Parent, TScrolledGraph* Graph);
  void SetMaximum(int Value) { Maximum_ = Value; update(); }
  void SetMinimum(int Value) { Minimum_ = Value; update(); }
  void SetStep(int Value) { Step_ = Value > 0 ? Value : 1; update(); }
  void SetUnitText(const QString& Text) { Unit_ = Text; update(); }
  int Maximum() const { return Maximum_; }
  int Minimum() const { return Minimum_; }
  int Step() const { return Step_; }
  const QString& UnitText() const { return Unit_; }

 protected:
  void paintEvent(QPaintEvent* Event) override;

 private:
  TScrolledGraph* Graph_;
  int Maximum_ = 100, Minimum_ = 0, Step_ = 10;
  QString Unit_;
};

// Colour swatches with captions.
class TESCLegend : public QWidget {
 public:
  explicit TESCLegend(QWidget* Parent);
  void AddNewItem(TESCColor Color, const QString& Caption);
  void ClearItems();
  int ItemCount() const { return static_cast<int>(Items_.size()); }
  // Space before the first item, and the number of columns the items are laid out in.
  void SetIndent(int Value) { Indent_ = Value; update(); }
  void SetColumns(int Value) { Columns_ = Value > 0 ? Value : 1; update(); }

 protected:
  void paintEvent(QPaintEvent* Event) override;

 private:
  struct TItem {
    TESCColor Color;
    QString Caption;
  };
  std::vector<TItem> Items_;
  int Indent_ = 4, Columns_ = 1;
};

// A text of several lines; a line feed followed by a carriage return is one line break.
class TESCInfoPanel : public QWidget {
 public:
  explicit TESCInfoPanel(QWidget* Parent);
  void SetText(const QString& Text);
  const QString& Text() const { return Text_; }

 protected:
  void paintEvent(QPaintEvent* Event) override;

 private:
  QString Text_;
};

// The chart control: the graph with its scale above, the legend and the information panel
// below, side by side. The parts that depend on the heir (the graph) are made once, on the
// first call of EnsureCreated (also made when the chart is first polished).
class TESChart : public QWidget {
  Q_OBJECT
 public:
  static constexpr int ScaleWidth = 44;

  explicit TESChart(QWidget* Owner);
  ~TESChart() override;

  // Creates the legend, panel, scale and graph, then runs AfterCreate; once.
  void EnsureCreated();

  TESCLegend* Legend() const { return Legend_; }
  TESCInfoPanel* InfoPanel() const { return InfoPanel_; }
  TESCVerticalScale* VerticalScale() const { return Scale_; }
  TScrolledGraph* Graph() const { return Graph_; }

  // Lays the parts out for the chart's size.
  void Resize();

  // The package calls this when the mouse comes onto a box (its data, or none).
  virtual void UpdateInfoPanel(TESCSeriesData* Data);

 protected:
  virtual TScrolledGraph* CreateGraph(QWidget* Parent) = 0;
  virtual void InitGraph() {}
  // Place the legend (bottom left) and the panel (bottom right) at the rectangles below.
  virtual void DoAdjustLegend();
  virtual void DoAdjustInfoPanel();
  // Where the legend and the panel go, with the height given, for the chart's size.
  QRect LegendRect(int Height) const;
  QRect InfoPanelRect(int Height) const;
  // The heir's own construction steps, after the parts exist.
  virtual void AfterCreate() {}

  bool event(QEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  TESCLegend* Legend_ = nullptr;
  TESCInfoPanel* InfoPanel_ = nullptr;
  TESCVerticalScale* Scale_ = nullptr;
  TScrolledGraph* Graph_ = nullptr;
  bool Created_ = false;
};

// A chart made and completed at once.
template <class T, class... A>
T* NewChart(QWidget* Owner, A&&... Args) {
  auto* chart = new T(Owner, std::forward<A>(Args)...);
  chart->EnsureCreated();
  return chart;
}
