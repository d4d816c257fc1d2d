#include "ActionLinkedList.h"

#include <QAbstractButton>
#include <QAction>

void TActionLinkedList::Add(QAbstractButton* Button, QAction* Action) {
  if (!Button || !Action) return;
  links_.push_back({Button, Action});
  const TLink link = links_.back();
  connect(Button, &QAbstractButton::clicked, Action, [link] {
    if (link.Action && link.Action->isEnabled()) link.Action->trigger();
  });
  connect(Action, &QAction::changed, Button, [link] { Apply(link); });
  Apply(link);
}

QAction* TActionLinkedList::ActionOf(const QAbstractButton* Button) const {
  for (const TLink& link : links_) {
    if (link.Button == Button) return link.Action;
  }
  return nullptr;
}

QAbstractButton* TActionLinkedList::ButtonAt(int Index) const {
  return Index >= 0 && Index < Count() ? links_[size_t(Index)].Button.data() : nullptr;
}

void TActionLinkedList::UpdateControls() {
  for (const TLink& link : links_) Apply(link);
}

void TActionLinkedList::Apply(const TLink& Link) {
  if (!Link.Button || !Link.Action) return;
  Link.Button->setEnabled(Link.Action->isEnabled());
  // A button with a hint of its own keeps it.
  if (Link.Button->toolTip().isEmpty() && !Link.Action->toolTip().isEmpty()) Link.Button->setToolTip(Link.Action->toolTip());
}
