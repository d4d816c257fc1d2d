// The waiting splash: nesting, the hint line, the input lock and dragging.
#include "FormsTestSupport.h"

#include "ZynFormControls.h"
#include "ZynHelp.h"
#include "frmZynWaitingSplashV3.h"

#include "ZynInputLock.h"
#include "ZynVNApplication.h"
#include "ZynWaitingSplash.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

class Splash : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadFormResources();
    ASSERT_TRUE(settings_.isValid());
    CreateVNApplication(QString(), settings_.filePath("Tal_School.ini"));
    VNApplication()->HookAppEvents();
  }
  void TearDown() override {
    while (WaitingSplashVisible()) HideWaitingSplash();
    FreeVNApplication();
  }

  static int Locks() { return VNApplication()->MouseLockCount; }

  QTemporaryDir settings_;
};

TEST_F(Splash, NestedShowsKeepOneWindowUntilTheLastHide) {
  ShowWaitingSplash(QStringLiteral("АРМ База знаний v1"), QStringLiteral("Идет загрузка статьи."), QString(),
                    QString());
  TfrmZynWaitingSplashV3* first = WaitingSplash();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(first->TitleLabel->text(), QStringLiteral("АРМ База знаний v1"));
  EXPECT_EQ(first->ActionLabel->text(), QStringLiteral("Идет загрузка статьи.\nПожалуйста, подождите."));
  EXPECT_EQ(Locks(), 1);
  EXPECT_EQ(VNApplication()->KeyboardLockCount, 1);

  ShowWaitingSplash(QStringLiteral("АРМ"), QStringLiteral("Идет копирование."), QStringLiteral("1 из 3"), QString());
  EXPECT_EQ(WaitingSplash(), first);
  EXPECT_EQ(first->ActionLabel->text(), QStringLiteral("Идет копирование.\nПожалуйста, подождите."));
  EXPECT_EQ(first->StatusLabel->text(), QStringLiteral("1 из 3"));
  ShowWaitingSplash(QStringLiteral("АРМ"), QStringLiteral("Еще."), QString(), QString());
  EXPECT_EQ(WaitingSplashDepth(), 3);
  EXPECT_EQ(Locks(), 3);

  HideWaitingSplash(QString());
  HideWaitingSplash(QString());
  EXPECT_EQ(WaitingSplash(), first);
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(Locks(), 1);
  HideWaitingSplash(QString());
  EXPECT_FALSE(WaitingSplashVisible());
  EXPECT_EQ(Locks(), 0);
  EXPECT_EQ(VNApplication()->KeyboardLockCount, 0);
}

TEST_F(Splash, HintDecidesTheHeight) {
  ShowWaitingSplash(QStringLiteral("АРМ"), QStringLiteral("Идет загрузка."), QString(), QStringLiteral("   "));
  TfrmZynWaitingSplashV3* splash = WaitingSplash();
  EXPECT_EQ(splash->size(), QSize(490, 112));
  EXPECT_FALSE(splash->HintLabel->isVisible());
  EXPECT_FALSE(splash->HintImage->isVisible());
  HideWaitingSplash(QString());

  const QString hint = QStringLiteral("Совет дня: длинный текст подсказки, который не помещается в одну строку "
                                      "и переносится на следующие строки по словам.");
  ShowWaitingSplash(QStringLiteral("АРМ"), QStringLiteral("Идет загрузка."), QString(), hint);
  splash = WaitingSplash();
  EXPECT_TRUE(splash->HintLabel->isVisible());
  EXPECT_EQ(splash->HintLabel->width(), 335);
  EXPECT_GT(splash->HintLabel->height(), QFontMetrics(splash->HintLabel->font()).lineSpacing());
  EXPECT_EQ(splash->height(), splash->HintLabel->geometry().bottom() + 1 + 20);
  HideWaitingSplash(QString());
}

TEST_F(Splash, CannotBeClosedByTheUserAndKeepsTheHelpTopic) {
  CurrentHelpContext = 10420;
  ShowWaitingSplash(QStringLiteral("АРМ"), QStringLiteral("Идет загрузка."), QString(), QString());
  TfrmZynWaitingSplashV3* splash = WaitingSplash();
  EXPECT_EQ(CurrentHelpContext, 10420);
  EXPECT_EQ(splash->GetHelpContext(), 10420);
  EXPECT_FALSE(splash->close());
  EXPECT_TRUE(splash->isVisible());
  HideWaitingSplash(QString());
  EXPECT_EQ(Locks(), 0);
  // A hide with no splash only unlocks.
  ShowWaitingSplash(QStringLiteral("АРМ"), QStringLiteral("Идет загрузка."), QString(), QString());
  HideWaitingSplash(QString());
  EXPECT_FALSE(WaitingSplashVisible());
}

TEST_F(Splash, InputIsDroppedWhileItIsUpButItCanBeDragged) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* button = new QPushButton(QStringLiteral("OK"), &window);
  auto* edit = new QLineEdit(&window);
  layout->addWidget(button);
  layout->addWidget(edit);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QSignalSpy clicked(button, &QPushButton::clicked);

  ShowWaitingSplash(QStringLiteral("АРМ"), QStringLiteral("Идет загрузка."), QString(), QString());
  TfrmZynWaitingSplashV3* splash = WaitingSplash();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(splash));
  QTest::mouseClick(button, Qt::LeftButton);
  QTest::keyClicks(edit, QStringLiteral("abc"));
  // Status updates let the loop run: whatever waited there is dropped too.
  splash->SetStatusText(QStringLiteral("Шаг 2"));

  const QPoint before = splash->pos();
  QTest::mousePress(splash->ActionLabel, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseMove(splash->ActionLabel, QPoint(45, 25));
  QTest::mouseRelease(splash->ActionLabel, Qt::LeftButton, {}, QPoint(45, 25));
  EXPECT_EQ(splash->pos(), before + QPoint(40, 20));

  HideWaitingSplash(QString());
  QTest::qWait(50);
  EXPECT_EQ(clicked.count(), 0);
  EXPECT_EQ(edit->text(), QString());
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(clicked.count(), 1);
}

}  // namespace
