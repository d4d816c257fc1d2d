#pragma once

#include <QPointer>
#include <QWidget>

#include <QList>

#include <array>

class QComboBox;
class QFontComboBox;
class QTextCharFormat;
class QToolButton;
class TRichEditTal;

// The rich-text formatting toolbar of the frame library, bound to one hyperlink rich edit: a font box,
// a size box, twelve buttons (bold ... bullets) and a colour button last. It shows the format at the
// edit's cursor and applies its commands to the edit's selection. Its buttons never take the focus
// from the edit.
class TFrameRichEditToolBars : public QWidget {
  Q_OBJECT
 public:
  // The twelve buttons, in their layout order.
  enum TButton {
    tbBold, tbItalic, tbUnderline, tbCopy, tbCut, tbPaste,
    tbLeftAlign, tbCenterAlign, tbRightAlign, tbUndo, tbRedo, tbBullets,
    tbCount
  };

  explicit TFrameRichEditToolBars(QWidget* parent = nullptr);
  ~TFrameRichEditToolBars() override;

  // Attaches a rich edit (none detaches); the controls then follow its format.
  virtual void SetEditor(TRichEditTal* editor);
  TRichEditTal* Editor() const;

  QFontComboBox* FontBox() const { return fontBox_; }
  QComboBox* SizeBox() const { return sizeBox_; }
  QToolButton* Button(TButton which) const { return buttons_[which]; }
  QToolButton* ColorButton() const { return colorButton_; }
  // The picture name of a button ("RETB_Bold" ...), for owners that load pictures by name.
  static QString ButtonPictureName(TButton which);

  // The smallest size the size box offers (sizes from it up to 72).
  int MinFontSize() const { return minFontSize_; }
  void SetMinFontSize(int size);
  // Where the layout starts, from the left.
  int LayoutLeft() const { return layoutLeft_; }
  void SetLayoutLeft(int left);

  // Sets the frame's bounds; the frame keeps the height its controls need (PreferredHeight).
  virtual void SetBounds(const QRect& bounds);
  int PreferredHeight() const;
  QSize sizeHint() const override;
  // Places the controls in a row from LayoutLeft, centred vertically.
  virtual void LayoutToolBarButtons();

  // Reads the format at the edit's cursor into the controls.
  void UpdateControls();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  // The text colour the colour button applies; the default asks with the standard colour dialog.
  virtual bool ChooseColor(QColor& color);
  // Applies a format to the selection (or to what is typed next), as the buttons do.
  void MergeFormat(const QTextCharFormat& format);
  // The controls in their layout order: font box, size box, the twelve buttons, colour button.
  QList<QWidget*> LayoutControls() const;

 private:
  void ButtonClicked(TButton which);
  void ColorClicked();
  void FillSizes();

  QPointer<TRichEditTal> editor_;
  QFontComboBox* fontBox_;
  QComboBox* sizeBox_;
  std::array<QToolButton*, tbCount> buttons_{};
  QToolButton* colorButton_;
  int minFontSize_ = 8;
  int layoutLeft_ = 4;
  bool updating_ = false;
  QList<QMetaObject::Connection> editorConnections_;
};
