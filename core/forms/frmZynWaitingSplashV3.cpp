#include "frmZynWaitingSplashV3.h"

#include "ZynFormControls.h"
#include "ZynHelp.h"
#include "dtmdlZynSkinData.h"

#include "ZynModules.h"

#include <QApplication>
#include <QLabel>

namespace {

constexpr int SplashWidth = 490;
constexpr int HeightWithoutHint = 112;
constexpr int TextLeft = 130;

QLabel* MakeLabel(QWidget* Parent, const char* Name, int Top, std::uint32_t Bgr, bool Bold) {
  auto* label = new QLabel(Parent);
  label->setObjectName(QString::fromLatin1(Name));
  label->move(TextLeft, Top);
  QFont font = label->font();
  font.setBold(Bold);
  label->setFont(font);
  SetTextColor(label, Bgr);
  return label;
}

}  // namespace

TfrmZynWaitingSplashV3::TfrmZynWaitingSplashV3()
    : TfrmZynCommonHForm(nullptr),
      Background(new TZynShape(this, 0xFCFAF9, 0xC8AE98)),
      GradientImage(new TZynImage(this)),
      LogoImage(new TZynImage(this)),
      HintImage(new TZynImage(this)),
      TitleLabel(nullptr),
      ActionLabel(nullptr),
      StatusLabel(nullptr),
      HintLabel(nullptr),
      dragger_(new TZynWindowDragger(this)) {
  setObjectName(QStringLiteral("frmZynWaitingSplashV3"));
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  setCursor(Qt::WaitCursor);
  Position = TFormPosition::ScreenCenter;
  QFont font(QStringLiteral("MS Sans Serif"), 9);
  setFont(font);
  SetTextColor(this, 0x000000);
  SetClientSize(SplashWidth, 120);

  GradientImage->setObjectName(QStringLiteral("GradientImage"));
  GradientImage->Stretch = true;
  GradientImage->SetPicture(LoadResourcePicture(QStringLiteral("RODUVI_GRADIENT")));
  LogoImage->setObjectName(QStringLiteral("LogoImage"));
  LogoImage->SetPicture(LoadResourcePicture(QStringLiteral("RODUVI_LOGO")));
  LogoImage->setGeometry(15, 10, LogoImage->Picture().width(), LogoImage->Picture().height());
  HintImage->setObjectName(QStringLiteral("HintImage"));
  HintImage->SetPicture(LoadResourcePicture(QStringLiteral("RODUVI_HINT")));
  HintImage->setGeometry(105, 95, HintImage->Picture().width(), HintImage->Picture().height());

  TitleLabel = MakeLabel(this, "TitleLabel", 10, 0x202020, false);
  ActionLabel = MakeLabel(this, "ActionLabel", 40, 0xA37854, true);
  StatusLabel = MakeLabel(this, "StatusLabel", 70, 0x707070, true);
  HintLabel = MakeLabel(this, "HintLabel", 100, 0x202020, false);
  HintLabel->setWordWrap(true);
  HintLabel->setFixedWidth(335);

}

TfrmZynWaitingSplashV3::~TfrmZynWaitingSplashV3() { qApp->removeEventFilter(this); }

std::int32_t TfrmZynWaitingSplashV3::GetHelpContext() const { return CurrentHelpContext; }

void TfrmZynWaitingSplashV3::SetTitle(const QString& Text) {
  setWindowTitle(Text);
  TitleLabel->setText(Text);
  TitleLabel->adjustSize();
}

void TfrmZynWaitingSplashV3::SetStatusText(const QString& Text) {
  StatusLabel->setText(Text);
  StatusLabel->adjustSize();
  // The caller keeps the main thread busy: repaint now. Input that waits is dropped by the lock.
  QApplication::processEvents();
}

void TfrmZynWaitingSplashV3::SetActionTitle(const QString& Text) {
  ActionLabel->setText(QString(Text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
  ActionLabel->adjustSize();
  QApplication::processEvents();
}

void TfrmZynWaitingSplashV3::SetFinalTitle(const QString& Text) {
  SetActionTitle(Text);
  SetStatusText(QString());
}

void TfrmZynWaitingSplashV3::SetHintText(const QString& Text) {
  const bool shown = !Text.trimmed().isEmpty();
  HintLabel->setVisible(shown);
  HintImage->setVisible(shown);
  if (shown) {
    HintLabel->setText(Text);
    HintLabel->adjustSize();
    resize(width(), HintLabel->y() + HintLabel->height() + 20);
  } else {
    resize(width(), HeightWithoutHint);
  }
}

void TfrmZynWaitingSplashV3::resizeEvent(QResizeEvent* Event) {
  Background->setGeometry(rect());
  const QImage& gradient = GradientImage->Picture();
  GradientImage->setGeometry(1, 1, gradient.width(), std::max(0, height() - 2));
  TfrmZynCommonHForm::resizeEvent(Event);
}

void TfrmZynWaitingSplashV3::showEvent(QShowEvent* Event) {
  // Dragging anywhere moves the splash, also while input is locked: the input lock drops
  // mouse events in an application filter, and the filter installed last runs first.
  qApp->removeEventFilter(this);
  qApp->installEventFilter(this);
  TfrmZynCommonHForm::showEvent(Event);
}

bool TfrmZynWaitingSplashV3::eventFilter(QObject* Watched, QEvent* Event) {
  if (!Watched->isWidgetType() || static_cast<QWidget*>(Watched)->window() != this) return false;
  return dragger_->HandleMouse(Watched, Event);
}
