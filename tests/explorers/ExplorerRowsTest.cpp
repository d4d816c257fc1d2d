// The explorer grid's rows on the offscreen platform: heights, which cells a row has in each
// state, where they stand, their texts and hints, and the codes synthetic clicks send.
#include "ZynDSExplorerGrid.h"
#include "ZynDSExplorerRow.h"
#include "ZynDSTeacherGroupGrid.h"

#include "grid/DSCellList.h"
#include "grid/DSRowList.h"

#include "FormsTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

std::unique_ptr<TZynDSExplorerData> Data(int Type, const QString& Caption) {
  std::unique_ptr<TZynDSExplorerData> data;
  if (Type == 13) {
    auto info = std::make_unique<TZynDSInfoObjectData>();
    info->Description = QStringLiteral("Описание");
    data = std::move(info);
  } else if (Type == 20 || Type == 21 || Type == 24 || Type == 73) {
    data = std::make_unique<TZynDSLessonData>();
  } else if (Type == 16) {
    data = std::make_unique<TZynDSArticleData>();
  } else {
    data = std::make_unique<TZynDSExplorerData>();
  }
  data->ObjectType = Type;
  data->Caption = Caption;
  return data;
}

struct TOpened {
  std::vector<int> codes;
  std::vector<TCommonExplorerData*> data;
};

class ExplorerRowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadFormResources();
    grid_ = MakeGrid<TZynDSExplorerGrid>();
    grid_->SetBounds(0, 0, 900, 700);
    grid_->OnOpenItem = [this](int Code, TCommonExplorerData* Data) {
      opened_.codes.push_back(Code);
      opened_.data.push_back(Data);
    };
  }
  void Fill(const std::vector<int>& Types, bool Previews) {
    grid_->SetShowPreviews(Previews);
    grid_->ResetRows();
    for (size_t i = 0; i < Types.size(); ++i) {
      auto data = Data(Types[i], QStringLiteral("Объект %1").arg(i + 1));
      data->SetIcon(grid_->GetIcon(Types[i], -1));
      grid_->AddItem(std::move(data));
    }
    grid_->Resize();
  }
  TZynDSExplorerRow* Row(int Index) { return dynamic_cast<TZynDSExplorerRow*>(grid_->GetRow(Index)); }
  // The names of the row's optional cells.
  std::set<std::string> CellsOf(TZynDSExplorerRow* Row) {
    std::set<std::string> names;
    if (Row->OpenCell) names.insert("open");
    if (Row->CopyCell) names.insert("copy");
    if (Row->DescriptionCell) names.insert("description");
    if (Row->ConductLessonCell) names.insert("conduct");
    if (Row->ProjectorCell) names.insert("projector");
    EXPECT_TRUE(Row->IconCell && Row->PreviewCell && Row->CaptionCell);
    return names;
  }
  // A left click in the middle of the cell's text.
  void ClickText(TExplorerCaptionCell* Cell) {
    const TDSRect r = Cell->GetTextRect();
    ASSERT_FALSE(r.IsEmpty());
    const int x = (r.Left + r.Right) / 2, y = (r.Top + r.Bottom) / 2;
    grid_->MouseMove(0, x, y);
    grid_->MouseDown(mbLeft, ssLeft, x, y);
    grid_->MouseUp(mbLeft, 0, x, y);
  }

  std::unique_ptr<TZynDSExplorerGrid> grid_;
  TOpened opened_;
};

TEST_F(ExplorerRowsTest, HeightsFollowFilterPreviewsAndTheCurrentRow) {
  Fill({13, 20, 7}, false);
  EXPECT_EQ(Row(0)->Height(), 42);
  grid_->SetCurrentRow(Row(1));
  EXPECT_EQ(Row(0)->Height(), 42);
  EXPECT_EQ(Row(1)->Height(), 90);
  grid_->SetCurrentRow(Row(0));
  EXPECT_EQ(Row(0)->Height(), 90);
  EXPECT_EQ(Row(1)->Height(), 42);
  grid_->ApplyMediaFilter(1);
  EXPECT_EQ(Row(1)->Height(), 0);
  grid_->ApplyMediaFilter(0);
  grid_->SetShowPreviews(true);
  grid_->Resize();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Row(i)->Height(), 150);
}

TEST_F(ExplorerRowsTest, CellSetPerState) {
  struct TCase {
    int type;
    bool previews, current, conduct, projector;
    std::set<std::string> cells;
  };
  const std::set<std::string> actions = {"open", "copy"};
  const TCase cases[] = {
      {7, false, false, true, true, {}},
      {7, false, true, true, true, actions},
      {7, true, false, true, true, actions},
      {13, false, false, false, false, {}},
      {13, true, false, false, false, {"open", "copy", "description"}},
      {13, false, true, false, false, {"open", "copy", "description"}},
      {20, true, false, false, false, actions},
      {20, true, false, true, false, {"open", "copy", "conduct"}},
      {20, false, true, true, true, {"open", "copy", "conduct", "projector"}},
      {20, false, false, true, true, {}},
      {21, true, false, true, true, actions},
      {73, true, false, true, true, actions},
      {16, true, false, true, true, actions},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " previews " << c.previews << " current " << c.current
                                    << " conduct " << c.conduct << " projector " << c.projector);
    grid_->ShowConductLessonCell = c.conduct;
    grid_->ShowProjectorCell = c.projector;
    Fill({c.type, 7}, c.previews);
    if (c.current) grid_->SetCurrentRow(Row(0));
    EXPECT_EQ(CellsOf(Row(0)), c.cells);
  }
}

TEST_F(ExplorerRowsTest, MovingTheCurrentRowMovesTheActionCells) {
  Fill({7, 20, 13}, false);
  grid_->SetCurrentRow(Row(0));
  EXPECT_EQ(CellsOf(Row(0)).count("open"), 1u);
  grid_->SetCurrentRow(Row(2));
  EXPECT_TRUE(CellsOf(Row(0)).empty());
  EXPECT_EQ(CellsOf(Row(2)), (std::set<std::string>{"open", "copy", "description"}));
}

TEST_F(ExplorerRowsTest, GeometryOfAStackedLessonRowAndOfAnInformationObjectRow) {
  grid_->ShowConductLessonCell = grid_->ShowProjectorCell = true;
  Fill({20, 13}, true);
  TZynDSExplorerRow* lesson = Row(0);
  const TDSRect b = lesson->Bounds();
  const int L = b.Left, T = b.Top, R = b.Right;
  EXPECT_EQ(b.Height(), 150);
  EXPECT_EQ(lesson->IconCell->Bounds(), (TDSRect{L + 20, T + 15, L + 40, T + 35}));
  EXPECT_EQ(lesson->CaptionCell->Bounds(), (TDSRect{L + 41, T + 15, R - 20, T + 35}));
  EXPECT_EQ(lesson->PreviewCell->Bounds(), (TDSRect{L + 20, T + 45, L + 152, T + 129}));
  EXPECT_EQ(lesson->OpenCell->Bounds(), (TDSRect{L + 182, T + 44, R - 20, T + 64}));
  EXPECT_EQ(lesson->CopyCell->Bounds(), (TDSRect{L + 182, T + 65, R - 20, T + 85}));
  EXPECT_EQ(lesson->ConductLessonCell->Bounds(), (TDSRect{L + 182, T + 86, L + 382, T + 106}));
  EXPECT_EQ(lesson->ProjectorCell->Bounds(), (TDSRect{L + 182, T + 107, L + 382, T + 127}));
  const TDSRect info = Row(1)->Bounds();
  EXPECT_EQ(Row(1)->DescriptionCell->Bounds(), (TDSRect{L + 182, info.Bottom - 55, R - 20, info.Bottom - 15}));

  // Without previews: the text area's right edge is an x coordinate, half of what is left.
  grid_->SetShowPreviews(false);
  grid_->SetCurrentRow(Row(0));
  const TDSRect c = Row(0)->Bounds();
  const int left = c.Left + 41 + 15;
  EXPECT_EQ(Row(0)->PreviewCell->Bounds(), TDSRect{});
  EXPECT_EQ(Row(0)->CopyCell->Bounds(), (TDSRect{left, c.Bottom - 30, (c.Right - 20 - left) / 2, c.Bottom - 10}));
  EXPECT_EQ(Row(0)->ConductLessonCell->Bounds(), (TDSRect{c.Left + 320, c.Top + 39, c.Left + 520, c.Top + 59}));
}

TEST_F(ExplorerRowsTest, ANarrowGridLeavesTheTextCellsEmpty) {
  grid_->SetBounds(0, 0, 150, 300);
  Fill({13}, false);
  grid_->SetCurrentRow(Row(0));
  ASSERT_NE(Row(0)->OpenCell, nullptr);
  EXPECT_TRUE(Row(0)->OpenCell->Bounds().IsEmpty());
  EXPECT_TRUE(Row(0)->CopyCell->Bounds().IsEmpty());
  (void)grid_->grab();
  const TDSRect b = Row(0)->Bounds();
  grid_->MouseDown(mbLeft, ssLeft, 10, b.Bottom - 15);
  grid_->MouseUp(mbLeft, 0, 10, b.Bottom - 15);
  EXPECT_TRUE(opened_.codes.empty());
}

TEST_F(ExplorerRowsTest, TextsAndHintsOnlyWhileHot) {
  EXPECT_EQ(ExplorerOpenActionHint(20, 8), QStringLiteral("Открыть урок"));
  EXPECT_EQ(ExplorerOpenActionHint(21, 8), QStringLiteral("Открыть урок"));
  EXPECT_EQ(ExplorerOpenActionHint(20, 2), QStringLiteral("Редактировать урок"));
  EXPECT_EQ(ExplorerOpenActionHint(13, 8), QStringLiteral("Показать информационный объект"));
  EXPECT_EQ(ExplorerOpenActionHint(16, 2), QStringLiteral("Показать статью энциклопедии"));
  EXPECT_EQ(ExplorerOpenActionHint(73, 8), QStringLiteral("Открыть"));

  auto popup = MakeGrid<TZynDSTeacherGroupPopup>();
  grid_->ClassGroupPopup = popup.get();
  grid_->ShowConductLessonCell = grid_->ShowProjectorCell = true;
  grid_->SetAddToFolderText(QStringLiteral("Добавить в папку «Планы»"));
  Fill({20}, true);
  TZynDSExplorerRow* row = Row(0);
  EXPECT_EQ(row->OpenCell->GetDisplayText(), QStringLiteral("Открыть"));
  EXPECT_EQ(row->CopyCell->GetDisplayText(), QStringLiteral("Добавить в папку «Планы»"));
  EXPECT_EQ(row->ConductLessonCell->GetDisplayText(), QStringLiteral("Провести урок в классе"));
  EXPECT_EQ(row->ProjectorCell->GetDisplayText(), QStringLiteral("Трансляция на проектор"));
  QString hint;
  row->CopyCell->GetHint(hint);
  EXPECT_TRUE(hint.isEmpty());
  const TDSRect r = row->CopyCell->GetTextRect();
  grid_->MouseMove(0, r.Left + 2, (r.Top + r.Bottom) / 2);
  ASSERT_TRUE(row->CopyCell->Hot);
  row->CopyCell->GetHint(hint);
  EXPECT_EQ(hint, QStringLiteral("Скопировать текущий объект в указанную директорию"));

  grid_->HideObjectActions = true;
  for (TZynExplorerActionCell* cell : {static_cast<TZynExplorerActionCell*>(row->CopyCell),
                                       static_cast<TZynExplorerActionCell*>(row->ConductLessonCell),
                                       static_cast<TZynExplorerActionCell*>(row->ProjectorCell)}) {
    EXPECT_TRUE(cell->GetDisplayText().isEmpty());
    EXPECT_TRUE(cell->GetTextRect().IsEmpty());
  }
  EXPECT_EQ(row->OpenCell->GetDisplayText(), QStringLiteral("Открыть"));
  grid_->HideObjectActions = false;
  grid_->ClassGroupPopup = nullptr;
  EXPECT_TRUE(row->ConductLessonCell->GetDisplayText().isEmpty());
}

TEST_F(ExplorerRowsTest, CodesOneToFiveFromClicks) {
  auto popup = MakeGrid<TZynDSTeacherGroupPopup>();
  grid_->ClassGroupPopup = popup.get();
  grid_->ShowConductLessonCell = grid_->ShowProjectorCell = true;
  grid_->SetAddToFolderText(QStringLiteral("Добавить в папку «Планы»"));
  Fill({20}, true);
  TZynDSExplorerRow* row = Row(0);
  ClickText(row->OpenCell);
  ClickText(row->CopyCell);
  ClickText(row->ProjectorCell);
  const TDSRect preview = row->PreviewCell->Bounds();
  grid_->MouseDown(mbLeft, ssLeft, preview.Left + 10, preview.Top + 10);
  grid_->MouseUp(mbLeft, 0, preview.Left + 10, preview.Top + 10);
  const TDSRect icon = row->IconCell->Bounds();
  grid_->MouseDown(mbLeft, ssLeft, (icon.Left + icon.Right) / 2, (icon.Top + icon.Bottom) / 2);
  grid_->MouseUp(mbLeft, 0, (icon.Left + icon.Right) / 2, (icon.Top + icon.Bottom) / 2);
  EXPECT_EQ(opened_.codes, (std::vector<int>{1, 2, 5, 1, 3}));
  for (TCommonExplorerData* data : opened_.data) EXPECT_EQ(data, row->Data);

  // The conduct cell opens the popup; a pick without a class sends nothing.
  opened_.codes.clear();
  ClickText(row->ConductLessonCell);
  EXPECT_TRUE(popup->Showing);
  EXPECT_EQ(popup->parentWidget(), grid_.get());
  row->ConductLessonCell->GroupPicked();
  EXPECT_TRUE(opened_.codes.empty());
  popup->Hide();
  popup->setParent(nullptr);
  grid_->ClassGroupPopup = nullptr;
}

TEST(ExplorerPopupPlace, BelowTheCellOrAboveWhenItDoesNotFit) {
  EXPECT_EQ(ConductPopupPlace({100, 500}, 480, 48, 768), QPoint(100, 500));
  EXPECT_EQ(ConductPopupPlace({100, 720}, 700, 48, 768), QPoint(100, 720));
  EXPECT_EQ(ConductPopupPlace({100, 740}, 720, 48, 768), QPoint(100, 672));
}

}  // namespace
