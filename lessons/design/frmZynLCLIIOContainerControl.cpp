#include "frmZynLCLIIOContainerControl.h"

#include "ZynBgrColor.h"

#include "ZynModules.h"

#include <QPainter>
#include <QPixmap>
#include <QToolButton>

namespace {

const int kGap = 3;
const int kButtonSize = 26;

}  // namespace

TfrmZynLCLIIOContainerControl::TfrmZynLCLIIOContainerControl(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmZynLCLIIOContainerControl"));
  // A child of the editor's parent that never takes the focus: clicking it leaves the focus and the
  // active window where they were.
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_OpaquePaintEvent);
  btnInsertIO = CreateButton("btnInsertIO", "DM_InsertIO");
  btnInsertTextIO = CreateButton("btnInsertTextIO", "DM_InsertText");
  btnDeleteIO = CreateButton("btnDeleteIO", "DM_Clear");
  btnAddAnswerVariant = CreateButton("btnAddAnswerVariant", "DM_AddIO");
  btnDeleteAnswerVariant = CreateButton("btnDeleteAnswerVariant", "TOOLBAR_DELETE");
  btnInsertEText = CreateButton("btnInsertEText", "DM_InsertText");
  btnDeleteContainer = CreateButton("btnDeleteContainer", "TOOLBAR_DELETE");
  btnInsertIO->hide();
  btnInsertTextIO->hide();
  pnlEButton = new QWidget(this);
  pnlEButton->setObjectName(QStringLiteral("pnlEButton"));
  pnlEButton->hide();
  // The design-time client size, until a set is laid out.
  resize(104, 129);
  for (int number = 1; number <= 5; ++number) SetButton(number)->hide();
}

TfrmZynLCLIIOContainerControl::~TfrmZynLCLIIOContainerControl() = default;

QToolButton* TfrmZynLCLIIOContainerControl::CreateButton(const char* name, const char* picture) {
  auto* button = new QToolButton(this);
  button->setObjectName(QString::fromLatin1(name));
  button->setFixedSize(kButtonSize, kButtonSize);
  button->setCursor(Qt::PointingHandCursor);
  button->setFocusPolicy(Qt::NoFocus);
  button->setAutoRaise(true);
  const QImage image = LoadResourcePicture(QString::fromLatin1(picture));
  if (!image.isNull()) {
    button->setIcon(QPixmap::fromImage(image));
    button->setIconSize(image.size().boundedTo(QSize(kButtonSize - 2, kButtonSize - 2)));
  }
  return button;
}

QToolButton* TfrmZynLCLIIOContainerControl::SetButton(int number) const {
  switch (number) {
    case 1: return btnDeleteIO;
    case 2: return btnAddAnswerVariant;
    case 3: return btnDeleteAnswerVariant;
    case 4: return btnInsertEText;
    case 5: return btnDeleteContainer;
    default: return nullptr;
  }
}

void TfrmZynLCLIIOContainerControl::SetVisibleButtons(unsigned char set) {
  if (set == visibleButtons_) return;
  visibleButtons_ = set;
  LayoutPaletteButtons();
  for (int number = 1; number <= 5; ++number) SetButton(number)->setVisible(set & (1u << number));
  update();
}

void TfrmZynLCLIIOContainerControl::SetEnabledButtons(unsigned char set) {
  if (set == enabledButtons_) return;
  enabledButtons_ = set;
  for (int number = 1; number <= 5; ++number) SetButton(number)->setEnabled(set & (1u << number));
}

void TfrmZynLCLIIOContainerControl::LayoutPaletteButtons() {
  int y = kGap;
  int widest = 0;
  for (int number = 1; number <= 5; ++number) {
    if (!(visibleButtons_ & (1u << number))) continue;
    QToolButton* button = SetButton(number);
    button->setGeometry(kGap, y, button->width(), button->height());
    y += button->height() + kGap;
    widest = std::max(widest, button->width());
  }
  resize(widest + 3 + kGap, y);
}

void TfrmZynLCLIIOContainerControl::ShowPalette(QWidget* parent, TfrmZynLCLIIOContainerControl* palette,
                                                bool visible) {
  if (!palette) return;
  if (palette->parentWidget() != parent) palette->setParent(parent);
  palette->setVisible(visible);
  if (visible) palette->raise();
}

void TfrmZynLCLIIOContainerControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.setPen(BgrColor(0x707070));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
