#pragma once

#include <Varnel.hh>

#include "ZynVRLLessonItem.h"
#include "ZynVRLLessonST.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QWidget;
struct TZynSkinData;
class TZynCommonLIIOContainer;
class TZynLCLIEditor;
class TZynLTAItemContainer;

// Builds the containers of one lesson item on the editor from the item's model, answers the
// editor's questions about palette buttons and answers, and writes the model's changes back
// when the editor saves. Lives from the editor's choice of loader until the next item.
class TZynLCLICommonLoader {
 public:
  explicit TZynLCLICommonLoader(TZynLCLIEditor& Editor);
  virtual ~TZynLCLICommonLoader();
  TZynLCLICommonLoader(const TZynLCLICommonLoader&) = delete;
  TZynLCLICommonLoader& operator=(const TZynLCLICommonLoader&) = delete;

  virtual TZynVRLLessonST* GetItemModel() { return nullptr; }
  // One disabled container per item of the editor's master slide, behind the others (enabled
  // only outside the constructor).
  virtual void LoadMasterSlide();
  // The editor has a master slide and shows another item.
  virtual bool NeedMasterSlide();
  virtual bool IsEditMode() { return Mode == 0; }
  virtual void Load();
  // Narrows the visible set to the enabled buttons of Container.
  virtual void GetContainerOptions(std::uint8_t& Set, TZynCommonLIIOContainer* Container);
  // The visible buttons: the set as it is.
  virtual void GetDefaultContainerOptions(std::uint8_t& Set);
  virtual void SaveContainer(TZynCommonLIIOContainer* Container);
  // Every container, then the removed items' placed objects are deleted on the server.
  virtual void Save();
  // The two steps of Save.
  void SaveContainers();
  void DeleteRemovedItems();
  // A save that failed left something the containers' flags no longer show (a list, staged
  // test data, objects to delete): the next save must run even when nothing else changed.
  virtual bool HasPendingSave() const { return !RemovedItems.empty(); }
  virtual bool IsAnswerCorrect() { return false; }
  // Takes what is typed but not yet confirmed in the answer controls as the answer, as leaving
  // them would; the editor's CheckAnswer runs it first.
  virtual void CommitAnswers() {}
  // A hidden container of the item on Owner (type 0 on slides).
  virtual TZynCommonLIIOContainer* CreateIOContainer(QWidget* Owner, const TZynSkinData* Skin, int ContainerType,
                                                     const TZynVRLLessonItemPtr& Item);
  // An answer item with a radio (MarkerKind 0) or check mark.
  virtual TZynCommonLIIOContainer* CreateAnswerContainer(QWidget* Owner, const TZynSkinData* Skin, int MarkerKind,
                                                      const TZynVRLLessonItemPtr& Item);
  // The container of a newly inserted item (nullptr for none); an item removed before is
  // taken back out of RemovedItems.
  virtual TZynCommonLIIOContainer* AddItemContainer(const TZynVRLLessonItemPtr& Item);
  // Frees the container and remembers its item for the save; the focus goes to the editor.
  // Whether a container was given.
  bool RemoveContainer(TZynCommonLIIOContainer* Container);

  // One container (type 0) per item of Model, in its order.
  void CreateContainers(TZynVRLLessonSlide* Model, std::vector<TZynCommonLIIOContainer*>& Containers);
  int IndexOfRemoved(const TZynVRLLessonItemPtr& Item) const;
  // The pool's model of Key (0: the object's own key), else a new one added to the pool.
  std::shared_ptr<TZynVRLLessonSlide> GetSlideModel(ILessonSlide_ptr SlideObject, std::int32_t Key);
  // Uses nothing of the loader: the answer item containers set up their parts with it too.
  static void SetupItemContainer(TZynCommonLIIOContainer* Container, QWidget* Owner, const TZynSkinData* Skin,
                                 const TZynVRLLessonItemPtr& Item);

  std::uint8_t Mode = 0;
  TZynLCLIEditor& Editor;
  TZynVRLLessonItems RemovedItems;

 protected:
  // Takes Model from the pool under Key, or adds Made() there; the loader gives its use back
  // when it goes.
  TZynVRLLessonSTPtr TakePoolModel(std::int32_t Key, const std::function<TZynVRLLessonSTPtr()>& Made);

 private:
  std::vector<std::int32_t> PoolUses_;
};

// The slide loader: slides, slide patterns and master slides. Containers can be deleted.
class TZynLCLSLoader : public TZynLCLICommonLoader {
 public:
  TZynLCLSLoader(TZynLCLIEditor& Editor, ILessonSlide_ptr SlideObject);

  TZynVRLLessonST* GetItemModel() override { return SlideModel.get(); }
  void Load() override;
  void GetContainerOptions(std::uint8_t& Set, TZynCommonLIIOContainer* Container) override;
  void GetDefaultContainerOptions(std::uint8_t& Set) override;
  // The slide's list of placed objects is stored only when an object was attached or removed,
  // and before the removed ones are deleted.
  void Save() override;
  bool HasPendingSave() const override { return ListPending_ || TZynLCLICommonLoader::HasPendingSave(); }
  TZynCommonLIIOContainer* AddItemContainer(const TZynVRLLessonItemPtr& Item) override;

  ILessonSlide_var SlideObject;
  std::shared_ptr<TZynVRLLessonSlide> SlideModel;

 private:
  // The list is to be stored and has not been yet.
  bool ListPending_ = false;
};
