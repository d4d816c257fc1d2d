// The item-type browsers: the button layout as a pure function, the slide-layout browser on a
// panel (types, hints, tags, pictures of the resource library), rebuilding and clicks.
#include "ZynLITypeBrowser.h"
#include "ZynLITypeBrowserItem.h"

#include "ZynLCLessonObjectsPool.h"
#include "ZynVRLSlideLayouts.h"

#include "FormsTestSupport.h"
#include "ZynModules.h"

#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

TEST(TypeBrowserLayout, SlideBrowserPlacesNineteenButtonsInRowsOfSevenSevenAndFive) {
  TZynLSTypeBrowser browser;
  const TZynTypeBrowserMetrics metrics = browser.Metrics();
  EXPECT_EQ(browser.GetLastTypeIndex(), 18);
  ASSERT_EQ(metrics.Columns, 7);
  struct TCase {
    int Index;
    QRect Place;
  };
  const TCase cases[] = {
      {0, {14, 39, 39, 30}},  {1, {60, 39, 39, 30}},   {6, {290, 39, 39, 30}},  {7, {14, 78, 39, 30}},
      {13, {290, 78, 39, 30}}, {14, {14, 117, 39, 30}}, {18, {198, 117, 39, 30}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Index);
    EXPECT_EQ(TypeButtonRect(metrics, c.Index, 0), c.Place);
  }
  std::map<int, int> perRow;
  for (int i = 0; i <= browser.GetLastTypeIndex(); ++i) ++perRow[TypeButtonRect(metrics, i, 0).top()];
  EXPECT_EQ(perRow, (std::map<int, int>{{39, 7}, {78, 7}, {117, 5}}));
  EXPECT_EQ(TypeButtonRect(metrics, 8, 5).left(), 60 + 5);
}

TEST(TypeBrowserLayout, ColumnCountOfThePanelWidthNeverDividesByZero) {
  struct TCase {
    int Width, Gap, ButtonWidth, Columns;
  };
  const TCase cases[] = {
      {0, 0, 0, 0}, {500, 0, 0, 0}, {343, 7, 39, 7}, {99, 7, 39, 2}, {98, 7, 39, 1}, {5, 7, 39, 0}, {100, -5, 5, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Width << " " << c.Gap << " " << c.ButtonWidth);
    EXPECT_EQ(TypeBrowserColumnCount(c.Width, c.Gap, c.ButtonWidth), c.Columns);
  }
}

TEST(TypeBrowserItem, PictureNameHasTwoDigitsAndTestsStopAtTen) {
  struct TCase {
    bool IsSlide;
    int Number;
    const char* Name;
  };
  const TCase cases[] = {
      {true, 1, "SLIDESMALL_01"},  {true, 19, "SLIDESMALL_19"}, {false, 1, "TESTSMALL_01"},
      {false, 10, "TESTSMALL_10"}, {false, 14, "TESTSMALL_10"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(TypeButtonPictureName(TZynVRLLessonItemType(c.IsSlide, c.Number, QString())), QLatin1String(c.Name));
  }
}

TEST(TypeBrowserItem, EveryTypePictureIsInTheLibraryAtTheButtonSize) {
  LoadFormResources();
  for (int n = 1; n <= SlideLayoutCount; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(LoadResourcePicture(TypeButtonPictureName(TZynVRLLessonItemType(true, n, QString()))).size(),
              QSize(39, 30));
  }
  for (int n = 1; n <= TestKindCount; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(LoadResourcePicture(TypeButtonPictureName(TestItemType(n))).size(), QSize(39, 30));
  }
}

TEST(TypeBrowserItem, ATypeNumberedZeroLeavesTheButtonBare) {
  LoadFormResources();
  QWidget panel;
  auto* button = new TZynLITypeBrowserItem(&panel);
  button->SetItemType(TZynVRLLessonItemType(true, 0, QStringLiteral("Пусто")));
  ASSERT_TRUE(button->ItemType().has_value());
  EXPECT_TRUE(button->toolTip().isEmpty());
  EXPECT_FALSE(button->property("Tag").isValid());
  EXPECT_TRUE(button->Picture().isNull());

  button->SetItemType(TestItemType(4));
  EXPECT_EQ(button->toolTip(), TestKindName(4));
  EXPECT_EQ(button->property("Tag").toInt(), 4);
  EXPECT_EQ(button->PictureName(), QStringLiteral("TESTSMALL_04"));
  EXPECT_FALSE(button->Picture().isNull());
}

// Creates buttons but has no sizes: without the guard the layout would divide by zero.
class TSizelessBrowser : public TZynLITypeBrowser {
 public:
  int GetLastTypeIndex() const override { return 3; }
  QAbstractButton* CreateTypeButton(int /*Index*/) override {
    ++Created;
    return new QPushButton(Panel());
  }
  int Created = 0;
};

TEST(TypeBrowser, WithoutSizesOrPanelBuildsNothing) {
  QWidget panel;
  panel.resize(300, 200);
  TZynLITypeBrowser base;
  AttachTypeBrowser(base, &panel, true);
  EXPECT_EQ(base.Metrics().Columns, 0);
  EXPECT_TRUE(base.Buttons().empty());

  TSizelessBrowser sizeless;
  AttachTypeBrowser(sizeless, &panel, true);
  EXPECT_EQ(sizeless.Created, 0);
  EXPECT_TRUE(panel.findChildren<QAbstractButton*>().isEmpty());

  TZynLSTypeBrowser slides;
  slides.BuildButtons();
  EXPECT_TRUE(slides.Buttons().empty());
  AttachTypeBrowser(slides, &panel, false);
  EXPECT_TRUE(slides.Buttons().empty());
}

// Logs the buttons made and freed.
class TLoggingSlideBrowser : public TZynLSTypeBrowser {
 public:
  using TZynLSTypeBrowser::TZynLSTypeBrowser;
  QAbstractButton* CreateTypeButton(int Index) override {
    QAbstractButton* button = TZynLSTypeBrowser::CreateTypeButton(Index);
    Log.push_back("make " + std::to_string(Index));
    QObject::connect(button, &QObject::destroyed, [this, Index] { Log.push_back("free " + std::to_string(Index)); });
    return button;
  }
  std::vector<std::string> Log;
};

class SlideBrowser : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadFormResources();
    panel_.resize(343, 160);
  }
  QWidget panel_;
  TZynLCLessonItemTypesPool types_;
};

TEST_F(SlideBrowser, ShowsEveryLayoutWithItsNameNumberAndPicture) {
  TZynLSTypeBrowser browser(&types_);
  AttachTypeBrowser(browser, &panel_, true);
  const std::vector<QAbstractButton*> buttons = browser.Buttons();
  ASSERT_EQ(buttons.size(), 19u);
  const TZynTypeBrowserMetrics metrics = browser.Metrics();
  for (int i = 0; i < 19; ++i) {
    SCOPED_TRACE(i);
    auto* item = qobject_cast<TZynLITypeBrowserItem*>(buttons[i]);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->parentWidget(), &panel_);
    EXPECT_EQ(item->geometry(), TypeButtonRect(metrics, i, 0));
    ASSERT_TRUE(item->ItemType().has_value());
    EXPECT_TRUE(item->ItemType()->IsSlide);
    EXPECT_EQ(item->ItemType()->Number, i + 1);
    EXPECT_EQ(item->toolTip(), SlideLayoutName(i + 1));
    EXPECT_EQ(item->property("Tag").toInt(), i + 1);
    EXPECT_EQ(item->PictureName(), QStringLiteral("SLIDESMALL_%1").arg(i + 1, 2, 10, QLatin1Char('0')));
    EXPECT_FALSE(item->Picture().isNull());
  }
}

TEST_F(SlideBrowser, RebuildingFreesThePreviousButtonsLastFirstBeforeMakingNewOnes) {
  TLoggingSlideBrowser browser(&types_);
  AttachTypeBrowser(browser, &panel_, true);
  browser.Log.clear();
  browser.BuildButtons();
  ASSERT_EQ(browser.Log.size(), 38u);
  for (int i = 0; i < 19; ++i) {
    EXPECT_EQ(browser.Log[i], "free " + std::to_string(18 - i));
    EXPECT_EQ(browser.Log[19 + i], "make " + std::to_string(i));
  }
  EXPECT_EQ(panel_.findChildren<QAbstractButton*>().size(), 19);
  browser.ClearButtons();
  EXPECT_TRUE(panel_.findChildren<QAbstractButton*>().isEmpty());
  EXPECT_TRUE(browser.Buttons().empty());
}

TEST_F(SlideBrowser, AClickReportsTheButtonOnceAndOutlivesTheBrowser) {
  std::vector<int> clicked;
  auto browser = std::make_unique<TZynLSTypeBrowser>(&types_);
  browser->OnClick = [&clicked](QAbstractButton* sender) { clicked.push_back(sender->property("Tag").toInt()); };
  AttachTypeBrowser(*browser, &panel_, true);
  panel_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel_));
  const std::vector<QAbstractButton*> buttons = browser->Buttons();
  QTest::mouseClick(buttons[9], Qt::LeftButton);
  EXPECT_EQ(clicked, std::vector<int>{10});

  // The buttons stay on the panel, owned by it, and still report.
  browser.reset();
  QTest::mouseClick(buttons[18], Qt::LeftButton);
  EXPECT_EQ(clicked, (std::vector<int>{10, 19}));
}

TEST_F(SlideBrowser, ButtonsFreedWithTheirPanelAreNotFreedAgain) {
  TZynLSTypeBrowser browser(&types_);
  auto panel = std::make_unique<QWidget>();
  panel->resize(343, 160);
  AttachTypeBrowser(browser, panel.get(), true);
  panel.reset();
  EXPECT_TRUE(browser.Buttons().empty());
  EXPECT_EQ(browser.Panel(), nullptr);
  browser.BuildButtons();
  browser.ClearButtons();
}

}  // namespace
