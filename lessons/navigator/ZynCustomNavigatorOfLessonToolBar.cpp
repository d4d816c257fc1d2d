#include "ZynCustomNavigatorOfLessonToolBar.h"

#include "ZynNavigatorOfLessonRules.h"

#include "ZynFormControls.h"
#include "ZynPictureButton.h"

#include <QPainter>

namespace {

struct TToolButton {
  std::uint8_t Bit;
  const char* Hint;
  const char* Picture;
};

const TToolButton kButtons[4] = {
    {0x02, "Вырезать", "TOOLBAR_CUT"},
    {0x04, "Копировать", "TOOLBAR_COPY"},
    {0x08, "Вставить", "TOOLBAR_PASTE"},
    {0x10, "Удалить", "TOOLBAR_DELETE"},
};

constexpr std::uint32_t kToolBarColor = 0x8B561B;
constexpr std::uint32_t kFrameColor = 0x707070;

}  // namespace

TZynCustomNavigatorOfLessonToolBar::TZynCustomNavigatorOfLessonToolBar(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("ZynCustomNavigatorOfLessonToolBar"));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, BgrColor(kToolBarColor));
  setPalette(palette);
  int top = kNavToolBarMargin;
  for (int i = 0; i < 4; ++i) {
    auto* button = new TZynPictureButton(QString::fromLatin1(kButtons[i].Picture), this);
    button->setGeometry(kNavToolBarMargin, top, ButtonSize, ButtonSize);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(QString::fromUtf8(kButtons[i].Hint));
    button->setEnabled(false);
    const int number = i + 1;
    connect(button, &QAbstractButton::clicked, this, [this, number] {
      if (OnCommand) OnCommand(number);
    });
    buttons_[static_cast<std::size_t>(i)] = button;
    top += ButtonSize + kNavToolBarMargin;
  }
  resize(ToolBarWidth, top);
  hide();
}

TZynPictureButton* TZynCustomNavigatorOfLessonToolBar::Button(int Number) const {
  return Number >= 1 && Number <= 4 ? buttons_[static_cast<std::size_t>(Number - 1)] : nullptr;
}

void TZynCustomNavigatorOfLessonToolBar::SetButtons(std::uint8_t Set) {
  set_ = Set;
  for (int i = 0; i < 4; ++i) buttons_[static_cast<std::size_t>(i)]->setEnabled((Set & kButtons[i].Bit) != 0);
  UpdateVisibility();
}

void TZynCustomNavigatorOfLessonToolBar::SetPlaced(bool Placed) {
  placed_ = Placed;
  UpdateVisibility();
}

void TZynCustomNavigatorOfLessonToolBar::UpdateVisibility() {
  setVisible(placed_ && (set_ & (kNavCut | kNavCopy | kNavPaste | kNavDelete)) != 0);
  if (isVisible()) raise();
}

void TZynCustomNavigatorOfLessonToolBar::paintEvent(QPaintEvent* /*Event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.setPen(BgrColor(kFrameColor));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
