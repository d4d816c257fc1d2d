// What a user sees: each demo text in the hyperlink rich edit, with its links highlighted, on a real
// (virtual) X display. The screenshots go to the build folder for a person to look at; the checks catch
// a link that is not drawn in link blue and pictures that are not drawn.
#include "RichTextTestUtil.h"

#include "RichEditTal.h"

#include <QDir>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

struct Demo {
  const char* file;
  const char* linkWords[3];  // each linked where it first stands
  bool hasPictures;
};

const Demo kDemos[] = {
    {"article.rtf", {"климат", "6 градусов", "высотной поясностью"}, true},
    {"book_page.rtf", {"туман", "старый маяк", "№ 2"}, false},
    {"bullets_colors.rtf", {"халате", "Опасные реактивы", "зелёный"}, false},
};

bool IsLinkBlue(QRgb c) { return qBlue(c) > 150 && qRed(c) < 110 && qGreen(c) < 110; }

class RichEditScreens : public ::testing::TestWithParam<Demo> {
 protected:
  static QString ScreenPath(const char* file) {
    QDir().mkpath(QStringLiteral(VINTOR_SCREENS_DIR));
    return QStringLiteral(VINTOR_SCREENS_DIR "/%1.png").arg(QString::fromLatin1(file).chopped(4));
  }
};

TEST_P(RichEditScreens, DemoShowsWithItsLinksHighlighted) {
  const Demo& demo = GetParam();
  TRichEditTal edit;
  edit.resize(640, 560);
  edit.setReadOnly(true);
  edit.LoadRtf(DataFile(demo.file));
  ASSERT_GT(edit.document()->characterCount(), 100);

  TTextHyperLinks links;
  for (const char* word : demo.linkWords) {
    const QTextCursor found = edit.document()->find(QString::fromUtf8(word));
    ASSERT_FALSE(found.isNull()) << word;
    links.append({found.selectionStart(), found.selectionEnd(), QStringLiteral("{GUID-%1}").arg(links.size()),
                  QString::fromUtf8(word)});
  }
  edit.LoadHLListFromArray(links);
  edit.HighlightAllLinks();
  edit.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
  QCoreApplication::processEvents();

  const QImage shot = edit.grab().toImage();
  ASSERT_TRUE(shot.save(ScreenPath(demo.file)));
  ASSERT_EQ(edit.verticalScrollBar()->value(), 0);
  const double dpr = shot.devicePixelRatio();

  // Every link is drawn in link blue where its characters stand.
  for (int i = 0; i < links.size(); ++i) {
    SCOPED_TRACE(links[i].Hint.toStdString());
    QTextCursor c(edit.document());
    c.setPosition(links[i].StartPos);
    const QRect first = edit.cursorRect(c);
    c.setPosition(links[i].StartPos + 1);
    const QRect next = edit.cursorRect(c);
    const QRect glyph = QRect(first.topLeft(), QPoint(std::max(next.left(), first.left() + 4), first.bottom()))
                            .translated(edit.viewport()->mapTo(&edit, QPoint(0, 0)));
    int blue = 0;
    for (int y = glyph.top(); y <= glyph.bottom(); ++y)
      for (int x = glyph.left(); x <= glyph.right(); ++x)
        blue += IsLinkBlue(shot.pixel(int(x * dpr), int(y * dpr)));
    EXPECT_GT(blue, 3) << "first character of the link at " << glyph.x() << "," << glyph.y();
  }

  // Pictures are drawn, not left out: somewhere in the viewport a large area is neither white nor text.
  if (demo.hasPictures) {
    const QImage view = edit.viewport()->grab().toImage();
    int coloured = 0;
    for (int y = 0; y < view.height(); ++y)
      for (int x = 0; x < view.width(); ++x) {
        const QRgb c = view.pixel(x, y);
        coloured += qAbs(qRed(c) - qBlue(c)) + qAbs(qGreen(c) - qBlue(c)) > 60;
      }
    EXPECT_GT(coloured, 2000);
  }
}

INSTANTIATE_TEST_SUITE_P(Demos, RichEditScreens, ::testing::ValuesIn(kDemos),
                         [](const ::testing::TestParamInfo<Demo>& info) {
                           return QString::fromLatin1(info.param.file).chopped(4).toStdString();
                         });

}  // namespace
