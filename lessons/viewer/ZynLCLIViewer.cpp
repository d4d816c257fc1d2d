#include "ZynLCLIViewer.h"

#include "ZynLCLSVLoader.h"

#include "ZynCommonLIIOContainer.h"

#include "ZynLCLICommonLoader.h"
#include "ZynLCLTCommonLoader.h"
#include "ZynLCTLManager.h"

#include "ZynIntfConversions.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kHostMargin = 8;
constexpr double kViewerRatio = 1.6;

}  // namespace

QRect FitViewerToHost(int HostWidth, int HostHeight) {
  int width = std::max(1, HostWidth - kHostMargin);
  int height = std::max(1, HostHeight - kHostMargin);
  // Rounded as the design rule is written: halves to even.
  if (static_cast<double>(width) / height <= kViewerRatio)
    height = static_cast<int>(std::nearbyint(width * 0.625));
  else
    width = static_cast<int>(std::nearbyint(height * kViewerRatio));
  width = std::max(1, width);
  height = std::max(1, height);
  // Integer division rounds toward zero, as the rule asks, also for a host smaller than the viewer.
  return QRect((HostWidth - width) / 2, (HostHeight - height) / 2, width, height);
}

int CenterContentShift(const std::vector<QRect>& Children, int Height) {
  int top = Height + 1;
  int bottom = -1;
  for (const QRect& child : Children) {
    top = std::min(top, child.top());
    bottom = std::max(bottom, child.y() + child.height());
  }
  if (top < 0 || top >= Height || bottom <= 0 || bottom > Height) return 0;
  return top - (Height - (bottom - top)) / 2;
}

TZynLCLIViewer::TZynLCLIViewer(QWidget* HostPanel, const TZynSkinData* Skin) : TZynLCLIEditor(HostPanel, Skin) {
  ConstructorFlag = false;
  setFrameShape(QFrame::NoFrame);
  SetEditable(false);
  // A viewer never shows the expected answers unless its player asks for mode 2.
  Mode = 1;
}

TZynLCLIViewer::~TZynLCLIViewer() = default;

void TZynLCLIViewer::FitToHost() {
  QWidget* host = HostPanel();
  if (!host) return;
  const QRect rect = FitViewerToHost(host->width(), host->height());
  const bool resized = rect.size() != size();
  setGeometry(rect);
  if (!resized) return;
  // A hidden viewer gets its resize event only when shown: the scale must not wait for that.
  UpdateScale();
  LoadContainersContent();
}

void TZynLCLIViewer::CenterContent() {
  std::vector<QWidget*> children;
  std::vector<QRect> bounds;
  for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isWindow() || child->isHidden()) continue;
    children.push_back(child);
    bounds.push_back(child->geometry());
  }
  const int shift = CenterContentShift(bounds, height());
  if (shift == 0) return;
  for (QWidget* child : children) child->move(child->x(), child->y() - shift);
}

std::unique_ptr<TZynLCLICommonLoader> TZynLCLIViewer::CreateLoader(bool& IsSlide) {
  IsSlide = false;
  ILessonItem_ptr item = Item();
  if (CORBA::is_nil(item)) return nullptr;
  const std::int32_t type = item->GetObjectType();
  // A master slide met in a lesson's list of items (as older lessons keep it, first) is shown as
  // the slide it is: a player shows every item it lists, never an empty page.
  if (type == 25 || type == 26 || type == 27) {
    ILessonSlide_var slide;
    if (!IntfToLessonSlide(item, slide)) return nullptr;
    IsSlide = true;
    return std::make_unique<TZynLCLSVLoader>(*this, slide.in());
  }
  if (type == 28) {
    ILessonTest_var test;
    if (!IntfToLessonTest(item, test)) return nullptr;
    TestLoaderRegistry().Mode = 1;
    // The scale reaches the loader with the editor's scale update, not here.
    return TestLoaderRegistry().FindLoaderClass(test->GetLessonTestType())->Create(*this, test.in());
  }
  return nullptr;
}

void TZynLCLIViewer::LoadContainersContent() {
  TZynLCLIEditor::LoadContainersContent();
  if (TestLoader()) CenterContent();
}

void TZynLCLIViewer::UpdateScale() {
  const double before = Scale();
  TZynLCLIEditor::UpdateScale();
  if (Scale() != before && TestLoader()) CenterContent();
}

void TZynLCLIViewer::ApplyEditMode() {
  // Nothing is edited here; whether a click focuses a container stays as its loader made it (the
  // player's parts and the slide viewer's containers take the focus, for keys and scrolling).
  std::vector<TZynCommonLIIOContainer*> containers;
  CollectIOContainers(this, containers);
  for (TZynCommonLIIOContainer* container : containers) {
    container->SetSelectable(false);
    container->SetReadOnly(true);
    container->SetInsertAllowed(false);
  }
}

void TZynLCLIViewer::paintEvent(QPaintEvent* Event) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  if (OnPaint) OnPaint(this, painter);
  Q_UNUSED(Event);
}
