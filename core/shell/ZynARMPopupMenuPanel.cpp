#include "ZynARMPopupMenuPanel.h"

#include "ZynARMControls.h"

#include "ZynFormControls.h"
#include "ZynModules.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>
#include <climits>

namespace {

// Colours are 0xBBGGRR.
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kRowHot = 0xFAF6F1;     // RGB(241, 246, 250)
constexpr std::uint32_t kRowBorder = 0xAC8A6D;  // RGB(109, 138, 172)
constexpr std::uint32_t kBand = 0xE2C6AE;       // RGB(174, 198, 226)

}  // namespace

bool WorkAreaHotPoint(int X, int Y, int W) {
  if (X < 75) return true;
  if (X > 75 && X < W - 40 && Y < 40) return true;
  if (X >= W - 40 && Y < 40 && X + Y <= 567) return true;
  return X > 75 && X < 125 && Y >= 40 && X + Y <= 163;
}

void RolePictureNames(int Module, const QString& Prefix, QString (&Names)[3]) {
  const char* role = nullptr;
  switch (Module) {
    case 1: role = "Admin"; break;
    case 2: role = "Teacher"; break;
    case 3: role = "Student"; break;
    case 4: role = "Director"; break;
    case 5: role = "DOS"; break;
    case 7: role = "Librarian"; break;
    case 8: role = "Vintor"; break;
    default: break;
  }
  for (QString& name : Names) name.clear();
  if (!role) return;
  const QString suffix = QString::fromLatin1(role);
  Names[0] = Prefix + suffix;
  Names[1] = Prefix + QStringLiteral("Selected") + suffix;
  Names[2] = Prefix + QStringLiteral("Down") + suffix;
}

TZynARMPopupMenuItem::TZynARMPopupMenuItem(TZynARMPopupMenuPanel* Panel, const TZynPopupMenuLink& Group, int Top)
    : panel_(Panel), group_(Group), top_(Top), icon_(new TZynImage(Panel)) {
  icon_->SetPicture(LoadResourcePicture(group_.Icon));
  icon_->resize(icon_->Picture().size());
  const int count = int(group_.Links.size());
  const int block = count > 0 ? count * 19 + (count - 1) * 5 : 0;
  height_ = std::max(block, 48);
  int at = top_ + (height_ - block) / 2;
  for (int i = 0; i < count; ++i) {
    auto* row = new TZynShape(Panel, kWhite, kWhite);
    row->setGeometry(90, at, 473, 19);
    Panel->WatchRow(row, this, i);
    rows_.push_back(row);
    auto* label = new QLabel(group_.Links[std::size_t(i)].Caption, Panel);
    label->setGeometry(93, at + 2, 463, 15);
    label->setToolTip(group_.Links[std::size_t(i)].Hint);
    label->setAttribute(Qt::WA_TranslucentBackground);
    Panel->WatchRow(label, this, i);
    labels_.push_back(label);
    at += 19 + 5;
  }
  icon_->move(21, top_ + (height_ - icon_->height()) / 2);
}

TZynARMPopupMenuItem::~TZynARMPopupMenuItem() {
  panel_->ForgetRows(this);
  for (QLabel* label : labels_) delete label;
  for (TZynShape* row : rows_) delete row;
  delete icon_;
}

void TZynARMPopupMenuItem::Click(int Index) {
  if (Index < 0 || Index >= int(group_.Links.size())) return;
  const TZynQLLink link = group_.Links[std::size_t(Index)];
  if (link.Action) link.Action(link.Value, panel_);
  panel_->hide();
}

TZynARMPopupMenuPanel::TZynARMPopupMenuPanel(QWidget* Parent)
    : QWidget(Parent), module_(CurrentModuleIndex()), picture_(new TZynImage(this)) {
  RolePictureNames(module_, QStringLiteral("PopupMenu"), pictures_);
  SetPanelColor(this, kWhite);
  setFocusPolicy(Qt::StrongFocus);
  picture_->installEventFilter(this);
  picture_->setMouseTracking(true);
  ShowPicture(0);
  resize(picture_->width(), 200);
  connect(qApp, &QApplication::focusChanged, this, &TZynARMPopupMenuPanel::FocusChanged);
}

TZynARMPopupMenuPanel::~TZynARMPopupMenuPanel() = default;

void TZynARMPopupMenuPanel::ShowPicture(int Index) {
  picture_->SetPicture(LoadResourcePicture(pictures_[Index]));
  picture_->resize(picture_->Picture().size());
}

void TZynARMPopupMenuPanel::SetGroups(const TZynPopupMenuLinkList& Groups) {
  items_.clear();
  for (QWidget* decoration : decorations_) delete decoration;
  decorations_.clear();
  int at = picture_->height() + 10;
  for (std::size_t i = 0; i < Groups.size(); ++i) {
    items_.push_back(std::make_unique<TZynARMPopupMenuItem>(this, Groups[i], at));
    at += items_.back()->Height();
    if (i + 1 < Groups.size()) {
      auto* line = new TZynDotLine(this);
      line->SetBounds(90, at + 2, 563 - 90, 1);
      decorations_.push_back(line);
    }
    at += 5;
  }
  const int height = Groups.empty() ? 0 : at + 9;
  resize(width(), height);
  auto* border = new TZynShape(this, kRowBorder, kRowBorder);
  border->setGeometry(width() - 1, 0, 1, height);
  decorations_.push_back(border);
  auto* band = new TZynShape(this, kBand, kRowBorder);
  band->setGeometry(0, height - 9, width(), 9);
  decorations_.push_back(band);
}

bool TZynARMPopupMenuPanel::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == picture_) {
    // Null for other events; read only in the mouse cases below.
    auto* mouse = dynamic_cast<QMouseEvent*>(Event);
    switch (Event->type()) {
      case QEvent::MouseMove: {
        const bool hot = WorkAreaHotPoint(mouse->position().toPoint().x(), mouse->position().toPoint().y(),
                                          picture_->width());
        if (!(mouse->buttons() & Qt::LeftButton)) ShowPicture(hot ? 1 : 0);
        picture_->setCursor(hot ? Qt::PointingHandCursor : Qt::ArrowCursor);
        break;
      }
      case QEvent::MouseButtonPress:
        if (mouse->button() == Qt::LeftButton &&
            WorkAreaHotPoint(mouse->position().toPoint().x(), mouse->position().toPoint().y(), picture_->width()))
          ShowPicture(2);
        break;
      case QEvent::MouseButtonRelease:
        if (mouse->button() == Qt::LeftButton &&
            WorkAreaHotPoint(mouse->position().toPoint().x(), mouse->position().toPoint().y(), picture_->width())) {
          hide();
          ShowPicture(0);
        }
        break;
      case QEvent::Leave:
        ShowPicture(0);
        break;
      default:
        break;
    }
    return QWidget::eventFilter(Watched, Event);
  }
  const auto row = rows_.constFind(Watched);
  if (row == rows_.cend()) return QWidget::eventFilter(Watched, Event);
  TZynARMPopupMenuItem* item = row->first;
  TZynShape* shape = item->Rows()[std::size_t(row->second)];
  switch (Event->type()) {
    case QEvent::Enter:
      shape->SetBrushColor(kRowHot);
      shape->SetPenColor(kRowBorder);
      break;
    case QEvent::Leave:
      shape->SetBrushColor(kWhite);
      shape->SetPenColor(kWhite);
      break;
    case QEvent::MouseButtonRelease:
      if (static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton) {
        item->Click(row->second);
        return true;
      }
      break;
    default:
      break;
  }
  return QWidget::eventFilter(Watched, Event);
}

void TZynARMPopupMenuPanel::WatchRow(QWidget* Control, TZynARMPopupMenuItem* Item, int Index) {
  rows_.insert(Control, {Item, Index});
  Control->installEventFilter(this);
}

void TZynARMPopupMenuPanel::ForgetRows(const TZynARMPopupMenuItem* Item) {
  for (auto it = rows_.begin(); it != rows_.end();) {
    if (it->first != Item) {
      ++it;
      continue;
    }
    it.key()->removeEventFilter(this);
    it = rows_.erase(it);
  }
}

void TZynARMPopupMenuPanel::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  setFocus();
}

void TZynARMPopupMenuPanel::FocusChanged(QWidget* /*Old*/, QWidget* Now) {
  if (isVisible() && Now && Now != this && !isAncestorOf(Now)) hide();
}
