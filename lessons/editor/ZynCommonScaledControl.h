#pragma once

#include <QFrame>

#include <functional>

struct TZynSkinData;

// A white panel without bevels that carries a scale and the skin; the base of the item editor.
class TZynCommonScaledControl : public QFrame {
  Q_OBJECT
 public:
  explicit TZynCommonScaledControl(QWidget* Parent = nullptr);

  double Scale() const { return Scale_; }
  const TZynSkinData* SkinData() const { return SkinData_; }
  void SetSkinData(const TZynSkinData* Skin) { SkinData_ = Skin; }

  // DoScaleChanged, then OnScaleChanged with the current scale.
  virtual void NotifyScaleChanged();

  std::function<void(double Scale)> OnScaleChanged;

 protected:
  virtual void DoScaleChanged() {}

  double Scale_ = 0;
  const TZynSkinData* SkinData_ = nullptr;
};
