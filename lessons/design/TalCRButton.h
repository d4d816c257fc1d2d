#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

// The answer marker: a radio or check-box mark drawn from one of two pictures, in the constructor's or
// the player's look. A mouse press (any button) toggles it and takes the focus; the space bar toggles a
// focused marker; every change of Checked is reported. A disabled marker takes no input.
class TTalCRButton : public QWidget {
  Q_OBJECT
 public:
  TTalCRButton(QWidget* parent, bool radio, bool playerLook);
  ~TTalCRButton() override;

  bool Radio() const { return radio_; }
  bool PlayerLook() const { return playerLook_; }
  bool Checked() const { return checked_; }
  // Stores a different state, runs OnChange and repaints; the same state does nothing.
  virtual void SetChecked(bool state);

  const QImage& CheckedGlyph() const { return checkedGlyph_; }
  const QImage& UncheckedGlyph() const { return uncheckedGlyph_; }
  // The picture names for a look and shape: checked and unchecked.
  static QString CheckedPictureName(bool playerLook, bool radio);
  static QString UncheckedPictureName(bool playerLook, bool radio);

  // After every change of Checked.
  std::function<void(TTalCRButton* sender)> OnChange;
  // The click that follows a press (on release over the marker).
  std::function<void(TTalCRButton* sender)> OnClick;

 protected:
  // The hand cursor.
  virtual void InitColors();
  // Loads the two pictures of the look and shape.
  virtual void LoadGlyphs();

  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  bool radio_;
  bool checked_ = false;
  QImage checkedGlyph_;
  QImage uncheckedGlyph_;
  bool playerLook_;
  bool pressed_ = false;
};
