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
  void SetTabBounds(int Width, int Height, int Top, int Left);
  // Shown only when Visible and the picture is there.
  void SetTabVisible(bool Visible);
  void SetParent(QWidget* Parent);

  std::int16_t Number = 0;
  std::shared_ptr<TZynCacheBookMark> Cache;
  QPointer<QWidget> Panel;
  TZynImage* Image;
  QLabel* NumberLabel;
  std::function<void(TZynLVBookMark& Tab)> OnClick;
  int PageIndex = -1;
};
