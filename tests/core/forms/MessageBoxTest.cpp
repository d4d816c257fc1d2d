// The message box: measures, keys, captions, text breaking and the help topic.
#include "FormsTestSupport.h"

#include "ZynFormControls.h"
#include "ZynHelp.h"
#include "frmZynMessageDlg.h"

#include "ZynMessageDialog.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace {

class MessageBox : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadFormResources();
    CurrentHelpContext = 0;
    CurrentHelpFile.clear();
  }
  void TearDown() override { CloseHelpWindow(); }

  // The result a key released in a fresh box gives; 0 when the box stays open.
  static int ResultOfKey(TZynMsgDlgButtons buttons, Qt::Key key) {
    auto box = MakeForm<TfrmZynMessageDlg>(QStringLiteral("Текст"), buttons, dkConfirmation);
    box->show();
    if (!QTest::qWaitForWindowExposed(box.get())) return -1;
    QWidget* target = box->ButtonList.isEmpty() ? static_cast<QWidget*>(box.get()) : box->ButtonList.first();
    QTest::keyClick(target, key);
    return box->ModalResult();
  }
};

struct TLayoutCase {
  const char* Name;
  TZynMsgDlgButtons Buttons;
  int Width;
  std::vector<int> Lefts;
  int Enter, Esc, Space;
};

TEST_F(MessageBox, ButtonSetsGiveTheirMeasuresAndKeys) {
  const TLayoutCase cases[] = {
      {"yes no cancel", {mbYes, mbNo, mbCancel}, 260, {24, 96, 168}, 6, 2, 0},
      {"four", {mbYes, mbNo, mbOK, mbCancel}, 293, {5, 77, 149, 221}, 1, 2, 0},
      {"yes no", {mbYes, mbNo}, 260, {60, 132}, 6, 7, 0},
      {"ok", {mbOK}, 260, {96}, 1, 0, 0},
      {"ok cancel", {mbOK, mbCancel}, 260, {60, 132}, 1, 2, 0},
      {"abort retry ignore", {mbAbort, mbRetry, mbIgnore}, 260, {24, 96, 168}, 0, 0, 4},
      {"all to all", {mbAll, mbNoToAll, mbYesToAll}, 260, {24, 96, 168}, 0, 0, 0},
      {"help", {mbHelp}, 260, {96}, 0, 0, 0},
      {"none", {}, 260, {}, 0, 0, 0},
      {"every button", TZynMsgDlgButtons::FromBits(0x7FF), 797,
       {5, 77, 149, 221, 293, 365, 437, 509, 581, 653, 725}, 1, 2, 4},
  };
  for (const TLayoutCase& c : cases) {
    SCOPED_TRACE(c.Name);
    auto box = MakeForm<TfrmZynMessageDlg>(QStringLiteral("Сохранить изменения?"), c.Buttons, dkWarning);
    box->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
    EXPECT_EQ(box->width(), c.Width);
    ASSERT_EQ(box->ButtonList.size(), qsizetype(c.Lefts.size()));
    const int labelBottom = box->TextLabel->geometry().bottom() + 1;
    EXPECT_EQ(box->TextLabel->pos(), QPoint(5, 10));
    EXPECT_EQ(box->height(), labelBottom + 20 + 21 + 30);
    for (size_t i = 0; i < c.Lefts.size(); ++i) {
      TZynSkinButton* button = box->ButtonList[qsizetype(i)];
      EXPECT_EQ(button->geometry(), QRect(c.Lefts[i], labelBottom + 20, 67, 21)) << i;
      // On screen the buttons end 30 pixels above the box's bottom edge: 7 inside the panel.
      EXPECT_EQ(button->mapTo(box.get(), QPoint(0, 0)).y() + 21, box->height() - 7) << i;
    }
    EXPECT_EQ(ResultOfKey(c.Buttons, Qt::Key_Return), c.Enter);
    EXPECT_EQ(ResultOfKey(c.Buttons, Qt::Key_Escape), c.Esc);
    EXPECT_EQ(ResultOfKey(c.Buttons, Qt::Key_Space), c.Space);
  }
}

TEST_F(MessageBox, ButtonsCarryTheirCaptionsAndResults) {
  auto box = MakeForm<TfrmZynMessageDlg>(QStringLiteral("Текст"), TZynMsgDlgButtons::FromBits(0x7FF), dkNone);
  const char* captions[] = {"Да", "Нет", "ОК", "Отмена", "Отмена", "Повторить", "Отмена", "Все", "Нет", "Да", "Помощь"};
  const int results[] = {6, 7, 1, 2, 3, 4, 5, 8, 9, 10, 0};
  ASSERT_EQ(box->ButtonList.size(), 11);
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(box->ButtonList[i]->text(), QString::fromUtf8(captions[i])) << i;
    EXPECT_EQ(box->ButtonList[i]->ModalResult, results[i]) << i;
  }
  // "ОК" in Cyrillic letters.
  EXPECT_EQ(box->ButtonList[2]->text(), QString::fromUtf8("\u041E\u041A"));
}

TEST_F(MessageBox, KindsGiveTheirCaptions) {
  const std::pair<int, const char*> kinds[] = {{0, "Предупреждение"}, {1, "Ошибка"}, {2, "Информация"},
                                               {3, "Подтверждение"},  {4, ""},       {5, ""}, {255, ""}};
  for (const auto& [kind, caption] : kinds) {
    auto box = MakeForm<TfrmZynMessageDlg>(QStringLiteral("Текст"), TZynMsgDlgButtons{mbOK}, std::uint8_t(kind));
    EXPECT_EQ(box->lblCaption->text(), QString::fromUtf8(caption)) << kind;
  }
}

TEST_F(MessageBox, LongWordsBreakAndTheBoxGrowsOnlyInHeight) {
  auto shortBox = MakeForm<TfrmZynMessageDlg>(QStringLiteral("Коротко"), TZynMsgDlgButtons{mbOK}, dkError);
  const QString word = QString(300, QChar(0x0428));  // one word, far wider than a line
  const QString text = QStringLiteral("Файл ") + word + QStringLiteral(" не найден");
  auto box = MakeForm<TfrmZynMessageDlg>(text, TZynMsgDlgButtons{mbOK, mbCancel}, dkError);
  EXPECT_EQ(box->width(), 260);
  EXPECT_EQ(box->TextLabel->width(), 250);
  const QStringList lines = box->TextLabel->text().split('\n');
  EXPECT_GT(lines.size(), 3);
  const QFontMetrics metrics(box->TextLabel->font());
  for (const QString& line : lines) EXPECT_LE(metrics.horizontalAdvance(line), 250) << line.toStdString();
  // Nothing is lost: the breaks only replace blanks or split the word.
  EXPECT_EQ(QString(box->TextLabel->text()).remove('\n').remove(' '), QString(text).remove(' '));
  EXPECT_GT(box->height(), shortBox->height());
  EXPECT_GE(box->TextLabel->height(), lines.size() * metrics.height());
}

TEST_F(MessageBox, HasNoHelpAndGivesTheCallersTopicBack) {
  CurrentHelpContext = 10390;
  {
    auto box = MakeForm<TfrmZynMessageDlg>(QStringLiteral("Текст"), TZynMsgDlgButtons{mbOK}, dkInformation);
    box->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
    EXPECT_EQ(CurrentHelpContext, -1);
    QTest::keyClick(box->ButtonList.first(), Qt::Key_F1);
    EXPECT_EQ(HelpWindow(), nullptr);
    EXPECT_EQ(box->ModalResult(), 0);
  }
  EXPECT_EQ(CurrentHelpContext, 10390);
}

TEST_F(MessageBox, ShowMessageDialogRunsModallyAndFreesTheBox) {
  QTimer::singleShot(0, [] {
    if (!QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; })) return;
    QWidget* box = QApplication::activeModalWidget();
    ASSERT_NE(box, nullptr);
    QTest::keyClick(box, Qt::Key_Escape);
  });
  EXPECT_EQ(ShowMessageDialog(QStringLiteral("Хотите ли Вы сохранить изменения?"), dkWarning,
                              TZynMsgDlgButtons{mbYes, mbNo, mbCancel}),
            2);
  for (QWidget* window : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<TfrmZynMessageDlg*>(window), nullptr);

  // The QMessageBox form answers with QMessageBox buttons.
  QTimer::singleShot(0, [] {
    if (!QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; })) return;
    QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Return);
  });
  EXPECT_EQ(ShowMessageDialog(QStringLiteral("Текст"), int(dkError), QMessageBox::Ok), int(QMessageBox::Ok));
}

TEST_F(MessageBox, LinkLineCallsBothCallbacksWithTheBox) {
  auto box = MakeForm<TfrmZynHMessageDlg>(QStringLiteral("Текст"), QStringLiteral("Подробнее"),
                                          TZynMsgDlgButtons{mbOK}, dkInformation);
  static QWidget* procBox = nullptr;
  QWidget* eventBox = nullptr;
  box->LinkProc = [](QWidget* b) { procBox = b; };
  box->OnLinkClick = [&eventBox](QWidget* b) { eventBox = b; };
  box->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
  ASSERT_NE(box->LinkLabel, nullptr);
  const int textBottom = box->TextLabel->geometry().bottom() + 1;
  EXPECT_EQ(box->LinkLabel->y(), textBottom + 12);
  EXPECT_EQ(box->LinkLabel->geometry().right() + 1, box->width() - 15);
  EXPECT_EQ(box->height(), textBottom + 20 + 21 + 30 + 14);
  QTest::mouseClick(box->LinkLabel, Qt::LeftButton);
  EXPECT_EQ(procBox, box.get());
  EXPECT_EQ(eventBox, box.get());
}

}  // namespace
