// The library book viewer: its rules as tables, and the viewer against the development server
// with the 7-page and 30-page demo books and the readers' bookmarks and notes.
#include "ArticlesTestServer.h"
#include "DevControl.h"

#include "RunLoop.h"

#include "TalSchoolFramePosition.h"
#include "TalSchoolRichEditTal.h"
#include "ZynLVBookMark.h"
#include "ZynLibraryCaches.h"
#include "fmViewNotes.h"
#include "fmZynFSLibraryViewer.h"
#include "frmZynLibraryViewer.h"

#include "ZynFormControls.h"

#include "RichEditTal.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(LibrarySpread, EnteredNumbersGoToTheirPageOrTheNearestEnd) {
  const TZynLVSpread spread{-1, 7};
  const std::pair<const char*, int> cases[] = {{"0", 0}, {"-3", 0}, {"abc", 0}, {"", 0},
                                               {"1", 0}, {"4", 3},  {"7", 6},   {"99", 6}};
  for (const auto& [text, index] : cases) EXPECT_EQ(spread.EnteredIndex(QString::fromUtf8(text)), index) << text;
}

TEST(LibraryButtons, BookMarkAndNavigationRules) {
  struct Case {
    int pageIndex;
    bool markOnSpread;
    int tabs;
    bool back, forward, add, del;
  } cases[] = {
      {0, false, 0, false, true, true, false},  // the first spread
      {6, false, 0, true, false, true, false},  // page 7 alone: no spread follows
      {4, false, 8, true, true, true, false},   // the ninth may still be added
      {4, false, 9, true, true, false, false},  // nine tabs
      {4, false, 10, true, true, false, false}, // ten tabs (from the server)
      {4, true, 0, true, true, false, true},    // a bookmark on the spread
  };
  for (const Case& c : cases) {
    TZynLVButtonInputs in;
    in.Spread = {c.pageIndex, 7};
    in.HasLeftPage = in.HasCurrentPage = true;
    in.BookMarkOnSpread = c.markOnSpread;
    in.TabCount = c.tabs;
    const TZynLVButtonState s = ComputeButtonState(in);
    EXPECT_EQ(s.Back, c.back) << c.pageIndex;
    EXPECT_EQ(s.Forward, c.forward) << c.pageIndex;
    EXPECT_EQ(s.AddBookMark, c.add) << c.tabs << c.markOnSpread;
    EXPECT_EQ(s.DelBookMark, c.del) << c.markOnSpread;
  }
}

TEST(LibraryNotes, FindNoteIndexWithEvenAndOddCounts) {
  const std::vector<int> odd = {1, 4, 6, 9, 13};
  const std::vector<int> even = {0, 2, 3, 7, 8, 11};
  for (const auto* pages : {&odd, &even}) {
    for (int page = -1; page <= 14; ++page) {
      const auto it = std::find(pages->begin(), pages->end(), page);
      const int expected = it == pages->end() ? -1 : int(it - pages->begin());
      EXPECT_EQ(FindNoteIndex(*pages, page), expected) << "page " << page << " of " << pages->size();
    }
  }
  EXPECT_EQ(FindNoteIndex(std::vector<int>{}, 0), -1);
}

// A page's edit with its frame picture kept looks as one that draws its frame afresh, also after
// what changes the frame: its size, its state, its palette.
TEST(LibraryPageFrame, AKeptFramePictureLooksAsOneDrawnAfresh) {
  QWidget host;
  host.resize(1000, 640);
  TTalSchoolRichEditTal fresh(&host);
  TTalSchoolRichEditTal kept(&host);
  kept.SetCachedFrame(true);
  for (TTalSchoolRichEditTal* edit : {&fresh, &kept}) {
    edit->setGeometry(edit == &fresh ? 0 : 500, 0, 478, 585);
    edit->setPlainText(QStringLiteral("Страница 1 книги «Природа родного края»."));
    edit->SetFormattingRect(QRect(QPoint(12, 12), QPoint(468, 578)));
  }
  host.show();
  const struct {
    const char* step;
    std::function<void(TTalSchoolRichEditTal&)> change;
  } steps[] = {
      {"as made", [](TTalSchoolRichEditTal&) {}},
      {"drawn again", [](TTalSchoolRichEditTal&) {}},
      {"resized", [](TTalSchoolRichEditTal& e) { e.resize(300, 200); }},
      {"disabled", [](TTalSchoolRichEditTal& e) { e.setEnabled(false); }},
      {"another palette",
       [](TTalSchoolRichEditTal& e) {
         QPalette p = e.palette();
         p.setColor(QPalette::Window, QColor(0x40, 0x80, 0xC0));
         e.setPalette(p);
       }},
      {"a box frame", [](TTalSchoolRichEditTal& e) { e.setFrameStyle(QFrame::Box | QFrame::Plain); }},
  };
  for (const auto& step : steps) {
    step.change(fresh);
    step.change(kept);
    const QImage a = fresh.grab().toImage();
    const QImage b = kept.grab().toImage();
    ASSERT_EQ(a.size(), b.size()) << step.step;
    EXPECT_TRUE(a == b) << step.step;
  }
}

class LibraryViewerTest : public ArticlesServerFixture {
 protected:
  void TearDown() override {
    viewer_.reset();
    FreeFullScreenBookViewer();
    ArticlesServerFixture::TearDown();
  }
  TfrmZynLibraryViewer& Viewer() {
    if (!viewer_) {
      viewer_ = MakeForm<TfrmZynLibraryViewer>();
      viewer_->resize(900, 600);
    }
    return *viewer_;
  }
  void Open(const char* book, int page) {
    const QString name = QStringLiteral("books.%1.page.%2").arg(QString::fromUtf8(book)).arg(page);
    Viewer().SetCurrentPage(As<IReaderBookPage>(name.toUtf8().constData()).in());
  }
  static QString PageText(TTalSchoolFramePosition* frame) {
    if (frame->isHidden() || frame->EmptyPositionShown() || !frame->RichEdit()) return QString();
    return frame->RichEdit()->toPlainText().section(QChar::ParagraphSeparator, 0, 0).section('\n', 0, 0);
  }
  std::vector<int> TabPages() const {
    std::vector<int> pages;
    for (const auto& tab : viewer_->BookMarkTabs) pages.push_back(tab->PageIndex);
    return pages;
  }

  std::unique_ptr<TfrmZynLibraryViewer> viewer_;
};

TEST_F(LibraryViewerTest, SpreadsOfASevenPageBook) {
  Open("short", 4);
  TfrmZynLibraryViewer& v = Viewer();
  struct Step {
    QToolButton* button;
    const char* left;
    const char* right;
    const char* edit;
  } steps[] = {{nullptr, "Страница 3", "Страница 4", "3"},
               {v.btnForward, "Страница 5", "Страница 6", "5"},
               {v.btnForward, "Страница 7", "", "7"},
               {v.btnBack, "Страница 5", "Страница 6", "5"}};
  for (const Step& s : steps) {
    if (s.button) {
      ASSERT_TRUE(s.button->isEnabled()) << s.left;
      s.button->click();
    }
    EXPECT_EQ(PageText(v.LeftFrame), QString::fromUtf8(s.left));
    EXPECT_EQ(PageText(v.RightFrame), QString::fromUtf8(s.right)) << s.left;
    EXPECT_EQ(v.edtCurrentPage->text(), QString::fromUtf8(s.edit));
  }
  EXPECT_EQ(v.lblTotalPageCount->text(), QStringLiteral("из 7"));
  // Entered numbers: Enter in the edit.
  for (const auto& [text, left] : {std::pair{"0", "Страница 1"}, std::pair{"99", "Страница 7"}}) {
    v.edtCurrentPage->setText(QString::fromUtf8(text));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(v.edtCurrentPage, &enter);
    EXPECT_EQ(PageText(v.LeftFrame), QString::fromUtf8(left)) << text;
  }
}

TEST_F(LibraryViewerTest, TabsOfTheDemoTeachersBookmarks) {
  Open("long", 1);
  TfrmZynLibraryViewer& v = Viewer();
  // Eleven on the server, ten tabs; the Add button stays off.
  EXPECT_EQ(v.BookMarkCache.size(), 11u);
  EXPECT_EQ(TabPages(), (std::vector<int>{1, 4, 5, 8, 10, 13, 16, 19, 22, 25}));
  EXPECT_FALSE(v.btnAddBookMark->isEnabled());
  // Page 2's bookmark is on the right page: short, on the right side; Delete is on.
  const TZynLVBookMark& right = *v.BookMarkTabs[0];
  EXPECT_EQ(right.Panel->parentWidget(), v.pnlLVRightControls);
  EXPECT_EQ(right.Panel->height(), 22);
  EXPECT_EQ(right.Panel->x(), v.RightFrame->x() + v.RightFrame->width() - 10 * 20 + 5);
  EXPECT_TRUE(v.btnDelBookMark->isEnabled());
  // Page 5's is the left page's: tall, white-numbered, on the left side.
  v.GoToPageIndex(4);
  const TZynLVBookMark& left = *v.BookMarkTabs[1];
  EXPECT_EQ(left.Panel->parentWidget(), v.pnlLVLeftControls);
  EXPECT_EQ(left.Panel->height(), 36);
  EXPECT_EQ(left.NumberLabel->palette().color(QPalette::WindowText), BgrColor(0xFFFFFF));
  EXPECT_EQ(v.BookMarkTabs[0]->Panel->height(), 22);
  EXPECT_TRUE(v.btnDelBookMark->isEnabled());
  EXPECT_FALSE(v.btnAddBookMark->isEnabled());
}

// Delete reads the cache: page 29's bookmark is the eleventh and has no tab, yet it goes.
TEST_F(LibraryViewerTest, DeleteRemovesTheSpreadsBookmarkEvenWithoutATab) {
  Open("long", 29);
  TfrmZynLibraryViewer& v = Viewer();
  ASSERT_EQ(v.BookMarkTabs.size(), 10u);
  ASSERT_TRUE(v.btnDelBookMark->isEnabled());
  v.btnDelBookMark->click();
  EXPECT_EQ(v.BookMarkCache.size(), 10u);
  EXPECT_FALSE(v.btnDelBookMark->isEnabled());
  TReaderBookMarkList_var marks = As<IReaderBook>("books.long")->GetBookMarks(CurrentUser.in());
  EXPECT_EQ(marks->length(), 10u);
  for (CORBA::ULong i = 0; i < marks->length(); ++i) EXPECT_NE(marks[i]->GetNumber(), 28);
}

TEST_F(LibraryViewerTest, BookmarksAndNotesSurviveANewViewerAndStayTheirReaders) {
  Open("short", 3);
  TfrmZynLibraryViewer& v = Viewer();
  // teacher2's bookmark and note on page 3 are not the demo teacher's.
  EXPECT_TRUE(v.BookMarkTabs.empty());
  v.btnViewNotes->click();
  EXPECT_TRUE(v.NoteCache.empty());
  EXPECT_TRUE(v.btnAddBookMark->isEnabled());
  v.btnAddBookMark->click();
  EXPECT_EQ(TabPages(), std::vector<int>{2});
  EXPECT_FALSE(v.btnAddBookMark->isEnabled());
  EXPECT_TRUE(v.btnAddNote->isEnabled());
  const QString text(300, QChar(u'ж'));
  v.AddNote(text);
  ASSERT_EQ(v.NoteCache.size(), 1u);
  EXPECT_FALSE(v.btnAddNote->isEnabled());
  EXPECT_EQ(v.NotesWindow->Note(), v.NoteCache[0].get());

  viewer_.reset();
  Open("short", 4);
  TfrmZynLibraryViewer& again = Viewer();
  EXPECT_EQ(TabPages(), std::vector<int>{2});
  again.btnViewNotes->click();
  ASSERT_EQ(again.NoteCache.size(), 1u);
  EXPECT_EQ(again.NoteCache[0]->Text, text.left(255));
  ASSERT_NE(again.NotesWindow, nullptr);
  EXPECT_TRUE(again.NotesWindow->isVisible());
  // The memo itself holds 250.
  EXPECT_EQ(again.NotesWindow->MemoText().size(), 250);

  // teacher2 sees only his own, from a session of his own.
  IActiveUser_var session2 = FindSession(UserManager, control_->OpenSession("teacher2"));
  ASSERT_FALSE(CORBA::is_nil(session2));
  IVarnel_var root2 = session2->GetSessionRoot();
  IUser_var user2 = session2->GetUser();
  IReaderBook_var book2 =
      IReaderBook::_narrow(IBaseObject_var(root2->GetObjectByID(As<IReaderBook>("books.short")->GetID())));
  TReaderBookMarkList_var marks = book2->GetBookMarks(user2.in());
  ASSERT_EQ(marks->length(), 1u);
  EXPECT_EQ(marks[0]->GetNumber(), 2);
  TReaderBookNoteList_var notes = book2->GetNotes(user2.in());
  ASSERT_EQ(notes->length(), 1u);
  CORBA::String_var note = notes[0]->GetText();
  EXPECT_STREQ(note.in(), "Заметка другого учителя.");
}

TEST_F(LibraryViewerTest, NotesWindowEditsAndDeletesTheLeftPagesNote) {
  Open("long", 3);
  TfrmZynLibraryViewer& v = Viewer();
  v.btnViewNotes->click();
  ASSERT_NE(v.NotesWindow, nullptr);
  EXPECT_TRUE(v.NotesWindow->isVisible());
  EXPECT_EQ(v.NotesWindow->MemoText(), QStringLiteral("Повторить к уроку географии."));
  v.NotesWindow->memRBNote->setPlainText(QStringLiteral("Новый текст"));
  v.NotesWindow->hide();  // leaving the window stores the text
  TReaderBookNoteList_var notes = As<IReaderBook>("books.long")->GetNotes(CurrentUser.in());
  CORBA::String_var first = notes[0]->GetText();
  EXPECT_STREQ(first.in(), "Новый текст");
  v.ShowNotes(false);
  v.NotesWindow->btnDeleteClick();
  EXPECT_FALSE(v.NotesWindow->isVisible());
  EXPECT_EQ(v.NoteCache.size(), 2u);
  notes = As<IReaderBook>("books.long")->GetNotes(CurrentUser.in());
  EXPECT_EQ(notes->length(), 2u);
  EXPECT_TRUE(v.btnAddNote->isEnabled());
}

TEST_F(LibraryViewerTest, WithoutAUserNothingIsReadAndTheButtonsAreHidden) {
  const IUser_var user = CurrentUser;
  CurrentUser = IUser::_nil();
  control_->ResetCallCounts();
  Open("long", 1);
  TfrmZynLibraryViewer& v = Viewer();
  for (QToolButton* b : {v.btnAddBookMark, v.btnDelBookMark, v.btnAddNote, v.btnViewNotes})
    EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
  EXPECT_FALSE(v.btnBack->isHidden());
  EXPECT_TRUE(v.BookMarkTabs.empty());
  EXPECT_EQ(Calls("IReaderBook.GetBookMarks"), 0);
  EXPECT_EQ(Calls("IReaderBook.GetNotes"), 0);
  EXPECT_EQ(PageText(v.LeftFrame), QStringLiteral("Страница 1"));
  CurrentUser = user;
}

// The page index is checked before the server makes a bookmark.
TEST_F(LibraryViewerTest, AddBookMarkMakesNothingForAPageOutsideTheList) {
  Open("short", 7);
  TfrmZynLibraryViewer& v = Viewer();
  v.SetPageList({});
  control_->ResetCallCounts();
  v.AddBookMark();
  EXPECT_EQ(Calls("IReaderBookPage.CreateBookMark"), 0);
}

TEST_F(LibraryViewerTest, FullScreenViewerTakesCachesAndItsButtonClosesIt) {
  IReaderBookPage_var page = As<IReaderBookPage>("books.long.page.6");
  int closed = 0;
  ShowBookFullScreen(page.in(), {}, {}, [&](TfmZynFSLibraryViewer&) { ++closed; }, true);
  TfmZynFSLibraryViewer* form = FullScreenBookViewer();
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->isVisible());
  TfrmZynLibraryViewer* v = form->Viewer();
  EXPECT_EQ(PageText(v->LeftFrame), QStringLiteral("Страница 5"));
  EXPECT_EQ(v->BookMarkTabs.size(), 10u);
  EXPECT_EQ(v->btnShowInFullScreen->toolTip(), QStringLiteral("Выйти из полноэкранного режима просмотра"));
  v->btnShowInFullScreen->click();
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(closed, 1);

  // Without LoadOwn it shows the caches it is given and reads nothing.
  TZynBookMarkCache marks;
  TReaderBookMarkList_var list = As<IReaderBook>("books.long")->GetBookMarks(CurrentUser.in());
  marks.push_back(std::make_shared<TZynCacheBookMark>(list[0].in()));
  control_->ResetCallCounts();
  ShowBookFullScreen(As<IReaderBookPage>("books.long.page.1").in(), std::move(marks), {}, nullptr, false);
  EXPECT_EQ(v->BookMarkTabs.size(), 1u);
  EXPECT_EQ(Calls("IReaderBook.GetBookMarks"), 0);
  v->btnShowInFullScreen->click();
  EXPECT_FALSE(form->isVisible());
}

// Paints inside a frame while its download splash is up.
class TSplashPaints : public QObject {
 public:
  explicit TSplashPaints(TTalSchoolFramePosition* Frame) : frame_(Frame) { qApp->installEventFilter(this); }
  ~TSplashPaints() override { qApp->removeEventFilter(this); }
  int Count = 0;

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    auto* widget = qobject_cast<QWidget*>(Watched);
    if (Event->type() == QEvent::Paint && widget && frame_->isAncestorOf(widget) && frame_->DownloadSplashShown())
      ++Count;
    return false;
  }

 private:
  TTalSchoolFramePosition* frame_;
};

// The download splash is painted over a page while its file is fetched, never over one that is
// cached already; the pages are shown either way.
TEST_F(LibraryViewerTest, DownloadSplashOnlyOverPagesBeingFetched) {
  TfrmZynLibraryViewer& v = Viewer();
  v.show();
  struct Step {
    int index;  // -1: the book opened at page 1
    bool fetched;
    const char* left;
  } steps[] = {{-1, true, "Страница 1"}, {2, true, "Страница 3"}, {0, false, "Страница 1"}, {2, false, "Страница 3"}};
  for (const Step& s : steps) {
    TSplashPaints paints(v.LeftFrame);
    if (s.index < 0) {
      Open("short", 1);
    } else {
      v.GoToPageIndex(s.index);
    }
    EXPECT_EQ(paints.Count > 0, s.fetched) << s.left;
    EXPECT_EQ(PageText(v.LeftFrame), QString::fromUtf8(s.left));
    EXPECT_FALSE(PageText(v.RightFrame).isEmpty()) << s.left;
    EXPECT_FALSE(v.LeftFrame->DownloadSplashShown());
  }
}

TEST_F(LibraryViewerTest, PickerModeInsertsTheShownPage) {
  TfrmZynLibraryViewer& v = Viewer();
  EXPECT_TRUE(v.btnInsert->isHidden());
  int inserted = 0;
  v.OnInsert = [&](TfrmZynLibraryViewer&) { ++inserted; };
  v.SetPickerMode(true);
  EXPECT_FALSE(v.btnInsert->isHidden());
  EXPECT_FALSE(v.btnInsert->isEnabled());
  Open("short", 2);
  EXPECT_TRUE(v.btnInsert->isEnabled());
  v.btnInsert->Click();
  EXPECT_EQ(inserted, 1);
}

}  // namespace
