// The course list of the personal-development page (a list of server objects with an icon before
// each word-wrapped name) and its content grid (lessons and practicum objects sorted by caption).
#pragma once

#include "ZynDSExplorerGrid.h"
#include "lists/ZynDSBaseObjectList.h"

#include <QImage>

#include <Varnel.hh>

// The name cell of an icon row: at least 21 high, never underlined, word-wrapped.
class TZynImageBONameCell : public TCustomDSListNameCell {
 public:
  using TCustomDSListNameCell::TCustomDSListNameCell;
  void PrepareFont() override;
  void Paint() override;
  // The height of Name wrapped into Width, plus 3, at least 21 (21 for no width).
  static int WrappedHeight(const QString& Name, int Width);
};

class TZynDSImageBaseObjectList;

// A row of an icon list: the list's icon (when it has one) at left + 10, the name 10 px right of
// it; no number, check, indent or delete cell.
class TZynDSImageBaseObjectRow : public TZynDSBaseObjectRow {
 public:
  using TZynDSBaseObjectRow::TZynDSBaseObjectRow;

  bool HasDeleteCell() override { return false; }
  bool HasNumberCell() override { return false; }
  void CreateCells() override;
  std::unique_ptr<TCommonDSCell> CreateNameCell() override;
  void LayoutCells(int From, int To) override;
  void UpdateHeight() override;
  std::uint32_t GetRowColor() override;

  TZynDSImageBaseObjectList* ImageList() const;
  // Where the name cell starts.
  int NameLeft() const;
};

// A list of server objects whose rows show one icon before the name; its border is not drawn.
class TZynDSImageBaseObjectList : public TZynDSBaseObjectList {
  Q_OBJECT
 public:
  explicit TZynDSImageBaseObjectList(QWidget* Owner = nullptr);

  // Empty here.
  virtual void LoadIconBitmap() {}
  // Black (0) is the transparent colour: black pixels of the icon become clear.
  virtual void InitIconBitmap();
  std::unique_ptr<TCommonDSRow> CreateRow(std::unique_ptr<TCustomRowData> Data) override;
  void Resize() override;

  QImage IconBitmap;

 protected:
  void AfterConstruction() override;
};

// Row data of one course: the course and its name, read once when the data is made.
class TRDCPDETheme : public TRDCBaseObject {
 public:
  explicit TRDCPDETheme(ITheme_ptr Theme);
  void GetName(QString& Result) override;
  using TRDCBaseObject::GetName;

  ITheme_var Theme;
};

// The course list: the container's courses in server order, no "Все" row, no subscription.
class TZynPDEThemeList : public TZynDSImageBaseObjectList {
  Q_OBJECT
 public:
  explicit TZynPDEThemeList(QWidget* Owner = nullptr);

  void LoadIconBitmap() override;
  void LoadData() override;
  bool CanSubscribe() override { return false; }
  void Refresh() override;
  // Server order: no insertion by name.
  void AddRowSorted(std::unique_ptr<TCustomRowData> Data) override { AddRow(std::move(Data)); }

  // The current row's course and cached name; false (nil, empty) without a current row.
  bool GetCurrentCourse(ITheme_var& Course, QString& Name);

  TThemeSeq_var Courses;
};

// Sorts explorer data by lower-cased caption, compared code unit by code unit.
class TPDEExplorerSorter : public TQuickSort {
 public:
  explicit TPDEExplorerSorter(std::vector<std::unique_ptr<TZynDSExplorerData>>& Items) : Items(Items) {}
  void Sort() {
    if (Items.size() > 1) QuickSort(0, int(Items.size()) - 1);
  }

  std::vector<std::unique_ptr<TZynDSExplorerData>>& Items;

 protected:
  int Compare(int I, int J) override;
  void Swap(int I, int J) override;
};

// The content grid of the page: practicum objects (72) and lessons (73) only, sorted by caption.
class TZynDSPDEExplorerGrid : public TZynDSExplorerGrid {
  Q_OBJECT
 public:
  using TZynDSExplorerGrid::TZynDSExplorerGrid;
  void SetObjects(const TBaseObjectSeq& Objects) override;
};
