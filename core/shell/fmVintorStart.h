#pragma once

#include "frmZynCommonHForm.h"

#include <array>
#include <functional>

class QLabel;
class QTimer;
class TZynImage;
class TZynPictureButton;

// The start page: nine picture buttons, one per section, over the banner; the picture on the
// right describes the button under the pointer.
class TfmVintorStart : public TfrmZynCommonHForm {
  Q_OBJECT
 public:
  explicit TfmVintorStart(QWidget* Owner = nullptr);

  static constexpr int SectionButtonWidth = 200;
  static constexpr int SectionButtonHeight = 150;
  // The info picture of a tag (0: none hovered).
  static QString InfoPictureName(int Tag);

  TZynImage* imgBaner;
  TZynImage* imgInfo;
  QLabel* lblFooter1;
  QLabel* lblFooter2;
  // Tags 1..9 in order: btnLessons ... btnQelvo; each button's "Tag" property holds its tag.
  std::array<TZynPictureButton*, 9> SectionButtons{};
  TZynPictureButton* btnHelp;
  TZynPictureButton* btnClose;
  QTimer* tmrInfo;

  std::function<void(TfmVintorStart* Page, int Tag)> OnSelect;
  std::function<void(TfmVintorStart* Page)> OnClose;

  int HoveredTag() const { return hovered_; }
  // The picture follows after the timer's interval.
  void SetHoveredTag(int Tag);
  // The tag of the section button under the pointer; 0 over none.
  int TagUnderPointer() const;
  // A click on a section button.
  void SectionClick(int Tag);
  void tmrInfoTimer();

  std::int32_t GetHelpContext() const override { return 10380; }

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;
  // A hidden page hears no pointer leaving a button: it comes back describing what is under the
  // pointer then (its idle text over no button), at once.
  void showEvent(QShowEvent* Event) override;
  void hideEvent(QHideEvent* Event) override;

 private:
  void ShowInfoNow(int Tag);

  int hovered_ = 0;
};
