#pragma once

#include "ZynCommonLIIOContainer.h"

#include <QSize>

#include <cstdint>

// A part of a test: bordered with a shadow and a side picture, laid out by the test loader (its
// rectangle is not applied here and it ignores the editor's scale broadcast).
class TZynCommonTLIIOContainer : public TZynCommonLIIOContainer {
  Q_OBJECT
 public:
  explicit TZynCommonTLIIOContainer(QWidget* Parent = nullptr);
  ~TZynCommonTLIIOContainer() override;

  // The editor's mode, copied by the test loader: 0 constructor, 1 student answering, 2 view with
  // the answers shown.
  std::uint8_t Mode = 0;

  // The size the part wants for Width x Height at Scale: in a player, with a frame position, its
  // content's fitted size plus the border; otherwise Width x Height.
  virtual QSize CalcPreferredSize(int Width, int Height, double Scale);

  int GetBorderStyle() const override { return 0; }
  bool IsPlayerMode() const override { return Mode == 1 || Mode == 2; }
  // Only hands the scale to the frame position.
  void ApplyItemRect(bool ApplyBounds, bool UseOwnScale) override;

 protected:
  bool FollowsScaleBroadcast() const override { return false; }
  // The side picture of the part (empty: none).
  virtual QString SidePictureName() const { return QString(); }
  void CreateBitmap() override;
};
