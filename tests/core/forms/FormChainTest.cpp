// The form chain: the two construction phases, context help, the skin and the common window.
#include "FormsTestSupport.h"

#include "ZynCommonWindow.h"
#include "ZynFormControls.h"
#include "ZynHelp.h"
#include "ZynModules.h"
#include "dtmdlZynSkinData.h"
#include "frmZynCommonHForm.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QTest>
#include <QTextBrowser>
#include <QWindow>

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<std::string>& Trace() {
  static std::vector<std::string> trace;
  return trace;
}

// A form whose overrides the base's construction must reach.
class TfrmSectionForm : public TfrmZynCommonHForm {
 public:
  TfrmSectionForm() { Trace().push_back("constructor"); }
  std::int32_t GetSectionNumber() const override { return 4; }
  std::int32_t GetHelpContext() const override { return 10430; }

 protected:
  void FormCreate() override {
    Trace().push_back(Constructing ? "create while constructing" : "create after construction");
  }
};

class FormChain : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadFormResources();
    CurrentHelpContext = 0;
    CurrentHelpFile.clear();
    Trace().clear();
  }
  void TearDown() override { CloseHelpWindow(); }

  // F1 released on a form, as the keyboard sends it.
  static void PressF1(QWidget* Form) { QTest::keyClick(Form, Qt::Key_F1); }
};

TEST_F(FormChain, OverridesTakePartInConstruction) {
  auto form = MakeForm<TfrmSectionForm>();
  EXPECT_EQ(Trace(), (std::vector<std::string>{"constructor", "create while constructing"}));
  EXPECT_EQ(form->SectionNumber, 4);
  EXPECT_FALSE(form->Constructing);
  // The window made last decides what F1 opens.
  EXPECT_EQ(CurrentHelpContext, 10430);
  std::uint8_t code = 3;
  EXPECT_TRUE(form->CanDeactivate(code));
  // The skin reached the form.
  ASSERT_TRUE(GetSkinData()->HasStoredSkin);
  EXPECT_EQ(form->styleSheet(), GetSkinData()->StyleSheet);
}

TEST_F(FormChain, FormsNameFontsThatResolveToInstalledOnes) {
  for (const char* name : {"MS Sans Serif", "Microsoft Sans Serif", "Arial", "Tahoma"}) {
    SCOPED_TRACE(name);
    const QFontInfo info(FormFont(QString::fromLatin1(name), 11));
    EXPECT_TRUE(info.family() == "Liberation Sans" || info.family() == "DejaVu Sans") << info.family().toStdString();
  }
}

TEST_F(FormChain, F1OpensTheCurrentTopicAndNothingWithoutHelp) {
  auto window = MakeForm<TZynCommonWindow>();
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  PressF1(window.get());
  ASSERT_NE(HelpWindow(), nullptr);
  EXPECT_EQ(HelpWindowTopic(), 0);
  CloseHelpWindow();

  // A window with no help.
  CurrentHelpContext = -1;
  PressF1(window.get());
  EXPECT_EQ(HelpWindow(), nullptr);

  // A help file that is not there.
  CurrentHelpContext = 10390;
  CurrentHelpFile = QStringLiteral("Missing.chm");
  PressF1(window.get());
  EXPECT_EQ(HelpWindow(), nullptr);
  EXPECT_FALSE(ShowHelpTopic(10390, QStringLiteral("Missing.chm")));

  // Every topic the program registers has a page.
  for (int topic : {0, 10380, 10390, 10400, 10410, 10420, 10430, 10440, 10450, 10460, 10470}) {
    SCOPED_TRACE(topic);
    ASSERT_TRUE(ShowHelpTopic(topic, QString::fromLatin1(DefaultHelpFileName)));
    auto* viewer = qobject_cast<QTextBrowser*>(HelpWindow());
    ASSERT_NE(viewer, nullptr);
    EXPECT_FALSE(viewer->toPlainText().contains(QStringLiteral("не найден"))) << viewer->toPlainText().toStdString();
  }
}

// The search's "Помощь" without the search helper program opens the help topic on searching;
// and no text is a console command, so search words never choose an action.
TEST_F(FormChain, SearchHelpWithoutTheHelperOpensTheTopicOnSearching) {
  ASSERT_FALSE(QFile::exists(QCoreApplication::applicationDirPath() + '/' + SearchHelperFileName));
  ShowSearchHelper();
  auto* viewer = qobject_cast<QTextBrowser*>(HelpWindow());
  ASSERT_NE(viewer, nullptr);
  EXPECT_EQ(HelpWindowTopic(), SearchHelpContext);
  EXPECT_TRUE(viewer->toPlainText().contains(QStringLiteral("Все слова"))) << viewer->toPlainText().toStdString();

  for (const char* text : {"дроби", "help", "exit now", "", "   "}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(CCExecuteCommandByString(QString::fromUtf8(text), viewer, QLatin1Char(' ')));
  }
}

// Help asked for while a modal window is open (the start page is one): it comes in front of
// that window and a click on a link, sent through the window system as a user's is (a window
// the modal one blocks drops it), follows the link. Asked for again without a modal window, it belongs to
// none.
TEST_F(FormChain, HelpFromAModalWindowTakesClicksAndStaysInFront) {
  auto modal = MakeForm<TZynCommonWindow>();
  modal->setWindowModality(Qt::ApplicationModal);
  modal->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(modal.get()));
  ASSERT_EQ(QApplication::activeModalWidget(), modal.get());

  ASSERT_TRUE(ShowHelpTopic(10380, QString::fromLatin1(DefaultHelpFileName)));
  auto* viewer = qobject_cast<QTextBrowser*>(HelpWindow());
  ASSERT_NE(viewer, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer));
  EXPECT_TRUE(viewer->isWindow());
  ASSERT_NE(viewer->windowHandle(), nullptr);
  EXPECT_EQ(viewer->windowHandle()->transientParent(), modal->windowHandle()) << "kept in front of the modal window";

  // The link «Общие сведения», clicked where it is drawn.
  QTextCursor link = viewer->document()->find(QStringLiteral("Общие сведения"));
  ASSERT_FALSE(link.isNull());
  link.setPosition(link.selectionStart() + 2);
  const QPoint at = viewer->viewport()->mapTo(viewer, viewer->cursorRect(link).center());
  QTest::mouseClick(viewer->windowHandle(), Qt::LeftButton, {}, at);
  EXPECT_TRUE(QTest::qWaitFor([&] { return viewer->source().toString().endsWith(QStringLiteral("topic-0.html")); }, 3000))
      << viewer->source().toString().toStdString();
  EXPECT_FALSE(viewer->toPlainText().contains(QStringLiteral("Со стартовой страницы")));

  // A window the modal one does not block takes its close button as it takes clicks.
  viewer->close();
  EXPECT_TRUE(QTest::qWaitFor([] { return HelpWindow() == nullptr; }, 3000));
  EXPECT_TRUE(modal->isVisible());

  modal.reset();
  ASSERT_TRUE(ShowHelpTopic(0, QString::fromLatin1(DefaultHelpFileName)));
  ASSERT_NE(HelpWindow(), nullptr);
  EXPECT_EQ(HelpWindow()->parentWidget(), nullptr);
}

TEST_F(FormChain, CommonWindowLaysOutItsFrameAndDragsByTheCaption) {
  auto window = MakeForm<TZynCommonWindow>();
  window->SetCaption(QStringLiteral("Заголовок"));
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  EXPECT_EQ(window->size(), QSize(644, 453));
  EXPECT_EQ(window->pnlCaptionBar->geometry(), QRect(0, 0, 644, 23));
  EXPECT_EQ(window->pnlWindowMain->geometry(), QRect(0, 23, 644, 430));
  EXPECT_EQ(window->shpPBottom->geometry(), QRect(0, 429, 644, 1));
  EXPECT_EQ(window->lblCaption->pos(), QPoint(8, 4));
  EXPECT_FALSE(window->imgCaptionGradient->Picture().isNull());

  const QPoint before = window->pos();
  QTest::mousePress(window->lblCaption, Qt::LeftButton, {}, QPoint(2, 2));
  QTest::mouseMove(window->lblCaption, QPoint(32, 22));
  QTest::mouseRelease(window->lblCaption, Qt::LeftButton, {}, QPoint(32, 22));
  EXPECT_EQ(window->pos(), before + QPoint(30, 20));
}

}  // namespace
