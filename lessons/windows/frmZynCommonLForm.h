#pragma once

#include "frmZynARMHForm.h"

#include <Varnel.hh>

#include <QComboBox>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <memory>

class TZynLCLIEditor;
class TZynNavigatorOfLesson;
class TZynNavigatorOfLessonItem;
class TZynVRLLessonMasterSlide;
class TZynVRLLessonST;

// A lesson's name longer than MaxLength (above 0): its first MaxLength - 3 characters and "...".
QString ShortenLessonName(const QString& Name, int MaxLength);
// The window caption of a lesson of ObjectType named Name (cut to 60): " " + prefix + name + "» ",
// the prefix by type (21 victorine, 24 presentation), else lesson or control work.
QString LessonCaptionText(int ObjectType, bool IsControlWork, const QString& Name);

// Stops every media player the program runs, each once.
void StopMM_Global();

// The common base of the windows that show a lesson: the lesson, its master slide and the
// navigator (the item lists of the lesson or of each variant of a control work), the item editor
// or viewer that the concrete window makes, the variant combo, the caption, and the hyperlinks a
// user clicks inside a slide. Never made by itself.
//
// Construction: the virtual steps (CreateNavigator, AttachVariantsComboBox) run in
// AfterConstruction, so that a descendant's versions are the ones called.
class TfrmZynCommonLForm : public TfrmZynARMHForm {
  Q_OBJECT
 public:
  explicit TfrmZynCommonLForm(QWidget* Owner = nullptr);
  ~TfrmZynCommonLForm() override;

  // ---- the overridable operations, in their fixed order
  virtual void CreateNavigator();
  virtual void SetLesson(ILesson_ptr Lesson);
  // False for the lesson the navigator already holds (nil always passes).
  virtual bool CanSetLesson(ILesson_ptr Lesson);
  virtual void LoadLesson();
  virtual void ReloadLesson();
  virtual void UpdateNavigationControls();
  virtual bool CanFollowItemLinks();
  virtual TZynLCLIEditor* GetEditor();
  virtual void AttachEditor();
  virtual void GetLessonCaption(QString& Text);
  virtual void StopMultimedia();
  // Stores the lesson's pending edits; a save that did not store throws, every edit kept.
  virtual void SaveChanges();
  virtual void UpdateCaption();
  virtual void UpdateVariantState();
  virtual void SaveLessonItem(int Index);
  virtual void EnsureMasterSlide();
  virtual void CreateMasterSlideObject(ILessonMasterSlide_var& MasterSlide);
  virtual std::shared_ptr<TZynVRLLessonST> CreateMasterSlideModel(ILessonMasterSlide_ptr MasterSlide);
  virtual bool ShowsMasterSlide();
  virtual bool HasVariants();
  virtual QComboBox* GetVariantsComboBox();
  virtual void AttachVariantsComboBox();
  virtual void FillVariantsComboBox();
  virtual void UpdateVariantsComboBox();
  virtual void DoVariantChanged();
  virtual void UpdateEditMode();
  virtual void UpdateButtons();
  virtual void ShowItem(int Index);
  // Shows Item in this lesson, or loads Item's own lesson first (asking when Confirm) and looks
  // for it there; into another lesson at most once per call.
  virtual void GoToLinkedItem(ILessonItem_ptr Item, bool Confirm);

  // ---- variants
  // The user picked variant Number (1-based) in the combo.
  void ChangeVariant(int Number);
  // A caller chooses variant Number.
  void SelectVariant(int Number);
  // 1-based; 0 for a lesson without variants.
  int GetCurrentVariant() const;
  void VariantsComboChange(int ItemIndex);

  // ---- the lesson and its items
  bool HasLesson() const { return !CORBA::is_nil(Lesson); }
  bool FindNavigatorItem(int Index, TZynNavigatorOfLessonItem*& Item) const;
  void GetItemObject(int Index, ILessonItem_var& Object) const;
  std::int32_t GetItemKey(int Index) const;
  // The name of Of (of Lesson when nil); longer than MaxLength (above 0): its first
  // MaxLength - 3 characters and "...". Empty without a lesson.
  void GetLessonName(int MaxLength, ILesson_ptr Of, QString& Name) const;
  void StopEditorMultimedia();

  // ---- hyperlinks inside a slide
  void OpenLinkedObject(TZynLCLIEditor* Sender, IBaseObject_ptr Object);
  void OpenBookPage(IBaseObject_ptr Object);
  void OpenFileObject(IBaseObject_ptr Object);
  // Only http and https addresses open ("http://" is put before an address without a scheme).
  void OpenWebAddress(const QString& Address);
  // The question before a jump into Of; true for Yes.
  bool ConfirmLeaveLesson(ILesson_ptr Of);
  // The address a web link opens; invalid for anything but http and https.
  static QUrl WebLinkUrl(const QString& Address);

  // Hands the request to the main window unless it is handled already.
  void ExecuteCommand(TZynCommandRequest& Request, bool& Handled) override;

  // Where articles and book pages open; tests replace them. Articles: full screen in the article
  // window; book pages: the full-screen book viewer reading its own bookmarks and notes.
  using TObjectOpener = std::function<void(IBaseObject_ptr Object)>;
  static TObjectOpener& ArticleOpener();
  using TBookPageOpener = std::function<void(IReaderBookPage_ptr Page)>;
  static TBookPageOpener& BookPageOpener();

  // Runs Action as an event handler: a server failure is shown in the error box and goes no
  // further (cursor and busy marks are put back by their guards).
  static void RunHandler(const std::function<void()>& Action);

  ILesson_var Lesson;
  TZynNavigatorOfLesson* Navigator = nullptr;
  ILessonMasterSlide_var MasterSlide;
  QPointer<QComboBox> VariantsComboBox;
  bool IsControlWork = false;
  QPointer<TZynLCLIEditor> Editor;
  bool ReadOnlyContent = false;
  bool MasterSlideCreated = false;

  // SaveChanges with its failure shown to the user (the edits stay); whether it stored.
  bool SaveChangesReportingFailure();
  // SaveChanges before the lesson or the window closes. When it fails the user is asked whether
  // to close without saving: false (stay, the edits kept) on No, true and ChangesGivenUp on Yes.
  bool SaveBeforeClosing();
  // The user chose to close without saving: the destructor's save does not try again.
  bool ChangesGivenUp = false;
  // The reason of the exception being handled, for the user (call only inside a catch).
  static QString SaveFailureReason();
  // SaveChanges; on failure false with the reason for the user in Reason.
  bool TrySaveChanges(QString& Reason);

 protected:
  void AfterConstruction() override;
  // The close handler of the window, run when a close is accepted (after the save of
  // SaveBeforeClosing, before every media player of the program is stopped); empty here.
  virtual void FormClose() {}
  void closeEvent(QCloseEvent* Event) override;

 private:
  // The pool use of the master slide's model that the last EnsureMasterSlide counted.
  void ReleaseMasterSlideUse();
  std::int32_t MasterSlideUseKey_ = 0;
  // Set while GoToLinkedItem follows a link into another lesson: no second jump from there.
  bool Jumping_ = false;
};
