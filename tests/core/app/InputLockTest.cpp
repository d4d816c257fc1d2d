// The application-wide input lock, on the offscreen platform.
#include "ZynAppEvents.h"
#include "ZynInputLock.h"
#include "ZynVNApplication.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class InputLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(settings_.isValid());
    CreateVNApplication(QString(), settings_.filePath("Tal_School.ini"));
    VNApplication()->HookAppEvents();
    auto* layout = new QVBoxLayout(&window_);
    layout->addWidget(button_);
    layout->addWidget(edit_);
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    edit_->setFocus();
  }
  void TearDown() override { FreeVNApplication(); }

  // Whether a click and a key press reach the widgets now.
  bool ClickArrives() {
    QSignalSpy clicked(button_, &QPushButton::clicked);
    QTest::mouseClick(button_, Qt::LeftButton);
    return clicked.count() == 1;
  }
  bool KeyArrives() {
    edit_->clear();
    QTest::keyClick(edit_, Qt::Key_A);
    return edit_->text() == "a";
  }

  QTemporaryDir settings_;
  QWidget window_;
  QPushButton* button_ = new QPushButton("OK", &window_);
  QLineEdit* edit_ = new QLineEdit(&window_);
};

TEST_F(InputLockTest, LocksCountAndAnExceptionInTheLoopReleasesThem) {
  ASSERT_EQ(InputLockOwner, VNApplication());
  ASSERT_TRUE(ClickArrives());
  ASSERT_TRUE(KeyArrives());

  InputLockCallback(true, ikAll);
  InputLockCallback(true, ikAll);
  InputLockCallback(false, ikAll);
  EXPECT_FALSE(ClickArrives());
  EXPECT_FALSE(KeyArrives());

  // Dropped, not queued: nothing arrives once the lock is gone either.
  InputLockCallback(false, ikAll);
  QTest::qWait(50);
  EXPECT_EQ(edit_->text(), "");
  EXPECT_TRUE(ClickArrives());
  EXPECT_TRUE(KeyArrives());

  // Each kind on its own.
  InputLockCallback(true, ikKeyboard);
  EXPECT_TRUE(ClickArrives());
  EXPECT_FALSE(KeyArrives());
  InputLockCallback(false, ikKeyboard);

  InputLockCallback(true, ikAll);
  InputLockCallback(true, ikAll);
  bool thrown = false;
  QTimer::singleShot(0, [&thrown] {
    thrown = true;
    throw std::runtime_error("an action failed");
  });
  QTest::qWait(100);
  ASSERT_TRUE(thrown);
  EXPECT_EQ(VNApplication()->MouseLockCount, 0);
  EXPECT_EQ(VNApplication()->KeyboardLockCount, 0);
  EXPECT_TRUE(ClickArrives());
  EXPECT_TRUE(KeyArrives());
}

// A locked keyboard fires no shortcut either.
TEST_F(InputLockTest, LockedKeyboardFiresNoShortcut) {
  int fired = 0;
  auto* action = new QAction(&window_);
  action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
  window_.addAction(action);
  QObject::connect(action, &QAction::triggered, [&fired] { ++fired; });
  QTest::keyClick(edit_, Qt::Key_K, Qt::ControlModifier);
  ASSERT_EQ(fired, 1);
  InputLockCallback(true, ikKeyboard);
  QTest::keyClick(edit_, Qt::Key_K, Qt::ControlModifier);
  EXPECT_EQ(fired, 1);
  InputLockCallback(false, ikKeyboard);
}

// LockInput and UnlockInput nest over the application's counters and end a popup in progress.
TEST_F(InputLockTest, LockInputNestsAndEndsAPopup) {
  QMenu menu(&window_);
  menu.addAction(QStringLiteral("Открыть"));
  window_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  menu.popup(window_.mapToGlobal(QPoint(5, 5)));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));

  LockInput();
  LockInput();
  EXPECT_FALSE(menu.isVisible());
  UnlockInput();
  EXPECT_EQ(VNApplication()->MouseLockCount, 1);
  EXPECT_FALSE(ClickArrives());
  EXPECT_FALSE(KeyArrives());
  UnlockInput();
  EXPECT_EQ(VNApplication()->KeyboardLockCount, 0);
  EXPECT_TRUE(ClickArrives());
  EXPECT_TRUE(KeyArrives());
}

// With nobody owning the lock, LockInput does nothing at all: not even the popup ends.
TEST_F(InputLockTest, LockInputWithoutAnOwnerDoesNothing) {
  VNApplication()->UnregisterInputLock();
  QMenu menu(&window_);
  menu.addAction(QStringLiteral("Открыть"));
  window_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  menu.popup(window_.mapToGlobal(QPoint(5, 5)));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
  LockInput();
  EXPECT_TRUE(menu.isVisible());
  EXPECT_EQ(VNApplication()->MouseLockCount, 0);
  EXPECT_TRUE(KeyArrives());
  UnlockInput();
  EXPECT_EQ(VNApplication()->MouseLockCount, 0);
  menu.close();
}

TEST(InputLockOwner, FreedApplicationLeavesNoOwnerAndNoHooks) {
  QTemporaryDir settings;
  CreateVNApplication(QString(), settings.filePath("Tal_School.ini"));
  VNApplication()->HookAppEvents();
  EXPECT_NE(TZynAppEvents::Current(), nullptr);
  FreeVNApplication();
  EXPECT_EQ(InputLockOwner, nullptr);
  EXPECT_FALSE(InputLockCallback);
  EXPECT_EQ(TZynAppEvents::Current(), nullptr);
}

}  // namespace

// The program's own QApplication: it is the one that hands loop exceptions to the hook.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  TZynQApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
