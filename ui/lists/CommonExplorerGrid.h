#pragma once

#include "grid/CommonDSCell.h"
#include "grid/CommonDSGrid.h"
#include "grid/CommonDSRow.h"
#include "grid/DSCommonBmpCell.h"

#include <QCursor>
#include <QFont>
#include <QImage>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class TZynOnIdleClient;

// The pictogram resource names of information objects by pictogram code 1..15 (index 0 is
// code 1); callers use their own picture for other codes.
extern const std::array<const char*, 15> IOPictogramResourceNames;
// The name for a code; nil outside 1..15.
const char* IOPictogramResourceName(int Code);

// The data of one explorer row: caption, preview and icon pictures (each owned or shared),
// whether its preview was loaded and whether the row shows anything.
class TCommonExplorerData {
 public:
  TCommonExplorerData();
  virtual ~TCommonExplorerData();
  TCommonExplorerData(const TCommonExplorerData&) = delete;
  TCommonExplorerData& operator=(const TCommonExplorerData&) = delete;

  // Stores a caption that differs (case-sensitive) and fires OnCaptionChange.
  virtual void SetCaption(const QString& Value);
  virtual bool CanOpen() { return true; }
  virtual bool CanEdit() { return true; }
  virtual bool CanDelete() { return true; }
  virtual bool CanRename() { return true; }

  // A shared picture (not owned); nothing when it is the shown one; else OnPreviewChange
  // (new, old) and an owned old picture is freed afterwards.
  void SetPreview(const QImage* Picture);
  // The same with a picture the data owns from now on (OwnsPreview).
  void SetOwnedPreview(std::unique_ptr<QImage> Picture);
  // The grid's placeholder, without an event and not owned.
  void SetPlaceholder(const QImage* Picture);
  void SetIcon(const QImage* Picture);
  void SetOwnedIcon(std::unique_ptr<QImage> Picture);

  const QImage* Preview = nullptr;
  bool OwnsPreview = false;
  TDSEvent<const QImage*, const QImage*> OnPreviewChange;
  TDSEvent<> OnCaptionChange;
  const QImage* Icon = nullptr;
  bool OwnsIcon = false;
  bool PreviewLoaded = false;
  bool Visible = true;
  QString Caption;

 private:
  std::unique_ptr<QImage> ownedPreview_;
  std::unique_ptr<QImage> ownedIcon_;
};

using TExplorerDataSeq = std::vector<TCommonExplorerData*>;

class TCommonExplorerGrid;

// A row for one data object; derived rows create and place their own cells. Selectable.
class TCommonExplorerRow : public TCommonDSRow {
 public:
  // Registers the data with the grid. With the grid's OwnsData (or without a grid) the row
  // frees the data; otherwise the caller owns it and frees it after the row.
  TCommonExplorerRow(TCommonExplorerGrid* Grid, std::unique_ptr<TCommonExplorerData> Data);
  ~TCommonExplorerRow() override;

  // Creates the row's cells; empty in the base. Derived rows clear the old ones first (the
  // grid calls it again when previews are switched).
  virtual void CreateCells() {}
  // The grid's DoOpenItem with the data.
  virtual void OpenItem(int Mode);
  void LayoutCells(int, int) override {}

  TCommonExplorerGrid* ExplorerGrid = nullptr;
  TCommonExplorerData* Data = nullptr;

 protected:
  void AfterConstruction() override;

 private:
  std::unique_ptr<TCommonExplorerData> data_;
};

// A cell of an explorer row with its row's data and grid.
class TCommonExplorerCell : public TCommonDSCell {
 public:
  using TCommonDSCell::TCommonDSCell;
  virtual void OpenItem(int Mode);
  // The cell's default action: OpenItem (0).
  virtual void Execute() { OpenItem(0); }
  TCommonExplorerData* GetData() const;
  TCommonExplorerGrid* GetGrid() const;
  void InvalidateCell();
};

// The data's icon; a press on the picture opens the item with mode 3. Paints only while the
// data is visible.
class TExplorerIconCell : public TDSCommonBmpCell {
 public:
  using TDSCommonBmpCell::TDSCommonBmpCell;
  const QImage* GetPicture() override;
  void PictureClick() override;
  void Paint() override;
};

// The preview at the cell's top-left while previews are shown, then its overlay; a left
// press and release on the cell opens with mode 1; its own cursor while the mouse is over it.
class TExplorerPreviewCell : public TCommonExplorerCell {
 public:
  explicit TExplorerPreviewCell(TCommonDSRow* Row);
  virtual const QImage* GetPreview();
  virtual void DrawOverlay() {}
  virtual Qt::CursorShape GetHoverCursor() { return Qt::ArrowCursor; }

  void Execute() override { OpenItem(1); }
  void SetPressed(bool Value) override;
  void MouseDown(TDSMouseButton Button, TDSShiftState Shift, int X, int Y) override;
  void MouseUp(TDSMouseButton Button, TDSShiftState Shift, int X, int Y) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void Paint() override;

  bool PressedLeft = false;
  QCursor SavedCursor;

 protected:
  void AfterConstruction() override;

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The text flags of GetTextFormat.
enum TExplorerTextFormat : unsigned { DT_SINGLELINE = 1, DT_VCENTER = 2, DT_WORDBREAK = 4, DT_END_ELLIPSIS = 8 };

// The caption shortened to the cell width less twice the indent of 15, drawn at the left
// plus Indent; hot while the mouse is over the text. Paints only while the data is visible.
class TExplorerCaptionCell : public TCommonExplorerCell {
 public:
  static constexpr int ExplorerCaptionIndent = 15;

  explicit TExplorerCaptionCell(TCommonDSRow* Row);
  virtual QString GetDisplayText();
  // Font and colour of the text; the lists' font in black here.
  virtual void PrepareFont();
  virtual QString ShortenCaption();
  virtual QString GetCaption();
  virtual void UpdateDisplayText() { DisplayText = ShortenCaption(); }
  virtual unsigned GetTextFormat() { return DT_SINGLELINE | DT_VCENTER; }
  virtual TDSRect GetTextRect();
  virtual void SetHot(bool Value) { Hot = Value; }

  void UpdateLayout() override { DisplayText.clear(); }
  void MouseMove(TDSShiftState Shift, int X, int Y) override;
  void MouseLeave() override;
  void Paint() override;

  QString DisplayText;
  bool Hot = false;
  int Indent = ExplorerCaptionIndent;
  QFont Font;
  std::uint32_t FontColor = 0;

 protected:
  void AfterConstruction() override;
  bool InText(int X, int Y);

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// A clickable caption without indent: Execute when the left button goes down and up inside
// the text; repaints when its hot state changes.
class TExplorerActionCell : public TExplorerCaptionCell {
 public:
  explicit TExplorerActionCell(TCommonDSRow* Row);
  void MouseDown(TDSMouseButton Button, TDSShiftState Shift, int X, int Y) override;
  void MouseUp(TDSMouseButton Button, TDSShiftState Shift, int X, int Y) override;
  void SetPressed(bool Value) override;
  void SetHot(bool Value) override;

  bool PressedInText = false;
};

// A caption cell drawn with word break and end ellipsis; no text of its own in the base.
class TExplorerDescriptionCell : public TExplorerCaptionCell {
 public:
  using TExplorerCaptionCell::TExplorerCaptionCell;
  QString GetDisplayText() override { return QString(); }
  unsigned GetTextFormat() override { return DT_WORDBREAK | DT_END_ELLIPSIS; }
};

// The base of the explorer views: one row per data object in the order of adding, a shared
// placeholder preview until each preview is loaded, previews loaded one per idle round while
// any waits (the loader goes quiet when none does, and wakes for AddItem, StartPreviewLoading
// and SetShowPreviews), and the open-item event (mode, data). Made with MakeGrid.
class TCommonExplorerGrid : public TCommonDSGrid {
  Q_OBJECT
 public:
  explicit TCommonExplorerGrid(QWidget* Owner = nullptr);
  ~TCommonExplorerGrid() override;

  virtual void DoOpenItem(int Mode, TCommonExplorerData* Data);
  // Nil for nil data; else the data gets the placeholder and a TCommonExplorerRow.
  virtual std::unique_ptr<TCommonDSRow> CreateRow(std::unique_ptr<TCommonExplorerData> Data);
  // -1 for nil data; else the row is appended and the count returned; the loader wakes.
  virtual int AddItem(std::unique_ptr<TCommonExplorerData> Data);
  virtual std::unique_ptr<QImage> CreatePlaceholderPreview() { return nullptr; }
  // While previews are shown: the idle loader runs (made on first need).
  virtual void StartPreviewLoading();
  // The next data whose preview waits; nil in the base.
  virtual TCommonExplorerData* GetNextPreviewData() { return nullptr; }
  // Marks the data's preview loaded; derived grids load the picture first.
  virtual void LoadPreview(TCommonExplorerData* Data);

  // Switches previews; every row's cells are made again and laid out.
  void SetShowPreviews(bool Value);
  // The idle handler: one preview, or, when none waits, AllPreviewsLoaded and the loader rests.
  void LoadNextPreview();
  // Whether the idle loader asks for idle rounds.
  bool PreviewLoadingActive() const { return loaderOn_; }
  void RegisterData(TCommonExplorerData* Data);
  void UnregisterData(TCommonExplorerData* Data);
  int IndexOfData(const TCommonExplorerData* Data) const;

  void Resize() override;
  // A left double click on the current row, when it is the row under the pointer, opens its
  // data with DoubleClickMode.
  void MouseDown(TDSMouseButton Button, TDSShiftState Shift, int X, int Y) override;

  TDSEvent<int, TCommonExplorerData*> OnOpenItem;
  bool OwnsData = true;
  bool ShowPreviews = true;
  std::unique_ptr<TZynOnIdleClient> IdleClient;
  bool AllPreviewsLoaded = false;
  int DoubleClickMode = 1;
  const QImage* PlaceholderPreview = nullptr;
  TExplorerDataSeq DataList;

 protected:
  void AfterConstruction() override;

 private:
  std::unique_ptr<QImage> placeholder_;
  bool loaderOn_ = false;
};
