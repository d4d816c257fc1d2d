#pragma once

#include "ScaleControl.h"

#include <cstdint>
#include <functional>

class TZynPictureButton;

// The common base of the controls that mark or clear a selection in the task text of the
// text-selection test.
class TZynCommonInterSelectContainer : public TScaleControl {
  Q_OBJECT
 public:
  // The sender is the control.
  using TEvent = std::function<void(QObject* Sender)>;

  explicit TZynCommonInterSelectContainer(QWidget* Parent = nullptr);
  ~TZynCommonInterSelectContainer() override;

  TEvent OnSetSelection;
  TEvent OnClearSelection;

  std::int32_t Mode() const { return mode_; }
  virtual void SetMode(std::int32_t Value) { mode_ = Value; }
  // CreateButtons.
  void InitButtons();

 protected:
  virtual void CreateButtons() {}
  virtual void LayoutButtons() {}
  void resizeEvent(QResizeEvent* event) override;

 private:
  std::int32_t mode_ = 0;
};

// The two picture buttons of the text-selection test, at the right edge of a white control:
// "BtnSetSelection" raises OnSetSelection, "BtnClearSelection" OnClearSelection.
class TZynLTISCPContainer : public TZynCommonInterSelectContainer {
  Q_OBJECT
 public:
  explicit TZynLTISCPContainer(QWidget* Parent = nullptr);
  ~TZynLTISCPContainer() override;

  // Made by InitButtons.
  TZynPictureButton* SetButton() const { return setButton_; }
  TZynPictureButton* ClearButton() const { return clearButton_; }

 protected:
  void CreateButtons() override;
  void LayoutButtons() override;

 private:
  TZynPictureButton* setButton_ = nullptr;
  TZynPictureButton* clearButton_ = nullptr;
};
