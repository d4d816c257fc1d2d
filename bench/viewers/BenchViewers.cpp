// The article window and the book viewer with a warm cache: the ten demo articles opened one
// after another (title, text, links, the strip and every preview), and every spread of the
// 30-page book turned and painted, against the floor that does the same visible work the plainest
// Qt way: the same remote calls one after another with the stubs, the same RTF files read into
// QTextEdits of the text panels' sizes, the cached previews decoded with QImageReader into
// QLabels, and one paint of a plain widget of the window's size per article or spread. The old
// floor (the calls and the RTF reads into a bare document) is printed as a record.
//
//   bench_viewers [--rounds N] [--calls] [--only articles|book]
//   (--calls: the remote calls of one round, both ways; --only: one column, for a profiler, which
//   can count TurnBook or OpenArticles alone with callgrind --toggle-collect)

#include "BenchReport.h"
#include "PlainScreen.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolButton>

#include "DevControl.h"
#include "DevServer.h"
#include "Orb.h"
#include "RtfReader.h"
#include "TalSchoolFramePosition.h"
#include "ZynClientNotifyManager.h"
#include "ZynGlobalVariables.h"
#include "ZynMediaDownloader.h"
#include "ZynModules.h"
#include "ZynServerFiles.h"
#include "ZynVNApplication.h"
#include "ZynVNOptionsManager.h"
#include "dtmdlZynSkinData.h"
#include "fZynArticle.h"
#include "frmZynLibraryViewer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sys/resource.h>
#include <vector>

using Clock = std::chrono::steady_clock;

namespace {

// devserver/content/encyclopedia.json and books.json.
QString ArticleGuid(int n) { return QStringLiteral("{E7C03%1-0000-4000-8000-00000000%2}").arg(n, 3, 16, QChar('0')).arg(0x3000 + n, 4, 16, QChar('0')).toUpper(); }
const char* const kLongBook = "{E7C0500F-0000-4000-8000-00000000500F}";
const char* const kLongPage1 = "{E7C09001-0000-4000-8000-000000009001}";

// The operations both ways make, for the call counts of --calls.
const char* const kOperations[] = {
    "IBaseObject.GetGUID", "IBaseObject.GetID", "IBaseObject.GetObjectKey", "IBaseObject.GetObjectType",
    "IBaseObject.GetOwner", "IInfoObject.GetData", "IInfoObject.GetFilesInfo", "IInfoObject.GetLinks",
    "IInfoObject.GetSubType", "IInfoObject.GetBaseData", "IInfoObjectLinkToObject.GetLinkData",
    "IInfoObject_SubType.GetCode", "IInfoObject_SubType.GetKind", "IVarnel.GetPreviewPicture",
    "IVarnel.GetObjectByGUID", "IVarnel.GetFileTransferPort", "IEncyclopedia.GetItems", "IEncyclopedia.GetName",
    "IEncyclopedia.GetInfoObject", "IReaderBook.GetPages", "IReaderBook.GetBookMarks", "IReaderBook.GetNotes",
    "IReaderBookPage.GetBook", "IReaderBookPage.GetNumber", "IReaderBookPage.GetInfoObject",
    "IReaderBookMark.GetNumber", "IReaderBookMark.GetPage"};

void PrintCalls(IVarnelControl_ptr control, const char* what) {
  std::printf("%s:", what);
  for (const char* op : kOperations)
    if (const auto n = control->GetCallCount(op)) std::printf(" %s=%lld", op, static_cast<long long>(n));
  std::printf("\n");
  control->ResetCallCounts();
}

double Ms(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

// CPU time of the whole process (every thread, the ORB's too), in ms.
double CpuMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Wall and CPU time of one measured step.
struct TSpan {
  Clock::time_point wall = Clock::now();
  double cpu = CpuMs();
  void Stop(std::vector<double>& Wall, std::vector<double>& Cpu, bool Keep) const {
    const double w = Ms(wall);
    const double c = CpuMs() - cpu;
    if (!Keep) return;
    Wall.push_back(w);
    Cpu.push_back(c);
  }
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The cached copy of an object's media file, read as RTF the way the rich edit reads it.
bool ReadRtf(IInfoObject_ptr info, const QString& cache) {
  const TIOFilesInfo_var files = info->GetFilesInfo();
  QFile file(LocalCachePath(cache, FileNamePart(QString::fromUtf8(files->MediaFile.in()))));
  if (!file.open(QIODevice::ReadOnly)) return false;
  QTextDocument document;
  return RtfReader::Read(file.readAll(), &document);
}

// The cached copy of an object's media file.
QString TextPath(IInfoObject_ptr info, const QString& cache) {
  const TIOFilesInfo_var files = info->GetFilesInfo();
  return LocalCachePath(cache, FileNamePart(QString::fromUtf8(files->MediaFile.in())));
}

// The cached preview of an illustration, as the strip keeps it.
QString PreviewPath(const QString& Guid, const QString& cache) {
  return LocalCachePath(LocalCachePath(cache, QStringLiteral("Preview")), Guid + ".bmp");
}

// A text object's calls: its files, view data and links with their targets.
void TextCalls(IInfoObject_ptr info) {
  const TIOData_var data = info->GetData();
  TInfoObjectLinkSeq_var links = info->GetLinks();
  for (CORBA::ULong i = 0; i < links->length(); ++i) {
    const TIOLinkToObjectData_var link = links[i]->GetLinkData();
    if (!CORBA::is_nil(link->BaseObject)) CORBA::String_var(link->BaseObject->GetGUID());
  }
}

// The calls of one article; its text object and its illustrations' GUIDs.
IInfoObject_ptr ArticleCalls(IBaseObject_ptr object, QStringList& Previews) {
  object->GetObjectType();
  const IEncyclopedia_var article = IEncyclopedia::_narrow(object);
  TEncyclopediaItemList_var items = article->GetItems();
  CORBA::String_var(article->GetName());
  IInfoObject_var text = article->GetInfoObject();
  for (CORBA::ULong i = 0; i < items->length(); ++i) {
    IInfoObject_ptr ill = items[i].InfoObject.in();
    TIOBaseData_var(ill->GetBaseData());
    TIOFilesInfo_var(ill->GetFilesInfo());
    TIOData_var(ill->GetData());
    Previews << QString::fromUtf8(CORBA::String_var(ill->GetGUID()).in());
    const IInfoObject_SubType_var subType = ill->GetSubType();
    if (!CORBA::is_nil(subType)) subType->GetKind();
  }
  TextCalls(text.in());
  return text._retn();
}

// The article window's text panel and strip, where the floor puts the text and the previews.
struct TArticleBoxes {
  QSize Window;
  QRect Text;
  QRect Strip;
};

bool ArticlePlain(IBaseObject_ptr object, const QString& cache, const TArticleBoxes& boxes) {
  QStringList previews;
  const IInfoObject_var text = ArticleCalls(object, previews);
  bench::TPlainScreen screen(boxes.Window);
  if (!screen.AddText(TextPath(text.in(), cache), boxes.Text)) return false;
  QRect box(boxes.Strip.topLeft(), QSize(boxes.Strip.width(), boxes.Strip.width()));
  for (const QString& guid : previews) {
    screen.AddPicture(PreviewPath(guid, cache), box);
    box.translate(0, box.height() + 4);
  }
  screen.Paint();
  return true;
}

bool ArticleBare(IBaseObject_ptr object, const QString& cache) {
  QStringList previews;
  const IInfoObject_var text = ArticleCalls(object, previews);
  return ReadRtf(text.in(), cache);
}

// The book's calls; its pages' text objects in order.
std::vector<IInfoObject_var> BookCalls(IReaderBookPage_ptr first) {
  const IReaderBook_var book = first->GetBook();
  first->GetNumber();
  TReaderBookPageList_var pages = book->GetPages();
  TReaderBookMarkList_var marks = book->GetBookMarks(CurrentUser.in());
  for (CORBA::ULong i = 0; i < marks->length(); ++i) {
    marks[i]->GetNumber();
    IReaderBookPage_var(marks[i]->GetPage())->GetNumber();
  }
  std::vector<IInfoObject_var> texts;
  for (CORBA::ULong i = 0; i < pages->length(); ++i) {
    texts.push_back(pages[i]->GetInfoObject());
    TextCalls(texts.back().in());
  }
  return texts;
}

bool BookBare(IReaderBookPage_ptr first, const QString& cache) {
  for (const IInfoObject_var& text : BookCalls(first))
    if (!ReadRtf(text.in(), cache)) return false;
  return true;
}

// The viewer's window and its two page frames.
struct TBookBoxes {
  QSize Window;
  QRect Left;
  QRect Right;
};

// Spread by spread, two pages a spread, as turned.
bool BookPlain(IReaderBookPage_ptr first, const QString& cache, const TBookBoxes& boxes) {
  const std::vector<IInfoObject_var> texts = BookCalls(first);
  bench::TPlainScreen screen(boxes.Window);
  for (std::size_t left = 0; left < texts.size(); left += 2) {
    if (!screen.AddText(TextPath(texts[left].in(), cache), boxes.Left)) return false;
    if (left + 1 < texts.size() && !screen.AddText(TextPath(texts[left + 1].in(), cache), boxes.Right))
      return false;
    screen.Paint();
  }
  return true;
}

// Every spread of the book turned from the first page, each painted; the last one's repaint is
// left to the caller. Not inlined, so that a profiler can count it alone.
[[gnu::noinline]] void TurnBook(TfrmZynLibraryViewer& viewer, IReaderBookPage_ptr first) {
  viewer.SetBook(IReaderBook::_nil());
  viewer.SetCurrentPage(IReaderBookPage::_nil());
  viewer.SetCurrentPage(first);
  viewer.repaint();
  while (viewer.btnForward->isEnabled()) {
    viewer.GoToPageIndex(viewer.PageIndex + 2);
    viewer.repaint();
  }
  viewer.GoToPageIndex(29);
}

// The ten articles opened one after another; each counts as open once its last preview is in:
// the loop runs until then and is left at once (a polling timer would add up to its period to
// every article). Not inlined, so that a profiler can count it alone.
[[gnu::noinline]] void OpenArticles(const std::vector<IBaseObject_var>& articles) {
  for (const auto& article : articles) {
    ShowObjectFullScreen(article.in(), 0, nullptr);
    TfZynArticle* window = ArticleWindow();
    QElapsedTimer limit;
    limit.start();
    while (!window->AllIllustrationsLoaded && limit.elapsed() < 60000)
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  // The last article's pending paint.
  QCoreApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
  bench::StartRun();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  int rounds = 9;
  bool calls = false;
  bool doArticles = true;
  bool doBook = true;
  for (int i = 1; i < argc; ++i) {
    if (i + 1 < argc && std::strcmp(argv[i], "--rounds") == 0) rounds = std::max(1, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--calls") == 0) calls = true;
    if (i + 1 < argc && std::strcmp(argv[i], "--only") == 0) {
      doArticles = std::strcmp(argv[i + 1], "articles") == 0;
      doBook = std::strcmp(argv[i + 1], "book") == 0;
    }
  }
  if (!doArticles && !doBook) {
    std::fprintf(stderr, "--only takes articles or book\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("VINTOR_DEVSERVER")) qputenv("VINTOR_DEVSERVER", VINTOR_DEVSERVER_PATH);
  LoadResourceModuleFile(QStringLiteral(VINTOR_RESOURCE_LIBRARY));
  ReloadSkinData(QStringLiteral(VINTOR_SKIN_LIBRARY));

  // The demo content as it stands.
  QTemporaryDir content;
  namespace fs = std::filesystem;
  fs::copy(fs::path(VINTOR_CONTENT_DIR), fs::path(content.path().toStdString()), fs::copy_options::recursive);
  DevServer::Options options;
  options.contentDir = content.path();
  options.sessionLogins = {"teacher1"};
  DevServer server(options);
  QString error;
  if (!server.start(&error)) {
    std::fprintf(stderr, "cannot start the development server: %s\n", qPrintable(error));
    return 1;
  }
  QTemporaryDir settings;
  CreateVNApplication(QString(), settings.filePath("Tal_School.ini"));
  VNApplication()->Options().NameServer = "127.0.0.1";
  VNApplication()->Options().ORBPort = server.port();
  if (!VNApplication()->Connect()) return 1;
  LoginWithParams(server.sessions()[0], 0);
  const IVarnelControl_var control = ConnectControl(server);
  const QString cache = VNApplication()->Options().CachePath;
  std::vector<IBaseObject_var> articles;
  for (int n = 1; n <= 10; ++n) articles.push_back(control->FindObjectByGUID(ArticleGuid(n).toUtf8().constData()));
  const IReaderBookPage_var firstPage = IReaderBookPage::_narrow(IBaseObject_var(control->FindObjectByGUID(kLongPage1)));
  if (CORBA::is_nil(firstPage) || std::any_of(articles.begin(), articles.end(), [](auto& a) { return CORBA::is_nil(a); }))
    return 1;

  std::vector<double> articleTimes, articleFloor, bookTimes, bookFloor;
  std::vector<double> articleCpu, articleFloorCpu, bookCpu, bookFloorCpu;
  std::vector<double> articleOldFloor, articleOldFloorCpu, bookOldFloor, bookOldFloorCpu;
  std::unique_ptr<TfrmZynLibraryViewer> viewer = MakeForm<TfrmZynLibraryViewer>();
  viewer->resize(1000, 700);
  viewer->show();
  // Exposed before the first turn, also when the articles do not run first.
  QCoreApplication::processEvents();
  const auto openArticles = [&] { OpenArticles(articles); };
  const auto turnBook = [&] { TurnBook(*viewer, firstPage.in()); };
  // The boxes of the fair floor, as the windows lay them out.
  TArticleBoxes articleBoxes;
  TBookBoxes bookBoxes{viewer->size(), QRect(viewer->LeftFrame->mapTo(viewer.get(), QPoint()), viewer->LeftFrame->size()),
                       QRect(viewer->RightFrame->mapTo(viewer.get(), QPoint()), viewer->RightFrame->size())};
  // Round -1 warms the cache.
  for (int round = -1; round < rounds; ++round) {
    const bool keep = round >= 0;
    TSpan span;
    if (doArticles) {
      openArticles();
      span.Stop(articleTimes, articleCpu, keep);
      if (round < 0) {
        TfZynArticle* window = ArticleWindow();
        articleBoxes = {window->size(), QRect(window->pnlText->mapTo(window, QPoint()), window->pnlText->size()),
                        QRect(window->pnlIllustrations->mapTo(window, QPoint()), window->pnlIllustrations->size())};
      }
      ArticleWindow()->close();

      span = TSpan();
      for (const auto& article : articles)
        if (!ArticlePlain(article.in(), cache, articleBoxes)) return 1;
      span.Stop(articleFloor, articleFloorCpu, keep);

      span = TSpan();
      for (const auto& article : articles)
        if (!ArticleBare(article.in(), cache)) return 1;
      span.Stop(articleOldFloor, articleOldFloorCpu, keep);
    }

    if (doBook) {
      span = TSpan();
      turnBook();
      span.Stop(bookTimes, bookCpu, keep);

      span = TSpan();
      if (!BookPlain(firstPage.in(), cache, bookBoxes)) return 1;
      span.Stop(bookFloor, bookFloorCpu, keep);

      span = TSpan();
      if (!BookBare(firstPage.in(), cache)) return 1;
      span.Stop(bookOldFloor, bookOldFloorCpu, keep);
    }
    QCoreApplication::processEvents();
    if (calls && round == 0) {
      control->ResetCallCounts();
      if (doArticles) {
        openArticles();
        ArticleWindow()->close();
        PrintCalls(control, "articles");
        for (const auto& article : articles) ArticlePlain(article.in(), cache, articleBoxes);
        PrintCalls(control, "articles floor");
      }
      if (doBook) {
        turnBook();
        PrintCalls(control, "book");
        BookPlain(firstPage.in(), cache, bookBoxes);
        PrintCalls(control, "book floor");
      }
    }
  }
  if (doArticles) {
    const double a = Median(articleTimes), af = Median(articleFloor);
    const double ac = Median(articleCpu), afc = Median(articleFloorCpu);
    std::printf("ten articles opened and painted (warm cache, %d rounds, median): %.2f ms (CPU %.2f ms)\n", rounds, a, ac);
    std::printf("floor (same calls, RTF into QTextEdits, previews decoded, one paint each): %.2f ms (CPU %.2f ms)\n", af, afc);
    bench::RatioLine("ratio: %.2f (CPU %.2f; target at most 1.50)", a / af, ac / afc);
  }
  if (doBook) {
    const double b = Median(bookTimes), bf = Median(bookFloor);
    const double bc = Median(bookCpu), bfc = Median(bookFloorCpu);
    std::printf("30-page book turned spread by spread, each painted (median): %.2f ms (CPU %.2f ms)\n", b, bc);
    std::printf("floor (same calls, RTF into QTextEdits, one paint per spread): %.2f ms (CPU %.2f ms)\n", bf, bfc);
    bench::RatioLine("ratio: %.2f (CPU %.2f; target at most 1.50)", b / bf, bc / bfc);
  }
  if (doArticles && doBook) {
    const double a = Median(articleTimes), af = Median(articleFloor);
    const double b = Median(bookTimes), bf = Median(bookFloor);
    const double ao = Median(articleOldFloor), bo = Median(bookOldFloor);
    bench::RatioLine("both: %.2f ms against %.2f ms, ratio %.2f (target at most 1.50)", a + b, af + bf, (a + b) / (af + bf));
    bench::OldFloorLine("same calls and RTF reads into a bare document: articles %.2f ms (%.2f x), book %.2f ms (%.2f x)",
                        ao, a / ao, bo, b / bo);
  }

  viewer.reset();
  FreeArticleWindow();
  WaitForMediaDownloads();
  FreeVNApplication();
  StopClientNotifications();
  ReleaseSessionGlobals();
  TOrb::Shutdown();
  return 0;
}
