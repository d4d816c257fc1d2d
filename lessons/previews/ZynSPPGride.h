#pragma once

// The grid of saved slide patterns: each pattern's stored preview and name, two cells per row
// at creation, rows 152 high; pictures made for the rows visible after a fill, the rest when
// first drawn.

#include "CommonPreviewGride.h"

#include <Varnel.hh>

#include <cstdint>

// One pattern: its ID and object key read once, its name read once, its picture made once.
class TZynSPPData : public TCommonPreviewData {
 public:
  explicit TZynSPPData(ILessonItem_ptr Pattern);

  void GetName(QString& Result) override;
  using TCommonPreviewData::GetName;
  // The stored preview; nil when the pattern has none (and then not asked again).
  const QImage* GetPicture() override;
  void LoadData() override;

  ILessonItem_var Pattern;
  std::int64_t ID = 0;
  std::int32_t ObjectKey = 0;
};

// A pattern cell: picture above the caption, framed, the caption in the frame colour when
// selected.
class TZynSPPCell : public TCommonPreviewCell {
 public:
  static constexpr std::uint32_t SelectedColor = 2330866;
  static constexpr std::uint32_t FrameColor = 10248489;

  TZynSPPCell(TCommonPreviewData* Data, TCommonDSRow* Row);

  int GetMetric(int Index) override;
  QPoint GetOuterMargins() override { return {119, 64}; }
  void DrawCell(TDSRect& PictureRect, TDSRect& CaptionRect) override;
  void GetFittedPictureRect(const QImage* Picture, const TDSRect& Rect, TDSRect& Fitted) override;
  void DrawPicture(const TDSRect& Rect) override;
  void SetupFont() override;
};

class TZynSPPRow : public TCommonPreviewRow {
 public:
  static constexpr int RowHeight = 152;

  TZynSPPRow(const TCommonPreviewDatas& Datas, TCommonPreviewGride* Grid);

  // Pattern cells; none for nil data.
  std::unique_ptr<TCommonPreviewCell> CreateCell(TCommonPreviewData* Data) override;
  void UpdateHeight() override { SetHeight(RowHeight); }
};

class TZynSPPGride : public TCommonPreviewGride {
  Q_OBJECT
 public:
  explicit TZynSPPGride(QWidget* Owner = nullptr);

  // Frees the data, then one data object per pattern that is not nil, in order.
  void Clear() override;
  std::unique_ptr<TCommonPreviewRow> CreateRow(const TCommonPreviewDatas& Datas) override;
  // Fills as the base does, lays out every row and makes the pictures of the rows visible
  // from the top.
  void FillRows() override;
  // A TZynSPPData for a pattern; nil for nil.
  virtual std::unique_ptr<TZynSPPData> CreatePatternData(ILessonItem_ptr Pattern);

  // The pattern of the current cell; nil when there is none.
  ILessonItem_ptr GetSelectedPattern() const;

  TLessonItemSeq Patterns;
};
