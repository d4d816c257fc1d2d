// The rich-text layer against Qt's own HTML import and export, on one 2 MB document: 5,000 formatted
// Russian paragraphs and 20 pictures. Reading RTF is timed against QTextDocument::setHtml, writing RTF
// against toHtml, each the best of several rounds.
//
//   bench_rtf [--rounds N] [--paragraphs N] [--pictures N] [--save FILE]

#include "BenchReport.h"

#include "RtfReader.h"
#include "RtfWriter.h"

#include "Codepage.h"

#include <QBuffer>
#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

const char* const kSentences[] = {
    "Горы занимают почти четверть суши, и чем выше поднимаешься, тем холоднее воздух.",
    "На склонах гор природные зоны сменяют друг друга снизу вверх: леса, луга, каменистые осыпи.",
    "Утро выдалось тихим; над рекой ещё висел туман, и лодки у причала казались нарисованными.",
    "Работайте только в халате и защитных очках, не пробуйте вещества на вкус.",
    "Дед обещал показать ему старый маяк — и своих обещаний никогда не забывал.",
    "Реки, текущие с гор, быстры и холодны; их питают ледники и тающие снега.",
    "В 1812 году армия отступала к Москве, а жители уходили из сёл вместе с ней.",
    "Задача № 17: найдите площадь прямоугольника со сторонами 12 и 7,5 сантиметра.",
};

QByteArray Escaped(const QString& text) {
  QByteArray out;
  for (const char c : ToWin1251(text)) {
    const uchar b = uchar(c);
    if (b >= 0x80) out += "\\'" + QByteArray::number(b, 16).rightJustified(2, '0');
    else out += c;
  }
  return out;
}

QByteArray Png(int index) {
  QImage image(160, 120, QImage::Format_RGB32);
  image.fill(QColor::fromHsv(index * 17 % 360, 120, 230));
  QPainter p(&image);
  p.setBrush(QColor::fromHsv(index * 53 % 360, 200, 160));
  for (int i = 0; i < 12; ++i) p.drawEllipse((i * 37 + index * 11) % 140, (i * 23 + index * 7) % 100, 20 + i, 16 + i);
  p.end();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

QByteArray MakeDocument(int paragraphs, int pictures) {
  QByteArray rtf =
      "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049{\\fonttbl{\\f0\\fnil\\fcharset204{\\*\\fname Arial;}Arial "
      "CYR;}{\\f1\\fnil\\fcharset2 Symbol;}{\\f2\\froman\\fcharset204{\\*\\fname Times New Roman;}Times New Roman "
      "CYR;}}\r\n{\\colortbl ;\\red0\\green0\\blue0;\\red192\\green0\\blue0;\\red0\\green112\\blue192;"
      "\\red0\\green128\\blue0;\\red255\\green255\\blue0;}\r\n\\viewkind4\\uc1";
  QStringList sentences;
  for (const char* s : kSentences) sentences.append(QString::fromUtf8(s));
  const int pictureEvery = pictures > 0 ? std::max(paragraphs / pictures, 1) : 0;
  int picturesDone = 0;
  for (int i = 0; i < paragraphs; ++i) {
    const QString& a = sentences[i % sentences.size()];
    const QString& b = sentences[(i * 5 + 3) % sentences.size()];
    switch (i % 10) {
      case 0: rtf += "\\pard\\qc\\sb120\\sa120\\b\\fs32\\cf3 " + Escaped(a) + "\\b0\\fs24\\cf1\\par\r\n"; continue;
      case 7:
        rtf += "\\pard{\\pntext\\f1\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'b7}}\\fi-360\\li720 ";
        break;
      case 8: rtf += "\\pard\\li1134\\ri1134\\i\\f2 "; break;
      default: rtf += "\\pard\\qj\\fi567 "; break;
    }
    // Words of several formats in one paragraph.
    const qsizetype cut = a.indexOf(' ', a.size() / 2);
    rtf += Escaped(a.left(cut)) + " \\b " + Escaped(a.mid(cut + 1, 12)) + "\\b0 " + Escaped(a.mid(cut + 13)) +
           " {\\cf2\\ul " + Escaped(b.left(12)) + "}\\highlight5 " + Escaped(b.mid(12, 8)) + "\\highlight0 \\u8776?";
    if (i % 10 == 8) rtf += "\\i0\\f0";
    if (pictureEvery > 0 && picturesDone < pictures && i % pictureEvery == pictureEvery / 2) {
      rtf += "\\line{\\pict\\pngblip\\picwgoal2400\\pichgoal1800\r\n" + Png(picturesDone++).toHex() + "}";
    }
    rtf += "\\par\r\n";
  }
  rtf += "}\r\n";
  return rtf;
}

double BestSeconds(int rounds, const std::function<void()>& run) {
  double best = 1e300;
  for (int r = 0; r < rounds; ++r) {
    QElapsedTimer clock;
    clock.start();
    run();
    best = std::min(best, double(clock.nsecsElapsed()) / 1e9);
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  bench::StartRun();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  int rounds = 5, paragraphs = 5000, pictures = 20;
  QString save;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--rounds" && i + 1 < argc) rounds = std::max(1, std::atoi(argv[++i]));
    else if (arg == "--paragraphs" && i + 1 < argc) paragraphs = std::max(1, std::atoi(argv[++i]));
    else if (arg == "--pictures" && i + 1 < argc) pictures = std::max(0, std::atoi(argv[++i]));
    else if (arg == "--save" && i + 1 < argc) save = QString::fromLocal8Bit(argv[++i]);
    else {
      std::fprintf(stderr, "usage: %s [--rounds N] [--paragraphs N] [--pictures N] [--save FILE]\n", argv[0]);
      return 2;
    }
  }

  const QByteArray rtf = MakeDocument(paragraphs, pictures);
  if (!save.isEmpty()) {
    QFile f(save);
    if (f.open(QIODevice::WriteOnly)) f.write(rtf);
  }
  QTextDocument doc;
  if (!RtfReader::Read(rtf, &doc)) {
    std::fprintf(stderr, "the document is not RTF\n");
    return 1;
  }
  const QString html = doc.toHtml();
  const QByteArray written = RtfWriter::Write(doc);
  {
    // The benchmark is meaningless if the layer loses text on the way.
    QTextDocument back;
    RtfReader::Read(written, &back);
    if (back.toRawText() != doc.toRawText()) {
      std::fprintf(stderr, "the written RTF reads back to another text\n");
      return 1;
    }
  }

  const double readRtf = BestSeconds(rounds, [&] {
    QTextDocument d;
    RtfReader::Read(rtf, &d);
  });
  const double importHtml = BestSeconds(rounds, [&] {
    QTextDocument d;
    d.setHtml(html);
  });
  const double writeRtf = BestSeconds(rounds, [&] { (void)RtfWriter::Write(doc); });
  const double exportHtml = BestSeconds(rounds, [&] { (void)doc.toHtml(); });

  std::printf("document: %d paragraphs, %d pictures, %.2f MB RTF (%.2f MB written back), %.2f MB HTML, "
              "%d characters; best of %d rounds\n",
              paragraphs, pictures, rtf.size() / 1e6, written.size() / 1e6, html.toUtf8().size() / 1e6,
              doc.characterCount(), rounds);
  bench::RatioLine("read RTF    %8.3f s   import HTML %8.3f s   ratio %.2f (target <= 1.0)", readRtf, importHtml,
              readRtf / importHtml);
  bench::RatioLine("write RTF   %8.3f s   export HTML %8.3f s   ratio %.2f (target <= 1.0)", writeRtf, exportHtml,
              writeRtf / exportHtml);
  return readRtf <= importHtml && writeRtf <= exportHtml ? 0 : 1;
}
