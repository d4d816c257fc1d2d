#pragma once

#include "ZynVRLLessonItem.h"

#include "ZynTestDegignContainer.h"

#include <Varnel.hh>

#include <QColor>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>

class TRichEditTal;
class TZynLCFramePosition;
class TZynPictureButton;
struct TZynSkinData;

// The information-object container: shows one lesson item (a placed object with its rectangle
// and its information object) on a slide or in a test of the item editor. Empty, it offers two
// insert buttons in its middle; with an object it shows the object in a frame position on its
// content panel. Its rectangle is kept in design units (the 800 x 500 space) and applied at its
// scale. It owns its buttons, content panel and frame position and only refers to its item.
//
// Construction calls no operation a descendant overrides; the loaders create a container hidden,
// the editor prepares it (selectable, scale, CreateFramePosition, ApplyItemRect) and LoadContent
// shows it.
class TZynCommonLIIOContainer : public TZynTestDegignContainer {
  Q_OBJECT
 public:
  using TEvent = std::function<void(TZynCommonLIIOContainer* Sender)>;

  explicit TZynCommonLIIOContainer(QWidget* Parent = nullptr);
  ~TZynCommonLIIOContainer() override;

  // The insert-object and insert-text buttons were clicked (after the container selected itself).
  TEvent OnInsertIOClick;
  TEvent OnInsertTextClick;
  // Selected changed.
  TEvent OnSelectedChange;
  // A new information object was set.
  TEvent OnIOObjectChanged;
  // The container was clicked (after it selected itself).
  TEvent OnClick;

  TZynPictureButton* InsertIOButton() const { return insertIOButton_; }
  TZynPictureButton* InsertTextButton() const { return insertTextButton_; }
  // Created on first need (CreateFramePosition).
  TZynLCFramePosition* FramePosition() const { return framePosition_; }
  // The frame position's rich edit when it shows a text, else none.
  TRichEditTal* RichEdit() const;
  QWidget* ContentPanel() const { return contentPanel_; }

  const TZynSkinData* SkinData() const { return skinData_; }
  void SetSkinData(const TZynSkinData* Skin) { skinData_ = Skin; }

  IInfoObject_ptr IOObject() const { return ioObject_.in(); }
  // Stores the object, forgets the cached key and runs DoIOObjectChanged; nothing is shown
  // until LoadContent.
  void SetIOObject(IInfoObject_ptr Object);
  // The object's key (IBaseObject.GetObjectKey), read once per object; 0 without one.
  std::int32_t GetObjectTag();

  // The rectangle in design units.
  TRect DesignRect{0, 0, 0, 0};

  // The lesson item shown (shared with its model; the container does not change who owns it).
  TZynVRLLessonItem* Item() const { return item_.get(); }
  const TZynVRLLessonItemPtr& ItemPtr() const { return item_; }
  // Links the item to the container and to its frame position.
  void SetItem(TZynVRLLessonItemPtr Item);

  // The palette buttons the container offers (TfrmZynLCLIIOContainerControl's bits), computed by
  // UpdateDesignOptions.
  std::uint8_t DesignOptions() const { return designOptions_; }

  // The background given to the rich edit.
  QColor TextColor = Qt::white;
  // Its negation is the rich edit's SetDScroll: on, the text's vertical scroll bar is always
  // shown; off, only while the text is longer than the container.
  bool NoDScroll = true;

  bool AnswerItem() const { return answerItem_; }
  void SetAnswerItem(bool Value) { answerItem_ = Value; }
  bool InsertAllowed() const { return insertAllowed_; }
  void SetInsertAllowed(bool Value);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool Value);
  bool ShowEditButtons() const { return showEditButtons_; }
  void SetShowEditButtons(bool Value);
  // A click into the rich edit moves the focus to the container.
  bool FocusOnClick() const { return focusOnClick_; }
  void SetFocusOnClick(bool Value);
  bool ShowInsertIOButton() const { return showInsertIOButton_; }
  void SetShowInsertIOButton(bool Value);

  // The insert buttons are visible exactly when allowed and no object is shown.
  void UpdateInsertButtons();
  // The container's own click, then the button's event.
  void InsertButtonClicked(QObject* Sender);
  // Selects the container and raises OnClick.
  void Click();
  void FocusContainer();

  // Enabled by its own flag, whatever its parents say (the master slide's containers of the
  // constructor are disabled and are not saved).
  bool OwnEnabled() const;
  // Writes the rich text shown under the information object's media name (links, upload, cache
  // copy). Nothing (false) without a rich edit or object, for an empty media name, a name that
  // cannot be a cache file, or when the cached file is missing, the server's not-found answer or
  // no whole RTF: the edit then never showed the server's text, and saving would overwrite it.
  // When the server's file changed since the cached copy was read, the user chooses: his text is
  // written over it, or the server's is shown instead (true, nothing written). A failed write is
  // thrown (see SaveRichTextObject).
  bool SaveRichText();

  virtual void DoIOObjectChanged();
  virtual void ChildClick();
  virtual void ChildMouseDown();
  // The frame position's object changed: the content panel shows exactly when it holds one.
  virtual void IOChanged();
  virtual void LayoutInsertButtons();
  virtual void Relayout();
  virtual void UpdateDesignOptions();
  virtual void CreateContentPanel();
  // Shows IOObject (the same object again is not reloaded). An error while the frame shows the
  // object leaves the empty position shown and is passed on.
  virtual void LoadContent();
  // ApplyBounds: the bounds become DesignRect at the own scale (UseOwnScale) or 1.0. The frame
  // position gets the scale in any case.
  virtual void ApplyItemRect(bool ApplyBounds, bool UseOwnScale);
  virtual void CreateFramePosition();
  // Starts decoding the item's picture, already in the local cache, on the thread pool, so that
  // the next LoadContent does not read it on this thread. Nothing for other media.
  void DecodePictureAhead();

  int GetBorderStyle() const override { return 2; }

 protected:
  // A 24 x 24 picture button of the image resource library, with a hand cursor and the hint.
  virtual TZynPictureButton* CreatePictureButton(const QString& Hint, const QString& BitmapName);
  // Whether the container follows the editor's scale broadcast.
  virtual bool FollowsScaleBroadcast() const { return true; }
  // The rich edit's own hooks after a text is shown (scroll bar, colour, focus on click).
  void PrepareRichEdit();

  void ScaleChanged() override;
  void SelectedChanged() override;

  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  TZynPictureButton* insertIOButton_ = nullptr;
  TZynPictureButton* insertTextButton_ = nullptr;
  TZynLCFramePosition* framePosition_ = nullptr;
  QWidget* contentPanel_ = nullptr;
  QPointer<TRichEditTal> hookedEdit_;
  const TZynSkinData* skinData_ = nullptr;
  IInfoObject_var ioObject_;
  std::int32_t objectTag_ = 0;
  bool objectTagRead_ = false;
  TZynVRLLessonItemPtr item_;
  std::uint8_t designOptions_ = 0;
  bool answerItem_ = false;
  bool insertAllowed_ = true;
  bool readOnly_ = false;
  bool showEditButtons_ = true;
  bool focusOnClick_ = false;
  bool showInsertIOButton_ = true;
  bool pressed_ = false;
};

// The position record of the container's item into Record; nothing without an item.
void CopyItemStaticIO(const TZynCommonLIIOContainer* Container, TStaticIO& Record);
