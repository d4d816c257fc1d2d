#include "RichTextTestUtil.h"

#include "RichEditTal.h"

#include "TestFiles.h"

#include <QAbstractTextDocumentLayout>
#include <QHelpEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

// "Visit the Moscow zoo and the park today" with links on "Moscow" (10..16) and "park" (29..33).
class RichEditTalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    edit_.resize(400, 200);
    edit_.LoadRtf(Rtf("Visit the Moscow zoo and the park today"));
    edit_.LoadHLListFromArray({{10, 16, "{GUID-1}", "Moscow"}, {29, 33, "http://park", "Park"}});
    edit_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit_));
  }

  void Insert(int at, const QString& text) {
    QTextCursor c(edit_.document());
    c.setPosition(at);
    c.insertText(text);
  }

  void Remove(int from, int to) {
    QTextCursor c(edit_.document());
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    c.removeSelectedText();
  }

  QList<std::pair<int, int>> Links() const {
    QList<std::pair<int, int>> out;
    for (const TTextHyperLink& l : edit_.GetHyperLinksArray()) out.append({l.StartPos, l.EndPos});
    return out;
  }

  // A point inside the character at a position, in viewport coordinates.
  QPoint PointOf(int position) const {
    QTextCursor c(edit_.document());
    c.setPosition(position);
    return edit_.cursorRect(c).center() + QPoint(2, 0);
  }

  TRichEditTal edit_;
};

using LinkRanges = QList<std::pair<int, int>>;

TEST_F(RichEditTalTest, LinksReadBackAsLoadedAndCutToTheRecord) {
  EXPECT_EQ(edit_.GetHyperLinksArray(),
            (TTextHyperLinks{{10, 16, "{GUID-1}", "Moscow"}, {29, 33, "http://park", "Park"}}));
  edit_.LoadHLListFromArray({{0, 5, QString(2000, 'x'), QString(1500, 'y')}, {3, 3, "empty", ""},
                             {30, 1000, "past the end", ""}, {-4, 2, "before the start", ""}});
  const TTextHyperLinks links = edit_.GetHyperLinksArray();
  ASSERT_EQ(links.size(), 3);
  EXPECT_EQ(links[0].Target.size(), kMaxHyperLinkText);
  EXPECT_EQ(links[0].Hint.size(), kMaxHyperLinkText);
  EXPECT_EQ(Links(), (LinkRanges{{0, 5}, {30, 39}, {0, 2}}));
  EXPECT_FALSE(edit_.Modified());
}

TEST_F(RichEditTalTest, EditsMoveStretchAndDropLinks) {
  const struct {
    const char* name;
    std::function<void()> edit;
    LinkRanges ranges;
  } cases[] = {
      {"insert before moves", [this] { Insert(0, "Go! "); }, {{14, 20}, {33, 37}}},
      {"insert at the start moves", [this] { Insert(10, "big "); }, {{14, 20}, {33, 37}}},
      {"insert inside stretches", [this] { Insert(12, "xx"); }, {{10, 18}, {31, 35}}},
      {"insert at the end does not", [this] { Insert(16, "'s"); }, {{10, 16}, {31, 35}}},
      {"insert after leaves it", [this] { Insert(35, "!!"); }, {{10, 16}, {29, 33}}},
      {"delete across the start shrinks", [this] { Remove(6, 12); }, {{6, 10}, {23, 27}}},
      {"delete of the whole link drops it", [this] { Remove(9, 17); }, {{21, 25}}},
      {"a new paragraph counts one", [this] { Insert(0, "\n"); }, {{11, 17}, {30, 34}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.edit();
    EXPECT_EQ(Links(), c.ranges);
  }
}

TEST_F(RichEditTalTest, PressOnALinkFiresTheClickWithItsIndex) {
  edit_.setContextMenuPolicy(Qt::NoContextMenu);  // a right press must not open a modal menu
  QSignalSpy clicks(&edit_, &TRichEditTal::HyperLinkClick);
  EXPECT_EQ(edit_.LinkAt(PointOf(12)), 0);
  EXPECT_EQ(edit_.LinkAt(PointOf(30)), 1);
  EXPECT_EQ(edit_.LinkAt(PointOf(3)), -1);
  EXPECT_EQ(edit_.LinkAt(QPoint(390, 150)), -1);  // past the text

  QTest::mousePress(edit_.viewport(), Qt::LeftButton, {}, PointOf(30));
  QTest::mouseRelease(edit_.viewport(), Qt::LeftButton, {}, PointOf(30));
  QTest::mousePress(edit_.viewport(), Qt::RightButton, {}, PointOf(11));
  QTest::mousePress(edit_.viewport(), Qt::MiddleButton, {}, PointOf(11));
  QTest::mousePress(edit_.viewport(), Qt::LeftButton, {}, PointOf(3));
  ASSERT_EQ(clicks.size(), 2);
  EXPECT_EQ(clicks[0][0].value<TRichEditTal*>(), &edit_);
  EXPECT_EQ(clicks[0][1].toInt(), 1);
  EXPECT_EQ(clicks[1][1].toInt(), 0);
}

TEST_F(RichEditTalTest, HintOfTheLinkUnderThePointer) {
  QHelpEvent over(QEvent::ToolTip, PointOf(12), edit_.viewport()->mapToGlobal(PointOf(12)));
  QCoreApplication::sendEvent(edit_.viewport(), &over);
  EXPECT_EQ(QToolTip::text(), "Moscow");
  QHelpEvent away(QEvent::ToolTip, PointOf(3), edit_.viewport()->mapToGlobal(PointOf(3)));
  QCoreApplication::sendEvent(edit_.viewport(), &away);
  EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 10'000));
}

TEST_F(RichEditTalTest, HighlightLeavesDocumentModifiedFlagAndSelectionAlone) {
  QTextCursor selection(edit_.document());
  selection.setPosition(2);
  selection.setPosition(13, QTextCursor::KeepAnchor);
  edit_.setTextCursor(selection);
  const QString before = Dump(*edit_.document());

  edit_.HighlightLink(1);
  edit_.HighlightLink(7);  // not a link: nothing

  EXPECT_FALSE(edit_.Modified());
  EXPECT_FALSE(edit_.document()->isUndoAvailable());
  EXPECT_EQ(Dump(*edit_.document()), before);
  EXPECT_EQ(edit_.textCursor().anchor(), 2);
  EXPECT_EQ(edit_.textCursor().position(), 13);
  const QList<QTextEdit::ExtraSelection> shown = edit_.extraSelections();
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown[0].cursor.selectionStart(), 29);
  EXPECT_EQ(shown[0].cursor.selectionEnd(), 33);
  EXPECT_EQ(shown[0].format.foreground().color(), QColor(Qt::blue));
  EXPECT_TRUE(shown[0].format.fontUnderline());

  // The highlight follows its link and goes with it.
  Insert(0, "12");
  EXPECT_EQ(edit_.extraSelections()[0].cursor.selectionStart(), 31);
  Remove(20, 40);
  EXPECT_TRUE(edit_.extraSelections().isEmpty());
}

TEST_F(RichEditTalTest, LinksInsideTheSelectionCountFromItsStart) {
  const struct {
    int from, to;
    TTextHyperLinks links;
  } cases[] = {
      {8, 35, {{2, 8, "{GUID-1}", "Moscow"}, {21, 25, "http://park", "Park"}}},
      {12, 31, {{0, 4, "{GUID-1}", "Moscow"}, {17, 19, "http://park", "Park"}}},
      {17, 28, {}},
      {12, 12, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    QTextCursor s(edit_.document());
    s.setPosition(c.from);
    s.setPosition(c.to, QTextCursor::KeepAnchor);
    edit_.setTextCursor(s);
    EXPECT_EQ(edit_.GetSelectedLinks(), c.links);
  }
}

TEST_F(RichEditTalTest, TextHeightGrowsAsTheWidthShrinks) {
  edit_.LoadRtf(Rtf(QByteArray("Many words that wrap onto more lines. ").repeated(10)));
  const int wide = edit_.TextHeight(800);
  const int middle = edit_.TextHeight(300);
  const int narrow = edit_.TextHeight(120);
  EXPECT_GT(wide, 0);
  EXPECT_LT(wide, middle);
  EXPECT_LT(middle, narrow);
  // It is what the control needs: at that height nothing scrolls.
  edit_.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edit_.resize(300, middle);
  QCoreApplication::processEvents();
  EXPECT_EQ(edit_.verticalScrollBar()->maximum(), 0);
  edit_.resize(300, middle - 20);
  QCoreApplication::processEvents();
  EXPECT_GT(edit_.verticalScrollBar()->maximum(), 0);
}

TEST_F(RichEditTalTest, FormattingRectKeepsItsDistanceToTheEdges) {
  const QRect inner = edit_.contentsRect().adjusted(6, 0, -6, 0);
  edit_.SetFormattingRect(inner);
  EXPECT_EQ(edit_.FormattingRect(), inner);
  edit_.resize(300, 100);
  EXPECT_EQ(edit_.FormattingRect(), edit_.contentsRect().adjusted(6, 0, -6, 0));
  EXPECT_EQ(edit_.TextHeight(300), edit_.TextHeight(300));
}

TEST_F(RichEditTalTest, FilesLoadAndSaveThroughRtf) {
  QTemporaryDir dir;
  const QString path = dir.filePath("text.rtf");
  Insert(0, "Новый ");
  EXPECT_TRUE(edit_.Modified());
  ASSERT_TRUE(edit_.SaveREDataToFile(path));
  EXPECT_TRUE(FileBytes(path).startsWith("{\\rtf1\\ansi\\ansicpg1251"));

  TRichEditTal other;
  other.LoadHLListFromArray({{0, 3, "x", ""}});
  ASSERT_TRUE(other.LoadREDataFromFile(path));
  EXPECT_EQ(other.toPlainText(), "Новый Visit the Moscow zoo and the park today");
  EXPECT_FALSE(other.Modified());
  EXPECT_TRUE(other.GetHyperLinksArray().isEmpty());
  EXPECT_FALSE(other.LoadREDataFromFile(dir.filePath("missing.rtf")));
  EXPECT_FALSE(other.SaveREDataToFile(dir.filePath("no/such/folder/x.rtf")));
}

TEST_F(RichEditTalTest, ReadOnlyStillClicksLinks) {
  edit_.setReadOnly(true);
  QSignalSpy clicks(&edit_, &TRichEditTal::HyperLinkClick);
  QTest::mousePress(edit_.viewport(), Qt::LeftButton, {}, PointOf(12));
  EXPECT_EQ(clicks.size(), 1);
  EXPECT_EQ(edit_.toPlainText(), "Visit the Moscow zoo and the park today");
}

TEST_F(RichEditTalTest, ASelectionBecomesALinkOnlyWherePlainTextIs) {
  const auto select = [&](int from, int to) {
    QTextCursor c(edit_.document());
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    edit_.setTextCursor(c);
  };
  select(0, 0);
  EXPECT_FALSE(edit_.CanAddHyperLink());
  EXPECT_FALSE(edit_.AddHyperLink("{GUID-2}", ""));
  select(8, 12);  // reaches into "Moscow"
  EXPECT_FALSE(edit_.CanAddHyperLink());

  // Kept text: the selection itself becomes the link, drawn as one.
  select(0, 5);
  EXPECT_TRUE(edit_.CanAddHyperLink());
  ASSERT_TRUE(edit_.AddHyperLink("{GUID-2}", ""));
  EXPECT_EQ(edit_.toPlainText(), "Visit the Moscow zoo and the park today");
  EXPECT_EQ(edit_.HyperLink(2), (TTextHyperLink{0, 5, "{GUID-2}", ""}));
  QTextCursor at(edit_.document());
  at.setPosition(3);
  EXPECT_TRUE(at.charFormat().fontUnderline());

  // A given text replaces the selection; the links behind move.
  select(17, 20);
  ASSERT_TRUE(edit_.AddHyperLink("http://zoo", "zoological garden"));
  EXPECT_EQ(edit_.toPlainText(), "Visit the Moscow zoological garden and the park today");
  EXPECT_EQ(Links(), (LinkRanges{{10, 16}, {43, 47}, {0, 5}, {17, 34}}));
  EXPECT_EQ(edit_.HyperLink(3).Target, "http://zoo");
}

TEST_F(RichEditTalTest, AFormulaGoesInAsAPictureAtTheCaretAndIntoTheRtf) {
  QTextCursor c(edit_.document());
  c.setPosition(2);
  c.setPosition(5, QTextCursor::KeepAnchor);
  edit_.setTextCursor(c);
  EXPECT_FALSE(edit_.AddFormula("   "));
  ASSERT_TRUE(edit_.AddFormula("a² + b² = c²"));
  EXPECT_EQ(Shown(*edit_.document()), "Visit▣ the Moscow zoo and the park today");  // the selection stays
  EXPECT_EQ(Links(), (LinkRanges{{11, 17}, {30, 34}}));
  // The picture holds the line; the RTF keeps it as a picture of the same size.
  const auto pictureAt = [](const QTextDocument& doc, int position) {
    QTextCursor at(const_cast<QTextDocument*>(&doc));
    at.setPosition(position + 1);
    QImage image;
    ImageOf(doc, at.charFormat().toImageFormat(), &image);
    return image;
  };
  const QImage shown = pictureAt(*edit_.document(), 5);
  EXPECT_GT(shown.width(), 2 * shown.height());
  QTextCursor before(edit_.document());
  before.setPosition(5);  // the character before the caret gives the font
  EXPECT_EQ(shown.size(), TRichEditTal::FormulaPicture("a² + b² = c²", before.charFormat().font()).size());
  TRichEditTal read;
  read.LoadRtf(edit_.SaveRtf());
  EXPECT_EQ(Shown(*read.document()), Shown(*edit_.document()));
  EXPECT_EQ(pictureAt(*read.document(), 5).size(), shown.size());
}

}  // namespace
