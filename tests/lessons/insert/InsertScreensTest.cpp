// The insert-test dialog and the slide-layout browser as the X display shows them, for a reviewer
// to look at: screens/InsertTestDialog.png (as it opens), screens/InsertTestDialogVariant.png
// (replacing in a chosen variant), screens/SlideTypeBrowser.png, and screens/TypePictures.png
// (every slide and test picture, four times enlarged).
#include "ZynLITypeBrowser.h"
#include "ZynLITypeBrowserItem.h"
#include "fmInsertTest.h"

#include "ZynVRLLessonItemType.h"
#include "ZynVRLSlideLayouts.h"

#include "FormsTestSupport.h"
#include "ScreenShots.h"
#include "ZynFormControls.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(Screens, InsertTestDialog) {
  LoadFormResources();
  auto dialog = MakeForm<TfmInsertTest>();
  dialog->FillVariants(3);
  dialog->cbxVariants->setCurrentIndex(1);
  dialog->show();
  SaveScreen(dialog.get(), "InsertTestDialog");
  QTest::mouseClick(dialog->radioInsert, Qt::LeftButton);
  dialog->cbxVariants->setCurrentIndex(2);
  SaveScreen(dialog.get(), "InsertTestDialogVariant");
}

TEST(Screens, SlideTypeBrowser) {
  LoadFormResources();
  // A panel as the constructor's slide list hosts it: the browser keeps 30 pixels free at the top.
  QWidget panel;
  panel.setWindowTitle(QStringLiteral("Тип слайда"));
  SetPanelColor(&panel, 0xEFE7DF);
  panel.resize(343, 160);
  TZynLSTypeBrowser browser;
  AttachTypeBrowser(browser, &panel, true);
  ASSERT_EQ(browser.Buttons().size(), 19u);
  panel.show();
  // One button as the mouse is over it.
  QTest::mouseMove(browser.Buttons()[8]);
  SaveScreen(&panel, "SlideTypeBrowser");
}

TEST(Screens, TypePictures) {
  LoadFormResources();
  QWidget sheet;
  SetPanelColor(&sheet, 0xFFFFFF);
  sheet.resize(10 * 43 + 4, 2 * 34 + 4 + 34);
  for (int n = 1; n <= SlideLayoutCount; ++n) {
    auto* item = new TZynLITypeBrowserItem(&sheet);
    item->SetItemType(TZynVRLLessonItemType(true, n, SlideLayoutName(n)));
    item->move(4 + (n - 1) % 10 * 43, 4 + (n - 1) / 10 * 34);
  }
  for (int n = 1; n <= TestKindCount; ++n) {
    auto* item = new TZynLITypeBrowserItem(&sheet);
    item->SetItemType(TestItemType(n));
    item->move(4 + (n - 1) * 43, 4 + 2 * 34);
  }
  sheet.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
  // No button under the mouse: each shows its plain picture.
  QTest::mouseMove(&sheet, QPoint(sheet.width() - 2, sheet.height() - 2));
  QTest::qWait(100);
  QLabel enlarged;
  const QPixmap picture = sheet.grab();
  enlarged.setPixmap(picture.scaled(picture.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation));
  enlarged.resize(picture.size() * 4);
  enlarged.show();
  SaveScreen(&enlarged, "TypePictures");
}

}  // namespace
