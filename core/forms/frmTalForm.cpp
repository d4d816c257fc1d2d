#include "frmTalForm.h"

#include "dtmdlZynSkinData.h"

#include <QChildEvent>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>

namespace {

QPointer<QWidget>& MainForm() {
  static QPointer<QWidget> form;
  return form;
}

void CentreIn(QWidget* Form, const QRect& Area) {
  Form->move(Area.x() + (Area.width() - Form->width()) / 2, Area.y() + (Area.height() - Form->height()) / 2);
}

}  // namespace

class TfrmTalForm::TKeyPreview : public QObject {
 public:
  explicit TKeyPreview(TfrmTalForm* Form) : QObject(Form), form_(Form) {}

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override { return form_->PreviewEvent(Watched, Event); }

 private:
  TfrmTalForm* form_;
};

TfrmTalForm::TfrmTalForm(QWidget* Owner) : QDialog(Owner), keyFilter_(new TKeyPreview(this)) {
  // The forms were drawn with this font; it is mapped to an installed one first.
  MapFormFonts();
  setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
}

// The children outlive this part of the form: their events must no longer reach the filter.
TfrmTalForm::~TfrmTalForm() { delete keyFilter_; }

void TfrmTalForm::RunAfterConstruction() {
  if (constructed_) return;
  constructed_ = true;
  AfterConstruction();
}

void TfrmTalForm::AfterConstruction() { FormCreate(); }

int TfrmTalForm::ShowModal() {
  modalResult_ = mrNone;
  modal_ = true;
  const int result = exec();
  modal_ = false;
  modalResult_ = result;
  return result;
}

void TfrmTalForm::SetModalResult(int Result) {
  modalResult_ = Result;
  if (Result != mrNone && modal_) done(Result);
}

void TfrmTalForm::SetKeyPreview(bool Value) {
  if (keyPreview_ == Value) return;
  keyPreview_ = Value;
  const auto children = findChildren<QWidget*>();
  for (QWidget* child : children) {
    if (Value) child->installEventFilter(keyFilter_);
    else child->removeEventFilter(keyFilter_);
  }
}

void TfrmTalForm::SetClientSize(int Width, int Height) { resize(Width, Height); }

QWidget* TfrmTalForm::ApplicationMainForm() { return MainForm(); }

void TfrmTalForm::SetApplicationMainForm(QWidget* Form) { MainForm() = Form; }

void TfrmTalForm::PlaceByPosition() {
  QScreen* screen = QGuiApplication::primaryScreen();
  switch (Position) {
    case TFormPosition::Designed:
      return;
    case TFormPosition::ScreenCenter:
      if (screen) CentreIn(this, screen->geometry());
      return;
    case TFormPosition::DesktopCenter:
      if (screen) CentreIn(this, screen->virtualGeometry());
      return;
    case TFormPosition::MainFormCenter:
      if (QWidget* main = ApplicationMainForm(); main && main != this) CentreIn(this, main->frameGeometry());
      else if (screen) CentreIn(this, screen->geometry());
      return;
  }
}

void TfrmTalForm::setVisible(bool Visible) {
  Q_ASSERT_X(constructed_, "TfrmTalForm::setVisible", "a form made without MakeForm");
  if (Visible && !placed_ && !isVisible()) {
    placed_ = true;
    PlaceByPosition();
  }
  QDialog::setVisible(Visible);
}

void TfrmTalForm::KeyDown(int& /*Key*/, Qt::KeyboardModifiers /*Shift*/) {}

void TfrmTalForm::KeyUp(int& /*Key*/, Qt::KeyboardModifiers /*Shift*/) {}

bool TfrmTalForm::DispatchKey(QKeyEvent* Event) {
  int key = Event->key();
  if (Event->type() == QEvent::KeyPress) {
    KeyDown(key, Event->modifiers());
  } else {
    // A held key repeats its release; the form sees the real one only.
    if (Event->isAutoRepeat()) return false;
    KeyUp(key, Event->modifiers());
  }
  if (key != 0) return false;
  Event->accept();
  return true;
}

void TfrmTalForm::WatchKeys(QWidget* Widget) {
  Widget->installEventFilter(keyFilter_);
  const auto children = Widget->findChildren<QWidget*>();
  for (QWidget* child : children) child->installEventFilter(keyFilter_);
}

bool TfrmTalForm::event(QEvent* Event) {
  switch (Event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      if (DispatchKey(static_cast<QKeyEvent*>(Event))) return true;
      break;
    case QEvent::ChildAdded:
      if (QObject* child = static_cast<QChildEvent*>(Event)->child(); keyPreview_ && child->isWidgetType())
        WatchKeys(static_cast<QWidget*>(child));
      break;
    default:
      break;
  }
  return QDialog::event(Event);
}

bool TfrmTalForm::PreviewEvent(QObject* Watched, QEvent* Event) {
  if (keyPreview_) {
    switch (Event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease: {
        // Keys of a window of its own that sits on this form are that window's.
        auto* widget = qobject_cast<QWidget*>(Watched);
        if (widget && widget->window() == this && DispatchKey(static_cast<QKeyEvent*>(Event))) return true;
        break;
      }
      case QEvent::ChildAdded:
        if (QObject* child = static_cast<QChildEvent*>(Event)->child(); child->isWidgetType())
          WatchKeys(static_cast<QWidget*>(child));
        break;
      default:
        break;
    }
  }
  return false;
}

void TfrmTalForm::keyPressEvent(QKeyEvent* Event) {
  // Not QDialog's: Esc and Enter are each form's own keys.
  QWidget::keyPressEvent(Event);
}

void TfrmTalForm::closeEvent(QCloseEvent* Event) {
  if (!CloseQuery()) {
    Event->ignore();
    return;
  }
  if (modal_) {
    SetModalResult(mrCancel);
    Event->accept();
    return;
  }
  QWidget::closeEvent(Event);
}
