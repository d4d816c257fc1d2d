// Pictures of the article window and the book viewer as the X display shows them, for a
// reviewer: screens/Article.png (full screen, the strip paged, the history buttons and a
// selection in insert mode), BookFullScreen.png (both pages, tabs on both sides, the notes
// window) and BookPicker.png (the embedded viewer in picker mode).
#include "ArticlesTestServer.h"

#include "RunLoop.h"
#include "ScreenShots.h"

#include "fZynArticle.h"
#include "fmViewNotes.h"
#include "fmZynFSLibraryViewer.h"
#include "frmZynLibraryViewer.h"

#include "RichEditTal.h"
#include "ZynFormControls.h"

#include <QTextCursor>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class ArticlesScreens : public ArticlesServerFixture {
 protected:
  void TearDown() override {
    FreeArticleWindow();
    FreeFullScreenBookViewer();
    ArticlesServerFixture::TearDown();
  }
};

TEST_F(ArticlesScreens, ArticleFullScreen) {
  ShowObjectFullScreen(Object("articles.article.1").in(), 1, [](const QString&, const TTextHyperLinks&) {});
  ShowObjectFullScreen(Object("articles.article.2").in(), 1, [](const QString&, const TTextHyperLinks&) {});
  TfZynArticle* window = ArticleWindow();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(RunLoopUntil([&] { return window->AllIllustrationsLoaded; }));
  window->IllustrationsPageDown();
  TRichEditTal* edit = window->RichEdit();
  ASSERT_NE(edit, nullptr);
  const QString text = edit->toPlainText();
  QTextCursor cursor(edit->document());
  cursor.setPosition(int(text.indexOf(QStringLiteral("Её поверхность"))));
  cursor.setPosition(int(text.indexOf(QStringLiteral("Атмосфера"))) + 9, QTextCursor::KeepAnchor);
  edit->setTextCursor(cursor);
  EXPECT_TRUE(window->btnInsertMM->isEnabled());
  SaveScreen(window, "Article");
}

TEST_F(ArticlesScreens, BookFullScreenWithNotes) {
  ShowBookFullScreen(As<IReaderBookPage>("books.long.page.5").in(), {}, {}, nullptr, true);
  TfmZynFSLibraryViewer* form = FullScreenBookViewer();
  ASSERT_NE(form, nullptr);
  TfrmZynLibraryViewer* viewer = form->Viewer();
  viewer->btnViewNotes->click();
  ASSERT_NE(viewer->NotesWindow, nullptr);
  ASSERT_TRUE(viewer->NotesWindow->isVisible());
  viewer->NotesWindow->move(form->width() - viewer->NotesWindow->width() - 40, 80);
  SaveScreenArea(form, "BookFullScreen");
}

TEST_F(ArticlesScreens, EmbeddedViewerInPickerMode) {
  std::unique_ptr<TfrmZynLibraryViewer> viewer = MakeForm<TfrmZynLibraryViewer>();
  viewer->setWindowTitle(QStringLiteral("BookPicker"));
  viewer->resize(900, 600);
  viewer->SetPickerMode(true);
  viewer->SetCurrentPage(As<IReaderBookPage>("books.short.page.1").in());
  viewer->show();
  SaveScreen(viewer.get(), "BookPicker");
}

}  // namespace
