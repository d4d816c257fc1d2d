#include "viewers/ZynECViewer.h"

#include <QBitmap>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "ZynModules.h"
#include "controls/RTZMMPictureButton.h"
#include "controls/WindowUpdate.h"
#include "viewers/TalSchoolFramePosition.h"

namespace {

// Library pictures use magenta for the see-through parts.
QPixmap Transparent(const QImage& Picture) {
  QPixmap pixmap = QPixmap::fromImage(Picture);
  if (!pixmap.isNull()) pixmap.setMask(pixmap.createMaskFromColor(QColor(255, 0, 255)));
  return pixmap;
}

QLabel* MakeLabel(QWidget* Owner, const QColor& Color) {
  auto* label = new QLabel(Owner);
  label->setAttribute(Qt::WA_TranslucentBackground);
  label->setAutoFillBackground(false);
  QFont font(QStringLiteral("Microsoft Sans Serif"));
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Color);
  label->setPalette(palette);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

}  // namespace

TZynECViewer::TZynECViewer(QWidget* Owner) : QWidget(Owner) {
  setObjectName(QStringLiteral("ZynECViewer"));
  frame_ = new TTalSchoolFramePosition(this);
  frame_->setCursor(Qt::PointingHandCursor);
  name_ = MakeLabel(this, FrameColor);
  name_->setWordWrap(true);
  captionTitle_ = MakeLabel(this, FrameColor);
  captionTitle_->setText(QStringLiteral("Подпись: "));
  caption_ = MakeLabel(this, QColor(100, 100, 100));
  caption_->setWordWrap(true);
  toggle_ = new QLabel(this);
  toggle_->setCursor(Qt::PointingHandCursor);
  toggle_->installEventFilter(this);
  button_ = new TRTZMMPictureButton(this);
  button_->SetPicture(LoadResourcePicture(16000));
  connect(button_, &QAbstractButton::clicked, this, [this] { ShowFullScreen(); });
  SetState(1);
}

TZynECViewer::~TZynECViewer() = default;

void TZynECViewer::SetState(std::uint8_t Value) {
  if (Value == state_) return;
  state_ = Value;
  if (state_ == 0) {
    hide();
  } else {
    const bool expanded = state_ == 1;
    setFixedHeight(expanded ? ExpandedHeight : CollapsedHeight);
    for (QWidget* child :
         {static_cast<QWidget*>(frame_), static_cast<QWidget*>(name_), static_cast<QWidget*>(captionTitle_),
          static_cast<QWidget*>(caption_), static_cast<QWidget*>(button_)})
      child->setVisible(expanded);
    // The caption's title shows only beside a caption.
    if (expanded) captionTitle_->setVisible(!caption_->text().trimmed().isEmpty());
    toggle_->setVisible(true);
    toggle_->setPixmap(Transparent(LoadResourcePicture(expanded ? 5405 : 5404)));
    toggle_->setToolTip(expanded ? QStringLiteral("Скрыть") : QStringLiteral("Показать"));
    show();
  }
  if (OnStateChanged) OnStateChanged(this);
  Layout();
}

void TZynECViewer::Toggle() {
  TWindowUpdateGuard guard(parentWidget());
  if (state_ == 2)
    SetState(1);
  else if (state_ == 1)
    SetState(2);
}

void TZynECViewer::SetInfoObject(IInfoObject_ptr Value) {
  if (CORBA::is_nil(Value)) return;
  if (!CORBA::is_nil(infoObject_) && infoObject_->GetObjectKey() == Value->GetObjectKey()) return;
  infoObject_ = IInfoObject::_duplicate(Value);
  TIOBaseData_var data = infoObject_->GetBaseData();
  name_->setText(QString::fromUtf8(data->Name.in()));
  caption_->setText(QString::fromUtf8(data->Description.in()));
  captionTitle_->setVisible(state_ == 1 && !caption_->text().trimmed().isEmpty());
  frame_->SetInfoObj(infoObject_.in());
  frame_->ShowPosition(false, false, false, true);
  Layout();
}

void TZynECViewer::ShowFullScreen() {
  showingFullScreen_ = true;
  struct TClear {
    bool& flag;
    ~TClear() { flag = false; }
  } clear{showingFullScreen_};
  frame_->ShowFullScreen();
}

void TZynECViewer::Layout() {
  const int w = width(), h = height();
  frame_->setGeometry(2, 2, std::max(0, w / 4 - 4), std::max(0, h - 4));
  const int frameWidth = frame_->width();
  name_->setGeometry(frameWidth + 16, 8, std::max(0, w - frameWidth - 16 - 5), 34);
  captionTitle_->adjustSize();
  captionTitle_->move(frameWidth + 16, 45);
  const int captionLeft = frameWidth + 21 + captionTitle_->width();
  caption_->setGeometry(captionLeft, 45, std::max(0, w - captionLeft - 5), std::max(0, h - 45 - 3));
  button_->setGeometry(frameWidth + 6, h - 22, 26, 26);
  button_->raise();
  toggle_->setGeometry(w - 1 - 8, 3, 8, 8);
}

void TZynECViewer::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  Layout();
}

void TZynECViewer::paintEvent(QPaintEvent* Event) {
  (void)Event;
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.setPen(FrameColor);
  // The frame around the client area shrunk by one pixel at the top, bottom and right.
  painter.drawRect(QRect(0, 1, width() - 2, height() - 3));
  if (state_ == 1) {
    const int x = frame_->geometry().right() + 2;
    painter.drawLine(x, 1, x, height() - 1);
  }
}

bool TZynECViewer::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == toggle_ && Event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton) {
    Toggle();
    return true;
  }
  return QWidget::eventFilter(Watched, Event);
}
