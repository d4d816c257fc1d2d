// bench_grid: a TTextDSGrid of 800 x 600 with 100,000 rows of three text cells against a
// QTableView over a QStandardItemModel with the same rows and row height, on Qt's offscreen
// platform. Each side runs in a child process of its own (so that its memory is its own):
// fill time, scroll-and-paint time (2,000 bar positions over the whole range, then 2,000
// single wheel steps, each followed by a synchronous repaint) and resident memory.
// Targets: scroll and paint at most 1.0 x the table's time, memory at most 1.5 x.
//
// Two runs of the lists follow: a TCustomDSList of 100,000 rows (number, name and delete
// cells) filled, scrolled and painted the same way against a QListView over the same strings
// (targets: fill at most 2.0 x its time, scroll and paint at most 1.0 x, memory at most
// 1.5 x); and a TZynDSBaseObjectList of 10,000 disciplines on the development server taking
// 1,000 rename records (target: at least 2,000 records a second, the waits for polls taken out).
//
//   bench_grid [--lists-only]        bench_grid --side list|listview|grid|table [--rows N]
#include "BenchReport.h"

#include "grid/CommonWMMouseWheel.h"
#include "grid/DSCellList.h"
#include "grid/DSRowList.h"
#include "grid/DSScrollBar.h"
#include "grid/OV_RTTextPainter.h"
#include "grid/TextDSCell.h"
#include "grid/TextDSGrid.h"
#include "grid/TextDSRow.h"
#include "lists/CustomDSList.h"
#include "lists/ZynDSBaseObjectList.h"

#include "DisciplineList.h"
#include "RunLoop.h"

#include "DevControl.h"
#include "DevServer.h"
#include "Orb.h"
#include "notify/ZynClientNotifyManager.h"
#include "objects/ZynCObjectsUtils.h"
#include "session/ZynGlobalVariables.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QEventLoop>
#include <QHeaderView>
#include <QListView>
#include <QStringListModel>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QPainter>
#include <QProcess>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QWheelEvent>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <functional>

namespace {

// Rows of the fill runs; --rows N changes it (for profiling a smaller count).
int rowCount = 100000;
// --fill-only: a side run stops after filling (for profiling the fill).
bool fillOnly = false;
constexpr int kColumns = 3;
constexpr int kRowHeight = 21;
constexpr int kColumnWidth = 260;
constexpr int kBarSteps = 2000;
constexpr int kWheelSteps = 2000;

long ResidentKb() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
  }
  return 0;
}

QString CellText(int Row, int Column) {
  static const char* surnames[] = {"Иванов", "Смирнова", "Кузнецов", "Попова", "Соколов", "Лебедева", "Козлов",
                                   "Новикова", "Морозов", "Петрова", "Волков", "Соловьёва", "Васильев"};
  static const char* names[] = {"Александр", "Мария", "Дмитрий", "Анна", "Сергей", "Екатерина", "Андрей",
                                "Ольга", "Михаил", "Татьяна", "Николай"};
  static const char* subjects[] = {"Математика", "Русский язык", "Литература", "История", "Физика",
                                   "Химия", "География", "Биология", "Информатика"};
  switch (Column) {
    case 0: return QString::fromUtf8(surnames[Row % 13]) + QLatin1Char(' ') + QString::fromUtf8(names[Row % 11]);
    case 1: return QString::fromUtf8(subjects[Row % 9]) + QStringLiteral(", %1 класс").arg(Row % 11 + 1);
    default: return QStringLiteral("Урок № %1").arg(Row + 1);
  }
}

// A text cell as lists draw them: its text shortened to the cell, a grid line on the right
// and at the bottom.
class TBenchCell : public TTextDSCell {
 public:
  using TTextDSCell::TTextDSCell;
  void Paint() override {
    TTextDSCell::Paint();
    const TDSRect b = Bounds();
    QString shown;
    DrawText({b.Left + 4, b.Top, b.Right - 4, b.Bottom}, Text, 0, false, shown);
    QPainter& p = *Canvas->Painter;
    p.setPen(QColor(0xD0, 0xD0, 0xD0));
    p.drawLine(b.Right - 1, b.Top, b.Right - 1, b.Bottom - 1);
    p.drawLine(b.Left, b.Bottom - 1, b.Right - 1, b.Bottom - 1);
  }
};

struct TResult {
  double fillMs = 0, scrollMs = 0;
  long residentKb = 0, baseKb = 0;
};

// Scrolls through the whole range with the bar, then wheel notches down and back.
template <class SetBar, class WheelStep>
double Scroll(int Max, SetBar setBar, WheelStep wheel) {
  QElapsedTimer timer;
  timer.start();
  for (int i = 0; i < kBarSteps; ++i) setBar(int(std::int64_t(Max) * i / (kBarSteps - 1)));
  int direction = 1;
  for (int i = 0; i < kWheelSteps; ++i) {
    if (!wheel(direction)) {
      direction = -direction;
      wheel(direction);
    }
  }
  return double(timer.nsecsElapsed()) / 1e6;
}

void SendWheel(QWidget* Target, int Direction) {
  QWheelEvent event(QPointF(100, 100), Target->mapToGlobal(QPointF(100, 100)), QPoint(),
                    QPoint(0, -120 * Direction), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(Target, &event);
}

TResult RunGrid() {
  TResult r;
  r.baseKb = ResidentKb();
  QElapsedTimer timer;
  timer.start();
  auto grid = MakeGrid<TTextDSGrid>();
  grid->SetColor(0xFFFFFF);
  grid->TextPainter->EndEllipsis = true;
  grid->resize(800, 600);
  grid->Rows->BeginUpdate();
  for (int i = 0; i < rowCount; ++i) {
    auto row = MakeElement<TTextDSRow>(grid.get());
    row->SetHeight(kRowHeight);
    for (int c = 0; c < kColumns; ++c) {
      auto cell = MakeElement<TBenchCell>(row.get());
      cell->SetWidth(kColumnWidth);
      cell->SetText(CellText(i, c));
      row->Cells->Add(std::move(cell));
    }
    grid->Rows->Add(std::move(row));
  }
  grid->SetFirstFixedBottomRow(rowCount);
  grid->Rows->EndUpdate();
  grid->show();
  QApplication::processEvents();
  grid->repaint();
  r.fillMs = double(timer.nsecsElapsed()) / 1e6;
  r.residentKb = ResidentKb();

  TDSScrollBar* bar = grid->VertScrollBar;
  TCommonWMMouseWheel::SetWheelTarget(grid.get());
  // Setting a position lays out and repaints the grid at once.
  r.scrollMs = Scroll(
      bar->Max() - bar->PageSize() + 1, [&](int Position) { bar->SetPosition(Position); },
      [&](int Direction) {
        const int before = bar->Position();
        SendWheel(grid.get(), Direction);
        return bar->Position() != before;
      });
  return r;
}

TResult RunTable() {
  TResult r;
  r.baseKb = ResidentKb();
  QElapsedTimer timer;
  timer.start();
  auto model = std::make_unique<QStandardItemModel>(rowCount, kColumns);
  for (int i = 0; i < rowCount; ++i) {
    for (int c = 0; c < kColumns; ++c) model->setItem(i, c, new QStandardItem(CellText(i, c)));
  }
  QTableView view;
  view.setModel(model.get());
  view.horizontalHeader()->hide();
  view.verticalHeader()->hide();
  view.verticalHeader()->setMinimumSectionSize(1);
  view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view.verticalHeader()->setDefaultSectionSize(kRowHeight);
  for (int c = 0; c < kColumns; ++c) view.setColumnWidth(c, kColumnWidth);
  view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  view.resize(800, 600);
  view.show();
  QApplication::processEvents();
  view.viewport()->repaint();
  r.fillMs = double(timer.nsecsElapsed()) / 1e6;
  r.residentKb = ResidentKb();

  QScrollBar* bar = view.verticalScrollBar();
  r.scrollMs = Scroll(
      bar->maximum(),
      [&](int Position) {
        bar->setValue(Position);
        view.viewport()->repaint();
      },
      [&](int Direction) {
        const int before = bar->value();
        SendWheel(view.viewport(), Direction);
        view.viewport()->repaint();
        return bar->value() != before;
      });
  return r;
}

// The list's strings: the discipline and class of a lesson.
QString ListText(int Row) { return CellText(Row, 1) + QStringLiteral(", ") + CellText(Row, 0); }

constexpr int kListRowHeight = 27;

TResult RunList() {
  TResult r;
  r.baseKb = ResidentKb();
  QElapsedTimer timer;
  timer.start();
  auto list = MakeGrid<TCustomDSList>();
  list->SetColor(0xFFFFFF);
  list->resize(800, 600);
  list->Rows->BeginUpdate();
  for (int i = 0; i < rowCount; ++i) {
    auto data = std::make_unique<TCustomRowData>();
    data->Name = ListText(i);
    list->AddRow(std::move(data));
  }
  list->Rows->EndUpdate();
  list->Resize();
  list->SetCurrentRow(list->GetRow(0));
  list->show();
  QApplication::processEvents();
  list->repaint();
  r.fillMs = double(timer.nsecsElapsed()) / 1e6;
  r.residentKb = ResidentKb();
  if (fillOnly) return r;

  TDSScrollBar* bar = list->VertScrollBar;
  TCommonWMMouseWheel::SetWheelTarget(list.get());
  r.scrollMs = Scroll(
      bar->Max() - bar->PageSize() + 1, [&](int Position) { bar->SetPosition(Position); },
      [&](int Direction) {
        const int before = bar->Position();
        SendWheel(list.get(), Direction);
        return bar->Position() != before;
      });
  return r;
}

// Rows of the list's height.
class TRowHeightDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
    return {QStyledItemDelegate::sizeHint(Option, Index).width(), kListRowHeight};
  }
};

TResult RunListView() {
  TResult r;
  r.baseKb = ResidentKb();
  QElapsedTimer timer;
  timer.start();
  QStringList strings;
  strings.reserve(rowCount);
  for (int i = 0; i < rowCount; ++i) strings << ListText(i);
  auto model = std::make_unique<QStringListModel>(strings);
  QListView view;
  view.setItemDelegate(new TRowHeightDelegate(&view));
  view.setUniformItemSizes(true);
  view.setModel(model.get());
  view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  view.resize(800, 600);
  view.setCurrentIndex(model->index(0));
  view.show();
  QApplication::processEvents();
  view.viewport()->repaint();
  r.fillMs = double(timer.nsecsElapsed()) / 1e6;
  r.residentKb = ResidentKb();
  if (fillOnly) return r;

  QScrollBar* bar = view.verticalScrollBar();
  r.scrollMs = Scroll(
      bar->maximum(),
      [&](int Position) {
        bar->setValue(Position);
        view.viewport()->repaint();
      },
      [&](int Direction) {
        const int before = bar->value();
        SendWheel(view.viewport(), Direction);
        view.viewport()->repaint();
        return bar->value() != before;
      });
  return r;
}

int RunSide(int argc, char** argv, const char* Side) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  TResult r;
  if (std::strcmp(Side, "grid") == 0) r = RunGrid();
  else if (std::strcmp(Side, "table") == 0) r = RunTable();
  else if (std::strcmp(Side, "list") == 0) r = RunList();
  else r = RunListView();
  std::printf("%.1f %.1f %ld %ld\n", r.fillMs, r.scrollMs, r.residentKb, r.baseKb);
  return 0;
}

bool RunChild(const char* Self, const char* Side, TResult& Out) {
  QProcess child;
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child.start(QString::fromLocal8Bit(Self), {QStringLiteral("--side"), QString::fromLatin1(Side)});
  if (!child.waitForFinished(-1) || child.exitCode() != 0) return false;
  const QList<QByteArray> parts = child.readAllStandardOutput().trimmed().split(' ');
  if (parts.size() != 4) return false;
  Out = {parts[0].toDouble(), parts[1].toDouble(), parts[2].toLong(), parts[3].toLong()};
  return true;
}

// The server-object list of the second list run: disciplines, their names kept from the
// server.
constexpr int kObjects = 10000;
constexpr int kRenames = 1000;

// The disciplines, counting the records handled from the first one on. The time the client
// waits for the next poll is taken out: from the end of a record that left the fetched queue
// empty to the start of the next record.
class TBenchDisciplineList : public TDisciplineList {
 public:
  using TDisciplineList::TDisciplineList;
  void ObjectChanged(const TClientNotifyInfo& Info) override {
    if (handled == 0) firstRecord.start();
    if (waitStart >= 0) waitedNs += firstRecord.nsecsElapsed() - waitStart;
    waitStart = -1;
    const qint64 start = firstRecord.nsecsElapsed();
    TDisciplineList::ObjectChanged(Info);
    insideNs += firstRecord.nsecsElapsed() - start;
    ++handled;
    lastNs = firstRecord.nsecsElapsed();
    if (dynamic_cast<TClientNotifyManager&>(*ClientNotifyManager).QueuedCount() == 0) waitStart = lastNs;
  }
  void Reset() {
    handled = 0;
    waitStart = -1;
    waitedNs = insideNs = lastNs = 0;
  }
  int handled = 0;
  QElapsedTimer firstRecord;
  qint64 waitStart = -1, waitedNs = 0, insideNs = 0, lastNs = 0;
};

int RunRenames(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("VINTOR_DEVSERVER")) qputenv("VINTOR_DEVSERVER", VINTOR_DEVSERVER_PATH);
  QApplication app(argc, argv);
  DevServer server({QString(), QString(), {}, {QStringLiteral("--queue-limit"), QStringLiteral("100000")}});
  QString error;
  if (!server.start(&error)) {
    std::fprintf(stderr, "bench_grid: %s\n", qPrintable(error));
    return 2;
  }
  int result = 0;
  {
    ServerRoot = ConnectRoot(server);
    IVarnelControl_var control = ConnectControl(server);
    UserManager = ServerRoot->GetUserManager();
    const CORBA::Long session = control->OpenSession("teacher1");
    CurrentSession = FindSession(UserManager, session);
    // As the program attaches: from now on through the session's own root (the server refuses
    // a session's work through the anonymous root).
    ServerRoot = CurrentSession->GetSessionRoot();
    UserManager = ServerRoot->GetUserManager();
    CurrentUser = CurrentSession->GetUser();

    QElapsedTimer timer;
    timer.start();
    std::vector<IBaseObject_var> objects;
    objects.reserve(kObjects);
    for (int i = 0; i < kObjects; ++i) {
      IBaseObject_var object = ServerRoot->CreateObject(kDiscipline);
      object->Update(CurrentUser);
      control->StageText(object->GetID(), "Name", ListText(i).toUtf8().constData());
      object->Update(CurrentUser);
      objects.push_back(object);
    }
    const double createMs = double(timer.nsecsElapsed()) / 1e6;

    // The list loads the objects as a derived list's LoadData would, then follows changes.
    StartClientNotifications();
    auto list = MakeGrid<TBenchDisciplineList>();
    list->resize(800, 600);
    timer.restart();
    {
      TDSGAObjects items;
      std::vector<std::unique_ptr<TRDCBaseObject>> owned;
      for (int i = 0; i < kObjects; ++i) {
        auto data = list->CreateRowData(QString());
        data->SetObject(objects[size_t(i)]);
        data->Name = ListText(i);
        items.push_back(data.get());
        owned.push_back(std::move(data));
      }
      TDataSorter(items).Sort();
      list->Rows->BeginUpdate();
      for (TDSGAObject* item : items) {
        auto it = std::find_if(owned.begin(), owned.end(), [item](const auto& D) { return D.get() == item; });
        list->AddRow(std::move(*it));
        owned.erase(it);
      }
      list->Rows->EndUpdate();
      list->Index.Sort();
      list->Resize();
    }
    const double loadMs = double(timer.nsecsElapsed()) / 1e6;
    // The records of the creations are already queued: let them pass first.
    RunLoopUntil([&] { return dynamic_cast<TClientNotifyManager&>(*ClientNotifyManager).QueuedCount() == 0 &&
                              dynamic_cast<TClientNotifyManager&>(*ClientNotifyManager).Subscribed(); },
                 5000);
    RunLoopFor(2500);
    list->Reset();

    for (int i = 0; i < kRenames; ++i) {
      IBaseObject_ptr object = objects[size_t(i * (kObjects / kRenames))].in();
      control->StageText(object->GetID(), "Name", (QStringLiteral("Переименовано ") + ListText(kObjects - i)).toUtf8().constData());
      object->Update(CurrentUser);
    }
    timer.restart();
    const bool done = RunLoopUntil([&] { return list->handled >= kRenames; }, 600000);
    const double totalMs = double(timer.nsecsElapsed()) / 1e6;
    // First record to last, the waits for polls taken out.
    const double spanMs = double(list->lastNs) / 1e6;
    const double waitedMs = double(list->waitedNs) / 1e6;
    const double handlingMs = spanMs - waitedMs;
    const double perSecond = handlingMs > 0 ? list->handled * 1000.0 / handlingMs : 0.0;
    std::printf("\nTZynDSBaseObjectList of %d disciplines taking %d rename records from the development server\n",
                kObjects, kRenames);
    std::printf("%-22s %10.0f ms (%d creations, names stored)\n", "server set-up", createMs, kObjects);
    std::printf("%-22s %10.0f ms\n", "list loaded", loadMs);
    std::printf("%-22s %10d of %d\n", "records handled", list->handled, kRenames);
    std::printf("%-22s %10.0f ms first record to last, of which %.0f ms waiting for polls (queue empty); "
                "%.0f ms inside the list's handler; %.0f ms from the renames\n",
                "handling", spanMs, waitedMs, double(list->insideNs) / 1e6, totalMs);
    bench::RatioLine("%-22s %10.0f records/s (waits for polls taken out), ratio to the target %.2f (target >= 2000/s)",
                     "renames handled", perSecond, perSecond / 2000);
    if (!done || perSecond < 2000) result = 1;
    list.reset();
    StopClientNotifications();
    control->DropSession(session);
    ReleaseClientObjects();
    objects.clear();
    ReleaseSessionGlobals();
  }
  TOrb::Shutdown();
  return result;
}

int ReportLists(const char* Self) {
  TResult list, view;
  if (!RunChild(Self, "list", list) || !RunChild(Self, "listview", view)) {
    std::fprintf(stderr, "bench_grid: a list child run failed\n");
    return 2;
  }
  const double ratio = list.scrollMs / view.scrollMs;
  const double fillRatio = list.fillMs / view.fillMs;
  const double memoryRatio = double(list.residentKb) / double(view.residentKb);
  std::printf("\n%d list rows (number, name, delete cells), 800 x 600, %d bar positions + %d wheel steps\n", rowCount,
              kBarSteps, kWheelSteps);
  std::printf("%-22s %12s %12s\n", "", "TCustomDSList", "QListView");
  bench::RatioLine("%-22s %10.0f ms %10.0f ms   ratio %.2f (target <= 2.0)", "fill", list.fillMs, view.fillMs,
                   fillRatio);
  bench::RatioLine("%-22s %10.0f ms %10.0f ms   ratio %.2f (target <= 1.0)", "scroll and paint", list.scrollMs,
                   view.scrollMs, ratio);
  bench::RatioLine("%-22s %10.1f MB %10.1f MB   ratio %.2f (target <= 1.5)", "resident memory",
                   list.residentKb / 1024.0, view.residentKb / 1024.0, memoryRatio);
  std::printf("%-22s %10.1f MB %10.1f MB\n", "  added by the rows", (list.residentKb - list.baseKb) / 1024.0,
              (view.residentKb - view.baseKb) / 1024.0);
  const bool met = ratio <= 1.0 && fillRatio <= 2.0 && memoryRatio <= 1.5;
  std::printf("%s\n", met ? "list targets met" : "LIST TARGET MISSED");
  return met ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  bench::StartRun();
  for (int i = 3; i < argc; ++i) {
    if (std::strcmp(argv[i], "--rows") == 0 && i + 1 < argc) rowCount = std::max(1, std::atoi(argv[++i]));
    else if (std::strcmp(argv[i], "--fill-only") == 0) fillOnly = true;
  }
  if (argc >= 3 && std::strcmp(argv[1], "--side") == 0) return RunSide(argc, argv, argv[2]);
  if (argc == 2 && std::strcmp(argv[1], "--renames") == 0) return RunRenames(argc, argv);
  const bool listsOnly = argc == 2 && std::strcmp(argv[1], "--lists-only") == 0;
  int lists = ReportLists(argv[0]);
  // The rename run's child writes to the same output.
  std::fflush(stdout);
  {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QString::fromLocal8Bit(argv[0]), {QStringLiteral("--renames")});
    if (!child.waitForFinished(-1) || child.exitCode() != 0) {
      std::fprintf(stderr, "bench_grid: the rename run failed\n");
      lists = std::max(lists, 2);
    }
  }
  if (listsOnly) return lists;
  TResult grid, table;
  if (!RunChild(argv[0], "grid", grid) || !RunChild(argv[0], "table", table)) {
    std::fprintf(stderr, "bench_grid: a child run failed\n");
    return 2;
  }
  const double scrollRatio = grid.scrollMs / table.scrollMs;
  const double memoryRatio = double(grid.residentKb) / double(table.residentKb);
  const double addedRatio = double(grid.residentKb - grid.baseKb) / double(table.residentKb - table.baseKb);
  std::printf("%d rows x %d text cells, 800 x 600, %d bar positions + %d wheel steps, repaint after each\n", rowCount,
              kColumns, kBarSteps, kWheelSteps);
  std::printf("%-22s %12s %12s\n", "", "TTextDSGrid", "QTableView");
  std::printf("%-22s %10.0f ms %10.0f ms\n", "fill", grid.fillMs, table.fillMs);
  bench::RatioLine("%-22s %10.0f ms %10.0f ms   ratio %.2f (target <= 1.0)", "scroll and paint", grid.scrollMs,
                   table.scrollMs, scrollRatio);
  bench::RatioLine("%-22s %10.1f MB %10.1f MB   ratio %.2f (target <= 1.5)", "resident memory",
                   grid.residentKb / 1024.0, table.residentKb / 1024.0, memoryRatio);
  bench::RatioLine("%-22s %10.1f MB %10.1f MB   ratio %.2f", "  added by the rows",
                   (grid.residentKb - grid.baseKb) / 1024.0, (table.residentKb - table.baseKb) / 1024.0, addedRatio);
  const bool met = scrollRatio <= 1.0 && memoryRatio <= 1.5;
  std::printf("%s\n", met ? "targets met" : "TARGET MISSED");
  return met && lists == 0 ? 0 : 1;
}
