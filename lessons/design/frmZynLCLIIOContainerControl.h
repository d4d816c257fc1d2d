#pragma once

#include <QWidget>

class QToolButton;

// The floating palette of container commands shown next to the selected container. It is a child
// of the editor's parent, and neither it nor its buttons ever take the focus or the activation.
// Five of its buttons form the palette's button set (bits below); btnInsertIO and btnInsertTextIO
// are created hidden outside the set.
class TfrmZynLCLIIOContainerControl : public QWidget {
  Q_OBJECT
 public:
  enum : unsigned char {
    pbDeleteIO = 0x02,
    pbAddAnswerVariant = 0x04,
    pbDeleteAnswerVariant = 0x08,
    pbInsertEText = 0x10,
    pbDeleteContainer = 0x20,
    pbAll = 0x3E
  };

  explicit TfrmZynLCLIIOContainerControl(QWidget* parent = nullptr);
  ~TfrmZynLCLIIOContainerControl() override;

  QToolButton* btnInsertIO;
  QToolButton* btnInsertTextIO;
  QToolButton* btnDeleteIO;
  QToolButton* btnAddAnswerVariant;
  QToolButton* btnDeleteAnswerVariant;
  QToolButton* btnInsertEText;
  QToolButton* btnDeleteContainer;
  QWidget* pnlEButton;

  unsigned char VisibleButtons() const { return visibleButtons_; }
  // A changed set is laid out and exactly its buttons shown; the same set does nothing.
  void SetVisibleButtons(unsigned char set);
  unsigned char EnabledButtons() const { return enabledButtons_; }
  // A changed set enables exactly its buttons.
  void SetEnabledButtons(unsigned char set);
  // The button of set number 1 to 5 (nullptr otherwise).
  QToolButton* SetButton(int number) const;

  // Puts the palette on the parent, shows or hides it, and raises it when shown.
  static void ShowPalette(QWidget* parent, TfrmZynLCLIIOContainerControl* palette, bool visible);

 protected:
  // Stacks the visible set buttons 3 pixels apart with a 3-pixel margin and sizes the palette to them.
  virtual void LayoutPaletteButtons();
  void paintEvent(QPaintEvent* event) override;

 private:
  QToolButton* CreateButton(const char* name, const char* picture);

  unsigned char visibleButtons_ = 0;
  unsigned char enabledButtons_ = 0;
};
