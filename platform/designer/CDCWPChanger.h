#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

class TCDesigner;

// Watches one window of the designed control and, through child changers, each of its child windows,
// and hands their mouse to the designer so that a drag anywhere on the control moves it. The acceptance
// test says which controls may be designed at all; the designer asks the changer made for a control
// before it puts grips on it.
class TCDCWPChanger : public QObject {
  Q_OBJECT
 public:
  TCDCWPChanger(QWidget* Control, TCDesigner* Designer, TCDCWPChanger* ParentChanger);
  ~TCDCWPChanger() override;

  QWidget* Control() const { return control_; }
  TCDesigner* Designer() const;
  TCDCWPChanger* ParentChanger() const { return parentChanger_; }

  // Whether the control may carry the grips. Every control may here.
  virtual bool AcceptControl(QWidget* Control) const;
  // The changer of a child window; children of a changer are changers of its own kind.
  virtual std::unique_ptr<TCDCWPChanger> CreateChildChanger(QWidget* Child);

  // Starts watching the window and its present and future child windows.
  void Hook();
  // The changers under this one, for the designer and tests.
  const std::vector<std::unique_ptr<TCDCWPChanger>>& ChildChangers() const { return children_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void AddChild(QWidget* child);
  void RemoveChild(QObject* child);

  QPointer<QWidget> control_;
  QPointer<TCDesigner> designer_;
  TCDCWPChanger* parentChanger_;
  std::vector<std::unique_ptr<TCDCWPChanger>> children_;
  bool hooked_ = false;
};
