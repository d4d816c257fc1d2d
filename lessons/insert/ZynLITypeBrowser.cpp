#include "ZynLITypeBrowser.h"

#include "ZynLITypeBrowserItem.h"

#include "ZynLCLessonObjectsPool.h"

#include <QAbstractButton>
#include <QWidget>

#include <algorithm>

int TypeBrowserColumnCount(int PanelWidth, int HorizontalGap, int ButtonWidth) {
  const int pitch = HorizontalGap + ButtonWidth;
  if (pitch <= 0) return 0;
  return std::max(0, (PanelWidth - HorizontalGap) / pitch);
}

QRect TypeButtonRect(const TZynTypeBrowserMetrics& Metrics, int Index, int ExtraLeft) {
  const int row = Index / Metrics.Columns;
  const int column = Index % Metrics.Columns;
  const int top = Metrics.VerticalGap + Metrics.TopOffset + row * (Metrics.VerticalGap + Metrics.ButtonHeight);
  const int left = ExtraLeft + Metrics.HorizontalGap + Metrics.LeftOffset +
                   column * (Metrics.HorizontalGap + Metrics.ButtonWidth);
  return QRect(left, top, Metrics.ButtonWidth, Metrics.ButtonHeight);
}

int TZynLITypeBrowser::GetColumnCount() const {
  return TypeBrowserColumnCount(panel_ ? panel_->width() : 0, GetHorizontalGap(), GetButtonWidth());
}

TZynTypeBrowserMetrics TZynLITypeBrowser::Metrics() const {
  TZynTypeBrowserMetrics metrics;
  metrics.TopOffset = TopOffset;
  metrics.LeftOffset = LeftOffset;
  metrics.HorizontalGap = GetHorizontalGap();
  metrics.VerticalGap = GetVerticalGap();
  metrics.ButtonWidth = GetButtonWidth();
  metrics.ButtonHeight = GetButtonHeight();
  metrics.Columns = GetColumnCount();
  return metrics;
}

void TZynLITypeBrowser::SetPanel(QWidget* Panel) { panel_ = Panel; }

void TZynLITypeBrowser::ClearButtons() {
  while (!buttons_.empty()) {
    delete buttons_.back().data();
    buttons_.pop_back();
  }
}

std::vector<QAbstractButton*> TZynLITypeBrowser::Buttons() const {
  std::vector<QAbstractButton*> alive;
  for (const auto& button : buttons_)
    if (button) alive.push_back(button.data());
  return alive;
}

void TZynLITypeBrowser::BuildButtons() {
  ClearButtons();
  if (!panel_) return;
  const TZynTypeBrowserMetrics metrics = Metrics();
  // No column fits (the base has no sizes at all): there is no grid to place buttons in.
  if (metrics.Columns <= 0) return;
  const int last = GetLastTypeIndex();
  for (int i = 0; i <= last; ++i) {
    QAbstractButton* button = CreateTypeButton(i);
    if (!button) continue;
    buttons_.emplace_back(button);
    const QRect place = TypeButtonRect(metrics, i, GetExtraLeft(i));
    if (button->parentWidget() != panel_) button->setParent(panel_);
    if (place.isEmpty()) button->move(place.topLeft());
    else button->setGeometry(place);
    // The handler as it is now goes with the button, as a copy: the button may outlive the browser.
    QObject::connect(button, &QAbstractButton::clicked, button, [handler = OnClick, button] {
      if (handler) handler(button);
    });
    button->show();
  }
}

void AttachTypeBrowser(TZynLITypeBrowser& Browser, QWidget* Panel, bool Build) {
  Browser.SetPanel(Panel);
  if (Build) Browser.BuildButtons();
}

TZynLSTypeBrowser::TZynLSTypeBrowser(TZynLCLessonItemTypesPool* Types) : types_(Types) {
  TopOffset = 30;
  LeftOffset = 7;
}

TZynLSTypeBrowser::~TZynLSTypeBrowser() = default;

TZynLCLessonItemTypesPool& TZynLSTypeBrowser::Types() const {
  if (types_) return *types_;
  if (TZynLCLessonObjectsPool* pool = LessonObjectsPool(); pool && pool->ItemTypes) return *pool->ItemTypes;
  if (!ownTypes_) ownTypes_ = std::make_unique<TZynLCLessonItemTypesPool>();
  return *ownTypes_;
}

int TZynLSTypeBrowser::GetLastTypeIndex() const { return int(Types().GetSlideTypes().size()) - 1; }

QAbstractButton* TZynLSTypeBrowser::CreateTypeButton(int Index) {
  const TZynVRLLessonSlideTypes& types = Types().GetSlideTypes();
  if (Index < 0 || Index >= int(types.size()) || !types[Index]) return nullptr;
  auto* button = new TZynLITypeBrowserItem(Panel());
  button->SetItemType(*types[Index]);
  return button;
}
