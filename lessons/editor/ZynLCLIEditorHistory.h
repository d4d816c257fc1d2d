#pragma once

#include "ZynVRLLessonItem.h"

#include "TextHyperLinks.h"

#include <Varnel.hh>

#include <QByteArray>

#include <cstdint>
#include <functional>

class QWidget;
class TZynCommonLIIOContainer;
class TZynLCLIEditor;
class TZynVRLLessonST;

// One step of the item editor's undo history: what is needed to go back and forth (rectangles,
// change flags, the information object, the frame's record, the rich text and its links). An
// action finds its container again through its lesson item, which it shares with the model, and
// works on the client-side model only. The editor owns the actions; an action refers to the editor
// and the model without owning them (the editor cuts its history before either goes).
class TZynCommonHistoryAction {
 public:
  using TEvent = std::function<void(TZynCommonHistoryAction* Action)>;

  enum : int { KindNone = 0, KindChangePosition = 1, KindDeleteObject = 2, KindInsertObject = 3, KindChangeObject = 4 };

  // Takes the model of the editor's loader as it is now and its change flags.
  explicit TZynCommonHistoryAction(TZynLCLIEditor* Editor);
  virtual ~TZynCommonHistoryAction();
  TZynCommonHistoryAction(const TZynCommonHistoryAction&) = delete;
  TZynCommonHistoryAction& operator=(const TZynCommonHistoryAction&) = delete;

  // Keeps the item and its change flags as they are before the action.
  virtual void SetItem(const TZynVRLLessonItemPtr& Item);
  virtual int GetKind() const { return KindNone; }
  // Raise OnUndone (OnRedone), then put back the flags from before (after) the action.
  virtual void Undo();
  virtual void Redo();

  // The flags after the action, taken when it is undone.
  void CaptureAfter();
  // The rich text and links the container shows, into the before or after fields (emptied first;
  // left empty without a rich edit, without an object, or when the cached copy of the item's
  // media file is the server's not-found answer).
  void CaptureRichText(bool Before, TZynCommonLIIOContainer* Container);
  // Writes the before or after text over the cached copy of Record's media file: only for a rich
  // text (kind 2) of an item with a placed object, and only when a text was captured.
  void RestoreRichTextFile(bool Before, const TStaticIO& Record);
  // Gives the container's rich edit the before or after links.
  void ApplyHyperlinks(bool Before, TZynCommonLIIOContainer* Container);
  // The container under Control whose item is Item, depth first, children from the last to the
  // first; nullptr when none.
  static TZynCommonLIIOContainer* FindItemContainer(QWidget* Control, const TZynVRLLessonItem* Item);
  // The item's container on the editor.
  TZynCommonLIIOContainer* FindContainer() const;

  TEvent OnRedone;
  TEvent OnUndone;
  TZynVRLLessonST* Model = nullptr;
  TZynLCLIEditor* Editor = nullptr;
  TZynVRLLessonItemPtr Item;
  std::uint8_t ItemFlagsBefore = 0;
  std::uint8_t ItemFlagsAfter = 0;
  std::uint8_t ModelFlagsBefore = 0;
  std::uint8_t ModelFlagsAfter = 0;
  QByteArray RichTextBefore;
  QByteArray RichTextAfter;
  TTextHyperLinks HyperLinksBefore;
  TTextHyperLinks HyperLinksAfter;
};

// A container moved or resized by the designer. The rectangles are in design units.
class TZynHAChangePosition : public TZynCommonHistoryAction {
 public:
  using TZynCommonHistoryAction::TZynCommonHistoryAction;
  void SetItem(const TZynVRLLessonItemPtr& Item) override;
  int GetKind() const override { return KindChangePosition; }
  void Undo() override;
  void Redo() override;

  TRect RectBefore{0, 0, 0, 0};
  TRect RectAfter{0, 0, 0, 0};

 private:
  void PlaceContainer(const TRect& Rect);
};

// A container deleted with the palette: undo builds it again with its text and links.
class TZynHADeleteLIObject : public TZynCommonHistoryAction {
 public:
  using TZynCommonHistoryAction::TZynCommonHistoryAction;
  void SetItem(const TZynVRLLessonItemPtr& Item) override;
  int GetKind() const override { return KindDeleteObject; }
  void Undo() override;
  void Redo() override;

  // The object the container showed: the placed object's new object waits on the server until
  // the save, so the server would still answer the one from before.
  IInfoObject_var IOObject;
};

// A container inserted by drawing a rectangle.
class TZynHAInsertLIObject : public TZynCommonHistoryAction {
 public:
  using TZynCommonHistoryAction::TZynCommonHistoryAction;
  int GetKind() const override { return KindInsertObject; }
  void Undo() override;
  void Redo() override;
};

// An information object put into or taken out of a container.
class TZynHAChangeIOObject : public TZynCommonHistoryAction {
 public:
  using TZynCommonHistoryAction::TZynCommonHistoryAction;
  void SetItem(const TZynVRLLessonItemPtr& Item) override;
  int GetKind() const override { return KindChangeObject; }
  void Undo() override;
  void Redo() override;

  IInfoObject_var IOObjectBefore;
  IInfoObject_var IOObjectAfter;
  TStaticIO StaticIOBefore;
  TStaticIO StaticIOAfter;

 private:
  // The object and record of the item as its container shows them now.
  void TakeObject(TZynCommonLIIOContainer* Container, IInfoObject_var& Object, TStaticIO& Record) const;
};
