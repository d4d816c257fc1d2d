// The container palette (sizes, sets, focus) and the item editor's rich-text toolbar (layout,
// enabling, commands on the attached edit).
#include "FormsTestSupport.h"

#include "ZynFrameRichEditToolBars.h"
#include "frmZynLCLIIOContainerControl.h"
#include "frmZynLCLILiteContainerControl.h"

#include "RichEditTal.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using Palette = TfrmZynLCLIIOContainerControl;

TEST(ContainerPalette, SizesToItsVisibleSetAndStacksItsButtons) {
  LoadFormResources();
  QWidget host;
  Palette palette(&host);
  struct Case {
    const char* name;
    unsigned char set;
    QSize size;
  } cases[] = {
      {"delete object alone", Palette::pbDeleteIO, QSize(32, 32)},
      {"all five", Palette::pbAll, QSize(32, 148)},
      {"object and container", Palette::pbDeleteIO | Palette::pbDeleteContainer, QSize(32, 61)},
      {"none: the margins alone", 0, QSize(6, 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    palette.SetVisibleButtons(c.set);
    EXPECT_EQ(palette.size().width(), c.size.width());
    EXPECT_EQ(palette.size().height(), c.size.height());
    int y = 3;
    for (int number = 1; number <= 5; ++number) {
      QToolButton* button = palette.SetButton(number);
      EXPECT_EQ(button->isVisibleTo(&palette), bool(c.set & (1 << number))) << number;
      if (!button->isVisibleTo(&palette)) continue;
      EXPECT_EQ(button->geometry(), QRect(3, y, 26, 26)) << number;
      y += 29;
    }
  }
  // The two insert buttons stay hidden whatever the set.
  palette.SetVisibleButtons(Palette::pbAll);
  EXPECT_FALSE(palette.btnInsertIO->isVisibleTo(&palette));
  EXPECT_FALSE(palette.btnInsertTextIO->isVisibleTo(&palette));
  EXPECT_FALSE(palette.pnlEButton->isVisibleTo(&palette));
}

TEST(ContainerPalette, TheSameSetIsNotLaidOutAgainAndTheEnabledSetIsExact) {
  QWidget host;
  TfrmZynLCLILiteContainerControl palette(&host);
  palette.SetVisibleButtons(Palette::pbDeleteIO | Palette::pbInsertEText);
  palette.btnInsertEText->move(40, 40);
  palette.resize(90, 90);
  palette.SetVisibleButtons(Palette::pbDeleteIO | Palette::pbInsertEText);
  EXPECT_EQ(palette.btnInsertEText->pos(), QPoint(40, 40));
  EXPECT_EQ(palette.size(), QSize(90, 90));

  palette.SetEnabledButtons(Palette::pbDeleteIO | Palette::pbDeleteContainer);
  for (int number = 1; number <= 5; ++number) {
    EXPECT_EQ(palette.SetButton(number)->isEnabled(), number == 1 || number == 5) << number;
  }
}

TEST(ContainerPalette, ClickingAButtonLeavesTheFocusWhereItWas) {
  LoadFormResources();
  QWidget window;
  window.resize(400, 300);
  auto* edit = new QLineEdit(&window);
  edit->setGeometry(10, 10, 200, 24);
  Palette palette(nullptr);
  palette.SetVisibleButtons(Palette::pbAll);
  palette.SetEnabledButtons(Palette::pbAll);
  Palette::ShowPalette(&window, &palette, true);
  EXPECT_EQ(palette.parentWidget(), &window);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.activateWindow();
  edit->setFocus();
  ASSERT_TRUE(edit->hasFocus());
  EXPECT_TRUE(palette.isVisible());

  QSignalSpy clicked(palette.btnDeleteContainer, &QToolButton::clicked);
  QTest::mouseClick(palette.btnDeleteContainer, Qt::LeftButton);
  EXPECT_EQ(clicked.count(), 1);
  EXPECT_TRUE(edit->hasFocus());
  QTest::mouseClick(&palette, Qt::LeftButton, {}, {1, 1});
  EXPECT_TRUE(edit->hasFocus());
  EXPECT_EQ(palette.btnDeleteContainer->cursor().shape(), Qt::PointingHandCursor);

  Palette::ShowPalette(&window, &palette, false);
  EXPECT_FALSE(palette.isVisible());
}

TEST(ContainerPalette, PaintsWhiteWithAGreyFrame) {
  QWidget host;
  Palette palette(&host);
  palette.SetVisibleButtons(Palette::pbDeleteIO);
  const QImage shot = palette.grab().toImage();
  EXPECT_EQ(shot.pixelColor(0, 0), QColor(0x70, 0x70, 0x70));
  EXPECT_EQ(shot.pixelColor(31, 31), QColor(0x70, 0x70, 0x70));
  EXPECT_EQ(shot.pixelColor(1, 1), QColor(Qt::white));
}

class ToolbarTest : public testing::Test {
 protected:
  void SetUp() override {
    LoadFormResources();
    window_.resize(900, 300);
    toolbars_ = new TZynFrameRichEditToolBars(&window_);
    toolbars_->SetBounds(QRect(0, 0, 800, 40));
    edit_ = new TRichEditTal(&window_);
    edit_->setGeometry(0, 50, 400, 200);
    edit_->setPlainText(QStringLiteral("Один два три"));
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  }
  QWidget window_;
  TZynFrameRichEditToolBars* toolbars_;
  TRichEditTal* edit_;
};

TEST_F(ToolbarTest, LaysOutFrom57WithTheConstructorsGapsCentredOnTheMiddle) {
  EXPECT_EQ(toolbars_->geometry(), QRect(0, 0, 800, 40));
  int x = 57;
  const auto expectAt = [&](QWidget* control, int gap, const char* name) {
    SCOPED_TRACE(name);
    x += gap;
    EXPECT_EQ(control->x(), x);
    EXPECT_EQ(control->y(), 20 - control->height() / 2);
    x += control->width();
  };
  EXPECT_EQ(toolbars_->FontBox()->width(), 125);
  expectAt(toolbars_->FontBox(), 0, "font");
  expectAt(toolbars_->SizeBox(), 9, "size");
  expectAt(toolbars_->Button(TFrameRichEditToolBars::tbBold), 17, "bold");
  for (int i = TFrameRichEditToolBars::tbItalic; i < TFrameRichEditToolBars::tbCount; ++i) {
    expectAt(toolbars_->Button(TFrameRichEditToolBars::TButton(i)), 5, "button");
  }
  expectAt(toolbars_->ColorButton(), 17, "colour");
  EXPECT_EQ(toolbars_->SizeBox()->itemText(0), QStringLiteral("2"));
  EXPECT_EQ(toolbars_->palette().color(QPalette::Window), QColor(0xE9, 0xEE, 0xF4));
  // Every button has its picture.
  for (int i = 0; i < TFrameRichEditToolBars::tbCount; ++i) {
    EXPECT_FALSE(toolbars_->Button(TFrameRichEditToolBars::TButton(i))->icon().isNull()) << i;
  }
}

TEST_F(ToolbarTest, IsEnabledOnlyWithAnAttachedEditThatIsNotReadOnly) {
  EXPECT_FALSE(toolbars_->isEnabled());
  toolbars_->SetEditor(edit_);
  EXPECT_TRUE(toolbars_->isEnabled());
  edit_->setReadOnly(true);
  toolbars_->SetEditor(edit_);
  EXPECT_FALSE(toolbars_->isEnabled());
  edit_->setReadOnly(false);
  toolbars_->UpdateEnabled();
  EXPECT_TRUE(toolbars_->isEnabled());
  toolbars_->SetEditor(nullptr);
  EXPECT_FALSE(toolbars_->isEnabled());

  // Without a parent nothing is attached.
  TZynFrameRichEditToolBars loose;
  loose.SetEditor(edit_);
  EXPECT_EQ(loose.Editor(), nullptr);
  EXPECT_FALSE(loose.isEnabled());
}

TEST_F(ToolbarTest, ButtonsApplyToTheSelectionAndFollowTheCursor) {
  toolbars_->SetEditor(edit_);
  edit_->setFocus();
  QTextCursor cursor = edit_->textCursor();
  cursor.setPosition(5);
  cursor.setPosition(8, QTextCursor::KeepAnchor);  // "два"
  edit_->setTextCursor(cursor);
  QToolButton* bold = toolbars_->Button(TFrameRichEditToolBars::tbBold);
  QTest::mouseClick(bold, Qt::LeftButton);
  EXPECT_TRUE(edit_->hasFocus());

  QTextCursor probe(edit_->document());
  probe.setPosition(6);
  EXPECT_EQ(probe.charFormat().fontWeight(), QFont::Bold);
  probe.setPosition(2);
  EXPECT_NE(probe.charFormat().fontWeight(), QFont::Bold);

  // The bold button shows the format under the cursor.
  cursor.setPosition(2);
  edit_->setTextCursor(cursor);
  EXPECT_FALSE(bold->isChecked());
  cursor.setPosition(7);
  edit_->setTextCursor(cursor);
  EXPECT_TRUE(bold->isChecked());

  // Undo takes the bold off; bullets make a list and take it away again.
  QTest::mouseClick(toolbars_->Button(TFrameRichEditToolBars::tbUndo), Qt::LeftButton);
  probe.setPosition(6);
  EXPECT_NE(probe.charFormat().fontWeight(), QFont::Bold);
  QToolButton* bullets = toolbars_->Button(TFrameRichEditToolBars::tbBullets);
  QTest::mouseClick(bullets, Qt::LeftButton);
  EXPECT_NE(edit_->textCursor().currentList(), nullptr);
  EXPECT_TRUE(bullets->isChecked());
  QTest::mouseClick(bullets, Qt::LeftButton);
  EXPECT_EQ(edit_->textCursor().currentList(), nullptr);
  EXPECT_EQ(edit_->toPlainText(), QStringLiteral("Один два три"));

  // A read-only edit is not changed.
  edit_->setReadOnly(true);
  cursor.setPosition(0);
  cursor.setPosition(4, QTextCursor::KeepAnchor);
  edit_->setTextCursor(cursor);
  bold->setChecked(true);
  emit bold->clicked(true);
  probe.setPosition(2);
  EXPECT_NE(probe.charFormat().fontWeight(), QFont::Bold);
}

}  // namespace
