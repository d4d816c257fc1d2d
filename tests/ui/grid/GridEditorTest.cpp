// The in-place editor of the editable text grid.
#include "grid/DSCustomEditableTextDSGrid.h"
#include "grid/DSGridInplaceEdit.h"
#include "grid/DSRowList.h"
#include "grid/DSCellList.h"
#include "grid/EditableTextDSCell.h"
#include "grid/TextDSRow.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class TEditGrid {
 public:
  TEditGrid() : grid(MakeGrid<TDSCustomEditableTextDSGrid>()) {
    grid->SetBounds(0, 0, 400, 300);
    grid->Rows->BeginUpdate();
    for (int r = 0; r < 4; ++r) {
      auto row = MakeElement<TTextDSRow>(grid.get());
      row->SetHeight(22);
      for (int c = 0; c < 2; ++c) {
        auto cell = MakeElement<TEditableTextDSCell>(row.get());
        cell->SetWidth(150);
        cell->SetText(QStringLiteral("Ячейка %1.%2").arg(r).arg(c));
        row->Cells->Add(std::move(cell));
      }
      grid->Rows->Add(std::move(row));
    }
    grid->SetFirstFixedBottomRow(4);
    grid->Rows->EndUpdate();
    grid->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
    editor()->SetOnApply([this](TEditableTextDSCell*) { ++applied; });
  }
  TEditableTextDSCell* cell(int Row, int Col) {
    return static_cast<TEditableTextDSCell*>(grid->Rows->GetRow(Row)->Cells->GetCell(Col));
  }
  TDSGridInplaceEdit* editor() { return grid->InplaceEditor.get(); }
  // Presses twice on a cell: the first makes it current, the second opens the editor.
  void Open(int Row, int Col) {
    const QPoint at = cell(Row, Col)->Bounds().ToQRect().center();
    QTest::mouseClick(grid.get(), Qt::LeftButton, {}, at);
    QTest::mouseClick(grid.get(), Qt::LeftButton, {}, at);
  }
  void Type(const QString& Text) {
    editor()->selectAll();
    Keys(editor(), Text);
  }
  // Types characters as key events carrying their text (QTest's key clicks are ASCII only).
  static void Keys(QWidget* Target, const QString& Text) {
    for (const QChar c : Text) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(Target, &press);
      QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(Target, &release);
    }
  }

  std::unique_ptr<TDSCustomEditableTextDSGrid> grid;
  int applied = 0;
};

TEST(GridEditor, EnterAppliesOnceAndTheCellsOwnTextAppliesNothing) {
  TEditGrid g;
  g.Open(1, 1);
  ASSERT_EQ(g.editor()->Cell, g.cell(1, 1));
  ASSERT_TRUE(g.editor()->isVisible());
  g.Type(QStringLiteral("Новый текст"));
  QTest::keyClick(g.editor(), Qt::Key_Return);
  EXPECT_EQ(g.cell(1, 1)->Text, QStringLiteral("Новый текст"));
  EXPECT_EQ(g.applied, 1);
  g.Type(QStringLiteral("Новый текст"));
  QTest::keyClick(g.editor(), Qt::Key_Return);
  EXPECT_EQ(g.applied, 1);
}

TEST(GridEditor, EscPutsTheCellsTextBack) {
  TEditGrid g;
  g.Open(2, 0);
  g.Type(QStringLiteral("черновик"));
  QTest::keyClick(g.editor(), Qt::Key_Escape);
  EXPECT_EQ(g.editor()->text(), QStringLiteral("Ячейка 2.0"));
  EXPECT_EQ(g.cell(2, 0)->Text, QStringLiteral("Ячейка 2.0"));
  EXPECT_EQ(g.applied, 0);
  EXPECT_TRUE(g.grid->isVisible());
}

TEST(GridEditor, AClickOnAnotherCellAppliesTheTypingFirst) {
  TEditGrid g;
  g.Open(0, 0);
  g.Type(QStringLiteral("набрано"));
  QTest::mouseClick(g.grid.get(), Qt::LeftButton, {}, g.cell(3, 1)->Bounds().ToQRect().center());
  EXPECT_EQ(g.cell(0, 0)->Text, QStringLiteral("набрано"));
  EXPECT_EQ(g.applied, 1);
  EXPECT_EQ(g.editor()->Cell, g.cell(3, 1));
  EXPECT_EQ(g.editor()->text(), QStringLiteral("Ячейка 3.1"));
}

TEST(GridEditor, DigitsOnlyLetsNumbersThroughAndStillPastes) {
  struct TCase {
    const char* name;
    QString typed;
    QString expected;
  };
  const TCase cases[] = {
      {"digits", QStringLiteral("2026"), QStringLiteral("2026")},
      {"decimal comma", QStringLiteral("3,14"), QStringLiteral("3,14")},
      {"decimal point", QStringLiteral("2.5"), QStringLiteral("2.5")},
      {"letters dropped", QStringLiteral("1a2Бc3"), QStringLiteral("123")},
      {"signs dropped", QStringLiteral("-7+ 8"), QStringLiteral("78")},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TEditGrid g;
    g.Open(1, 0);
    g.editor()->DigitsOnly = true;
    g.editor()->clear();
    TEditGrid::Keys(g.editor(), c.typed);
    EXPECT_EQ(g.editor()->text(), c.expected);
  }
  TEditGrid g;
  g.Open(1, 0);
  g.editor()->DigitsOnly = true;
  g.editor()->clear();
  QApplication::clipboard()->setText(QStringLiteral("любой текст"));
  QTest::keyClick(g.editor(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(g.editor()->text(), QStringLiteral("любой текст"));
}

TEST(GridEditor, ACanEditHandlerThatRefusesKeepsTheEditorDetached) {
  TEditGrid g;
  g.grid->OnCanEdit = [&g](TEditableTextDSCell* Cell, bool& Allow) { Allow = Cell != g.cell(2, 1); };
  g.Open(2, 1);
  EXPECT_EQ(g.editor()->Cell, nullptr);
  EXPECT_TRUE(g.editor()->isHidden());
  EXPECT_EQ(g.cell(2, 1)->Editor, nullptr);
  g.Open(2, 0);
  EXPECT_EQ(g.editor()->Cell, g.cell(2, 0));
}

TEST(GridEditor, AGridDestroyedWhileTypingKeepsTheTyping) {
  // The text lands in the cell as the grid goes; the cell goes with the grid, so a watcher
  // of the cell's text sees it.
  class TWatchedCell : public TEditableTextDSCell {
   public:
    TWatchedCell(TCommonDSRow* Row, QString* Last) : TEditableTextDSCell(Row), last(Last) {}
    void SetText(const QString& Value) override {
      TEditableTextDSCell::SetText(Value);
      *last = Value;
    }
    QString* last;
  };
  QString last;
  {
    TEditGrid g;
    auto cell = MakeElement<TWatchedCell>(g.grid->Rows->GetRow(0), &last);
    cell->SetWidth(80);
    g.grid->Rows->GetRow(0)->Cells->Add(std::move(cell));
    const QPoint at(300 + 40, 11);
    QTest::mouseClick(g.grid.get(), Qt::LeftButton, {}, at);
    QTest::mouseClick(g.grid.get(), Qt::LeftButton, {}, at);
    ASSERT_NE(dynamic_cast<TWatchedCell*>(g.editor()->Cell), nullptr);
    g.Type(QStringLiteral("недописанное"));
    last.clear();
  }
  EXPECT_EQ(last, QStringLiteral("недописанное"));
}

TEST(GridEditor, AnEditedCellThatIsDeletedLeavesTheEditorClean) {
  TEditGrid g;
  g.Open(1, 1);
  g.Type(QStringLiteral("x"));
  g.grid->Rows->Delete(1);
  EXPECT_EQ(g.editor()->Cell, nullptr);
  EXPECT_EQ(g.applied, 1) << "leaving the cell through the grid applies the typing first";
  g.grid->SetReadOnly(true);
  EXPECT_EQ(g.editor(), nullptr);
  EXPECT_EQ(g.applied, 1);
}

}  // namespace
