#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

class QAbstractButton;
class QAction;

// Pairs of a button and an action: a click on the button triggers the action, and the button
// follows the action's enabled state, visibility and hint (a button with a hint of its own keeps
// that). Either side may go first; its pair is then left alone.
class TActionLinkedList : public QObject {
  Q_OBJECT
 public:
  explicit TActionLinkedList(QObject* Parent = nullptr) : QObject(Parent) {}

  void Add(QAbstractButton* Button, QAction* Action);
  int Count() const { return int(links_.size()); }
  QAction* ActionOf(const QAbstractButton* Button) const;
  QAbstractButton* ButtonAt(int Index) const;
  // Applies each action's state to its button now.
  void UpdateControls();

 private:
  struct TLink {
    QPointer<QAbstractButton> Button;
    QPointer<QAction> Action;
  };
  static void Apply(const TLink& Link);
  std::vector<TLink> links_;
};
