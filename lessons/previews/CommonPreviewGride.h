#pragma once

// The thumbnail grid on the owner-drawn grid: a fixed number of cells per row, each a picture
// with a caption in one of four layouts, and a double-click event.

#include "PreviewPlacement.h"

#include "grid/DSCommonBmpCell.h"
#include "grid/TextDSGrid.h"
#include "grid/TextDSRow.h"
#include "lists/DSGAObject.h"

#include <QImage>
#include <QPoint>

#include <cstdint>
#include <memory>
#include <vector>

class TCommonPreviewGride;
class TOV_RTTextPainter;

// One thumbnail: a source picture made by the derived class on demand and its scaled copy.
class TCommonPreviewData : public TCustomRowData {
 public:
  TCommonPreviewData() = default;

  // An empty caption in the base.
  void GetName(QString& Result) override { Result.clear(); }
  using TCustomRowData::GetName;
  // The source picture; nil until produced (and in the base).
  virtual const QImage* GetPicture() { return Picture.get(); }
  // Hook of the derived data's constructors; empty here.
  virtual void LoadData() {}
  // The source stretched to Width x Height, made again only when the size changes; the last
  // copy (nil when none was made) without a source.
  virtual const QImage* GetScaledPicture(int Width, int Height);

  std::unique_ptr<QImage> Picture;
  std::unique_ptr<QImage> ScaledPicture;
  bool PictureLoaded = false;
  bool NameLoaded = false;
};

// The data of a grid or of one row (references: the grid owns its data).
using TCommonPreviewDatas = std::vector<TCommonPreviewData*>;

// A thumbnail cell: background, picture and caption placed by Layout.
class TCommonPreviewCell : public TDSCommonBmpCell {
 public:
  TCommonPreviewCell(TCommonPreviewData* Data, TCommonDSRow* Row);

  virtual void DrawCell(TDSRect& PictureRect, TDSRect& CaptionRect);
  virtual void GetFittedPictureRect(const QImage* Picture, const TDSRect& Rect, TDSRect& Fitted);
  virtual int GetPreferredWidth();
  virtual int GetPreferredHeight();
  virtual QPoint GetOuterMargins();
  virtual QPoint GetInnerMargins();
  virtual void DrawPicture(const TDSRect& Rect);
  virtual void DrawCaption(const TDSRect& Rect);
  virtual void DrawBackground();
  virtual void SetupFont();
  virtual void FireDblClick();
  // 0 the picture inset, 1 the caption inset, 2 the gap between picture and caption.
  virtual int GetMetric(int Index);

  // The data's picture; nil without data.
  const QImage* GetPicture() override;
  void Paint() override;
  // The inherited handling, then FireDblClick for a left double click.
  void MouseDown(TDSMouseButton Button, TDSShiftState Shift, int X, int Y) override;

  TPreviewMetrics Metrics() { return {GetMetric(0), GetMetric(1), GetMetric(2)}; }
  TCommonPreviewGride* GetGrid() const;

  std::uint8_t Layout = 0;
  TCommonPreviewData* Data = nullptr;
  TOV_RTTextPainter* TextPainter = nullptr;
};

// A row of cells, one per data object of its slice, each 1 / ColumnCount of the row wide.
class TCommonPreviewRow : public TTextDSRow {
 public:
  TCommonPreviewRow(const TCommonPreviewDatas& Datas, TCommonPreviewGride* Grid);

  // A TCommonPreviewCell in the base; nil is skipped.
  virtual std::unique_ptr<TCommonPreviewCell> CreateCell(TCommonPreviewData* Data);
  virtual int GetCellWidth();
  virtual void RebuildCells();
  virtual TCommonPreviewGride* GetGrid() const;

  void LayoutCells(int From, int To) override;

  TCommonPreviewDatas Datas;

 protected:
  void AfterConstruction() override;
};

// The grid: owns the data, cuts it into rows of ColumnCount, tells a left double click on a cell.
class TCommonPreviewGride : public TTextDSGrid {
  Q_OBJECT
 public:
  explicit TCommonPreviewGride(QWidget* Owner = nullptr);
  ~TCommonPreviewGride() override;

  // Frees every data object and empties the array.
  virtual void ClearData();
  // A plain data object.
  virtual std::unique_ptr<TCommonPreviewData> CreateData();
  // A TCommonPreviewRow for the slice; nil for an empty one.
  virtual std::unique_ptr<TCommonPreviewRow> CreateRow(const TCommonPreviewDatas& Datas);
  // Rebuilds the data; the base only frees it.
  virtual void Clear();
  // Removes the rows, rebuilds the data and makes one row per slice of ColumnCount.
  virtual void FillRows();
  // No rows fixed at the bottom, then as the framework lays out.
  void LayoutRows(int From, int To, bool LayoutCells) override;

  // Values below 1 are ignored.
  void SetColumnCount(int Value);
  void Refill() { FillRows(); }
  // Appends a data object the grid then owns (nothing for nil).
  void AddData(std::unique_ptr<TCommonPreviewData> Item);
  const TCommonPreviewDatas& Datas() const { return datas_; }

  int ColumnCount = 1;
  TDSEvent<TCommonPreviewGride*, TCommonPreviewCell*> OnCellDblClick;

 private:
  std::vector<std::unique_ptr<TCommonPreviewData>> owned_;
  TCommonPreviewDatas datas_;
};
