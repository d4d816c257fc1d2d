#include "ZynARMQuickLaunchPanel.h"

#include "ZynARMControls.h"

#include "ZynFormControls.h"
#include "ZynModules.h"
#include "dtmdlZynSkinData.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <climits>

namespace {

constexpr char kLinkProperty[] = "zynQLLink";

}  // namespace

TZynARMQuickLaunchItem::TZynARMQuickLaunchItem(TZynARMQuickLaunchPanel* Panel)
    : panel_(Panel), icon_(new TZynImage(Panel)), caption_(new QLabel(Panel)) {
  caption_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  SetStandardFont(caption_, 9, fsBold, 0x464646, QStringLiteral("MS Sans Serif"));
  caption_->setAttribute(Qt::WA_TranslucentBackground);
  icon_->hide();
  caption_->hide();
}

TZynARMQuickLaunchItem::~TZynARMQuickLaunchItem() {
  for (QLabel* label : labels_) delete label;
}

void TZynARMQuickLaunchItem::SetLinks(const TZynQLLinkList& Links) {
  for (QLabel* label : labels_) delete label;
  labels_.clear();
  links_ = Links;
  for (std::size_t i = 0; i < links_.size(); ++i) {
    const TZynQLLink& link = links_[i];
    auto* label = new QLabel(link.Caption, panel_);
    label->setWordWrap(true);
    label->setAttribute(Qt::WA_TranslucentBackground);
    SetStandardFont(label, 9, link.IsNote ? 0u : unsigned(fsUnderline), 0x9E632A, QStringLiteral("MS Sans Serif"));
    label->setGeometry(50, 0, 155, 10);
    label->setToolTip(link.Hint);
    if (link.IsNote) {
      // The hint of a note is its full text: it stays up while the pointer is over the note.
      label->setToolTipDuration(INT_MAX);
    } else {
      label->setCursor(Qt::PointingHandCursor);
    }
    label->setProperty(kLinkProperty, int(i));
    label->installEventFilter(panel_);
    labels_.push_back(label);
  }
  Layout();
  panel_->Relayout();
}

void TZynARMQuickLaunchItem::SetTop(int Top) {
  top_ = Top;
  Layout();
}

void TZynARMQuickLaunchItem::SetIcon(const QString& BitmapName) {
  icon_->SetPicture(LoadResourcePicture(BitmapName));
  icon_->resize(icon_->Picture().size());
  Layout();
}

void TZynARMQuickLaunchItem::SetCaption(const QString& Text) { caption_->setText(Text); }

void TZynARMQuickLaunchItem::Layout() {
  icon_->move(4, top_ + 3);
  caption_->setGeometry(50, top_ + 3, panel_->width() - 50, icon_->height());
  const bool any = !labels_.empty();
  icon_->setVisible(any);
  caption_->setVisible(any);
  int at = icon_->y() + icon_->height() - 3;
  for (QLabel* label : labels_) {
    label->setGeometry(50, at, 155, label->heightForWidth(155));
    label->show();
    at += label->height() + 10;
  }
  height_ = any ? at - top_ + 3 : 0;
}

TZynARMQuickLaunchPanel::TZynARMQuickLaunchPanel(QWidget* Parent)
    : QWidget(Parent) {
  resize(213, height());
  for (int i = 0; i < 3; ++i) groups_.push_back(std::make_unique<TZynARMQuickLaunchItem>(this));
  for (int i = 0; i < 2; ++i) {
    auto* separator = new TDotLineSeparator(this);
    separator->setGeometry(0, 0, width(), 1);
    separator->SetColor(QColor(100, 110, 115));
    separators_.push_back(separator);
  }
  groups_[0]->SetIcon(QStringLiteral("QL_NEW_FEATURES"));
  groups_[0]->SetCaption(QStringLiteral("Новые возможности"));
  groups_[1]->SetIcon(QStringLiteral("QL_HINT_OF_THE_DAY"));
  groups_[1]->SetCaption(QStringLiteral("Подсказка дня"));
  groups_[2]->SetIcon(QStringLiteral("QL_FAVORITES"));
  groups_[2]->SetCaption(QStringLiteral("Важные этапы работы"));
  Relayout();
}

TZynARMQuickLaunchPanel::~TZynARMQuickLaunchPanel() = default;

void TZynARMQuickLaunchPanel::Relayout() {
  if (groups_.size() < 3 || separators_.size() < 2) return;
  groups_[0]->SetTop(0);
  separators_[0]->move(0, groups_[0]->Height() - 1);
  groups_[1]->SetTop(groups_[0]->Height());
  separators_[1]->move(0, groups_[1]->Top() + groups_[1]->Height() - 1);
  groups_[2]->SetTop(groups_[1]->Top() + groups_[1]->Height());
}

void TZynARMQuickLaunchPanel::showEvent(QShowEvent* Event) {
  // The panel lies on the hidden main window while the start page is up: its picture is read
  // when it is first shown, not at start.
  if (!backgroundLoaded_) {
    backgroundLoaded_ = true;
    background_ = LoadResourcePicture(QStringLiteral("QL_BACKGROUND"));
    if (!background_.isNull()) {
      QPalette palette = this->palette();
      palette.setColor(QPalette::Window, background_.pixelColor(background_.width() - 1, 0));
      setPalette(palette);
      setAutoFillBackground(true);
    }
  }
  QWidget::showEvent(Event);
}

void TZynARMQuickLaunchPanel::paintEvent(QPaintEvent*) {
  if (background_.isNull()) return;
  QPainter painter(this);
  // The picture keeps its own width and is stretched to the panel's height only.
  painter.drawImage(QRect(0, 0, background_.width(), height()), background_);
}

bool TZynARMQuickLaunchPanel::eventFilter(QObject* Watched, QEvent* Event) {
  if (Event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton) {
    const QVariant index = Watched->property(kLinkProperty);
    for (const auto& group : groups_) {
      const auto& labels = group->LinkLabels();
      for (std::size_t i = 0; i < labels.size(); ++i) {
        if (labels[i] != Watched || !index.isValid()) continue;
        const TZynQLLink link = group->Links()[i];
        if (!link.IsNote && link.Action) link.Action(link.Value, labels[i]);
        return true;
      }
    }
  }
  return QWidget::eventFilter(Watched, Event);
}
