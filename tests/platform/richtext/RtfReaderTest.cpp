#include "RichTextTestUtil.h"

#include "RtfReader.h"

#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

struct Case {
  const char* name;
  QByteArray rtf;
  QString text;  // Shown()
  QString dump;  // Dump(); empty: not checked
};

QByteArray PngPicture(const char* goal) {
  return QByteArray("{\\pict\\pngblip") + goal + " " + Hex(Encoded(SmallImage(), "PNG")) + "}";
}

// A bitmap file without its 14-byte file header is what \dibitmap holds.
QByteArray DibPicture() {
  return "{\\pict\\dibitmap0\\picw4\\pich2 " + Hex(Encoded(SmallImage(), "BMP").mid(14)) + "}";
}

// Top-down rows of blue, green, red bytes, each row padded to an even length.
QByteArray WBitmapPicture() {
  return "{\\pict\\wbitmap0\\picw2\\pich1\\wbmbitspixel24\\wbmplanes1\\wbmwidthbytes6 "
         "0000ff00ff00}";
}

TEST(RtfReader, SnippetsGiveTheirTextPositionsAndFormats) {
  const Case cases[] = {
      {"Russian under charset 204", Rtf("\\'cf\\'f0\\'e8\\'e2\\'e5\\'f2"), "Привет", "<>Привет"},
      {"Russian under charset 0 takes the document's code page", Rtf("\\f1 \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2"),
       "Привет", "<>Привет"},
      {"raw 8-bit text too", Rtf("\xcf\xf0\xe8\xe2\xe5\xf2"), "Привет", ""},
      {"no code page means 1251",
       "{\\rtf1{\\fonttbl{\\f0\\fnil Arial;}}\\f0 \\'e4\\'e0}", "да", ""},
      {"charset 0 under code page 1252 is Latin",
       "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\\f0 caf\\'e9}", "café", ""},
      {"an old-style Cyrillic font name is the font", Rtf("\\f2 x"), "x", "<Times New Roman>x"},
      {"\\u skips its stand-in", Rtf("\\u1046?\\u1078\\'e6 x"), "Жж x", ""},
      {"\\uc sets how many are skipped, per group", Rtf("{\\uc2\\u1046??}\\u1046?{\\uc0\\u1046}!"), "ЖЖЖ!", ""},
      {"negative \\u and surrogate pairs", Rtf("\\u-3913?\\u-10179?\\u-8704?"), "\uF0B7\U0001F600", ""},
      {"bold, italic, underline, strike-out",
       Rtf("a\\b b\\b0\\i c\\i0\\ul d\\ulnone\\strike e\\strike0\\ul0 f{\\b g}h"), "abcdefgh",
       "<>a<b>b<i>c<u>d<s>e<>f<b>g<>h"},
      {"\\plain resets the character format", Rtf("\\b\\i\\fs40 a\\plain b"), "ab", "<b i 20pt>a<>b"},
      {"size and colours", Rtf("\\fs32 a\\fs24\\cf2 b\\cf0\\highlight3 c\\highlight0\\cb2 d\\cb0 e"), "abcde",
       "<16pt>a<fg#ff0000>b<bg#0000ff>c<bg#ff0000>d<>e"},
      {"alignment and indents hold for the paragraph their \\par ends",
       Rtf("\\qc a\\par\\pard\\qr\\li720\\ri360\\fi-180\\sb120\\sa240 b\\par\\pard\\qj c\\par\\pard d"),
       "a¶b¶c¶d",
       "[center]<>a | [right li=48.0 ri=24.0 fi=-12.0 sb=8.0 sa=16.0]<>b | [justify]<>c | <>d"},
      {"bullet paragraphs of a toolbar",
       Rtf("{\\pntext\\f1\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'b7}}\\fi-360\\li720 one\\par"
           "{\\pntext\\f1\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'b7}}two\\par\\pard three\\par"
           "{\\*\\pn\\pnlvlbody\\pndec\\pnstart1{\\pntxta.}}four"),
       "one¶two¶three¶four", "[li=48.0 list1=-1]<>one | [li=48.0 list1=-1]<>two | <>three | [li=24.0 list2=-4]<>four"},
      {"tab and line break count one each", Rtf("a\\tab b\\line c"), "a\tb↵c", ""},
      {"a final \\par adds no paragraph, others do", Rtf("a\\par\\par"), "a¶", ""},
      {"escaped and special characters",
       Rtf("\\{\\}\\\\\\~\\_\\-\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote"),
       "{}\\\u00A0\u2011\u2014\u2013\u2022\u2018\u2019\u201C\u201D", ""},
      {"a PNG picture counts one position", Rtf("a" + PngPicture("\\picwgoal300\\pichgoal150") + "b"), "a▣b",
       "<>a<img 4x2 as 20x10><>b"},
      {"a picture without goal keeps its own size, scaled", Rtf(PngPicture("\\picscalex200\\picscaley50")),
       "▣", "<img 4x2 as 8x1>"},
      {"a device-independent bitmap", Rtf(DibPicture()), "▣", "<img 4x2 as 4x2>"},
      {"a device-dependent bitmap", Rtf(WBitmapPicture()), "▣", "<img 2x1 as 2x1>"},
      {"binary picture data", Rtf("{\\pict\\pngblip\\bin" +
                                  QByteArray::number(Encoded(SmallImage(), "PNG").size()) + " " +
                                  Encoded(SmallImage(), "PNG") + "}z"),
       "▣z", "<img 4x2 as 4x2><>z"},
      {"a metafile is a grey box of its stated size",
       Rtf("{\\pict\\wmetafile8\\picw2540\\pich1270 0102030405}"), "▣", "<img 1x1 as 96x48>"},
      {"an object shows its result picture",
       Rtf("{\\object\\objemb\\objw600\\objh300{\\*\\objclass Paint}{\\*\\objdata 0102}{\\result " +
           PngPicture("\\picwgoal600\\pichgoal300") + "}}"),
       "▣", "<img 4x2 as 40x20>"},
      {"an object without result is a grey box of its size",
       Rtf("{\\object\\objemb\\objw600\\objh300{\\*\\objclass Equation.3}{\\*\\objdata 0102}}"), "▣",
       "<img 1x1 as 40x20>"},
      {"a shape picture is shown, its fallback skipped",
       Rtf("{\\*\\shppict" + PngPicture("\\picwgoal60\\pichgoal30") +
           "}{\\nonshppict{\\pict\\wmetafile8\\picw10\\pich10 01}}"),
       "▣", "<img 4x2 as 4x2>"},
      {"fields show their result", Rtf("{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt shown}}"), "shown", ""},
      {"unknown destinations and words are skipped",
       Rtf("a{\\*\\mystery hidden {nested} \\'e0}b{\\unknownword c}d{\\stylesheet{\\s1 Normal;}}{\\info{\\title "
           "T}}e"),
       "abcde", ""},
      {"a control word longer than any known one is skipped", Rtf("a\\" + QByteArray(100, 'b') + " c"), "ac", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTextDocument doc;
    EXPECT_TRUE(RtfReader::Read(c.rtf, &doc));
    EXPECT_EQ(Shown(doc), c.text);
    if (!c.dump.isEmpty()) {
      EXPECT_EQ(Dump(doc), c.dump);
    }
  }
}

TEST(RtfReader, PicturesKeepTheirPixels) {
  struct {
    const char* name;
    QByteArray picture;
  } const cases[] = {
      {"png", PngPicture("")},
      {"dib", DibPicture()},
      {"jpeg is decoded", "{\\pict\\jpegblip " + Hex(Encoded(SmallImage().scaled(16, 16), "JPEG")) + "}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTextDocument doc;
    RtfReader::Read(Rtf(c.picture), &doc);
    const QTextCharFormat f = doc.begin().begin().fragment().charFormat();
    ASSERT_TRUE(f.isImageFormat());
    QImage image;
    ImageOf(doc, f.toImageFormat(), &image);
    ASSERT_FALSE(image.isNull());
    if (QByteArray(c.name) != "jpeg is decoded") {
      EXPECT_EQ(image.convertToFormat(QImage::Format_RGB32), SmallImage());
    }
  }
}

TEST(RtfReader, DefaultTextOfANewTextObjectIsEnterTextInArial) {
  QTextDocument doc;
  const QByteArray rtf =
      "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049{\\fonttbl{\\f0\\fnil\\fcharset204{\\*\\fname Arial;}Arial "
      "CYR;}{\\f1\\fnil\\fcharset0 Arial;}}{\\colortbl ;\\red0\\green0\\blue0;}\\viewkind4\\uc1\\pard\\cf1\\f0\\fs"
      "34\\'c2\\'e2\\'e5\\'e4\\'e8\\'f2\\'e5 \\'f2\\'e5\\'ea\\'f1\\'f2\\f1\\par}";
  ASSERT_TRUE(RtfReader::Read(rtf, &doc));
  EXPECT_EQ(Shown(doc), "Введите текст");
  EXPECT_EQ(doc.characterCount(), 14);  // the text and the last paragraph end
  EXPECT_EQ(Dump(doc), "<17pt fg#000000>Введите текст");
  const QTextCharFormat f = doc.begin().begin().fragment().charFormat();
  EXPECT_EQ(f.fontFamilies().toStringList(), QStringList{"Arial"});
}

TEST(RtfReader, TextThatIsNotRtfIsReadAsPlainWin1251Lines) {
  QTextDocument doc;
  EXPECT_FALSE(RtfReader::Read("\xc4\xe0\r\n\xed\xe5\xf2\rx", &doc));
  EXPECT_EQ(Shown(doc), "Да¶нет¶x");
}

TEST(RtfReader, ReadingReplacesTheContentAndLeavesTheDocumentUnmodified) {
  QTextDocument doc;
  doc.setPlainText("old text");
  doc.setModified(true);
  RtfReader::Read(Rtf("new"), &doc);
  EXPECT_EQ(Shown(doc), "new");
  EXPECT_FALSE(doc.isModified());
  EXPECT_FALSE(doc.isUndoAvailable());
}

}  // namespace
