#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class TCDCWPChanger;
class TRButton;
class TCDRectOverlay;

// The run-time designer: one active control on its owner carries eight sizing grips; the user moves it
// by dragging it and resizes it by dragging a grip (Esc during either puts it back). In the rectangle
// state the user draws a rectangle over the owner instead; the designer then reports it and whether it
// was accepted (a finished drag) or not (Esc, or SetActionType(0)).
//
// The two factories (grip and per-window changer) are virtual, so a descendant chooses how grips look
// and which controls may be designed; they are first called when a control is made active.
class TCDesigner : public QObject {
  Q_OBJECT
 public:
  // The current action. Only 0 is meant to be set from outside (it cancels).
  enum TActionType { datNone = 0, datMove = 1, datResize = 2, datGetRect = 3 };

  explicit TCDesigner(QWidget* Owner);
  ~TCDesigner() override;

  QWidget* Owner() const { return owner_; }

  // Runs when the user finished moving or resizing the active control (not when it was cancelled).
  void SetOnEndDAction(std::function<void()> Handler) { onEndDAction_ = std::move(Handler); }
  // Runs when the rectangle state ends: the rectangle in the owner's coordinates, and whether it
  // was accepted.
  void SetOnGetRectEnd(std::function<void(const QRect& Rect, bool Accepted)> Handler) {
    onGetRectEnd_ = std::move(Handler);
  }

  int ActionType() const { return actionType_; }
  // 0 cancels the current action: a move or resize puts the control back, the rectangle state
  // reports not accepted. Other values are ignored.
  void SetActionType(int Type);

  // The control that carries the grips, or none. A control the changer made for it does not accept
  // gets no grips and the designer keeps no active control; false then.
  bool SetActiveControl(QWidget* Control);
  QWidget* ActiveControl() const { return active_; }

  // Waits for the user to draw a rectangle over the owner. A drag smaller than MinSize (either side)
  // is enlarged to it from its start; MaxSize, when not (0, 0), limits the rectangle likewise.
  void SetStateGetRect(const QPoint& MinSize, const QPoint& MaxSize);

  // Re-places the grips after the active control moved or changed size.
  void AdjustRButtons();

  // The grips of the active control (none without one), by kind.
  TRButton* RButton(int Kind) const;
  TCDCWPChanger* Changer() const { return changer_.get(); }

  // Used by the changers and the grips: the mouse on the active control (or a child of it) and on a
  // grip, in global coordinates.
  bool ControlMousePress(QWidget* Target, const QPoint& GlobalPos);
  bool ControlMouseMove(const QPoint& GlobalPos);
  bool ControlMouseRelease(const QPoint& GlobalPos);
  void GripMousePress(int Kind, const QPoint& GlobalPos);
  void GripMouseMove(const QPoint& GlobalPos);
  void GripMouseRelease(const QPoint& GlobalPos);
  // Esc cancels the current action; true when it did.
  bool CancelByKey();

  // The rectangle a grip drag gives: Start with the edges of the grip's kind moved by Delta, kept at
  // least MinSize on each side (the opposite edges stay).
  static QRect ResizedRect(const QRect& Start, int Kind, const QPoint& Delta, const QSize& MinSize);
  // The normalised rectangle from two corners, enlarged to MinSize and cut to MaxSize (from the first
  // corner, along the drag); a zero MaxSize side means no limit.
  static QRect DrawnRect(const QPoint& From, const QPoint& To, const QPoint& MinSize, const QPoint& MaxSize);

 protected:
  // The factories: a grip of the kind for the control (a child of the owner, which it stays until
  // the designer drops it), and the changer of a control's window.
  virtual TRButton* CreateRButton(QWidget* Control, int Kind);
  virtual std::unique_ptr<TCDCWPChanger> CreateWPChanger(QWidget* Control);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class TCDRectOverlay;
  void DropActive();
  void EndAction();
  void EndRect(bool accepted);
  QSize MinControlSize() const;
  void RectOverlayPress(const QPoint& pos);
  void RectOverlayMove(const QPoint& pos);
  void RectOverlayRelease(const QPoint& pos);

  QPointer<QWidget> owner_;
  QPointer<QWidget> active_;
  std::unique_ptr<TCDCWPChanger> changer_;
  std::array<QPointer<TRButton>, 8> grips_;
  std::function<void()> onEndDAction_;
  std::function<void(const QRect&, bool)> onGetRectEnd_;
  int actionType_ = datNone;
  // move and resize
  int gripKind_ = -1;
  bool pressed_ = false;
  QPoint pressGlobal_;
  QRect startGeometry_;
  // rectangle state
  QPoint rectMin_;
  QPoint rectMax_;
  bool rectDragging_ = false;
  QPoint rectFrom_;
  QRect rect_;
  QPointer<TCDRectOverlay> overlay_;
};
