// The lesson constructor window against the development server (widgets offscreen): the form
// table and the side panels, the layout with its designer rectangle and button column, the
// "Тесты" panel only in the teacher's module, the painted decoration in a grab, the master slide
// made only for the user's own lessons, the empty state, saving on close and a destructor that
// survives a server gone away.
#include "ZynLCExpandedPanel.h"
#include "ZynLCPanel.h"
#include "frmZynCommonLC.h"

#include "ZynFrameRichEditToolBars.h"
#include "ZynLCLIEditor.h"
#include "ZynLITypeBrowser.h"
#include "LessonSession.h"
#include "ZynNavigatorOfLesson.h"
#include "ZynNavigatorOfLessonItem.h"

#include "ZynMessageDialog.h"

#include "ZynPictureButton.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

const char* const kLatin = "{5E23C0A0-1D2B-4C3D-8E4F-000000000002}";      // own, master + 2 slides

QRgb Grey(int Level) { return qRgb(Level, Level, Level); }

// The window with its saves counted.
class TTestLC : public TfrmZynCommonLC {
 public:
  using TfrmZynCommonLC::TfrmZynCommonLC;
  void SaveChanges() override {
    ++Saves;
    TfrmZynCommonLC::SaveChanges();
  }
  int Saves = 0;
};

class ConstructorServerTest : public TLessonSessionTest {
 protected:
  void SetUp() override {
    AttachWithPictures();
    if (HasFatalFailure()) return;
    SetMessageBoxHook([this](const QString& Text, std::uint8_t, TZynMsgDlgButtons) {
      messages_ << Text;
      return int(mrOk);
    });
    TfrmZynCommonLC::ModuleIndexSource() = [this] { return module_; };
    window_ = MakeForm<TTestLC>();
    window_->SetClientSize(790, 543);
    // Shown, so that resizes reach the panels at once.
    window_->show();
    QApplication::processEvents();
  }
  void TearDown() override {
    window_.reset();
    TfrmZynCommonLC::ModuleIndexSource() = [] { return CurrentModuleIndex(); };
    SetMessageBoxHook({});
    Detach();
  }

  QImage Grab() {
    window_->show();
    QApplication::processEvents();
    return window_->WorkPanel->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }

  std::unique_ptr<TTestLC> window_;
  QStringList messages_;
  int module_ = 8;
};

TEST_F(ConstructorServerTest, FormTableTextsHintsAndPictures) {
  TTestLC& w = *window_;
  EXPECT_EQ(w.lblClose->text(), QStringLiteral("Перейти к выбору уроков"));
  EXPECT_EQ(w.lblClose->toolTip(), QStringLiteral("Перейти к выбору уроков "));
  EXPECT_TRUE(w.lblClose->font().underline());
  EXPECT_TRUE(w.pnlLeftControls->isHidden());
  EXPECT_EQ(w.lblOtherPattern->text(), QStringLiteral("Другие шаблоны"));
  // Beside the last layout button (third row at 117, fifth column ending at 237), not over the
  // second row of buttons.
  EXPECT_EQ(w.lblOtherPattern->geometry(), QRect(244, 123, 119, 18));
  EXPECT_EQ(w.grpbxSlides->title(), QStringLiteral("Слайды"));
  EXPECT_EQ(w.grpbxLIComment->title(), QStringLiteral("Комментарий к части урока"));
  EXPECT_EQ(w.lblTestTypeView->text(), QStringLiteral("Тип отображения"));
  EXPECT_EQ(w.cbTestTypeView->size(), QSize(145, 20));
  EXPECT_TRUE(w.pnlTestTypeView->isHidden());
  EXPECT_EQ(w.pnlTestTypeView->parentWidget(), w.pnlLIDesigner);
  EXPECT_EQ(w.pnlForButtons->size(), QSize(233, 41));
  EXPECT_EQ(w.acLCEditorUndo->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
  EXPECT_EQ(w.acLCEditorRedo->shortcut(), QKeySequence(QStringLiteral("Ctrl+Y")));
  EXPECT_EQ(w.bsSkinPopupMenu1->actions().size(), 2);
  EXPECT_EQ(w.SaveSectionID, -3);
  EXPECT_EQ(w.CloseCommandNumber, 0);
  EXPECT_FALSE(w.EmptyForced);
  EXPECT_EQ(w.GetEditor(), w.ItemEditor);
  ASSERT_NE(w.SlideTypeBrowser, nullptr);
  EXPECT_EQ(w.SlideTypeBrowser->Buttons().size(), 19u);
  EXPECT_EQ(w.SlideTypeBrowser->Panel(), w.scrlbxSlides);

  struct TButton {
    QAbstractButton* Button;
    const char* Hint;
    int Tag;
  };
  const TButton pushed[] = {{w.btnSaveAsPattern, "Сохранить как шаблон", 0},
                            {w.btnInserNewTextObject, "Добавить новый текстовый объект", 1},
                            {w.btnInserNewIOObject, "Добавить новый медиаобъект", 2},
                            {w.btnLCEditorUndo, "Отменить", 0},
                            {w.btnLCEditorRedo, "Вернуть", 0}};
  for (const TButton& b : pushed) {
    SCOPED_TRACE(b.Hint);
    EXPECT_EQ(b.Button->toolTip(), QString::fromUtf8(b.Hint));
    EXPECT_EQ(b.Button->size(), QSize(24, 24));
    EXPECT_FALSE(b.Button->isEnabled());
    EXPECT_EQ(b.Button->property("Tag").toInt(), b.Tag);
    EXPECT_FALSE(b.Button->icon().isNull());
    EXPECT_EQ(b.Button->parentWidget(), w.WorkPanel);
  }
  EXPECT_TRUE(w.btnInserNewTextObject->isCheckable());
  EXPECT_TRUE(w.btnInserNewIOObject->isCheckable());
  const TButton pictures[] = {{w.btnShowLessonOnFullScreen, "Показать в полноэкранном размере", 17},
                              {w.btnBackToBriefcase, "Вернуться в индивидуальный портфель", 17},
                              {w.btnPrint, "Печать", 25}};
  for (const TButton& b : pictures) {
    SCOPED_TRACE(b.Hint);
    EXPECT_EQ(b.Button->toolTip(), QString::fromUtf8(b.Hint));
    EXPECT_EQ(b.Button->size(), QSize(b.Tag, b.Tag));
    EXPECT_FALSE(static_cast<TZynPictureButton*>(b.Button)->Picture().isNull());
  }
}

TEST_F(ConstructorServerTest, SidePanelsCaptionsHintsWidthsAndSchemes) {
  TTestLC& w = *window_;
  struct TPanel {
    TZynLCExpandedPanel* Panel;
    const char* Caption;
    const char* Hint;
    bool TakesFocus;
    int Width;
    int Scheme;
    QWidget* Content;
  };
  const TPanel panels[] = {
      {w.SlidesPanel, "Слайды", "Выбор слайдов", true, 340, 1, w.scrlbxSlides},
      {w.TestsPanel, "Тесты", "Выбор тестов", true, 533, 2, nullptr},
      {w.CommentPanel, "Комментарий", "Комментарий к части урока", true, 193, 3, w.memLIComment},
      {w.MenuPanel, "Меню", "Меню", false, 873, 3, w.pnlForButtons},
  };
  for (const TPanel& p : panels) {
    SCOPED_TRACE(p.Caption);
    ASSERT_NE(p.Panel, nullptr);
    p.Panel->ensurePolished();
    EXPECT_EQ(p.Panel->Caption(), QString::fromUtf8(p.Caption));
    EXPECT_EQ(p.Panel->CollapsedHint, QString::fromUtf8(p.Hint));
    EXPECT_EQ(p.Panel->TakesFocus, p.TakesFocus);
    EXPECT_EQ(p.Panel->ContentWidth(), p.Width);
    EXPECT_EQ(p.Panel->ContentControl(), p.Content);
    EXPECT_EQ(p.Panel->parentWidget(), w.WorkPanel);
    EXPECT_FALSE(p.Panel->Expanded());
    EXPECT_EQ(p.Panel->width(), 23);
    const TZynLCPanelScheme scheme = LCPanelScheme(p.Scheme);
    EXPECT_EQ(p.Panel->LineColour, scheme.LineColor);
    EXPECT_EQ(p.Panel->CaptionColour1, scheme.CaptionColor1);
    EXPECT_EQ(p.Panel->CaptionColour2, scheme.CaptionColor2);
    EXPECT_EQ(p.Panel->FillColour, scheme.ContentColor);
    EXPECT_EQ(p.Panel->CloseFillColour, scheme.CloseStripColor);
    EXPECT_FALSE(p.Panel->CloseBitmap.isNull());
    EXPECT_TRUE(p.Panel->font().bold());
    EXPECT_EQ(p.Panel->font().pointSize(), 9);
  }
  EXPECT_EQ(w.scrlbxSlides->palette().color(QPalette::Window), QColor(249, 233, 217));

  // Expanding "Меню" shows the print button at left 30, centred in the 41-pixel strip.
  window_->show();
  w.CollapseSidePanel(w.MenuPanel, true);
  EXPECT_TRUE(w.MenuPanel->Expanded());
  EXPECT_TRUE(w.pnlForButtons->isVisible());
  EXPECT_EQ(w.btnPrint->x(), 30);
  EXPECT_EQ(w.btnPrint->y(), (w.pnlForButtons->height() - 25) / 2);
  // Expanding "Слайды" collapses the menu and shows the slide list in the panel's content colour.
  w.CollapseSidePanel(w.SlidesPanel, true);
  EXPECT_FALSE(w.MenuPanel->Expanded());
  EXPECT_TRUE(w.scrlbxSlides->isVisible());
  EXPECT_TRUE(w.lblOtherPattern->isVisible());
  w.CollapseSidePanel(w.SlidesPanel, false);
  EXPECT_FALSE(w.scrlbxSlides->isVisible());
  w.CollapseSidePanel(nullptr, true);
}

TEST_F(ConstructorServerTest, LayoutDesignerRectButtonColumnAndLeftBand) {
  TTestLC& w = *window_;
  for (const QSize client : {QSize(790, 543), QSize(1000, 700)}) {
    SCOPED_TRACE(client.width());
    w.SetClientSize(client.width(), client.height());
    QApplication::processEvents();
    ASSERT_EQ(w.WorkPanel->size(), client);
    const int W = client.width(), H = client.height();
    const QRect d(146, 165, W - 110 - 146, H - 4 - 165);
    EXPECT_EQ(w.WorkPanel->GetDesignerRect(), d);
    EXPECT_EQ(w.pnlLIDesigner->geometry(), d);
    const int x0 = d.x() + d.width() + 5;
    EXPECT_EQ(w.btnSaveAsPattern->geometry(), QRect(x0, d.y(), 24, 24));
    EXPECT_EQ(w.btnInserNewTextObject->geometry(), QRect(x0, d.y() + 29, 24, 24));
    EXPECT_EQ(w.btnInserNewIOObject->geometry(), QRect(x0 + 29, d.y() + 29, 24, 24));
    EXPECT_EQ(w.btnLCEditorUndo->geometry(), QRect(x0, d.y() + 58, 24, 24));
    EXPECT_EQ(w.btnLCEditorRedo->geometry(), QRect(x0 + 29, d.y() + 58, 24, 24));
    EXPECT_EQ(w.btnBackToBriefcase->pos(), QPoint(5, 7));
    EXPECT_EQ(w.btnShowLessonOnFullScreen->geometry(), QRect(W - 5 - 17, 7, 17, 17));
    // The navigator panel down to the painted band's bottom: 84 + 19 + 11.
    EXPECT_EQ(w.pnlLNavigator->geometry(), QRect(33, 7, W - 31 - 33, 114 - 7));
    EXPECT_EQ(w.Navigator->geometry(), QRect(0, 0, W - 64, 84));
    EXPECT_EQ(w.scrlbrLNavigator->geometry(), QRect(0, 107 - 19, W - 64, 19));
    EXPECT_EQ(w.MenuPanel->geometry(), QRect(11, 114, 23, 60));
    EXPECT_EQ(w.SlidesPanel->geometry(), QRect(11, 174, 23, 163));
    EXPECT_EQ(w.CommentPanel->geometry(), QRect(122, d.y() - 1, 23, 148));
    EXPECT_EQ(w.lblLessonName->x(), d.x());
    EXPECT_EQ(w.lblLessonName->y() + w.lblLessonName->height(), d.y() - 35);
    EXPECT_EQ(w.pnlTestTypeView->pos(), QPoint(44, 4));
    ASSERT_NE(w.ItemEditor->ToolBars(), nullptr);
    EXPECT_TRUE(w.ItemEditor->ToolBars()->isVisible());
    EXPECT_EQ(w.ItemEditor->ToolBars()->parentWidget(), w.WorkPanel);
    EXPECT_EQ(w.ItemEditor->ToolBars()->geometry(), QRect(d.x() - 1, d.y() - 33, d.width() + 2, 33));
    // The editor fits its host panel.
    EXPECT_LE(w.ItemEditor->width(), d.width());
    EXPECT_LE(w.ItemEditor->height(), d.height());
    EXPECT_TRUE(w.ItemEditor->width() == d.width() || w.ItemEditor->height() == d.height());
  }
}

TEST_F(ConstructorServerTest, TestsPanelOnlyInTheTeachersModule) {
  TTestLC& w = *window_;
  window_->show();
  for (const int module : {0, 1, 3, 8, 2}) {
    SCOPED_TRACE(module);
    module_ = module;
    w.pnlLessonConstructorResize();
    EXPECT_EQ(w.TestsPanel->isVisible(), module == 2);
    EXPECT_TRUE(w.MenuPanel->isVisible());
    EXPECT_TRUE(w.SlidesPanel->isVisible());
  }
  EXPECT_EQ(w.TestsPanel->geometry(), QRect(11, 337, 23, 197));
}

TEST_F(ConstructorServerTest, PaintedBandCornersAndFrameInAGrab) {
  const QImage image = Grab();
  const int W = image.width(), H = image.height();
  ASSERT_EQ(image.size(), QSize(790, 543));
  struct TCase {
    int X, Y, Level;
    const char* What;
  };
  // Pixels that no control covers (the rich-text toolbars lie over the frame's top edge).
  const TCase cases[] = {
      {1, 60, 149, "outline"},         {20, 60, 225, "band"},          {1, 0, 193, "corner"},
      {W - 2, 0, 193, "corner"},       {W - 2, 60, 149, "outline"},    {34, 114, 193, "inner corner"},
      {20, 450, 225, "left band"},     {34, 450, 149, "outline"},      {60, 450, 255, "white"},
      {34, H - 2, 193, "corner"},      {1, H - 2, 193, "corner"},      {145, 300, 149, "frame"},
      {145, 539, 193, "frame corner"}, {680, 539, 193, "frame corner"}, {680, 300, 149, "frame"},
      {700, 300, 255, "white"},
  };
  for (const TCase& c : cases) EXPECT_EQ(image.pixel(c.X, c.Y), Grey(c.Level)) << c.What << " " << c.X << "," << c.Y;
  // The navigator panel is in the band's colour.
  EXPECT_EQ(image.pixel(400, 100), Grey(225));

  window_->WorkPanel->SetPlainBackground(true);
  const QImage plain = Grab();
  for (const TCase& c : cases) EXPECT_EQ(plain.pixel(c.X, c.Y), Grey(255)) << "plain " << c.X << "," << c.Y;
}

TEST_F(ConstructorServerTest, MasterSlideMadeForOwnLessonOnlyAndShownFirst) {
  TTestLC& w = *window_;
  ILesson_var fractions = Lesson(kFractions);
  ASSERT_TRUE(CORBA::is_nil(ILessonMasterSlide_var(fractions->GetMasterSlide())));
  w.SetLesson(fractions);
  EXPECT_TRUE(w.MasterSlideCreated);
  ILessonMasterSlide_var made = fractions->GetMasterSlide();
  ASSERT_FALSE(CORBA::is_nil(made));
  EXPECT_EQ(made->GetObjectType(), 27);
  ASSERT_GT(w.Navigator->GetItemCount(), 0);
  EXPECT_TRUE(w.Navigator->GetItem(0)->IsMaster());
  EXPECT_EQ(w.LessonItemCount(), w.Navigator->GetItemCount() - 1);
  EXPECT_FALSE(w.IsLessonEmpty());
  EXPECT_EQ(w.lblLessonName->text(), QStringLiteral("  Урок «Обыкновенные дроби» "));

  // Maker-supplied content is never written: no master slide and no store.
  control_->ResetCallCounts();
  ILesson_var zones = Lesson(kZones);
  w.SetLesson(zones);
  EXPECT_FALSE(w.MasterSlideCreated);
  EXPECT_TRUE(CORBA::is_nil(ILessonMasterSlide_var(zones->GetMasterSlide())));
  EXPECT_EQ(control_->GetCallCount("IBaseObject.Update"), 0);
  EXPECT_EQ(control_->GetCallCount("IVarnel.CreateObject"), 0);
  EXPECT_FALSE(w.IsLessonEmpty());
  EXPECT_TRUE(messages_.isEmpty()) << messages_.join('|').toStdString();
}

TEST_F(ConstructorServerTest, EmptyLessonHidesEditingControlsAndShowsTheNote) {
  TTestLC& w = *window_;
  window_->show();
  w.SetLesson(Lesson(kEmptyLesson));
  EXPECT_EQ(w.LessonItemCount(), 0);
  EXPECT_TRUE(w.IsLessonEmpty());
  EXPECT_FALSE(w.pnlLIDesigner->isVisible());
  EXPECT_FALSE(w.pnlLNavigator->isVisible());
  EXPECT_NE(w.WorkPanel->findChild<QWidget*>(QString::fromUtf8(NoteImageName)), nullptr);
  EXPECT_FALSE(w.EmptyForced);

  // A lesson with items brings the controls back and removes the note.
  w.SetLesson(Lesson(kLatin));
  EXPECT_EQ(w.LessonItemCount(), 2);
  EXPECT_FALSE(w.IsLessonEmpty());
  EXPECT_TRUE(w.pnlLIDesigner->isVisible());
  EXPECT_TRUE(w.pnlLNavigator->isVisible());
  EXPECT_EQ(w.WorkPanel->findChild<QWidget*>(QString::fromUtf8(NoteImageName)), nullptr);
  // No lesson is empty as well; a forced empty state is cleared by the next update.
  w.EmptyForced = true;
  EXPECT_TRUE(w.IsLessonEmpty());
  w.UpdateEmptyState();
  EXPECT_FALSE(w.EmptyForced);
  EXPECT_FALSE(w.IsLessonEmpty());
  EXPECT_TRUE(messages_.isEmpty()) << messages_.join('|').toStdString();
}

TEST_F(ConstructorServerTest, CloseSavesAndTheDestructorSurvivesALostServer) {
  window_->show();
  window_->SetLesson(Lesson(kLatin));
  const int before = window_->Saves;
  window_->close();
  EXPECT_EQ(window_->Saves, before + 1);
  EXPECT_TRUE(messages_.isEmpty()) << messages_.join('|').toStdString();

  // The server goes away: the destructor's save fails and must not leave the destructor.
  server_->stop();
  EXPECT_NO_THROW(window_.reset());
}

}  // namespace
