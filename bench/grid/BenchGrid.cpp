// bench_grid: a TTextDSGrid of 800 x 600 with 100,000 rows of three text cells against a
// QTableView over a QStandardItemModel with the same rows and row height, on Qt's offscreen
// platform. Each side runs in a child process of its own (so that its memory is its own):
// fill time, scroll-and-paint time (2,000 bar positions over the whole range, then 2,000
// single wheel steps, each followed by a synchronous repaint) and resident memory.
// Targets: scroll and paint at most 1.0 x the table's time, memory at most 1.5 x.
#include "grid/CommonWMMouseWheel.h"
#include "grid/DSCellList.h"
#include "grid/DSRowList.h"
#include "grid/DSScrollBar.h"
#include "grid/OV_RTTextPainter.h"
#include "grid/TextDSCell.h"
#include "grid/TextDSGrid.h"
#include "grid/TextDSRow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QPainter>
#include <QProcess>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QWheelEvent>

#include <cstdio>
#include <cstring>
#include <functional>

namespace {

constexpr int kRows = 100000;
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
  for (int i = 0; i < kRows; ++i) {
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
  grid->SetFirstFixedBottomRow(kRows);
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
  auto model = std::make_unique<QStandardItemModel>(kRows, kColumns);
  for (int i = 0; i < kRows; ++i) {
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

int RunSide(int argc, char** argv, const char* Side) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const TResult r = std::strcmp(Side, "grid") == 0 ? RunGrid() : RunTable();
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

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--side") == 0) return RunSide(argc, argv, argv[2]);
  TResult grid, table;
  if (!RunChild(argv[0], "grid", grid) || !RunChild(argv[0], "table", table)) {
    std::fprintf(stderr, "bench_grid: a child run failed\n");
    return 2;
  }
  const double scrollRatio = grid.scrollMs / table.scrollMs;
  const double memoryRatio = double(grid.residentKb) / double(table.residentKb);
  const double addedRatio = double(grid.residentKb - grid.baseKb) / double(table.residentKb - table.baseKb);
  std::printf("%d rows x %d text cells, 800 x 600, %d bar positions + %d wheel steps, repaint after each\n", kRows,
              kColumns, kBarSteps, kWheelSteps);
  std::printf("%-22s %12s %12s\n", "", "TTextDSGrid", "QTableView");
  std::printf("%-22s %10.0f ms %10.0f ms\n", "fill", grid.fillMs, table.fillMs);
  std::printf("%-22s %10.0f ms %10.0f ms   ratio %.2f (target <= 1.0)\n", "scroll and paint", grid.scrollMs,
              table.scrollMs, scrollRatio);
  std::printf("%-22s %10.1f MB %10.1f MB   ratio %.2f (target <= 1.5)\n", "resident memory", grid.residentKb / 1024.0,
              table.residentKb / 1024.0, memoryRatio);
  std::printf("%-22s %10.1f MB %10.1f MB   ratio %.2f\n", "  added by the rows", (grid.residentKb - grid.baseKb) / 1024.0,
              (table.residentKb - table.baseKb) / 1024.0, addedRatio);
  const bool met = scrollRatio <= 1.0 && memoryRatio <= 1.5;
  std::printf("%s\n", met ? "targets met" : "TARGET MISSED");
  return met ? 0 : 1;
}
