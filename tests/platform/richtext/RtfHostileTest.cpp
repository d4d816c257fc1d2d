#include "RichTextTestUtil.h"

#include "RtfReader.h"

#include <QBuffer>
#include <QTextDocument>

#include <gtest/gtest.h>

// Downloaded content must never crash the reader, make it allocate without bound or hang. Each case is
// read to the end; the sizes are chosen so that quadratic time or recursion on depth would fail.
namespace {

quint32 Crc32(const QByteArray& bytes) {
  quint32 crc = 0xFFFFFFFFu;
  for (const char ch : bytes) {
    crc ^= uchar(ch);
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

QByteArray Be32(quint32 v) {
  QByteArray b;
  for (int i = 3; i >= 0; --i) b.append(char((v >> (8 * i)) & 0xFF));
  return b;
}

// A PNG whose header claims width x height and that has no image data.
QByteArray PngClaiming(quint32 width, quint32 height) {
  const QByteArray ihdr = "IHDR" + Be32(width) + Be32(height) + QByteArray("\x08\x06\x00\x00\x00", 5);
  return QByteArray("\x89PNG\r\n\x1a\n", 8) + Be32(13) + ihdr + Be32(Crc32(ihdr));
}

QTextCharFormat FirstFormat(const QTextDocument& doc) { return doc.begin().begin().fragment().charFormat(); }

TEST(RtfHostile, DeepNestingIsDroppedWithoutRecursion) {
  const int depth = 100'000;
  const QByteArray rtf =
      "{\\rtf1 a" + QByteArray(depth, '{') + "deep\\bin3 }}}" + QByteArray(depth, '}') + "b{\\b c}}";
  QTextDocument doc;
  RtfReader::Read(rtf, &doc);
  EXPECT_EQ(Shown(doc), "abc");
  EXPECT_EQ(Dump(doc), "<>ab<b>c");
}

TEST(RtfHostile, NestingJustWithinTheLimitIsKept) {
  const int depth = RtfReader::kMaxDepth - 1;  // plus the document's own group
  QTextDocument doc;
  RtfReader::Read("{\\rtf1 " + QByteArray(depth, '{') + "kept" + QByteArray(depth, '}') + "}", &doc);
  EXPECT_EQ(Shown(doc), "kept");
}

TEST(RtfHostile, UnclosedGroupsAndTruncatedInputEndCleanly) {
  for (const char* name : kDemoFiles) {
    SCOPED_TRACE(name);
    const QByteArray rtf = DataFile(name);
    QString previous;
    for (qsizetype n = 5; n <= rtf.size(); n += (name == QByteArray("book_page.rtf") ? 1 : 41)) {
      QTextDocument doc;
      RtfReader::Read(rtf.left(n), &doc);
      // A longer prefix never shows less text than a shorter one, up to the last paragraph's end.
      const QString shown = Shown(doc);
      EXPECT_GE(shown.size() + 1, previous.size()) << n;
      previous = shown;
    }
  }
  QTextDocument doc;
  RtfReader::Read("{\\rtf1 x{\\pict\\pngblip 89504e", &doc);
  EXPECT_EQ(Shown(doc), "x");
  RtfReader::Read("{\\rtf1 x\\", &doc);
  EXPECT_EQ(Shown(doc), "x");
  RtfReader::Read("{\\rtf1 x\\'4", &doc);
  EXPECT_EQ(Shown(doc), "x");
}

TEST(RtfHostile, HugeBinaryLengthTakesOnlyWhatIsLeft) {
  QTextDocument doc;
  RtfReader::Read("{\\rtf1 a{\\pict\\pngblip\\bin2000000000 xyz}b}", &doc);
  EXPECT_EQ(Shown(doc), "a");
  // A little more than is left, inside a picture: a read past the input shows under AddressSanitizer.
  RtfReader::Read(QByteArray("{\\rtf1 a{\\pict\\pngblip\\bin12 xyz}b}"), &doc);
  EXPECT_EQ(Shown(doc), "a");
  RtfReader::Read("{\\rtf1 a\\bin99999999999999999999999 zz}", &doc);
  EXPECT_EQ(Shown(doc), "a");
  RtfReader::Read("{\\rtf1 a\\bin-5 b}", &doc);
  EXPECT_EQ(Shown(doc), "ab");
}

TEST(RtfHostile, HugeNumbersAreClamped) {
  QTextDocument doc;
  RtfReader::Read(Rtf("\\fs99999999999999999999\\li-99999999999999999\\fi99999999999\\sb99999999999"
                      "\\cf99999999999\\f99999999999\\uc99999999999\\u99999999999999 x\\par"
                      "\\pard\\u-99999999999 y\\fs-5 z"),
                  &doc);
  EXPECT_EQ(Shown(doc), "x¶yz");
  EXPECT_EQ(FirstFormat(doc).fontPointSize(), 1638);
  const QTextBlockFormat bf = doc.begin().blockFormat();
  EXPECT_DOUBLE_EQ(bf.leftMargin(), -31'680 / 15.0);
  EXPECT_DOUBLE_EQ(bf.topMargin(), 31'680 / 15.0);
  auto z = doc.lastBlock().begin();
  ++z;
  EXPECT_EQ(z.fragment().text(), "z");
  EXPECT_EQ(z.fragment().charFormat().fontPointSize(), 1);  // \fs-5 is 1 pt at least
}

TEST(RtfHostile, PicturesClaimingEnormousSizesAreNotDecoded) {
  const QByteArray cases[] = {
      "{\\pict\\pngblip\\picwgoal2000000000\\pichgoal2000000000 " + Hex(PngClaiming(100'000, 100'000)) + "}",
      "{\\pict\\pngblip " + Hex(PngClaiming(0x7FFFFFFF, 2)) + "}",
      "{\\pict\\wbitmap0\\picw100000\\pich100000\\wbmbitspixel32\\wbmwidthbytes400000 00ff00ff}",
      "{\\pict\\wbitmap0\\picw4\\pich4\\wbmbitspixel24\\wbmwidthbytes12 00ff00ff}",  // too little data
      // A DIB header claiming 60000 x 60000 pixels and a palette far past the data.
      "{\\pict\\dibitmap0 28000000" "60ea0000" "60ea0000" "01002000" "00000000" "00000000" "00000000" "00000000"
      "00000000" "00000000}",
      "{\\pict\\dibitmap0 28000000" "04000000" "04000000" "01000800" "00000000" "00000000" "00000000" "00000000"
      "ffffff00" "00000000}",
      "{\\pict\\jpegblip 0102030405}",
  };
  for (const QByteArray& picture : cases) {
    SCOPED_TRACE(picture.left(60).constData());
    QTextDocument doc;
    RtfReader::Read(Rtf("a" + picture + "b"), &doc);
    EXPECT_EQ(Shown(doc), "a▣b");
    QTextImageFormat f;
    for (auto it = doc.begin().begin(); !it.atEnd(); ++it) {
      if (it.fragment().charFormat().isImageFormat()) f = it.fragment().charFormat().toImageFormat();
    }
    QImage image;
    ImageOf(doc, f, &image);
    EXPECT_EQ(image.size(), QSize(1, 1));  // the grey box, drawn scaled
    EXPECT_LE(f.width(), RtfReader::kMaxPictureSide);
    EXPECT_LE(f.height(), RtfReader::kMaxPictureSide);
  }
}

TEST(RtfHostile, DecodedPicturesShareOneBudgetPerDocument) {
  // A blank 25-megapixel picture compresses to a few kilobytes; five of them pass the budget.
  QImage big(5000, 5000, QImage::Format_Mono);
  big.fill(0);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(big.save(&buffer, "PNG"));
  ASSERT_LT(png.size(), 100'000);
  const QByteArray picture = "{\\pict\\pngblip " + Hex(png) + "}";
  QTextDocument doc;
  RtfReader::Read(Rtf(picture.repeated(5)), &doc);
  QList<QSize> sizes;
  for (auto it = doc.begin().begin(); !it.atEnd(); ++it) {
    if (!it.fragment().charFormat().isImageFormat()) continue;
    QImage image;
    ImageOf(doc, it.fragment().charFormat().toImageFormat(), &image);
    sizes << image.size();
  }
  const QSize decoded(5000, 5000);
  EXPECT_EQ(sizes, (QList<QSize>{decoded, decoded, decoded, decoded, {1, 1}}));
}

TEST(RtfHostile, LongRunsOfTokensStayLinear) {
  // Each of these is a few megabytes; a quadratic step would not finish within the test's time-out.
  const int n = 200'000;
  const QByteArray cases[] = {
      "{\\rtf1 " + QByteArray(n, '{') + QByteArray(n, '}') + "}",
      "{\\rtf1 " + QByteArray("{\\*\\x}").repeated(n) + "}",
      "{\\rtf1 " + QByteArray("\\b a\\b0 b").repeated(n / 4) + "}",
      "{\\rtf1 " + QByteArray("\\par").repeated(n / 4) + "}",
      "{\\rtf1 " + QByteArray("\\u1046?").repeated(n) + "}",
      "{\\rtf1 {\\pict\\pngblip " + QByteArray("ab").repeated(n * 4) + "}}",
      "{\\rtf1 {\\fonttbl" + QByteArray("{\\f1 Arial;}").repeated(n) + "}x}",
  };
  for (const QByteArray& rtf : cases) {
    QTextDocument doc;
    RtfReader::Read(rtf, &doc);
    EXPECT_LE(doc.characterCount(), n + 1);
  }
}

}  // namespace
