#include "RichTextTestUtil.h"

#include "RtfReader.h"
#include "RtfWriter.h"

#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

QList<QImage> Pictures(const QTextDocument& doc) {
  QList<QImage> out;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat f = it.fragment().charFormat();
      if (!f.isImageFormat()) continue;
      QImage image;
      ImageOf(doc, f.toImageFormat(), &image);
      out.append(image.convertToFormat(QImage::Format_ARGB32));
    }
  }
  return out;
}

void ExpectSameDocument(const QTextDocument& a, const QTextDocument& b) {
  EXPECT_EQ(Shown(a), Shown(b));
  EXPECT_EQ(a.characterCount(), b.characterCount());
  EXPECT_EQ(Dump(a), Dump(b));
  EXPECT_EQ(Pictures(a), Pictures(b));
}

TEST(RtfRoundTrip, DemoTextsReadBackTheSame) {
  for (const char* name : kDemoFiles) {
    SCOPED_TRACE(name);
    const QByteArray rtf = DataFile(name);
    ASSERT_FALSE(rtf.isEmpty());
    QTextDocument first;
    ASSERT_TRUE(RtfReader::Read(rtf, &first));
    QTextDocument second;
    ASSERT_TRUE(RtfReader::Read(RtfWriter::Write(first), &second));
    ExpectSameDocument(first, second);
    // And the writer is stable once it has written.
    EXPECT_EQ(RtfWriter::Write(second), RtfWriter::Write(first));
  }
}

TEST(RtfRoundTrip, DemoTextsHaveWhatTheyShow) {
  struct {
    const char* name;
    int pictures;
    const char* contains;
  } const cases[] = {
      {"article.rtf", 2, "<b 16pt fg#000000>Горы и климат"},
      {"book_page.rtf", 0, "И в небе ≈ ни одного облака…"},
      {"bullets_colors.rtf", 0, "list1=-1]<fg#000000>Не пробуйте вещества на вкус."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTextDocument doc;
    RtfReader::Read(DataFile(c.name), &doc);
    EXPECT_EQ(Pictures(doc).size(), c.pictures);
    for (const QImage& image : Pictures(doc)) EXPECT_GT(image.width(), 1);  // decoded, not a grey box
    EXPECT_TRUE(Dump(doc).contains(QString::fromUtf8(c.contains))) << Dump(doc).toStdString();
  }
}

TEST(RtfRoundTrip, EditedDocumentsReadBackTheSame) {
  QTextDocument doc;
  doc.setDefaultFont(QFont("Arial", 12));
  QTextCursor c(&doc);
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  bold.setFontFamilies({"Verdana"});
  bold.setFontPointSize(9.5);
  bold.setForeground(QColor(1, 2, 3));
  c.insertText("Жирный {текст} \\ с ≈ и 😀", bold);
  c.insertText("\tx\u2028y", QTextCharFormat());
  QTextBlockFormat centred;
  centred.setAlignment(Qt::AlignHCenter);
  centred.setLeftMargin(10);
  centred.setTextIndent(-5);
  c.insertBlock(centred);
  doc.addResource(QTextDocument::ImageResource, QUrl("mem:pic"), SmallImage());
  QTextImageFormat image;
  image.setName("mem:pic");
  c.insertImage(image);
  c.insertBlock(QTextBlockFormat());  // an empty paragraph: the list comes in a paragraph of its own
  QTextListFormat list;
  list.setStyle(QTextListFormat::ListDisc);
  c.insertList(list);
  c.insertText("пункт");
  c.insertBlock();
  c.insertText("второй");
  c.insertBlock(QTextBlockFormat());  // an empty last paragraph

  QTextDocument back;
  RtfReader::Read(RtfWriter::Write(doc), &back);
  EXPECT_EQ(Shown(back), Shown(doc));
  EXPECT_EQ(back.characterCount(), doc.characterCount());
  EXPECT_EQ(Dump(back),
            "<b Verdana 9.5pt fg#010203>Жирный {текст} \\ с ≈ и 😀<>\tx↵y | [center li=10.0 fi=-5.0]<img 4x2 as 4x2> "
            "|  | [li=24.0 list1=-1]<>пункт | [li=24.0 list1=-1]<>второй | ");
}

TEST(RtfRoundTrip, WriterSpeaksWindows1251AndUnicodeForTheRest) {
  QTextDocument doc;
  doc.setPlainText("Вв≈");
  const QByteArray rtf = RtfWriter::Write(doc);
  EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049{\\fonttbl")) << rtf.constData();
  EXPECT_TRUE(rtf.contains("\\'c2\\'e2\\u8776?")) << rtf.constData();
  EXPECT_TRUE(rtf.contains("\\fcharset204")) << rtf.constData();
  for (const char c : rtf) EXPECT_LT(uchar(c), 0x80);
}

TEST(RtfRoundTrip, RangeWritesOnlyThoseCharacters) {
  QTextDocument doc;
  RtfReader::Read(Rtf("one \\b two\\b0\\par three\\par four"), &doc);
  struct {
    int from, to;
    const char* shown;
    const char* dump;
  } const cases[] = {
      {4, 7, "two", "<b>two"},
      {2, 11, "e two¶thr", "<>e <b>two | <>thr"},
      {0, 100, "one two¶three¶four", "<>one <b>two | <>three | <>four"},
      {5, 5, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    QTextDocument part;
    RtfReader::Read(RtfWriter::Write(doc, c.from, c.to), &part);
    EXPECT_EQ(Shown(part), QString::fromUtf8(c.shown));
    EXPECT_EQ(Dump(part), QString::fromUtf8(c.dump));
  }
}

}  // namespace
