#pragma once

#include "ZynDSExplorerGrid.h"

#include <memory>

class TCustomDSList;
class TZynDSExplorerRow;

// The data's type icon, centred; the mouse going down on it sends code 3.
class TZynDSExplorerIconCell : public TExplorerIconCell {
 public:
  using TExplorerIconCell::TExplorerIconCell;
};

// The preview at its top-left with a frame around the cell; the zoom cursor over it; a left
// click sends code 1.
class TZynDSExplorerPreviewCell : public TExplorerPreviewCell {
 public:
  using TExplorerPreviewCell::TExplorerPreviewCell;
  void DrawOverlay() override;
  void MouseEnter() override;
};

// The caption in bold 0x363636, shortened with "..." to the cell width less the indents.
class TZynDSExplorerCaptionCell : public TExplorerCaptionCell {
 public:
  using TExplorerCaptionCell::TExplorerCaptionCell;
  void PrepareFont() override;
};

// An information object's description after the label "Подпись:"; only while previews show.
class TZynExplorerDescriptionCell : public TExplorerDescriptionCell {
 public:
  using TExplorerDescriptionCell::TExplorerDescriptionCell;
  static constexpr int TextIndent = 50;
  QString GetDisplayText() override;
  void PrepareFont() override;
  void Paint() override;
};

// The look of the action cells: underlined, 0xE88C3D while hot, else 0xB18256; the hint only
// while hot. A cell without display text cannot be clicked.
class TZynExplorerActionCell : public TExplorerActionCell {
 public:
  using TExplorerActionCell::TExplorerActionCell;
  // What the cell shows; empty for nothing.
  virtual QString GetActionText() = 0;
  virtual QString GetActionHint() = 0;
  QString GetCaption() override { return GetActionText(); }
  // Measured on every read: the texts follow the grid's settings.
  QString GetDisplayText() override;
  void PrepareFont() override;
  void GetHint(QString& Hint) override;
  TZynDSExplorerGrid* GetExplorerGrid() const { return dynamic_cast<TZynDSExplorerGrid*>(GetGrid()); }
};

class TZynExplorerOpenActionCell : public TZynExplorerActionCell {
 public:
  using TZynExplorerActionCell::TZynExplorerActionCell;
  QString GetActionText() override;
  QString GetActionHint() override;
  void Execute() override { OpenItem(1); }
};

class TZynExplorerCopyActionCell : public TZynExplorerActionCell {
 public:
  using TZynExplorerActionCell::TZynExplorerActionCell;
  QString GetActionText() override;
  QString GetActionHint() override;
  void Execute() override { OpenItem(2); }
};

// Opens the grid's class-group popup under (or above) itself; the pick goes into the lesson
// data and sends code 4.
class TZynExplorerConductLessonActionCell : public TZynExplorerActionCell {
 public:
  using TZynExplorerActionCell::TZynExplorerActionCell;
  QString GetActionText() override;
  QString GetActionHint() override;
  void Execute() override;
  // The popup's row-selected event.
  void GroupPicked();

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class TZynExplorerShowOnProjectorActionCell : public TZynExplorerActionCell {
 public:
  using TZynExplorerActionCell::TZynExplorerActionCell;
  QString GetActionText() override;
  QString GetActionHint() override;
  void Execute() override { OpenItem(5); }
};

// The open cell's hint for a row of that type code in the workstation module of that index;
// nil data (no explorer data) reads as type 0.
QString ExplorerOpenActionHint(std::int32_t TypeCode, int ModuleIndex);
// Where the popup of Height opens for a cell whose screen bottom-left is BottomLeft and screen
// top is Top: below the cell, or above it when its bottom would pass ScreenHeight.
QPoint ConductPopupPlace(const QPoint& BottomLeft, int Top, int PopupHeight, int ScreenHeight);

// One row of the explorer grid: the cells of its data for the current state (previews shown,
// current row), laid out by fixed rules; 150 high with previews, else 90 as the current row and
// 42 otherwise; 0 while the media filter hides it.
class TZynDSExplorerRow : public TCommonExplorerRow {
 public:
  TZynDSExplorerRow(TCommonExplorerGrid* Grid, std::unique_ptr<TCommonExplorerData> Data);

  void CreateCells() override;
  virtual std::unique_ptr<TCommonDSCell> CreateCopyActionCell();
  void LayoutCells(int From, int To) override;
  void UpdateHeight() override;
  void SetSelected(bool Value) override;
  void Paint() override;

  // Whether the row shows its action cells: previews are shown, or it is the current row.
  bool IsActive() const;
  TZynDSExplorerGrid* GetExplorerGrid() const { return dynamic_cast<TZynDSExplorerGrid*>(ExplorerGrid); }

  TZynDSExplorerIconCell* IconCell = nullptr;
  TZynDSExplorerPreviewCell* PreviewCell = nullptr;
  TZynDSExplorerCaptionCell* CaptionCell = nullptr;
  TZynExplorerDescriptionCell* DescriptionCell = nullptr;
  TZynExplorerOpenActionCell* OpenCell = nullptr;
  TZynExplorerActionCell* CopyCell = nullptr;
  TZynExplorerConductLessonActionCell* ConductLessonCell = nullptr;
  TZynExplorerShowOnProjectorActionCell* ProjectorCell = nullptr;

 private:
  void RemoveCell(TCommonDSCell*& Cell);
};
