#pragma once

#include <QDialog>

#include <memory>
#include <utility>

class QCloseEvent;
class QKeyEvent;

// Where a form is placed when it is shown.
enum class TFormPosition { Designed, ScreenCenter, DesktopCenter, MainFormCenter };
// Which monitor MoveToDefaultMonitor moves a form to.
enum class TDefaultMonitor { Desktop, Primary, MainForm, ActiveForm };

// Modal results of the forms and their buttons.
enum TModalResult : int {
  mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5,
  mrYes = 6, mrNo = 7, mrAll = 8, mrNoToAll = 9, mrYesToAll = 10
};

// The base form of every window of the program.
//
// Construction has two phases. The constructor builds the form's controls and plain fields
// and makes no call that a derived class may override: C++ would not dispatch it to the
// derived class yet. The after-construction step (AfterConstruction) runs once the most
// derived constructor is done; each override calls its base's first, so the steps of the
// chain run from the base down, and the base's step ends with the form's creation handler
// (FormCreate). MakeForm<T>() is the one way to create a form: it runs both phases.
class TfrmTalForm : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmTalForm(QWidget* Owner = nullptr);
  ~TfrmTalForm() override;

  // The second phase; MakeForm calls it. Runs once.
  void RunAfterConstruction();
  bool Constructed() const { return constructed_; }

  // Shows the form modally; the result that ended it.
  int ShowModal();
  bool InModalLoop() const { return modal_; }
  // A result other than mrNone ends a running modal loop with it.
  void SetModalResult(int Result);
  int ModalResult() const { return modalResult_; }

  // Keys reach KeyDown/KeyUp of the form before its controls.
  void SetKeyPreview(bool Value);
  bool KeyPreview() const { return keyPreview_; }

  // The size of the area inside the border (the forms have none of their own).
  void SetClientSize(int Width, int Height);

  TFormPosition Position = TFormPosition::Designed;
  TDefaultMonitor DefaultMonitor = TDefaultMonitor::ActiveForm;

  // The program's main window, for the placement rules; nil before it exists.
  static QWidget* ApplicationMainForm();
  static void SetApplicationMainForm(QWidget* Form);

  // Applies the position rule now (also done when the form is first shown).
  void PlaceByPosition();

 protected:
  virtual void AfterConstruction();
  // The creation handler; the base runs it at the end of its after-construction step.
  virtual void FormCreate() {}
  // Setting Key to 0 consumes it: it goes no further.
  virtual void KeyDown(int& Key, Qt::KeyboardModifiers Shift);
  virtual void KeyUp(int& Key, Qt::KeyboardModifiers Shift);
  // Whether the form may close now.
  virtual bool CloseQuery() { return true; }

  bool event(QEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  void closeEvent(QCloseEvent* Event) override;

 public:
  void setVisible(bool Visible) override;

 private:
  // Watches the controls' keys for the key preview; a helper of its own, so that the form's
  // own event filter is never called for it.
  class TKeyPreview;
  friend class TKeyPreview;

  bool DispatchKey(QKeyEvent* Event);
  bool PreviewEvent(QObject* Watched, QEvent* Event);
  void WatchKeys(QWidget* Widget);

  bool constructed_ = false;
  bool modal_ = false;
  bool placed_ = false;
  bool keyPreview_ = false;
  int modalResult_ = mrNone;
  // Declared last: making it child of the form sends the form an event that reads the flags above.
  TKeyPreview* keyFilter_;
};

// Creates a form of class T: its constructor, then its after-construction step.
template <class T, class... Args>
std::unique_ptr<T> MakeForm(Args&&... args) {
  auto form = std::make_unique<T>(std::forward<Args>(args)...);
  static_cast<TfrmTalForm*>(form.get())->RunAfterConstruction();
  return form;
}
