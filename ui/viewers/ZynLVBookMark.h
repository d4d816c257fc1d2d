#pragma once

#include <QPointer>

#include <cstdint>

#include <functional>
#include <memory>

class QLabel;
class QWidget;
class TZynCacheBookMark;
class TZynImage;

// One bookmark tab over the top edge of a page: a picture with the tab's number on it. It owns
// its controls; a click on the picture or the number goes to OnClick.
class TZynLVBookMark {
 public:
  TZynLVBookMark(QWidget* Parent, std::shared_ptr<TZynCacheBookMark> Cache);
  ~TZynLVBookMark();
  TZynLVBookMark(const TZynLVBookMark&) = delete;
  TZynLVBookMark& operator=(const TZynLVBookMark&) = delete;

  // From the cache (page index and number); hidden with index -1 and number 0 without one.
  void UpdateFromCache();
  // Another bookmark in the same tab (a viewer keeps its tabs from book to book).
  void SetCache(std::shared_ptr<TZynCacheBookMark> Value);
  void SetTabBounds(int Width, int Height, int Top, int Left);
  // Shown only when Visible and the picture is there.
  void SetTabVisible(bool Visible);
  // Puts the tab on another panel, as it looks. A tab moves between the two pages' panels as
  // the book is turned: its controls for the other panel are made once and kept, since moving
  // controls to another parent costs more than the controls.
  void SetParent(QWidget* Parent);

  std::int16_t Number = 0;
  std::shared_ptr<TZynCacheBookMark> Cache;
  QPointer<QWidget> Panel;
  TZynImage* Image;
  QLabel* NumberLabel;
  std::function<void(TZynLVBookMark& Tab)> OnClick;
  int PageIndex = -1;

 private:
  void MakeControls(QWidget* Parent);

  // The controls on the other panel, hidden; none before the tab first moved.
  QPointer<QWidget> otherPanel_;
  TZynImage* otherImage_ = nullptr;
  QLabel* otherNumberLabel_ = nullptr;
};
