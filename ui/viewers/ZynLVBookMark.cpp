#include "ZynLVBookMark.h"

#include "ZynLibraryCaches.h"

#include "ZynFormControls.h"
#include "dtmdlZynSkinData.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace {

// Clicks on the tab's picture and number.
class TTabClicks : public QObject {
 public:
  TTabClicks(QObject* Parent, TZynLVBookMark* Tab) : QObject(Parent), tab_(Tab) {}

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton && tab_->OnClick) {
      tab_->OnClick(*tab_);
      return true;
    }
    return QObject::eventFilter(Watched, Event);
  }

 private:
  TZynLVBookMark* tab_;
};

}  // namespace

TZynLVBookMark::TZynLVBookMark(QWidget* Parent, std::shared_ptr<TZynCacheBookMark> Cache)
    : Cache(std::move(Cache)) {
  MakeControls(Parent);
  UpdateFromCache();
}

void TZynLVBookMark::MakeControls(QWidget* Parent) {
  Panel = new QWidget(Parent);
  Image = new TZynImage(Panel);
  NumberLabel = new QLabel(Panel);
  Panel->setObjectName(QStringLiteral("BookMarkTab"));
  Panel->hide();
  Panel->lower();
  Image->Stretch = true;
  Image->setCursor(Qt::PointingHandCursor);
  NumberLabel->setAttribute(Qt::WA_TranslucentBackground);
  NumberLabel->setCursor(Qt::PointingHandCursor);
  // Small enough for two digits inside a 15-pixel tab.
  NumberLabel->setFont(FormFont(QStringLiteral("MS Sans Serif"), 9));
  NumberLabel->move(5, 8);
  auto* clicks = new TTabClicks(Panel, this);
  Image->installEventFilter(clicks);
  NumberLabel->installEventFilter(clicks);
}

TZynLVBookMark::~TZynLVBookMark() {
  delete Panel.data();
  delete otherPanel_.data();
}

void TZynLVBookMark::SetCache(std::shared_ptr<TZynCacheBookMark> Value) {
  Cache = std::move(Value);
  UpdateFromCache();
}

void TZynLVBookMark::UpdateFromCache() {
  if (!Cache) {
    PageIndex = -1;
    Number = 0;
    Panel->hide();
  } else {
    PageIndex = Cache->PageIndex;
    Number = std::int16_t(Cache->Number);
  }
  Panel->setProperty("Tag", PageIndex);
}

void TZynLVBookMark::SetTabBounds(int Width, int Height, int Top, int Left) {
  Panel->setGeometry(Left, Top, Width, Height);
  Image->setGeometry(0, 0, Width + 2, Height + 2);
  NumberLabel->move(NumberLabel->x(), 8);
  NumberLabel->resize(std::max(Width - NumberLabel->x(), 1), NumberLabel->sizeHint().height());
}

void TZynLVBookMark::SetTabVisible(bool Visible) { Panel->setVisible(Visible && !Image->Picture().isNull()); }

void TZynLVBookMark::SetParent(QWidget* Parent) {
  if (Panel->parentWidget() == Parent) return;
  QWidget* const panel = Panel;
  TZynImage* const image = Image;
  QLabel* const number = NumberLabel;
  const bool visible = !panel->isHidden();
  panel->hide();
  if (otherPanel_ && otherPanel_->parentWidget() == Parent) {
    Panel = otherPanel_.data();
    Image = otherImage_;
    NumberLabel = otherNumberLabel_;
  } else {
    delete otherPanel_.data();
    MakeControls(Parent);
  }
  otherPanel_ = panel;
  otherImage_ = image;
  otherNumberLabel_ = number;
  // The look goes along.
  Panel->setProperty("Tag", panel->property("Tag"));
  Panel->setGeometry(panel->geometry());
  Image->setGeometry(image->geometry());
  Image->SetPicture(image->Picture());
  NumberLabel->setGeometry(number->geometry());
  NumberLabel->setPalette(number->palette());
  NumberLabel->setText(number->text());
  Panel->setVisible(visible);
}
