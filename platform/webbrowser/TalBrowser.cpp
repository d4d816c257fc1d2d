#include "TalBrowser.h"

#include <QLabel>
#include <QPixmap>
#include <QResizeEvent>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr int kStatusHeight = 20;
constexpr int kButtonSize = 26;

}  // namespace

TTalWBNavigationPanel::TTalWBNavigationPanel(TTalBrowser* Browser) : QWidget(Browser), browser_(Browser) {
  setObjectName(QStringLiteral("NavigationPanel"));
  setAutoFillBackground(true);
}

TTalWBNavigationPanel::~TTalWBNavigationPanel() = default;

void TTalWBNavigationPanel::InitButtons() {
  const auto make = [this](const char* Name, const QImage& Picture, const QString& Text) {
    auto* button = new QToolButton(this);
    button->setObjectName(QLatin1String(Name));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(Text);
    if (Picture.isNull()) {
      button->setText(Text);
    } else {
      button->setIcon(QPixmap::fromImage(Picture));
      button->setIconSize(Picture.size());
    }
    button->resize(kButtonSize, kButtonSize);
    return button;
  };
  back_ = make("btnBack", GetBackBitmap(), QStringLiteral("Назад"));
  forward_ = make("btnForward", GetForwardBitmap(), QStringLiteral("Вперед"));
  stop_ = make("btnStop", GetStopBitmap(), QStringLiteral("Остановить"));
  refresh_ = make("btnRefresh", GetRefreshBitmap(), QStringLiteral("Обновить"));
  connect(back_, &QToolButton::clicked, this, [this] {
    if (auto* view = browser_->WebView()) view->GoBack();
  });
  connect(forward_, &QToolButton::clicked, this, [this] {
    if (auto* view = browser_->WebView()) view->GoForward();
  });
  connect(stop_, &QToolButton::clicked, this, [this] {
    if (auto* view = browser_->WebView()) view->Stop();
  });
  connect(refresh_, &QToolButton::clicked, this, [this] {
    if (auto* view = browser_->WebView()) view->Refresh();
  });
  UpdateButtonsPosition();
}

void TTalWBNavigationPanel::ReleaseButtons() {
  for (QToolButton** button : {&back_, &forward_, &stop_, &refresh_}) {
    delete *button;
    *button = nullptr;
  }
}

void TTalWBNavigationPanel::UpdateButtonsPosition() {
  int x = C_DEF_SPACE_BEETWEEN_BUTTONS;
  for (QToolButton* button : {back_, forward_, stop_, refresh_}) {
    if (!button) continue;
    button->move(x, (height() - button->height()) / 2);
    x += button->width() + C_DEF_SPACE_BEETWEEN_BUTTONS;
  }
}

int TTalWBNavigationPanel::ButtonsRight() const {
  return refresh_ ? refresh_->geometry().left() + refresh_->width() : 0;
}

void TTalWBNavigationPanel::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  UpdateButtonsPosition();
}

TTalBrowser::TTalBrowser(QWidget* Owner) : QWidget(Owner) {
  setObjectName(QStringLiteral("TalBrowser"));
  setAutoFillBackground(true);
}

TTalBrowser::~TTalBrowser() {
  // The view goes with its widget; its hooks must not reach a half-destroyed browser.
  if (view_) {
    view_->AcceptNavigation = nullptr;
    view_->OnLoadFinished = nullptr;
    view_->OnScrollChanged = nullptr;
    view_->OnHelpKey = nullptr;
    view_->OnStatusText = nullptr;
  }
}

void TTalBrowser::Initialize() {
  InitNavigatePanel();
  statusPanel_ = new QLabel(this);
  statusPanel_->setObjectName(QStringLiteral("StatusPanel"));
  statusPanel_->setIndent(C_SPACE_BEETWEEN_BORDERS);
  vBar_ = new QScrollBar(Qt::Vertical, this);
  hBar_ = new QScrollBar(Qt::Horizontal, this);
  vBar_->hide();
  hBar_->hide();
  const auto scrolled = [this] {
    if (!following_ && view_) view_->ScrollTo(QPoint(hBar_->value(), vBar_->value()));
  };
  connect(vBar_, &QScrollBar::valueChanged, this, scrolled);
  connect(hBar_, &QScrollBar::valueChanged, this, scrolled);
  view_ = MakeTalWebView(this);
  if (view_) {
    view_->Widget()->setObjectName(QStringLiteral("WebControl"));
    view_->AcceptNavigation = [this](const QUrl& Address, TTalNavigationKind Kind, bool) {
      return DoNavigate(Address, Kind);
    };
    view_->OnLoadFinished = [this](bool Ok) {
      FollowPage();
      DoNavigateComplete(Ok);
    };
    view_->OnScrollChanged = [this] { FollowPage(); };
    view_->OnHelpKey = [this] { DoOnDocumentHelp(); };
    view_->OnStatusText = [this](const QString& Text) { statusPanel_->setText(Text); };
  }
  SetWBColor(color_);
  Resize();
}

void TTalBrowser::InitNavigatePanel() {
  navigationPanel_ = CreateNavigatePanel();
  navigationPanel_->setGeometry(0, 0, width(), GetNPHeight());
  navigationPanel_->InitButtons();
}

TTalWBNavigationPanel* TTalBrowser::CreateNavigatePanel() { return new TTalWBNavigationPanel(this); }

void TTalBrowser::Navigate(const QString& Address) {
  if (!view_) return;
  view_->Navigate(Address.isEmpty() ? QUrl(QStringLiteral("about:blank")) : QUrl::fromUserInput(Address));
}

QString TTalBrowser::LocationURL() const { return view_ ? view_->Address().toString() : QString(); }

void TTalBrowser::SetWBColor(const QColor& Color) {
  color_ = Color;
  for (QWidget* part : {static_cast<QWidget*>(this), static_cast<QWidget*>(navigationPanel_),
                        static_cast<QWidget*>(statusPanel_)}) {
    if (!part) continue;
    QPalette palette = part->palette();
    palette.setColor(QPalette::Window, Color);
    part->setPalette(palette);
    part->setAutoFillBackground(true);
  }
}

void TTalBrowser::SetWBBorderColor(const QColor& Color) { borderColor_ = Color; }

void TTalBrowser::SetSPVisible(bool Visible) {
  if (!statusPanel_ || Visible == !statusPanel_->isHidden()) return;
  statusPanel_->setVisible(Visible);
  Resize();
}

bool TTalBrowser::SPVisible() const { return statusPanel_ && !statusPanel_->isHidden(); }

QWidget* TTalBrowser::StatusPanel() const { return statusPanel_; }

QWidget* TTalBrowser::WebControl() const { return view_ ? view_->Widget() : nullptr; }

void TTalBrowser::SetWebControlBounds(const QRect& Bounds) {
  if (QWidget* web = WebControl()) web->setGeometry(Bounds.normalized());
}

void TTalBrowser::AlignWebBrowser() {
  const int s = C_SPACE_BEETWEEN_BORDERS;
  const int n = navigationPanel_ && !navigationPanel_->isHidden() ? navigationPanel_->height() : 0;
  const int bottom = SPVisible() ? statusPanel_->y() : height();
  const int w = width() - 2 * s - (!vBar_->isHidden() ? vBar_->width() : 0);
  const int h = bottom - n - 2 * s - (!hBar_->isHidden() ? hBar_->height() : 0);
  SetWebControlBounds(QRect(s, n + s, w, h));
}

void TTalBrowser::AdjustScrolls() {
  QWidget* web = WebControl();
  if (!web) return;
  const QSize page = view_->ContentsSize();
  const QPoint at = view_->ScrollPosition();
  const QRect r = web->geometry();
  following_ = true;
  const bool vertical = page.height() > r.height();
  const bool horizontal = page.width() > r.width();
  vBar_->setRange(0, std::max(0, page.height() - r.height()));
  vBar_->setPageStep(std::max(1, r.height()));
  vBar_->setValue(at.y());
  hBar_->setRange(0, std::max(0, page.width() - r.width()));
  hBar_->setPageStep(std::max(1, r.width()));
  hBar_->setValue(at.x());
  following_ = false;
  const bool changed = vertical == vBar_->isHidden() || horizontal == hBar_->isHidden();
  vBar_->setVisible(vertical);
  hBar_->setVisible(horizontal);
  vBar_->setGeometry(r.right() + 1, r.top(), vBar_->sizeHint().width(), r.height());
  hBar_->setGeometry(r.left(), r.bottom() + 1, r.width(), hBar_->sizeHint().height());
  // A bar that came or went changes the page area once more.
  // Two rounds settle it (a vertical bar can make a horizontal one needed, not the other way back).
  if (changed && relayouts_ < 2) {
    ++relayouts_;
    Resize();
    --relayouts_;
  }
}

void TTalBrowser::DoNavigateComplete(bool Ok) {
  if (OnNavigateComplete) OnNavigateComplete(Ok);
}

void TTalBrowser::Resize() {
  if (!navigationPanel_) return;
  navigationPanel_->setGeometry(0, 0, width(), GetNPHeight());
  statusPanel_->setGeometry(0, height() - kStatusHeight, width(), kStatusHeight);
  AlignWebBrowser();
  AdjustScrolls();
}

void TTalBrowser::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  Resize();
}

void TTalBrowser::FollowPage() { AdjustScrolls(); }
