// A picture of the text grid as the X display shows it, for a reviewer to look at:
// screens/TextGrid.png.
#include "grid/DSAutoPaintCell.h"
#include "grid/DSCellList.h"
#include "grid/DSCommonPictureBtnCell.h"
#include "grid/DSCustomEditableTextDSGrid.h"
#include "grid/DSGridInplaceEdit.h"
#include "grid/DSRowList.h"
#include "grid/DSScrollBar.h"
#include "grid/EditableTextDSCell.h"
#include "grid/OV_RTTextPainter.h"
#include "grid/TextDSRow.h"

#include "forms/ZynFormControls.h"
#include "forms/dtmdlZynSkinData.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTest>

#include <gtest/gtest.h>

#include <array>

namespace {

// A row with a light stripe on every other line.
class TStripeRow : public TTextDSRow {
 public:
  using TTextDSRow::TTextDSRow;
  void Paint() override {
    if (Index % 2 == 0) Canvas->Painter->fillRect(Bounds().ToQRect(), BgrColor(0xF7F2EE));
  }
};

// A text cell that draws its text shortened to the cell, with a current-cell frame.
class TNameCell : public TEditableTextDSCell {
 public:
  using TEditableTextDSCell::TEditableTextDSCell;
  void Paint() override {
    TEditableTextDSCell::Paint();
    const TDSRect b = Bounds();
    QString shown;
    DrawText({b.Left + 6, b.Top, b.Right - 4, b.Bottom}, Text, 0, false, shown);
  }
  void PaintSelection() override {
    QPainter& p = *Canvas->Painter;
    p.setPen(BgrColor(0x9E632A));
    const TDSRect b = Bounds();
    p.drawRect(QRect(b.Left, b.Top, b.Width() - 1, b.Height() - 1));
  }
};

// Pictures of the four button states, drawn here: disabled, down, normal, hot.
const std::array<QImage, 4>& ButtonPictures() {
  static const std::array<QImage, 4> pictures = [] {
    std::array<QImage, 4> out;
    const QColor fills[4] = {QColor(0xC8, 0xC8, 0xC8), QColor(0x1F, 0x4E, 0x8C), QColor(0x3B, 0x7D, 0xD8),
                             QColor(0x7F, 0xB5, 0xFF)};
    for (int s = 0; s < 4; ++s) {
      QImage image(18, 18, QImage::Format_ARGB32_Premultiplied);
      image.fill(Qt::transparent);
      QPainter p(&image);
      p.setRenderHint(QPainter::Antialiasing);
      const int shift = s == TDSCommonPictureBtnCell::bsDown ? 1 : 0;
      p.setBrush(fills[s]);
      p.setPen(QPen(s == TDSCommonPictureBtnCell::bsHot ? QColor(0xFF, 0xA5, 0x00) : fills[s].darker(140), 1.5));
      p.drawEllipse(QRectF(1 + shift, 1 + shift, 15, 15));
      p.setPen(QPen(s == 0 ? QColor(0xF0, 0xF0, 0xF0) : Qt::white, 2));
      p.drawLine(QPointF(6 + shift, 6 + shift), QPointF(12 + shift, 12 + shift));
      p.drawLine(QPointF(12 + shift, 6 + shift), QPointF(6 + shift, 12 + shift));
      out[size_t(s)] = image;
    }
    return out;
  }();
  return pictures;
}

class TDeleteButtonCell : public TDSCommonPictureBtnCell {
 public:
  using TDSCommonPictureBtnCell::TDSCommonPictureBtnCell;
  const QImage* GetPicture() override { return &ButtonPictures()[ButtonState]; }
};

std::unique_ptr<TDSAutoPaintCell> HeaderCell(TCommonDSRow* Row, int Width, const QString& Text) {
  auto cell = MakeElement<TDSAutoPaintCell>(Row);
  cell->SetWidth(Width);
  cell->SetText(Text);
  cell->BackgroundColor = 0xEFE3D6;
  cell->BorderColor = 0x9E632A;
  cell->Font = FormFont(QStringLiteral("Tahoma"), 12, true);
  cell->FontColor = 0x5A3A1E;
  return cell;
}

void TypeText(QWidget* Target, const QString& Text) {
  for (const QChar c : Text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(Target, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(Target, &release);
  }
}

TEST(Screens, TextGrid) {
  auto grid = MakeGrid<TDSCustomEditableTextDSGrid>();
  grid->setWindowTitle(QStringLiteral("Журнал уроков"));
  grid->SetColor(0xFFFFFF);
  grid->DrawBorderFlag = true;
  grid->BorderColor = 0x9E632A;
  grid->TopMargin = 1;
  grid->LeftMargin = 1;
  grid->TextPainter->EndEllipsis = true;
  grid->TextPainter->SetFont(FormFont(QStringLiteral("Tahoma"), 12));
  grid->SetBounds(100, 100, 560, 420);

  grid->Rows->BeginUpdate();
  auto header = MakeElement<TStripeRow>(grid.get());
  header->SetHeight(64);
  auto number = HeaderCell(header.get(), 34, QStringLiteral("Номер"));
  number->TextAngle = 90;
  header->Cells->Add(std::move(number));
  auto name = HeaderCell(header.get(), 190, QStringLiteral("Ученик"));
  name->Alignment = 0;
  header->Cells->Add(std::move(name));
  auto topic = HeaderCell(header.get(), 150, QStringLiteral("Тема урока и домашнее задание на неделю"));
  topic->WordBreak = true;
  header->Cells->Add(std::move(topic));
  header->Cells->Add(HeaderCell(header.get(), 80, QStringLiteral("Оценка")));
  header->Cells->Add(HeaderCell(header.get(), 86, QStringLiteral("Удалить")));
  grid->Rows->Add(std::move(header));

  const QString pupils[] = {QStringLiteral("Иванов Александр"), QStringLiteral("Смирнова Мария"),
                            QStringLiteral("Кузнецов Дмитрий"), QStringLiteral("Попова Анна"),
                            QStringLiteral("Соколов Сергей"), QStringLiteral("Лебедева Екатерина Андреевна")};
  const QString topics[] = {QStringLiteral("Дроби"), QStringLiteral("Причастный оборот"),
                            QStringLiteral("Природа родного края"), QStringLiteral("Законы Ньютона")};
  std::vector<TDeleteButtonCell*> buttons;
  for (int i = 1; i <= 200; ++i) {
    auto row = MakeElement<TStripeRow>(grid.get());
    row->SetHeight(24);
    const QString texts[] = {QString::number(i), pupils[i % 6], topics[i % 4], QString::number(2 + i % 4)};
    const int widths[] = {34, 190, 150, 80};
    for (int c = 0; c < 4; ++c) {
      auto cell = MakeElement<TNameCell>(row.get());
      cell->SetWidth(widths[c]);
      cell->SetText(texts[c]);
      row->Cells->Add(std::move(cell));
    }
    auto button = MakeElement<TDeleteButtonCell>(row.get());
    button->SetWidth(86);
    buttons.push_back(button.get());
    row->Cells->Add(std::move(button));
    grid->Rows->Add(std::move(row));
  }
  grid->SetLastFixedTopRow(0);
  grid->SetFirstFixedBottomRow(grid->Rows->GetCount());
  grid->Rows->EndUpdate();

  grid->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
  TDSScrollBar* bar = grid->VertScrollBar;
  ASSERT_TRUE(bar->Visible());
  bar->SetPosition((bar->Max() - bar->PageSize()) / 2);

  // The four states, one per row in turn: normal, hot, down, disabled.
  for (size_t i = 0; i < buttons.size(); ++i) {
    TDeleteButtonCell* button = buttons[i];
    const QPoint centre = button->Bounds().ToQRect().center();
    switch (i % 4) {
      case 1: button->MouseMove(0, centre.x(), centre.y()); break;
      case 2:
        button->SetPressed(true);
        button->MouseDown(mbLeft, ssLeft, centre.x(), centre.y());
        break;
      case 3: button->SetEnabled(false); break;
      default: break;
    }
  }

  // Two presses on a pupil's name in the middle of the view open the editor over it.
  TCommonDSRow* middle = grid->RowAtPos(QPoint(60, 240), true);
  ASSERT_NE(middle, nullptr);
  const QPoint at = middle->Cells->GetItem(1)->Bounds().ToQRect().center();
  QTest::mouseClick(grid.get(), Qt::LeftButton, {}, at);
  QTest::mouseClick(grid.get(), Qt::LeftButton, {}, at);
  ASSERT_TRUE(grid->InplaceEditor->isVisible());
  grid->InplaceEditor->end(false);
  TypeText(grid->InplaceEditor.get(), QStringLiteral(" (староста)"));
  QTest::qWait(200);

  QDir().mkpath(QStringLiteral(VINTOR_SCREENS_DIR));
  const QString path = QStringLiteral(VINTOR_SCREENS_DIR "/TextGrid.png");
  const QPixmap picture = grid->grab();
  ASSERT_FALSE(picture.isNull());
  ASSERT_TRUE(picture.save(path)) << path.toStdString();
}

}  // namespace
