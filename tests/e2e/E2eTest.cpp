// vintor.arm itself, on the virtual display that xvfb-run provides.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QMap>
#include <QPoint>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <vector>

#include <unistd.h>

#include "DevControl.h"
#include "DevServer.h"
#include "SilentListener.h"

namespace {

// A copy of the program in a folder of its own, with a settings file that points
// at the test's server (the program reads the settings beside its executable).
class Workstation {
 public:
  explicit Workstation(int orbPort, const QString& moreOptions = QString()) {
    exe_ = dir_.filePath("vintor.arm");
    EXPECT_TRUE(QFile::copy(qEnvironmentVariable("VINTOR_APP"), exe_));
    // The resource files the program loads from beside itself: pictures, skin, help.
    const QDir built = QFileInfo(qEnvironmentVariable("VINTOR_APP")).dir();
    for (const QString& name : built.entryList({"*.rcc", "*.qhc", "*.qch", "*.so"}, QDir::Files))
      EXPECT_TRUE(QFile::copy(built.filePath(name), dir_.filePath(name)));
    QFile ini(dir_.filePath("Tal_School.ini"));
    EXPECT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(QStringLiteral("[SERVER]\r\nNameServer=127.0.0.1\r\nIPServer=127.0.0.1\r\n"
                             "[Options]\r\nORBPort=%1\r\n%2")
                  .arg(orbPort)
                  .arg(moreOptions)
                  .toLatin1());
  }

  void Start(const QStringList& args) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QT_QPA_PLATFORM");  // the real window system of the virtual display
    // The shell says which section it shows; the rest of the output passes through.
    env.insert("QT_LOGGING_RULES", "vintor.shell.debug=true");
    // The portal page's web engine: its renderer refuses to run as root with its sandbox on,
    // and the virtual display has no GPU.
    if (geteuid() == 0) env.insert("QTWEBENGINE_DISABLE_SANDBOX", "1");
    env.insert("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    process_.setProcessEnvironment(env);
    process_.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    process_.start(exe_, args);
    ASSERT_TRUE(process_.waitForStarted(10000));
  }

  // Waits until the program's diagnostic output holds Text (false after ms).
  bool WaitForOutput(const QString& Text, int ms) {
    QDeadlineTimer deadline(ms);
    for (;;) {
      process_.waitForReadyRead(100);
      errors_ += QString::fromUtf8(process_.readAllStandardError());
      if (errors_.contains(Text)) return true;
      if (deadline.hasExpired() || process_.state() == QProcess::NotRunning) return false;
    }
  }
  QString Output() const { return errors_; }

  // Whether the program still runs, how it ended, and what it wrote: for failure messages.
  std::string Diagnostics() {
    // Nothing reaps the process or drains its pipe while the test only watches the screen.
    process_.waitForFinished(500);
    errors_ += QString::fromUtf8(process_.readAllStandardError());
    const QString state = process_.state() != QProcess::NotRunning
                              ? QStringLiteral("the program is running\n")
                              : QStringLiteral("the program ended (%1, exit code %2)\n")
                                    .arg(process_.exitStatus() == QProcess::CrashExit ? "crashed" : "normally")
                                    .arg(process_.exitCode());
    return (state + errors_).toStdString();
  }

  QProcess& Process() { return process_; }
  QString Folder() const { return dir_.path(); }

  ~Workstation() {
    if (process_.state() != QProcess::NotRunning) {
      process_.kill();
      process_.waitForFinished(5000);
    }
  }

 private:
  QTemporaryDir dir_;
  QString exe_;
  QProcess process_;
  QString errors_;
};

// Output of an X client, in a locale that keeps window titles readable.
QString RunX(const QString& program, const QStringList& args) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("LC_ALL", "C.UTF-8");
  process.setProcessEnvironment(env);
  process.start(program, args);
  process.waitForFinished(10000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The program's main window: a top-level window of class "vintor.arm" (Qt's own helper windows,
// such as its selection owner, have none) with the program's title. Empty while there is none.
QString MainWindowId() {
  static const QRegularExpression line(R"(^\s*(0x[0-9a-f]+) .*\("vintor\.arm" )",
                                       QRegularExpression::MultilineOption);
  for (auto it = line.globalMatch(RunX("xwininfo", {"-root", "-tree"})); it.hasNext();) {
    const QString id = it.next().captured(1);
    // The marker's icon carries the product name alone; the main window's caption goes on.
    if (RunX("xprop", {"-id", id, "_NET_WM_NAME"}).contains(QStringLiteral("ИИП «Тал-Школа» - "))) return id;
  }
  return {};
}

QString WaitForMainWindow(int ms) {
  QDeadlineTimer deadline(ms);
  for (;;) {
    const QString id = MainWindowId();
    if (!id.isEmpty() || deadline.hasExpired()) return id;
    QThread::msleep(200);
  }
}

// The program's windows on the screen, by title.
QMap<QString, QString> VisibleWindows() {
  QMap<QString, QString> windows;
  const QStringList ids = RunX("xdotool", {"search", "--onlyvisible", "--classname", "vintor.arm"})
                              .split('\n', Qt::SkipEmptyParts);
  for (const QString& id : ids) windows.insert(RunX("xdotool", {"getwindowname", id}).trimmed(), id);
  return windows;
}

// With Program given, the wait ends as soon as the program has ended: it will show nothing.
QString WaitForWindow(const QString& title, int ms, QProcess* Program = nullptr) {
  QDeadlineTimer deadline(ms);
  for (;;) {
    const QString id = VisibleWindows().value(title);
    if (!id.isEmpty() || deadline.hasExpired()) return id;
    if (!Program) {
      QThread::msleep(100);
    } else if (Program->waitForFinished(100) || Program->state() == QProcess::NotRunning) {
      return {};
    }
  }
}

bool WaitUntilGone(const QString& title, int ms) {
  QDeadlineTimer deadline(ms);
  while (VisibleWindows().contains(title)) {
    if (deadline.hasExpired()) return false;
    QThread::msleep(100);
  }
  return true;
}

QPoint WindowOrigin(const QString& id) {
  const QString shell = RunX("xdotool", {"getwindowgeometry", "--shell", id});
  static const QRegularExpression x("X=(\\d+)"), y("Y=(\\d+)");
  return {x.match(shell).captured(1).toInt(), y.match(shell).captured(1).toInt()};
}

// Moves the pointer there (from one pixel aside, so that the move happens even when the pointer
// is there already: a synchronous move to where it is would wait for ever) and clicks.
void Click(const QPoint& at) {
  RunX("xdotool", {"mousemove", "--sync", QString::number(at.x() + 1), QString::number(at.y())});
  RunX("xdotool", {"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

// Without a window manager focus moves only when asked; a synchronous ask waits for ever on a
// window that has it already.
void Key(const QString& id, const QString& key) {
  RunX("xdotool", {"windowfocus", id});
  QThread::msleep(200);
  RunX("xdotool", {"key", key});
}

QString ShotPath(const QString& name) {
  return QDir(qEnvironmentVariable("VINTOR_E2E_SHOTS", QDir::tempPath())).filePath(name);
}

const QString kStartPage = QStringLiteral("Начало работы");
const QString kQuestion = QStringLiteral("Подтверждение");
const QString kError = QStringLiteral("Ошибка");

// The start page's layout: nine 200 x 150 section buttons in a 3 x 3 grid from (24, 226), 6 apart
// across and 4 down; the 110 x 32 close button 28 and 34 pixels in from the lower right corner.
QPoint SectionButtonCentre(int tag) {
  const int i = tag - 1;
  return {24 + (i % 3) * 206 + 100, 226 + (i / 3) * 154 + 75};
}
const QPoint kCloseButtonCentre(1024 - 28 - 110 + 55, 768 - 34 - 32 + 16);
// The personal-development section in the main window: the second course of the course list and
// the second lesson row of the lessons page (the theory lesson, by caption).
const QPoint kPDESecondCourse(88, 183);
const QPoint kPDETestLessonRow(389, 287);
const QPoint kPDELessonsTab(330, 140);
const QPoint kPDEDiaryTab(590, 140);

bool OneColour(const QImage& image) {
  if (image.isNull()) return true;
  const QRgb first = image.pixel(0, 0);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != first) return false;
  return true;
}

// A picture of the window once it shows more than one colour (a window not yet painted is all
// background); kept for whoever looks into a failure.
QImage WaitForPaintedWindow(const QString& id, int ms, const QString& name = "e2e-main.png") {
  const QString shot = ShotPath(name);
  QDeadlineTimer deadline(ms);
  QImage image;
  do {
    QFile::remove(shot);
    QProcess::execute("import", {"-window", id, shot});
    image = QImage(shot);
    if (!OneColour(image)) break;
    QThread::msleep(200);
  } while (!deadline.hasExpired());
  return image;
}

TEST(Workstation, WrongArgumentCountEndsAtOnceWithoutWindow) {
  for (const QStringList& args : {QStringList{}, QStringList{"1", "2"}}) {
    TSilentListener server;  // nothing may be contacted
    ASSERT_NE(server.Port(), 0);
    Workstation ws(server.Port());
    ws.Start(args);
    ASSERT_TRUE(ws.Process().waitForFinished(20000));
    EXPECT_EQ(ws.Process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(ws.Process().exitCode(), 0);
    server.AcceptWaiting();
    EXPECT_EQ(server.Accepted(), 0u);
    EXPECT_TRUE(MainWindowId().isEmpty());
  }
}

// A development server with one session of a demo teacher, for the program to attach to.
class AttachedWorkstation : public testing::Test {
 protected:
  AttachedWorkstation() : server(Options()) {}
  void SetUp() override {
    QString error;
    ASSERT_TRUE(server.start(&error)) << error.toStdString();
    session = server.sessions().at(0);
  }

  static DevServer::Options Options() {
    DevServer::Options options;
    options.sessionLogins = {"teacher1"};
    return options;
  }

  DevServer server;
  int session = 0;
};

// The program attaches and opens on its start page; each of the nine buttons shows its section
// in the main window and closes the start page.
TEST_F(AttachedWorkstation, StartPageButtonsShowTheirSections) {
  for (int tag = 1; tag <= 9; ++tag) {
    SCOPED_TRACE(tag);
    // The portal shows the project's demo portal.
    Workstation ws(server.port(), QStringLiteral("[Portal]\r\nAddress=%1?\r\n")
                                      .arg(QUrl::fromLocalFile(QStringLiteral(VINTOR_DEMO_PORTAL)).toString()));
    ws.Start({QString::number(session)});
    const QString start = WaitForWindow(kStartPage, 60000, &ws.Process());
    ASSERT_FALSE(start.isEmpty()) << RunX("xwininfo", {"-root", "-tree"}).toStdString() << ws.Diagnostics();
    // A user clicks what is painted.
    EXPECT_FALSE(OneColour(WaitForPaintedWindow(start, 30000, "e2e-start-page.png")));
    if (tag == 1) {
      // The school name the server reported was written to the settings file.
      QFile ini(ws.Folder() + "/Tal_School.ini");
      ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
      EXPECT_TRUE(ini.readAll().contains("[School]"));
    }
    Click(WindowOrigin(start) + SectionButtonCentre(tag));
    EXPECT_TRUE(ws.WaitForOutput(QStringLiteral("section %1 shown").arg(tag - 1), 30000))
        << ws.Output().toStdString();
    EXPECT_TRUE(WaitUntilGone(kStartPage, 30000));
    const QString main = WaitForMainWindow(30000);
    ASSERT_FALSE(main.isEmpty());
    if (tag == 1) {
      // The demo school's name and its number: the number shows once, after the sign.
      const QString caption = RunX("xprop", {"-id", main, "_NET_WM_NAME"});
      EXPECT_EQ(caption.count(QStringLiteral("№")), 1) << caption.toStdString();
      EXPECT_TRUE(caption.contains(QStringLiteral("Средняя общеобразовательная школа № - 17 "))) << caption.toStdString();
      // Qt's own Russian texts were found, so its standard dialogs speak Russian.
      EXPECT_FALSE(ws.Output().contains(QStringLiteral("qtbase_ru"))) << ws.Output().toStdString();
    }
    if (tag == 5) {
      EXPECT_FALSE(OneColour(WaitForPaintedWindow(main, 30000, "e2e-main-library.png")));
    }
    // The multimedia titles, the IT trainings and the portal (its page loaded by then).
    static const QMap<int, QString> shots = {
        {6, "e2e-main-multimedia.png"}, {8, "e2e-main-trainings.png"}, {9, "e2e-main-portal.png"}};
    if (shots.contains(tag)) {
      if (tag == 9) QThread::msleep(3000);
      EXPECT_FALSE(OneColour(WaitForPaintedWindow(main, 30000, shots.value(tag))));
    }
    EXPECT_EQ(ws.Process().state(), QProcess::Running);
  }
}

// A pupil who can hold results opens the personal-development section: the courses, the lessons
// of the course chosen and the diary's tab; a lesson row opened by a double click starts the
// player over the screen. The pictures are kept for a reviewer.
TEST(PersonalDevelopment, APupilOpensTheSectionAndALesson) {
  DevServer::Options options;
  options.sessionLogins = {"student1"};
  DevServer server(options);
  QString error;
  ASSERT_TRUE(server.start(&error)) << error.toStdString();
  Workstation ws(server.port());
  ws.Start({QString::number(server.sessions().at(0))});
  const QString start = WaitForWindow(kStartPage, 60000, &ws.Process());
  ASSERT_FALSE(start.isEmpty()) << ws.Diagnostics();
  EXPECT_FALSE(OneColour(WaitForPaintedWindow(start, 30000, "e2e-start-page.png")));
  Click(WindowOrigin(start) + SectionButtonCentre(3));
  ASSERT_TRUE(ws.WaitForOutput(QStringLiteral("section 2 shown"), 30000)) << ws.Output().toStdString();
  const QString main = WaitForMainWindow(30000);
  ASSERT_FALSE(main.isEmpty());
  QThread::msleep(1500);
  EXPECT_FALSE(OneColour(WaitForPaintedWindow(main, 30000, "e2e-pde-section.png")));
  // The second course, «Скорость чтения», then its lesson of tests, «Разминка для глаз».
  Click(WindowOrigin(main) + kPDESecondCourse);
  QThread::msleep(1500);
  EXPECT_FALSE(OneColour(WaitForPaintedWindow(main, 30000, "e2e-pde-lessons.png")));
  // The diary's page of the course, then back to its lessons.
  Click(WindowOrigin(main) + kPDEDiaryTab);
  QThread::msleep(1500);
  EXPECT_FALSE(OneColour(WaitForPaintedWindow(main, 30000, "e2e-pde-diary.png")));
  Click(WindowOrigin(main) + kPDELessonsTab);
  QThread::msleep(1000);
  const QPoint row = WindowOrigin(main) + kPDETestLessonRow;
  RunX("xdotool", {"mousemove", "--sync", QString::number(row.x()), QString::number(row.y()), "click", "1"});
  RunX("xdotool", {"click", "--repeat", "2", "--delay", "80", "1"});
  QThread::msleep(3000);
  const QString player = WaitForWindow(QStringLiteral("Урок «Разминка для глаз»"), 30000, &ws.Process());
  if (!player.isEmpty()) EXPECT_FALSE(OneColour(WaitForPaintedWindow(player, 30000, "e2e-pde-player.png")));
  EXPECT_FALSE(player.isEmpty()) << RunX("xwininfo", {"-root", "-tree"}).toStdString();
  EXPECT_EQ(ws.Process().state(), QProcess::Running);
}

// Types Russian text into the window that has the focus. Under a Russian keyboard layout the
// letters have keys of their own: a key xdotool maps on the fly may lose its first press.
void TypeRussian(const QString& text) {
  RunX("setxkbmap", {"ru"});
  QThread::msleep(300);
  RunX("xdotool", {"type", "--delay", "60", text});
  RunX("setxkbmap", {"us"});
}

// Waits until the window's picture differs from Before (the program answered a click), then
// for it to stay the same twice in a row (painting finished): that picture, kept as name. Null
// when the window did not change or did not settle in time. Pixels in Ignore (a text cursor that
// blinks) count for neither.
QImage WaitForChange(const QString& id, const QImage& Before, int ms, const QString& name, const QRect& Ignore = {}) {
  const QString shot = ShotPath(name);
  QDeadlineTimer deadline(ms);
  QImage last;
  bool changed = false;
  do {
    QThread::msleep(250);
    QFile::remove(shot);
    QProcess::execute("import", {"-window", id, shot});
    QImage image(shot);
    if (!image.isNull() && !Ignore.isEmpty()) {
      QPainter painter(&image);
      painter.fillRect(Ignore, Qt::black);
    }
    if (!changed) {
      changed = !image.isNull() && image != Before;
    } else if (image == last) {
      return image;
    }
    last = image;
  } while (!deadline.hasExpired());
  return {};
}

// The catalogue pages in the main window (1024 x 768): the search box, "Найти" and "Все слова"
// on the left above the discipline list; the content on the right.
const QPoint kSearchWords(105, 181);
const QRect kSearchWordsBox(9, 171, 193, 21);
const QPoint kMathematics(65, 365);
const QPoint kGeometryTheme(340, 175);
const QPoint kResultsPage3(655, 196);
const QPoint kMediaTab(447, 116);
const QPoint kMusicDiscipline(50, 323);
const QPoint kInstrumentsTheme(400, 174);
const QPoint kMediaFilter(577, 230);
const QPoint kLessonsTab(127, 116);
const QPoint kRubricatorTab(336, 140);
const QPoint kFirstLesson(450, 232);
const QPoint kOpenCell(350, 260);

// A teacher opens the lessons page and the media page: disciplines, a theme tree, a theme's
// lessons, a lesson in the teacher player, a search for «дроби» paged to page 3; the media
// page's list, a theme's objects, the filter "Видео" and a search narrowed to "Звук". The
// pictures are kept for a reviewer.
TEST_F(AttachedWorkstation, CataloguePagesShowThemesLessonsAndSearchResults) {
  Workstation ws(server.port());
  ws.Start({QString::number(session)});
  const QString start = WaitForWindow(kStartPage, 60000, &ws.Process());
  ASSERT_FALSE(start.isEmpty()) << ws.Diagnostics();
  EXPECT_FALSE(OneColour(WaitForPaintedWindow(start, 30000, "e2e-start-page.png")));
  Click(WindowOrigin(start) + SectionButtonCentre(1));
  ASSERT_TRUE(ws.WaitForOutput(QStringLiteral("section 0 shown"), 30000)) << ws.Output().toStdString();
  const QString main = WaitForMainWindow(30000);
  ASSERT_FALSE(main.isEmpty());
  const QPoint origin = WindowOrigin(main);
  // Each step must change the picture; the pictures are kept under the step's name.
  QImage shot;
  const auto answered = [&](const char* name) {
    const QImage next = WaitForChange(main, shot, 30000, name, kSearchWordsBox);
    if (!next.isNull()) shot = next;
    return !next.isNull();
  };
  ASSERT_TRUE(answered("e2e-lessons-page.png"));
  Click(origin + kMathematics);
  ASSERT_TRUE(answered("e2e-lessons-discipline.png"));
  Click(origin + kGeometryTheme);
  ASSERT_TRUE(answered("e2e-lessons-theme.png"));
  Click(origin + kSearchWords);
  TypeRussian(QStringLiteral("дроби"));
  ASSERT_TRUE(answered("e2e-lessons-words.png"));  // "Найти" enabled
  Key(main, "Return");
  ASSERT_TRUE(answered("e2e-lessons-search.png"));
  Click(origin + kResultsPage3);
  ASSERT_TRUE(answered("e2e-lessons-search-page-3.png"));

  Click(origin + kMediaTab);
  ASSERT_TRUE(ws.WaitForOutput(QStringLiteral("section 3 shown"), 30000)) << ws.Output().toStdString();
  ASSERT_TRUE(answered("e2e-media-page.png"));
  Click(origin + kMusicDiscipline);
  ASSERT_TRUE(answered("e2e-media-discipline.png"));
  Click(origin + kInstrumentsTheme);
  ASSERT_TRUE(answered("e2e-media-theme.png"));
  Click(origin + kSearchWords);
  TypeRussian(QStringLiteral("вода"));
  ASSERT_TRUE(answered("e2e-media-words.png"));  // "Найти" enabled
  Key(main, "Return");
  ASSERT_TRUE(answered("e2e-media-search.png"));
  // The filter's list: "Видео" three below "Все", "Звук" two further.
  Click(origin + kMediaFilter);
  QThread::msleep(500);
  RunX("xdotool", {"key", "Escape"});
  RunX("xdotool", {"key", "--delay", "100", "Down", "Down", "Down"});
  ASSERT_TRUE(answered("e2e-media-video.png"));
  RunX("xdotool", {"key", "--delay", "100", "Down", "Down"});
  ASSERT_TRUE(answered("e2e-media-sound.png"));

  // Back on the lessons page: the theme's first lesson, opened by its row's open cell.
  Click(origin + kLessonsTab);
  ASSERT_TRUE(ws.WaitForOutput(QStringLiteral("section 0 shown"), 30000)) << ws.Output().toStdString();
  ASSERT_TRUE(answered("e2e-lessons-again.png"));
  Click(origin + kRubricatorTab);
  ASSERT_TRUE(answered("e2e-lessons-again.png"));
  Click(origin + kGeometryTheme);
  ASSERT_TRUE(answered("e2e-lessons-again.png"));
  Click(origin + kFirstLesson);
  ASSERT_TRUE(answered("e2e-lessons-lesson-row.png"));
  Click(origin + kOpenCell);
  const QString player = WaitForWindow(QStringLiteral("Урок «Треугольники»"), 60000, &ws.Process());
  ASSERT_FALSE(player.isEmpty()) << QStringList(VisibleWindows().keys()).join(", ").toStdString() << ws.Diagnostics();
  EXPECT_FALSE(OneColour(WaitForPaintedWindow(player, 30000, "e2e-lessons-player.png")));
  EXPECT_EQ(ws.Process().state(), QProcess::Running);
}

// The start page's close button asks the main window's question: No keeps the program, Yes ends
// it. The session the program attached to stays open: nothing logs it out.
TEST_F(AttachedWorkstation, ClosingTheStartPageAsksBeforeEnding) {
  Workstation ws(server.port());
  ws.Start({QString::number(session)});
  const QString start = WaitForWindow(kStartPage, 60000, &ws.Process());
  ASSERT_FALSE(start.isEmpty()) << ws.Diagnostics();
  EXPECT_FALSE(OneColour(WaitForPaintedWindow(start, 30000, "e2e-start-page-close.png")));
  // The web engine loads with the first web page, Qt Multimedia (with the sound server's client
  // and Qt Network) with the first sound or video and Qt Print Support with the first print: none
  // with the start page.
  QFile maps(QStringLiteral("/proc/%1/maps").arg(ws.Process().processId()));
  ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
  const QByteArray mapped = maps.readAll();
  for (const char* library :
       {"libQt6WebEngineCore", "libQt6Multimedia", "libpulse", "libQt6Network", "libQt6PrintSupport"})
    EXPECT_FALSE(mapped.contains(library)) << library << " is loaded at start";

  Click(WindowOrigin(start) + kCloseButtonCentre);
  QString question = WaitForWindow(kQuestion, 30000);
  ASSERT_FALSE(question.isEmpty()) << "no close question";
  QProcess::execute("import", {"-window", question, ShotPath("e2e-close-question.png")});
  Key(question, "Escape");
  EXPECT_TRUE(WaitUntilGone(kQuestion, 30000));
  EXPECT_FALSE(ws.Process().waitForFinished(1000));
  EXPECT_FALSE(VisibleWindows().value(kStartPage).isEmpty()) << "No must keep the start page";

  Click(WindowOrigin(start) + kCloseButtonCentre);
  question = WaitForWindow(kQuestion, 30000);
  ASSERT_FALSE(question.isEmpty()) << "no close question the second time; windows: "
                                   << QStringList(VisibleWindows().keys()).join(", ").toStdString() << "\n"
                                   << ws.Output().toStdString();
  Key(question, "Return");
  ASSERT_TRUE(ws.Process().waitForFinished(30000));
  EXPECT_EQ(ws.Process().exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(ws.Process().exitCode(), 0);

  IVarnelControl_var control = ConnectControl(server);
  ASSERT_FALSE(CORBA::is_nil(control));
  EXPECT_NO_THROW(control->GetKeepAliveCount(session)) << "the session was closed";
}

// The server reports the connection lost (active-user message 25): one message, then the end.
TEST_F(AttachedWorkstation, ConnectionLostMessageEndsTheProgram) {
  Workstation ws(server.port());
  ws.Start({QString::number(session)});
  const QString start = WaitForWindow(kStartPage, 60000, &ws.Process());
  ASSERT_FALSE(start.isEmpty()) << ws.Diagnostics();

  IVarnelControl_var control = ConnectControl(server);
  IVarnel_var root = ConnectRoot(server);
  ASSERT_FALSE(CORBA::is_nil(control));
  ASSERT_FALSE(CORBA::is_nil(root));
  TActiveUserMessage message{};
  message.Kind = 0;
  message.Code = 25;
  message.Session = IActiveUser::_duplicate(
      IActiveUser_var(FindSession(IUserManager_var(root->GetUserManager()), session)));
  control->QueueMessage(session, message);

  const QString box = WaitForWindow(kError, 60000);
  ASSERT_FALSE(box.isEmpty()) << "no message";
  QProcess::execute("import", {"-window", box, ShotPath("e2e-connection-lost.png")});
  EXPECT_EQ(ws.Process().state(), QProcess::Running) << "the message must come before the end";
  Key(box, "Return");
  ASSERT_TRUE(ws.Process().waitForFinished(30000));
  EXPECT_EQ(ws.Process().exitStatus(), QProcess::NormalExit);
}

// Both hosts fail: no window, no message, and a status that tells the launcher so.
TEST(Workstation, NoServerMeansNoWindowAndFailureStatus) {
  Workstation ws(1);  // nothing listens on port 1
  ws.Start({"5"});
  ASSERT_TRUE(ws.Process().waitForFinished(60000));
  EXPECT_EQ(ws.Process().exitStatus(), QProcess::NormalExit);
  EXPECT_NE(ws.Process().exitCode(), 0);
}

// A server that takes the connection and never answers ends the start like an unreachable one,
// after the time-out on each host (for the call that opens the connection, the connect time-out
// of 5 s where that is longer than the call time-out).
TEST(Workstation, SilentServerEndsLikeNoServer) {
  constexpr int kCallTimeoutMs = 2000;
  constexpr int kConnectTimeoutMs = 5000;
  TSilentListener silent;
  ASSERT_NE(silent.Port(), 0);
  Workstation ws(silent.Port(), QStringLiteral("CallTimeout=%1\r\n").arg(kCallTimeoutMs));
  ws.Start({"5"});
  QDeadlineTimer deadline(2 * (kConnectTimeoutMs + kCallTimeoutMs) + 60000);
  while (!ws.Process().waitForFinished(100) && !deadline.hasExpired()) silent.AcceptWaiting();
  ASSERT_EQ(ws.Process().state(), QProcess::NotRunning) << "still waiting for the silent server";
  EXPECT_GT(silent.Accepted(), 0u);
  EXPECT_EQ(ws.Process().exitStatus(), QProcess::NormalExit);
  EXPECT_NE(ws.Process().exitCode(), 0);
}

}  // namespace
