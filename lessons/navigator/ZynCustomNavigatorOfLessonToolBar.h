#pragma once

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>

class TZynPictureButton;

// The small column of cut, copy, paste and delete buttons that the navigator strip places beside
// its current item, in the navigator's parent. It is on show exactly when the navigator has
// placed it and at least one of its buttons is enabled.
class TZynCustomNavigatorOfLessonToolBar : public QWidget {
  Q_OBJECT
 public:
  static constexpr int ToolBarWidth = 27;
  static constexpr int ButtonSize = 21;

  explicit TZynCustomNavigatorOfLessonToolBar(QWidget* Parent);

  // Stores the set (bits 0x02 cut, 0x04 copy, 0x08 paste, 0x10 delete) and enables its buttons.
  void SetButtons(std::uint8_t Set);
  std::uint8_t Buttons() const { return set_; }
  // Put beside an item (true) or taken off (false).
  void SetPlaced(bool Placed);
  bool Placed() const { return placed_; }
  // Button 1 to 4: cut, copy, paste, delete.
  TZynPictureButton* Button(int Number) const;

  // Reports the number of the button clicked.
  std::function<void(int Number)> OnCommand;

 protected:
  void paintEvent(QPaintEvent* Event) override;

 private:
  void UpdateVisibility();

  std::array<TZynPictureButton*, 4> buttons_{};
  std::uint8_t set_ = 0;
  bool placed_ = false;
};
