// The self-painting text cell of table headers.
#include "grid/DSAutoPaintCell.h"
#include "grid/DSCellList.h"
#include "grid/DSRowList.h"
#include "grid/OV_RTTextPainter.h"
#include "grid/TextDSGrid.h"
#include "grid/TextDSRow.h"

#include <QFontMetrics>
#include <QImage>

#include <gtest/gtest.h>

namespace {

struct TPainted {
  TDSRect rect;
  int angle;
  QString text;
};

// Records what reaches the text painter.
class TSpyPainter : public TOV_RTTextPainter {
 public:
  TSpyPainter(TDSCanvas* Canvas, std::vector<TPainted>* Log) : TOV_RTTextPainter(Canvas), log(Log) {}
  QString PaintText() override {
    log->push_back({Rect, Angle, Text});
    return TOV_RTTextPainter::PaintText();
  }
  std::vector<TPainted>* log;
};

class TSpyGrid : public TTextDSGrid {
 public:
  std::unique_ptr<TOV_RTTextPainter> CreateTextPainter() override {
    return std::make_unique<TSpyPainter>(BitmapCanvas(), &painted);
  }
  std::vector<TPainted> painted;
};

class TAutoPaintFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    grid = MakeGrid<TSpyGrid>();
    grid->SetBounds(0, 0, 400, 120);
    grid->SetColor(0xFFFFFF);
    auto row = MakeElement<TTextDSRow>(grid.get());
    row->SetHeight(60);
    grid->Rows->Add(std::move(row));
    grid->SetFirstFixedBottomRow(1);
  }
  TDSAutoPaintCell* AddCell(int Width, const QString& Text) {
    auto cell = MakeElement<TDSAutoPaintCell>(grid->Rows->GetRow(0));
    cell->SetWidth(Width);
    cell->SetText(Text);
    cell->DrawBorderFlag = false;
    TDSAutoPaintCell* raw = cell.get();
    grid->Rows->GetRow(0)->Cells->Add(std::move(cell));
    return raw;
  }
  QImage Shot() {
    grid->painted.clear();
    return grid->grab().toImage();
  }

  std::unique_ptr<TSpyGrid> grid;
};

TEST_F(TAutoPaintFixture, TurnedTextAlwaysGoesThroughThePainter) {
  TDSAutoPaintCell* cell = AddCell(20, QStringLiteral("Очень длинный заголовок столбца"));
  cell->TextAngle = 90;
  Shot();
  ASSERT_EQ(grid->painted.size(), 1u);
  EXPECT_EQ(grid->painted[0].angle, 90);
  // Its rectangle moved to the middle of the cell and a quarter of its width in.
  EXPECT_EQ(grid->painted[0].rect, (TDSRect{5, 30, 20, 60}));
}

TEST_F(TAutoPaintFixture, LeftAlignedTextStartsEightPixelsIn) {
  AddCell(100, QStringLiteral("Центр"));
  TDSAutoPaintCell* left = AddCell(200, QStringLiteral("Слева"));
  left->Alignment = 0;
  const QImage shot = Shot();
  ASSERT_EQ(grid->painted.size(), 2u);
  EXPECT_EQ(grid->painted[0].rect.Left, 0);
  EXPECT_EQ(grid->painted[1].rect.Left, 100 + 8);
  // Nothing of the left-aligned text lies in the first eight pixels of its cell.
  int firstInk = -1;
  for (int x = 100; x < 300 && firstInk < 0; ++x) {
    for (int y = 0; y < 60; ++y) {
      if (qGray(shot.pixel(x, y)) < 128) {
        firstInk = x;
        break;
      }
    }
  }
  EXPECT_GE(firstInk, 108);
  EXPECT_LE(firstInk, 112);
}

TEST_F(TAutoPaintFixture, TextExactlyAsWideAsTheCellIsCentredVertically) {
  const QString text = QStringLiteral("Ширина");
  const int width = QFontMetrics(grid->font()).horizontalAdvance(text);
  TDSAutoPaintCell* cell = AddCell(width, text);
  cell->Font = grid->font();
  const QImage shot = Shot();
  EXPECT_TRUE(grid->painted.empty()) << "drawn by the platform's text drawing";
  int top = -1, bottom = -1, right = -1;
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < width + 4; ++x) {
      if (qGray(shot.pixel(x, y)) < 128) {
        if (top < 0) top = y;
        bottom = y;
        right = std::max(right, x);
      }
    }
  }
  ASSERT_GE(top, 0);
  // The text's line box (not its ink) is centred: compare with the font's own line.
  const QFontMetrics metrics(cell->Font);
  const int lineTop = (60 - metrics.height()) / 2;
  EXPECT_GE(top, lineTop);
  EXPECT_LE(bottom, lineTop + metrics.height());
  EXPECT_GT(top, 10) << "not at the top of the cell";
  EXPECT_GT(right, width * 3 / 4) << "shown whole, not shortened";
}

}  // namespace
