#include "CDCWPChanger.h"

#include "CDesigner.h"

#include <QChildEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

TCDCWPChanger::TCDCWPChanger(QWidget* Control, TCDesigner* Designer, TCDCWPChanger* ParentChanger)
    : control_(Control), designer_(Designer), parentChanger_(ParentChanger) {}

TCDCWPChanger::~TCDCWPChanger() {
  if (hooked_ && control_) control_->removeEventFilter(this);
}

TCDesigner* TCDCWPChanger::Designer() const { return designer_; }

bool TCDCWPChanger::AcceptControl(QWidget*) const { return true; }

std::unique_ptr<TCDCWPChanger> TCDCWPChanger::CreateChildChanger(QWidget* Child) {
  return std::make_unique<TCDCWPChanger>(Child, designer_, this);
}

void TCDCWPChanger::Hook() {
  if (hooked_ || !control_) return;
  hooked_ = true;
  control_->installEventFilter(this);
  for (QObject* child : control_->children()) {
    if (child->isWidgetType()) AddChild(static_cast<QWidget*>(child));
  }
}

void TCDCWPChanger::AddChild(QWidget* child) {
  const bool known = std::any_of(children_.begin(), children_.end(),
                                 [child](const auto& c) { return c->Control() == child; });
  if (known || child->isWindow()) return;
  std::unique_ptr<TCDCWPChanger> changer = CreateChildChanger(child);
  if (!changer) return;
  changer->Hook();
  children_.push_back(std::move(changer));
}

void TCDCWPChanger::RemoveChild(QObject* child) {
  // A child being destroyed is no longer a QWidget here: compare addresses only.
  children_.erase(std::remove_if(children_.begin(), children_.end(),
                                 [child](const auto& c) { return !c->Control() || c->Control() == child; }),
                  children_.end());
}

bool TCDCWPChanger::eventFilter(QObject* watched, QEvent* event) {
  if (watched != control_ || !designer_) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    // ChildAdded comes before a child widget is fully built; it is polished before it is shown.
    case QEvent::ChildPolished: {
      QObject* child = static_cast<QChildEvent*>(event)->child();
      if (child->isWidgetType()) AddChild(static_cast<QWidget*>(child));
      break;
    }
    case QEvent::ChildRemoved:
      RemoveChild(static_cast<QChildEvent*>(event)->child());
      break;
    case QEvent::MouseButtonPress: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton) {
        return designer_->ControlMousePress(control_, mouse->globalPosition().toPoint());
      }
      break;
    }
    case QEvent::MouseMove:
      return designer_->ControlMouseMove(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
    case QEvent::MouseButtonRelease: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton) {
        return designer_->ControlMouseRelease(mouse->globalPosition().toPoint());
      }
      break;
    }
    case QEvent::KeyPress:
      if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) return designer_->CancelByKey();
      break;
    case QEvent::Move:
    case QEvent::Resize:
      if (!parentChanger_ && control_ == designer_->ActiveControl()) designer_->AdjustRButtons();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}
