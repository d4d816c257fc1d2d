#pragma once

#include "ZynLCLIEditor.h"

#include <QRect>

#include <functional>
#include <memory>
#include <vector>

class QPainter;

// The viewer's rectangle in a host of HostWidth x HostHeight: an 8-pixel margin, the ratio 1.6
// kept, centred (halves toward zero); width and height never below 1.
QRect FitViewerToHost(int HostWidth, int HostHeight);
// How far the block of Children (their bounds) moves up to stand vertically centred in Height;
// 0 unless the block lies inside 0..Height.
int CenterContentShift(const std::vector<QRect>& Children, int Height);

// The read-only item viewer of the lesson players: the item editor without editing, fitted into
// its host with a margin, painted white, its content centred vertically. Tests get the player
// loader of their kind (the registry in player mode), slides the slide viewer loader. Mode (the
// editor's field) is 1 while a student answers, 2 with the right answers shown; the loaders take
// the mode the viewer has when an item is set. Made through MakeEditor<TZynLCLIViewer>.
class TZynLCLIViewer : public TZynLCLIEditor {
  Q_OBJECT
 public:
  TZynLCLIViewer(QWidget* HostPanel, const TZynSkinData* Skin);
  ~TZynLCLIViewer() override;

  // Fits into the host panel; a changed size reloads the containers' contents.
  void FitToHost() override;
  // Moves the children so that their block stands vertically centred; nothing when the block
  // does not lie inside the viewer.
  void CenterContent() override;
  // No item or another type: none; slides (25, 26): the slide viewer loader; tests (28): the
  // registry's player class of the test's kind.
  std::unique_ptr<TZynLCLICommonLoader> CreateLoader(bool& IsSlide) override;

  // Called after the white fill.
  std::function<void(TZynLCLIViewer* Sender, QPainter& Painter)> OnPaint;

 protected:
  void LoadContainersContent() override;
  void UpdateScale() override;
  // Containers read-only, not selectable, without inserts; focus-on-click as the loader set it.
  void ApplyEditMode() override;
  void paintEvent(QPaintEvent* Event) override;
};
