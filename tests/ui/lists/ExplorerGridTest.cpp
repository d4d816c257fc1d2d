// The explorer grid: rows and data, caption shortening, previews loaded on idle, visibility,
// and the open modes of its cells.
#include "ListsTestSupport.h"

#include "lists/CommonExplorerGrid.h"

#include "grid/DSCellList.h"

#include "RunLoop.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

// A preview cell that counts its overlays (drawn only when the preview is).
class TCountingPreviewCell : public TExplorerPreviewCell {
 public:
  using TExplorerPreviewCell::TExplorerPreviewCell;
  void DrawOverlay() override { ++overlays; }
  static inline int overlays = 0;
};

// A row of icon (0..30), preview (30..110), caption (110..300), action (300..380), each 60
// high; without previews the preview cell is left out.
class TTestExplorerRow : public TCommonExplorerRow {
 public:
  using TCommonExplorerRow::TCommonExplorerRow;
  void CreateCells() override {
    ++builds;
    Cells->Clear();
    Cells->Add(MakeElement<TExplorerIconCell>(this));
    if (ExplorerGrid && ExplorerGrid->ShowPreviews) Cells->Add(MakeElement<TCountingPreviewCell>(this));
    Cells->Add(MakeElement<TExplorerCaptionCell>(this));
    Cells->Add(MakeElement<TExplorerActionCell>(this));
  }
  void LayoutCells(int, int) override {
    const TDSRect b = Bounds();
    int left = b.Left;
    for (int i = 0; i < Cells->GetCount(); ++i) {
      TCommonDSCell* cell = Cells->GetCell(i);
      int w = 0;
      if (dynamic_cast<TExplorerIconCell*>(cell)) w = 30;
      else if (dynamic_cast<TExplorerPreviewCell*>(cell)) w = 80;
      else if (dynamic_cast<TExplorerActionCell*>(cell)) w = 80;
      else w = 190;
      cell->SetBoundsRect({left, b.Top, left + w, b.Bottom});
      left += w;
    }
  }
  void UpdateHeight() override { SetHeight(60); }
  static inline int builds = 0;
};

class TTestExplorerGrid : public TCommonExplorerGrid {
 public:
  using TCommonExplorerGrid::TCommonExplorerGrid;
  std::unique_ptr<TCommonDSRow> CreateRow(std::unique_ptr<TCommonExplorerData> Data) override {
    if (!Data) return nullptr;
    Data->SetPlaceholder(PlaceholderPreview);
    return MakeElement<TTestExplorerRow>(this, std::move(Data));
  }
  std::unique_ptr<QImage> CreatePlaceholderPreview() override {
    auto picture = std::make_unique<QImage>(80, 60, QImage::Format_RGB32);
    picture->fill(Qt::gray);
    return picture;
  }
  TCommonExplorerData* GetNextPreviewData() override {
    for (TCommonExplorerData* data : DataList) {
      if (!data->PreviewLoaded) return data;
    }
    return nullptr;
  }
  void LoadPreview(TCommonExplorerData* Data) override {
    ++loads;
    auto picture = std::make_unique<QImage>(80, 60, QImage::Format_RGB32);
    picture->fill(Qt::green);
    Data->SetOwnedPreview(std::move(picture));
    TCommonExplorerGrid::LoadPreview(Data);
  }
  int loads = 0;
};

std::unique_ptr<TCommonExplorerData> Item(const QString& Caption) {
  auto data = std::make_unique<TCommonExplorerData>();
  data->Caption = Caption;
  return data;
}

std::unique_ptr<TTestExplorerGrid> ExplorerOf(int Count, bool Previews = true) {
  LoadFormResources();
  auto grid = MakeGrid<TTestExplorerGrid>();
  grid->SetBounds(0, 0, 400, 300);
  if (!Previews) grid->SetShowPreviews(false);
  for (int i = 0; i < Count; ++i) grid->AddItem(Item(QStringLiteral("Предмет %1").arg(i + 1)));
  grid->Resize();
  return grid;
}

TEST(ExplorerRows, AddItemAnswersTheCountOrMinusOneForNothing) {
  auto grid = ExplorerOf(0);
  EXPECT_EQ(grid->AddItem(nullptr), -1);
  EXPECT_EQ(grid->GetRowCount(), 0);
  EXPECT_EQ(grid->AddItem(Item(QStringLiteral("а"))), 1);
  EXPECT_EQ(grid->AddItem(Item(QStringLiteral("б"))), 2);
  EXPECT_EQ(grid->DataList.size(), 2u);
  EXPECT_EQ(grid->DataList[0]->Preview, grid->PlaceholderPreview);
  EXPECT_FALSE(grid->DataList[0]->OwnsPreview);
}

TEST(ExplorerCaption, ACellOf30PixelsOrLessShowsNoText) {
  struct TCase {
    int width;
    bool text;
  };
  const TCase cases[] = {{20, false}, {30, false}, {60, true}, {190, true}};
  auto grid = ExplorerOf(1);
  auto* row = dynamic_cast<TCommonExplorerRow*>(grid->GetRow(0));
  auto* caption = dynamic_cast<TExplorerCaptionCell*>(row->Cells->GetCell(2));
  ASSERT_NE(caption, nullptr);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.width);
    const TDSRect b = caption->Bounds();
    caption->SetBoundsRect({b.Left, b.Top, b.Left + c.width, b.Bottom});
    EXPECT_EQ(!caption->GetDisplayText().isEmpty(), c.text);
  }
  auto made = MakeElement<TExplorerDescriptionCell>(row);
  TExplorerDescriptionCell* description = made.get();
  row->Cells->Add(std::move(made));
  EXPECT_TRUE(description->GetDisplayText().isEmpty()) << "the base description shows nothing";
}

TEST(ExplorerPreviews, OffPaintsAndLoadsNothingOnRebuildsAndLoadsUntilDone) {
  TCountingPreviewCell::overlays = 0;
  auto grid = ExplorerOf(3, false);
  EXPECT_FALSE(grid->PreviewLoadingActive());
  (void)Picture(*grid);
  RunLoopFor(200);
  EXPECT_EQ(grid->loads, 0);
  EXPECT_EQ(TCountingPreviewCell::overlays, 0);

  // A preview cell that exists while previews are off paints nothing either.
  grid->ShowPreviews = true;
  auto* row = dynamic_cast<TTestExplorerRow*>(grid->GetRow(0));
  row->CreateCells();
  row->LayoutCells(0, 10);
  grid->ShowPreviews = false;
  (void)Picture(*grid);
  EXPECT_EQ(TCountingPreviewCell::overlays, 0);

  TTestExplorerRow::builds = 0;
  grid->SetShowPreviews(true);
  EXPECT_EQ(TTestExplorerRow::builds, 3) << "every row built its cells again";
  EXPECT_TRUE(grid->PreviewLoadingActive());
  ASSERT_TRUE(RunLoopUntil([&] { return grid->AllPreviewsLoaded; }));
  EXPECT_EQ(grid->loads, 3);
  EXPECT_FALSE(grid->PreviewLoadingActive()) << "a grid whose previews are loaded asks for no idle time";
  const QImage picture = Picture(*grid);
  EXPECT_EQ(picture.pixel(60, 30), qRgb(0, 255, 0));
  EXPECT_GT(TCountingPreviewCell::overlays, 0);

  grid->AddItem(Item(QStringLiteral("Новый")));
  EXPECT_TRUE(grid->PreviewLoadingActive()) << "a new row wakes the loader";
  ASSERT_TRUE(RunLoopUntil([&] { return grid->AllPreviewsLoaded; }));
  EXPECT_EQ(grid->loads, 4);
}

TEST(ExplorerRows, DataNotVisibleGivesAnEmptyButSelectableRow) {
  auto grid = ExplorerOf(2);
  QImage icon(16, 16, QImage::Format_RGB32);
  icon.fill(Qt::blue);
  for (TCommonExplorerData* data : grid->DataList) data->SetIcon(&icon);
  grid->DataList[0]->Visible = false;
  const QImage picture = Picture(*grid);
  const QRgb ground = picture.pixel(1, 61 + 2);
  EXPECT_EQ(FirstInkColumn(picture, QRect(1, 1, 390, 57), picture.pixel(1, 2)), -1) << "nothing on the hidden row";
  EXPECT_NE(FirstInkColumn(picture, QRect(1, 61, 390, 57), ground), -1) << "the visible row paints";
  grid->MouseDown(mbLeft, ssLeft, 200, 30);
  EXPECT_EQ(grid->CurrentRow, grid->GetRow(0));
}

TEST(ExplorerCells, OpenModesOfActionPreviewAndIcon) {
  auto grid = ExplorerOf(2);
  QImage icon(16, 16, QImage::Format_RGB32);
  icon.fill(Qt::blue);
  grid->DataList[0]->SetIcon(&icon);
  std::vector<int> modes;
  grid->OnOpenItem = [&](int Mode, TCommonExplorerData*) { modes.push_back(Mode); };
  auto* row = dynamic_cast<TCommonExplorerRow*>(grid->GetRow(0));
  auto* action = dynamic_cast<TExplorerActionCell*>(row->Cells->GetCell(3));
  const TDSRect text = action->GetTextRect();
  const int y = (text.Top + text.Bottom) / 2;

  grid->MouseDown(mbLeft, ssLeft, text.Left + 2, y);
  grid->MouseUp(mbLeft, 0, text.Right + 3, y);
  EXPECT_TRUE(modes.empty()) << "pressed in the text, released outside it";
  grid->MouseDown(mbLeft, ssLeft, text.Left + 2, y);
  grid->MouseUp(mbLeft, 0, text.Left + 3, y);
  EXPECT_EQ(modes, std::vector<int>({0}));

  modes.clear();
  grid->MouseDown(mbLeft, ssLeft, 35, 5);
  grid->MouseUp(mbLeft, 0, 105, 55);
  EXPECT_EQ(modes, std::vector<int>({1})) << "a preview release anywhere on the cell";
  grid->MouseDown(mbRight, ssRight, 35, 5);
  grid->MouseUp(mbRight, 0, 35, 5);
  EXPECT_EQ(modes, std::vector<int>({1})) << "the right button opens nothing";

  modes.clear();
  grid->MouseDown(mbLeft, ssLeft, 15, 30);
  EXPECT_EQ(modes, std::vector<int>({3})) << "a press on the icon";
}

TEST(ExplorerRows, ADoubleClickOpensOnlyTheCurrentRowUnderThePointer) {
  auto grid = ExplorerOf(2);
  std::vector<int> modes;
  grid->OnOpenItem = [&](int Mode, TCommonExplorerData*) { modes.push_back(Mode); };
  grid->MouseDown(mbLeft, ssLeft, 200, 30);
  grid->MouseUp(mbLeft, 0, 200, 30);
  grid->GetRow(1)->SetSelectable(false);
  grid->MouseDown(mbLeft, ssLeft | ssDouble, 200, 90);
  EXPECT_EQ(grid->CurrentRow, grid->GetRow(0));
  EXPECT_TRUE(modes.empty());
  grid->MouseDown(mbLeft, ssLeft | ssDouble, 200, 30);
  EXPECT_EQ(modes, std::vector<int>({1}));
}

}  // namespace
