#pragma once

#include "ZynServerFiles.h"  // IsWholeRtf

#include <QByteArray>
#include <QEvent>
#include <QImage>
#include <QString>

#include <Varnel.hh>

#include "ZynVRLLessonItemType.h"
#include "ZynVRLLessonST.h"

#include <cstdint>
#include <functional>
#include <vector>

class QWidget;
class TRichEditTal;
class TZynVRLCommonLessonTest;

// Routines the lesson constructor, the item editor, the loaders, the navigator strip and the
// answer boxes share. New server objects come from the root (IVarnel.CreateObject,
// CreateLessonTest); to commit is IBaseObject.Update with the current user.

// One view-type choice of a test kind.
struct TTypeViewRec {
  QString Name;
  std::int32_t Value = 0;
  bool operator==(const TTypeViewRec&) const = default;
};
using TTypesView = std::vector<TTypeViewRec>;

// The scale of the item editor, sent to the editor and its child widgets.
class TZynScaleEvent : public QEvent {
 public:
  static constexpr QEvent::Type EventType = static_cast<QEvent::Type>(QEvent::User + 0x13A4);
  explicit TZynScaleEvent(double Scale) : QEvent(EventType), Scale(Scale) {}
  const double Scale;
};

// The local cache file of a server file name; empty when the name cannot be a local file.
QString GetCacheFileName(const QString& FileName);
// Writes Text under the file's lock: to a temporary name, renamed into place. False (nothing
// written) for a name that cannot be a local file or when the file cannot be written.
bool SaveTextToCacheFile(const QString& FileName, const QByteArray& Text);

// The RTF of a new text object: two words asking for text, Arial, at SizeInPoints.
QByteArray DefaultRichText(int SizeInPoints);
// A new committed information object (type 13) showing Rtf: a new "{GUID}.rtf" media file
// uploaded first, the object committed after it and the text kept in the cache. False (Object
// nil) when the object cannot be made; a failed upload or commit deletes the object again
// (Object nil) and is thrown.
bool CreateRichTextObject(const QByteArray& Rtf, IInfoObject_var& Object);
bool CreateDefaultTextObject(int SizeInPoints, IInfoObject_var& Object);
// Stores an edited rich text: keeps its links as link objects of Object (through the frame
// viewer's routine, see SetSaveHyperlinksRoutine), then uploads the text when Upload, then
// replaces the cached copy and records the server version it now matches. Any step that fails
// is thrown (std::runtime_error with a message for the user when the routine itself refuses),
// so the caller keeps the edit and can send it again.
void SaveRichTextObject(const QString& MediaFileName, TRichEditTal& RichEdit, IInfoObject_ptr Object, bool Upload);
// Asks the user whether a text that changed on the server since it was read is to be
// overwritten with his own (true) or taken from the server (false).
bool AskKeepMyText();
// The frame viewer's SaveHyperlinksAsObjectLinks; until it is given, links are not stored.
using TSaveHyperlinksRoutine = std::function<void(TRichEditTal& RichEdit, IInfoObject_ptr Object)>;
void SetSaveHyperlinksRoutine(TSaveHyperlinksRoutine Routine);

// Sends TZynScaleEvent to Editor (when IncludeEditor) and to every child widget, from the
// last child to the first, each before its own children.
void BroadcastScale(QWidget* Editor, bool IncludeEditor, double Scale);

// New server objects. Each returns whether Out is assigned.
bool CreateLIObject(ILIObject_var& Out);
bool CreateLIObjects(int Count, bool Commit, TLIObjectSeq& Out);
bool CreateSlideObject(TZynVRLLessonSlideType& SlideType, ILessonSlide_var& Out);
void AddQuestionObject(ILessonTest_ptr Test);
void AddQuestionAndTaskObjects(ILessonTest_ptr Test);
bool CreateQuestionItemOfTest(ILessonTest_ptr Test, bool Commit, IQuestionItemOfTest_var& Out);
bool CreateQuestionItemsOfTest(ILessonTest_ptr Test, int Count, TQuestionItemOfTestSeq& Out);
// A new test of the type's kind with its default content (kinds outside 1..10: the plain test).
bool CreateDefaultTestObject(const TZynVRLLessonItemType& ItemType, ILessonTest_var& Out);
bool CreateDefaultItemObject(const TZynVRLLessonItemType& ItemType, ILessonItem_var& Out);
bool CreateSelectText(ISelectText_var& Out);
// Nothing for nil.
void CommitObject(IBaseObject_ptr Object);

// The text of a rich-text object on one line: trimmed, each line break one blank. False when
// the object shows no rich text.
bool GetInfoObjectPlainText(IInfoObject_ptr Object, QString& Text);
// What the waiting splash says while Object opens; empty for other objects.
QString GetOpeningCaption(IBaseObject_ptr Object);
bool IsSameTextCI(const QString& A, const QString& B);

bool IsSlideKind(std::int32_t ObjectType);
bool IsTestKind(std::int32_t ObjectType);

// The picture shown without a preview: the layout's or the kind's resource picture; without a
// name (or without that picture) 132 x 84 in 0x9FC1D5.
QImage CreateDefaultThumbnail(const QString& ResourceName);
// The resource picture name of a model or, without one, of the item; empty when none results.
// ObjectType: the item's object type when the caller has it (0: the item is asked its kind).
QString ThumbnailResourceName(TZynVRLLessonST* Model, ILessonItem_ptr Item, std::int32_t ObjectType = 0);
// Draws the item's preview (or the default picture, UsedDefault set) over Bitmap; an empty
// Bitmap takes the picture's size. Key >= 1 names the pool entry, else the item's object key.
// ObjectType as for ThumbnailResourceName. The use of the model it takes from the pool is given
// back once drawn. False for a missing item or bitmap.
bool DrawItemThumbnail(QImage* Bitmap, bool& UsedDefault, ILessonItem_ptr Item, std::int32_t Key,
                       std::int32_t ObjectType = 0);

// The view types a test model offers; empty without a model or for kinds without any.
void GetTestViewTypes(TZynVRLCommonLessonTest* Model, TTypesView& Out);
