#pragma once

#include <QPoint>
#include <QRect>
#include <Qt>

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

class QFont;
class QPainter;

// A rectangle of the grid elements: Right and Bottom are exclusive (a point on them lies
// outside). QRect's right() is inclusive, so conversion happens only at the painter.
struct TDSRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  bool Contains(int X, int Y) const { return X >= Left && X < Right && Y >= Top && Y < Bottom; }
  bool Contains(const QPoint& P) const { return Contains(P.x(), P.y()); }
  TDSRect Translated(int Dx, int Dy) const { return {Left + Dx, Top + Dy, Right + Dx, Bottom + Dy}; }
  QRect ToQRect() const { return QRect(Left, Top, Right - Left, Bottom - Top); }
  static TDSRect FromQRect(const QRect& R) { return {R.left(), R.top(), R.left() + R.width(), R.top() + R.height()}; }
  friend bool operator==(const TDSRect&, const TDSRect&) = default;
};

// Shift keys and mouse buttons of a mouse or key message, plus the flag of a double click.
enum TDSShiftFlag : unsigned {
  ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32, ssDouble = 64
};
using TDSShiftState = unsigned;
TDSShiftState ShiftStateOf(Qt::MouseButtons Buttons, Qt::KeyboardModifiers Modifiers, bool DoubleClick = false);

enum TDSMouseButton { mbLeft = 0, mbRight = 1, mbMiddle = 2 };
TDSMouseButton MouseButtonOf(Qt::MouseButton Button);

// The key flags of a wheel message: left, right and middle button, Shift, Ctrl.
enum TDSWheelKey : unsigned { MK_LBUTTON = 1, MK_RBUTTON = 2, MK_SHIFT = 4, MK_CONTROL = 8, MK_MBUTTON = 0x10 };
unsigned WheelKeysOf(Qt::MouseButtons Buttons, Qt::KeyboardModifiers Modifiers);

// An event set by the owner of an element. Kept to one pointer while unset, because a
// grid holds hundreds of thousands of elements, most of them with no handler.
template <class... Args>
class TDSEvent {
 public:
  using THandler = std::function<void(Args...)>;
  TDSEvent() = default;
  TDSEvent(const TDSEvent& Other) { *this = Other; }
  template <class F>
    requires(!std::is_same_v<std::decay_t<F>, TDSEvent> && std::is_invocable_v<F&, Args...>)
  TDSEvent(F&& Handler) : handler_(std::make_unique<THandler>(std::forward<F>(Handler))) {}
  TDSEvent& operator=(const TDSEvent& Other) {
    if (this != &Other) handler_ = Other.handler_ ? std::make_unique<THandler>(*Other.handler_) : nullptr;
    return *this;
  }
  template <class F>
    requires(!std::is_same_v<std::decay_t<F>, TDSEvent> && std::is_invocable_v<F&, Args...>)
  TDSEvent& operator=(F&& Handler) {
    handler_ = std::make_unique<THandler>(std::forward<F>(Handler));
    return *this;
  }
  TDSEvent& operator=(std::nullptr_t) {
    handler_.reset();
    return *this;
  }
  explicit operator bool() const { return bool(handler_); }
  // Runs the handler on a copy, so a handler may replace or clear its own event.
  void operator()(Args... A) const {
    if (!handler_) return;
    THandler copy = *handler_;
    copy(A...);
  }

 private:
  std::unique_ptr<THandler> handler_;
};

// The surface elements paint on: the grid's off-screen bitmap while a paint runs. Painter
// is set only during painting; without it the canvas has no handle and elements draw nothing.
struct TDSCanvas {
  QPainter* Painter = nullptr;
  // The rectangle being painted.
  TDSRect ClipRect;
  // The brush colour (0xBBGGRR) the grid filled the background with.
  std::uint32_t BrushColor = 0xFFFFFF;
  bool HandleAllocated() const { return Painter != nullptr; }
};

// Creates an element in two phases: its constructor, then its after-construction step, so
// that the overridable operations a row or cell calls while it is built (creating its cells,
// asking which cells it has) reach the most derived class.
template <class T, class... Args>
std::unique_ptr<T> MakeElement(Args&&... A) {
  auto element = std::make_unique<T>(std::forward<Args>(A)...);
  element->RunAfterConstruction();
  return element;
}
