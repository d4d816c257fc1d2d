// Rendering the 40-item demo lesson (30 slides) to preview pages and to a PDF file through the
// program's routines, against a floor made of the same remote reads made alone plus a plain
// QPainter drawing the same primitives from what they read: page frames and texts, the same
// files decoded into the same rectangles, rich text through the same reader. The media are in
// the cache before the rounds start (the first round fetches them), so both sides draw from it.
//
//   bench_slide_render [--rounds N] [--pdf FILE]

#include "BenchReport.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextDocument>

#include "DevControl.h"
#include "DevServer.h"
#include "LessonItemBitmaps.h"
#include "Orb.h"
#include "RtfReader.h"
#include "ZynClientNotifyManager.h"
#include "ZynGlobalVariables.h"
#include "ZynIntfConversions.h"
#include "ZynMediaDownloader.h"
#include "ZynVNApplication.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

using Clock = std::chrono::steady_clock;

namespace {

const char* const kBenchLesson = "{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4B05}";

struct TPlainObject {
  TEdges Position;
  QString Path;
};
struct TPlainSlide {
  int Number = 0;
  std::vector<TPlainObject> Objects;
};
struct TPlainLesson {
  QString Title;
  std::vector<TPlainObject> Master;
  std::vector<TPlainSlide> Slides;
};

void ReadObjects(const TLIObjectSeq& objects, std::vector<TPlainObject>& out) {
  for (CORBA::ULong i = 0; i < objects.length(); ++i) {
    const TRect p = objects[i]->GetPosition();
    const IInfoObject_var info = objects[i]->GetInfoObject();
    if (CORBA::is_nil(info)) continue;
    TIOFilesInfo_var files = info->GetFilesInfo();
    out.push_back({{p.Left, p.Top, p.Right, p.Bottom}, CachedMediaPath(QString::fromUtf8(files->MediaFile.in()))});
  }
}

// The remote reads the program's routines make, alone.
TPlainLesson ReadLesson(ILesson_ptr lesson) {
  TPlainLesson plain;
  CORBA::String_var name = lesson->GetName();
  plain.Title = QString::fromUtf8(name.in());
  const ILessonMasterSlide_var master = lesson->GetMasterSlide();
  if (!CORBA::is_nil(master)) ReadObjects(TLIObjectSeq_var(master->GetLIObjects()).in(), plain.Master);
  const ILessonItemList_var list = lesson->GetLessonItems();
  const CORBA::Long count = list->GetCount();
  for (CORBA::Long i = 0; i < count; ++i) {
    const ILessonItem_var item = list->GetLessonItem(i);
    if (item->GetItemType() != 1) continue;
    ILessonSlide_var slide;
    if (!IntfToLessonSlide(item, slide)) continue;
    TPlainSlide s;
    s.Number = i + 1;
    ReadObjects(TLIObjectSeq_var(slide->GetLIObjects()).in(), s.Objects);
    plain.Slides.push_back(std::move(s));
  }
  return plain;
}

void DrawPlainObjects(QPainter& painter, const std::vector<TPlainObject>& objects, const QRect& slide) {
  for (const TPlainObject& o : objects) {
    const TEdges t = ObjectTargetEdges(o.Position, slide.x(), slide.y(), slide.width(), slide.height());
    const QRect target = RectOfEdges(t);
    if (o.Path.endsWith(QStringLiteral(".rtf"), Qt::CaseInsensitive)) {
      QFile file(o.Path);
      if (!file.open(QIODevice::ReadOnly)) continue;
      QTextDocument document;
      QImage device(1, 1, QImage::Format_RGB32);
      device.setDotsPerMeterX(3780);
      device.setDotsPerMeterY(3780);
      document.documentLayout()->setPaintDevice(&device);
      document.setDocumentMargin(0);
      RtfReader::Read(file.readAll(), &document);
      const double lw = o.Position.Width() * 1.1, lh = o.Position.Height() * 1.1;
      document.setTextWidth(lw);
      QImage text(target.size(), QImage::Format_RGB32);
      text.fill(Qt::white);
      QPainter tp(&text);
      tp.scale(target.width() / lw, target.height() / lh);
      document.drawContents(&tp, QRectF(0, 0, lw, lh));
      tp.end();
      painter.drawImage(target.topLeft(), text);
    } else {
      QImageReader reader(o.Path, QFileInfo(o.Path).suffix().toLower().toLatin1());
      const QImage picture = reader.read().convertToFormat(QImage::Format_RGB32);
      if (picture.isNull()) continue;
      const QRect fitted = RectOfEdges(FitPictureRect(t, picture.size()));
      painter.drawImage(fitted, picture.scaled(fitted.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
  }
}

void DrawPlainPage(QPainter& painter, const TPlainLesson& lesson, const TPlainSlide& slide, int w, int h) {
  const TSlidePageLayout page = ComputeSlidePageLayout(800, 500, h, w);
  painter.setPen(QPen(Qt::black, page.PenWidth));
  painter.setBrush(Qt::white);
  painter.drawRect(page.SlideFrame);
  painter.drawRect(page.Header);
  painter.drawRect(page.NumberBox);
  painter.setFont(PageFont(page.NumberFontHeight));
  painter.drawText(page.NumberBox, Qt::AlignCenter, QString::number(slide.Number));
  painter.setFont(PageFont(page.TitleFontHeight));
  painter.drawText(page.TitleRect, Qt::AlignLeft | Qt::TextWordWrap, lesson.Title);
  DrawPlainObjects(painter, lesson.Master, page.SlideRect);
  DrawPlainObjects(painter, slide.Objects, page.SlideRect);
}

std::vector<QImage> PlainPreview(const TPlainLesson& lesson, int w, int h) {
  std::vector<QImage> pages;
  for (const TPlainSlide& slide : lesson.Slides) {
    QImage page(w + 3, h + 3, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    DrawPlainPage(painter, lesson, slide, w, h);
    painter.fillRect(3, h, w, 3, QColor(0xC0, 0xC0, 0xC0));
    painter.fillRect(w, 3, 3, h, QColor(0xC0, 0xC0, 0xC0));
    pages.push_back(std::move(page));
  }
  return pages;
}

void PlainPdf(const TPlainLesson& lesson, const QString& file) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(file);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setResolution(LowPrintResolution);
  QPainter painter(&printer);
  const QSize page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
  bool first = true;
  for (const TPlainSlide& slide : lesson.Slides) {
    if (!first) printer.newPage();
    first = false;
    DrawPlainPage(painter, lesson, slide, page.width(), page.height());
  }
}

double Ms(Clock::time_point from) { return std::chrono::duration<double, std::milli>(Clock::now() - from).count(); }

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  bench::StartRun();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  int rounds = 7;
  QString pdf;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--rounds") == 0) rounds = std::max(1, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--pdf") == 0) pdf = QString::fromLocal8Bit(argv[i + 1]);
  }
#ifdef VINTOR_DEVSERVER_PATH
  if (qEnvironmentVariableIsEmpty("VINTOR_DEVSERVER")) qputenv("VINTOR_DEVSERVER", VINTOR_DEVSERVER_PATH);
#endif
  DevServer::Options options;
  options.sessionLogins = {"teacher1"};
  DevServer server(options);
  QString error;
  if (!server.start(&error)) {
    std::fprintf(stderr, "cannot start the development server: %s\n", qPrintable(error));
    return 1;
  }
  QTemporaryDir folder;
  if (pdf.isEmpty()) pdf = folder.filePath("slides.pdf");
  const QString plainPdf = folder.filePath("plain.pdf");
  CreateVNApplication(QString(), folder.filePath("Tal_School.ini"));
  VNApplication()->Options().NameServer = "127.0.0.1";
  VNApplication()->Options().ORBPort = server.port();
  if (!VNApplication()->Connect()) return 1;
  LoginWithParams(server.sessions()[0], 0);
  const IVarnelControl_var control = ConnectControl(server);
  const ILesson_var lesson = AsLesson(IBaseObject_var(control->FindObjectByGUID(kBenchLesson)));
  if (CORBA::is_nil(lesson)) return 1;
  SlidesPrinter().setOutputFormat(QPrinter::PdfFormat);
  SlidesPrinter().setOutputFileName(pdf);

  constexpr int W = 647, H = 457;
  std::vector<double> preview, print, reads, plainPreview, plainPrint;
  int pages = 0;
  for (int round = -1; round < rounds; ++round) {
    auto start = Clock::now();
    TBitmapList list;
    RenderLessonSlideBitmaps(lesson, QString(), W, H, 3, nullptr, list);
    const double a = Ms(start);
    pages = list.Count;
    start = Clock::now();
    if (!PrintSlidesOfLesson(lesson, QString(), nullptr)) return 1;
    const double b = Ms(start);
    start = Clock::now();
    const TPlainLesson plain = ReadLesson(lesson);
    const double r = Ms(start);
    start = Clock::now();
    const std::vector<QImage> plainPages = PlainPreview(plain, W, H);
    const double c = Ms(start);
    start = Clock::now();
    PlainPdf(plain, plainPdf);
    const double d = Ms(start);
    if (round >= 0) {
      preview.push_back(a);
      print.push_back(b);
      reads.push_back(r);
      plainPreview.push_back(c);
      plainPrint.push_back(d);
    }
  }
  const double a = Median(preview), b = Median(print), r = Median(reads), c = Median(plainPreview),
               d = Median(plainPrint);
  std::printf("lesson: 40 items, %d slide pages, %d rounds after one warm-up, medians\n", pages, rounds);
  bench::RatioLine("preview pages %dx%d: %.1f ms; floor (reads %.1f + plain painter %.1f) %.1f ms; ratio %.2f (target at most 1.30)", W, H, a,
              r, c, r + c, a / (r + c));
  bench::RatioLine("PDF at %d dpi:       %.1f ms; floor (reads %.1f + plain painter %.1f) %.1f ms; ratio %.2f (target at most 1.30)",
              LowPrintResolution, b, r, d, r + d, b / (r + d));
  std::printf("remote share: %.0f %% of the preview, %.0f %% of the PDF\n",
              100 * r / a, 100 * r / b);
  std::printf("PDF left at %s\n", qPrintable(pdf));

  WaitForMediaDownloads();
  FreeVNApplication();
  StopClientNotifications();
  ReleaseSessionGlobals();
  TOrb::Shutdown();
  return 0;
}
