#include "frmZynARMHForm.h"

#include "frmZynCommonArmMainForm.h"

#include "ZynCommandRequest.h"
#include "ZynMessageDialog.h"
#include "ZynNotify.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

// The posted form of WM_ZYN_SHOWMAINWINDOW.
class TShowMainWindowEvent : public QEvent {
 public:
  explicit TShowMainWindowEvent(bool Show) : QEvent(Type()), Show_(Show) {}
  static QEvent::Type Type() {
    static const auto type = QEvent::Type(QEvent::registerEventType(QEvent::User + WM_ZYN_SHOWMAINWINDOW));
    return type;
  }
  bool Show_;
};

}  // namespace

TfrmZynARMHForm::TfrmZynARMHForm(QWidget* Owner) : TfrmZynSDCaptionForm(Owner) {}

TfrmZynARMHForm::~TfrmZynARMHForm() = default;

void TfrmZynARMHForm::GetNotifyAttrFilter(TNotifyAttrFilter& Filter) const { ClearNotifyAttrFilter(Filter); }

bool TfrmZynARMHForm::AskSaveChanges(int& Answer) {
  if (Answer == saNone) {
    switch (ShowMessageDialog(QStringLiteral("Хотите ли Вы сохранить изменения?"), dkWarning, {mbYes, mbNo, mbCancel})) {
      case mrYes: Answer = saYes; break;
      case mrNo: Answer = saNo; break;
      default: Answer = saCancel; break;
    }
  }
  return Answer == saYes;
}

void TfrmZynARMHForm::ShowMainWindow(bool Show) {
  auto* main = qobject_cast<TfrmZynCommonArmMainForm*>(ApplicationMainForm());
  if (!main) return;
  main->ChangeHideCount(Show);
}

void TfrmZynARMHForm::ExecuteCommand(TZynCommandRequest& /*Request*/, bool& Handled) { Handled = true; }

void TfrmZynARMHForm::SubscribeNotifications() {
  if (subscriber_ || !WantsNotifications()) return;
  subscriber_ = std::make_unique<TNotify>();
  subscriber_->OnNotify = [this](const TClientNotifyInfo& Info) { ObjectNotify(Info); };
  TNotifyObjectTypeSet types;
  GetNotifyObjectTypes(types);
  subscriber_->SetObjectTypes(types);
  GetNotifyAttrFilter(subscriber_->Filter);
}

void TfrmZynARMHForm::FreeSubscriber() { subscriber_.reset(); }

void TfrmZynARMHForm::setVisible(bool Visible) {
  const bool wasVisible = isVisible();
  if (!Visible && wasVisible && shown_ && HidesMainWindow(true)) ShowMainWindow(true);
  if (Visible && !wasVisible && HidesMainWindow(false))
    QCoreApplication::postEvent(this, new TShowMainWindowEvent(false));
  if (Visible != wasVisible) shown_ = Visible;
  TfrmZynSDCaptionForm::setVisible(Visible);
}

bool TfrmZynARMHForm::event(QEvent* Event) {
  if (Event->type() == TShowMainWindowEvent::Type()) {
    ShowMainWindow(static_cast<TShowMainWindowEvent*>(Event)->Show_);
    return true;
  }
  return TfrmZynSDCaptionForm::event(Event);
}
