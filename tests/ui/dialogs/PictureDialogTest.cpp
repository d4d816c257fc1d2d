// The dialogs with a side picture, the small fixed one and the edit-list dialog.
#include "FormsTestSupport.h"

#include "TalWIPanel.h"
#include "fmZynCommonDLGWindowWithImageMini.h"
#include "frmEditListDialog.h"

#include "ZynFormControls.h"

#include <QLabel>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A side picture with an overlay of the given width, 30 high, red.
class OverlaidDialog : public TfmZynCommonDLGWindowWithImage {
 public:
  explicit OverlaidDialog(int OverlayWidth) : overlayWidth_(OverlayWidth) {}
  void LoadSideOverlay(QImage& Bitmap) override {
    Bitmap = QImage(overlayWidth_, 30, QImage::Format_ARGB32);
    Bitmap.fill(Qt::red);
  }

 private:
  int overlayWidth_;
};

class PictureDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadFormResources();
    gradient_ = LoadResourcePicture(QStringLiteral("imgGradient"));
    ASSERT_FALSE(gradient_.isNull());
  }
  QImage gradient_;
};

TEST_F(PictureDialog, ContainerAndSideStripKeepTheirDistancesToTheEdges) {
  auto dialog = MakeForm<TfmZynCommonDLGWindowWithImage>();
  EXPECT_EQ(dialog->SidePanel->Bitmap, gradient_);
  EXPECT_EQ(dialog->pnlContainer->geometry(), QRect(10, 10, 778, 530));
  EXPECT_EQ(dialog->SidePanel->geometry(), QRect(1, 1, gradient_.width(), 528));
  dialog->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
  dialog->resize(900, 700);
  QTRY_COMPARE(dialog->pnlContainer->geometry(), QRect(10, 10, 878, 630));
  EXPECT_EQ(dialog->SidePanel->geometry(), QRect(1, 1, gradient_.width(), 628));
  // OK and Cancel stay below the container.
  EXPECT_GE(dialog->btnOK->y(), dialog->pnlContainer->geometry().bottom());
  EXPECT_GE(dialog->btnCancel->y(), dialog->pnlContainer->geometry().bottom());
}

TEST_F(PictureDialog, AWiderOverlayWidensPictureAndStrip) {
  for (const int overlayWidth : {40, 4}) {
    SCOPED_TRACE(overlayWidth);
    auto dialog = MakeForm<OverlaidDialog>(overlayWidth);
    const QImage& side = dialog->SidePanel->Bitmap;
    const int width = std::max(overlayWidth, gradient_.width());
    EXPECT_EQ(side.size(), QSize(width, gradient_.height()));
    EXPECT_EQ(dialog->SidePanel->width(), width);
    // The overlay at the top left, the side picture under the rest; what neither covers is clear.
    EXPECT_EQ(side.pixel(overlayWidth - 1, 29), QColor(Qt::red).rgba());
    EXPECT_EQ(side.pixel(0, 30), gradient_.pixel(0, 30));
    if (overlayWidth > gradient_.width()) {
      EXPECT_EQ(qAlpha(side.pixel(overlayWidth - 1, 30)), 0);
    }
    else EXPECT_EQ(side.pixel(gradient_.width() - 1, 0), gradient_.pixel(gradient_.width() - 1, 0));
  }
}

TEST_F(PictureDialog, TheSmallDialogIsFixedAt640By480) {
  auto dialog = MakeForm<TfmZynCommonDLGWindowWithImageMini>();
  const QImage mini = LoadResourcePicture(QStringLiteral("imgGradientForMini"));
  ASSERT_FALSE(mini.isNull());
  EXPECT_EQ(dialog->SidePanel->Bitmap, mini);
  dialog->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
  for (const QSize asked : {QSize(800, 600), QSize(300, 200)}) {
    dialog->resize(asked);
    EXPECT_EQ(dialog->size(), QSize(640, 480));
  }
  EXPECT_EQ(dialog->minimumSize(), QSize(640, 480));
  EXPECT_EQ(dialog->maximumSize(), QSize(640, 480));
  EXPECT_EQ(dialog->pnlContainer->geometry(), QRect(10, 10, 620, 410));
  EXPECT_EQ(dialog->SidePanel->geometry(), QRect(1, 1, mini.width(), 408));
}

// A list dialog as the briefcase's would be: OK once the list holds anything.
class ListDialog : public TfrmEditListDialog {
 public:
  QListWidget* list = nullptr;
  QStringList calls;

 protected:
  void InitDialog() override {
    // Before the buttons are wired.
    calls << (btnAdd->OnClick ? "init after wiring" : "init");
    list = new QListWidget(pnlContainer);
    list->setGeometry(30, 40, 300, 200);
  }
  void AddClick() override {
    calls << "add";
    list->addItem(QStringLiteral("Урок"));
    btnOK->setEnabled(list->count() > 0);
  }
  void DeleteClick() override { calls << "delete"; }
  void OKClick() override { calls << "ok"; }
  void CancelClick() override { calls << "cancel"; }
};

class EditListDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadFormResources();
    dialog_ = MakeForm<ListDialog>();
    dialog_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog_.get()));
  }
  std::unique_ptr<ListDialog> dialog_;
};

TEST_F(EditListDialog, OKStartsDisabledAndEachButtonRunsItsOperation) {
  EXPECT_EQ(dialog_->calls, QStringList{"init"});
  EXPECT_FALSE(dialog_->btnOK->isEnabled());
  EXPECT_EQ(dialog_->btnAdd->text(), QStringLiteral("Добавить"));
  EXPECT_EQ(dialog_->btnDelete->text(), QStringLiteral("Удалить"));
  QTest::mouseClick(dialog_->btnOK, Qt::LeftButton);
  QTest::mouseClick(dialog_->btnDelete, Qt::LeftButton);
  QTest::mouseClick(dialog_->btnAdd, Qt::LeftButton);
  EXPECT_TRUE(dialog_->btnOK->isEnabled());
  EXPECT_EQ(dialog_->ModalResult(), mrNone);
  QTest::mouseClick(dialog_->btnOK, Qt::LeftButton);
  EXPECT_EQ(dialog_->ModalResult(), mrOk);
  QTest::mouseClick(dialog_->btnCancel, Qt::LeftButton);
  EXPECT_EQ(dialog_->ModalResult(), mrCancel);
  EXPECT_EQ(dialog_->calls, (QStringList{"init", "delete", "add", "ok", "cancel"}));
}

TEST_F(EditListDialog, EnterAndEscAreOneClickOfOKAndCancel) {
  QTest::keyClick(dialog_.get(), Qt::Key_Return);  // OK still disabled
  EXPECT_EQ(dialog_->ModalResult(), mrNone);
  dialog_->btnOK->setEnabled(true);
  QTest::keyClick(dialog_->list, Qt::Key_Return);
  EXPECT_EQ(dialog_->ModalResult(), mrOk);
  QTest::keyClick(dialog_.get(), Qt::Key_Escape);
  EXPECT_EQ(dialog_->ModalResult(), mrCancel);
  EXPECT_EQ(dialog_->calls, (QStringList{"init", "ok", "cancel"}));
}

TEST_F(EditListDialog, ButtonsSitInTheBottomCornersForEverySize) {
  for (const QSize size : {QSize(800, 600), QSize(520, 390)}) {
    SCOPED_TRACE(size.width());
    dialog_->resize(size);
    QTRY_COMPARE(dialog_->pnlWindowMain->width(), size.width());
    const int w = dialog_->pnlWindowMain->width();
    const int h = dialog_->pnlWindowMain->height();
    const int top = h - 25 - 15;
    EXPECT_EQ(dialog_->btnCancel->geometry(), QRect(w - 15 - 75, top, 75, 25));
    EXPECT_EQ(dialog_->btnOK->geometry(), QRect(w - 15 - 75 - 15 - 75, top, 75, 25));
    EXPECT_EQ(dialog_->btnAdd->geometry(), QRect(15, top, 75, 25));
    EXPECT_EQ(dialog_->btnDelete->geometry(), QRect(15 + 75 + 15, top, 75, 25));
  }
}

}  // namespace
