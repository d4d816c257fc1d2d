#pragma once

#include "ZynLCLT1NMNLoader.h"
#include "ZynLCLTInterSelectLoader.h"
#include "ZynLCLTListLoaders.h"
#include "ZynLCLTSTLoader.h"
#include "ZynLCLTYNLoader.h"

#include "ZynLCAnswerChecks.h"

// The player loaders of the ten test kinds: each is its kind's constructor loader with the
// player's parts (question and task only when they show an information object, the player's box
// or answer control), the mode of the viewer that made it, and the answer check. Each reads its
// box or control into its kind's plain record (ReadAnswer) and asks the kind's check. They never
// write: the expected answers stay as the server gave them.

// Whether Item has a placed object that shows an information object.
bool ItemShowsInfoObject(const TZynVRLLessonItemPtr& Item);

// The player's test part: type 1 the question, 2 the task, other a plain part, with the loader's
// mode. ShowBorder switches the border on first; without a placed object the edit buttons go off
// unless KeepEditButtons.
TZynCommonLIIOContainer* CreatePlayerIOContainer(TZynLCLTCommonLoader& Loader, QWidget* Owner,
                                                 const TZynSkinData* Skin, int ContainerType,
                                                 const TZynVRLLessonItemPtr& Item, bool ShowBorder = false,
                                                 bool KeepEditButtons = false);

// Kind 2, one of many.
class TZynLCLTV1NLoader : public TZynLCLT1NLoader {
 public:
  using TZynLCLT1NLoader::TZynLCLT1NLoader;
  static const TZynLCLTLoaderClass& Class();

  bool IsAnswerCorrect() override;
  TOneOfManyAnswerCheck ReadAnswer();
  bool NeedsQuestionContainer() override;
  bool NeedsTaskContainer() override;
  TZynCommonLIIOContainer* CreateIOContainer(QWidget* Owner, const TZynSkinData* Skin, int ContainerType,
                                             const TZynVRLLessonItemPtr& Item) override;
  // The player's box, nothing selected.
  TZynLC1NMNTestItemsBox* CreateChoiceBox(QWidget* Owner, const TZynSkinData* Skin, std::int32_t RightAnswer,
                                          TZynVRLCommonLessonTest* Model, bool SingleChoice, TZynLCLIEditor* Editor,
                                          double Scale) override;
  void Save() override {}
};

// Kind 3, many of many.
class TZynLCLTVMNLoader : public TZynLCLTMNLoader {
 public:
  using TZynLCLTMNLoader::TZynLCLTMNLoader;
  static const TZynLCLTLoaderClass& Class();

  bool IsAnswerCorrect() override;
  TManyOfManyAnswerCheck ReadAnswer();
  bool NeedsQuestionContainer() override;
  bool NeedsTaskContainer() override;
  // Keeps the edit buttons of parts without a placed object.
  TZynCommonLIIOContainer* CreateIOContainer(QWidget* Owner, const TZynSkinData* Skin, int ContainerType,
                                             const TZynVRLLessonItemPtr& Item) override;
  TZynLC1NMNTestItemsBox* CreateChoiceBox(QWidget* Owner, const TZynSkinData* Skin, std::int32_t RightAnswer,
                                          TZynVRLCommonLessonTest* Model, bool SingleChoice, TZynLCLIEditor* Editor,
                                          double Scale) override;
  void Save() override {}
};

// Kind 1, yes/no.
class TZynLCLTVYNLoader : public TZynLCLTYNLoader {
 public:
  using TZynLCLTYNLoader::TZynLCLTYNLoader;
  static const TZynLCLTLoaderClass& Class();

  bool IsAnswerCorrect() override;
  TYesNoAnswerCheck ReadAnswer();
  bool NeedsQuestionContainer() override;
  bool NeedsTaskContainer() override;
  TZynCommonLIIOContainer* CreateIOContainer(QWidget* Owner, const TZynSkinData* Skin, int ContainerType,
                                             const TZynVRLLessonItemPtr& Item) override;
  // The player's marks, not yet answered: in mode 1 starting from the opposite of the stored
  // answer with no mark shown; in the other modes showing the stored answer, disabled in mode 2.
  TZynLTYNAnswerContainer* CreateAnswerControl() override;
  void Save() override {}
};

// Kind 4, text input.
class TZynLCLTVSTLoader : public TZynLCLTSTLoader {
 public:
  using TZynLCLTSTLoader::TZynLCLTSTLoader;
  static const TZynLCLTLoaderClass& Class();

  bool IsAnswerCorrect() override;
  TTextInputAnswerCheck ReadAnswer();
  void CommitAnswers() override;
  bool NeedsQuestionContainer() override;
  bool NeedsTaskContainer() override;
  TZynCommonLIIOContainer* CreateIOContainer(QWidget* Owner, const TZynSkinData* Skin, int ContainerType,
                                             const TZynVRLLessonItemPtr& Item) override;
  // The player's edit: empty in mode 1, the expected answer otherwise.
  TZynLTSTAnswerContainer* CreateAnswerControl() override;
  void Save() override {}
};

// Kind 5, matching.
class TZynLCLTVComparisonLoader : public TZynLCLTComparisonLoader {
 public:
  using TZynLCLTComparisonLoader::TZynLCLTComparisonLoader;
  static const TZynLCLTLoaderClass& Class();

  bool IsAnswerCorrect() override;
  TMatchingAnswerCheck ReadAnswer();
  bool NeedsQuestionContainer() override;
  TZynCommonLIIOContainer* CreateIOContainer(QWidget* Owner, const TZynSkinData* Skin, int ContainerType,
                                             const TZynVRLLessonItemPtr& Item) override;
  TZynLCComparisonTestItemsBox* CreateAnswerBox() override;
  void Save() override {}
};

// Kind 7, classification.
class TZynLCLTVClassificationLoader : public TZynLCLTClassificationLoader {
 public:
  using TZynLCLTClassificationLoader::TZynLCLTClassificationLoader;
  static const TZynLCLTLoaderClass& Class();

  bool IsAnswerCorrect() override;
  TClassificationAnswerCheck ReadAnswer();
  bool NeedsQuestionContainer() override;
  // Its parts have a border.
  TZynCommonLIIOContainer* CreateIOContainer(QWidget* Owner, const TZynSkinData* Skin, int ContainerType,
                                             const TZynVRLLessonItemPtr& Item) override;
  TZynLCClassificationTestItemsBox* CreateAnswerBox() override;
  void Save() override {}
};

// Kind 8, sort the sequence.
class TZynLPLTVSortSequenceLoader : public TZynLCLTSortSequenceLoader {
 public:
  using TZynLCLTSortSequenceLoader::TZynLCLTSortSequenceLoader;
  static const TZynLCLTLoaderClass& Class();

  bool IsAnswerCorrect() override;
  TSortSequenceAnswerCheck ReadAnswer();
  bool NeedsQuestionContainer() override;
  TZynCommonLIIOContainer* CreateIOContainer(QWidget* Owner, const TZynSkinData* Skin, int ContainerType,
                                             const TZynVRLLessonItemPtr& Item) override;
  TZynLCSortSequenceTestItemsBox* CreateAnswerBox() override;
  void Save() override {}
};

// Kind 6, continue the sequence.
class TZynLPLTVContinueSequenceLoader : public TZynLCLTContinueSequenceLoader {
 public:
  using TZynLCLTContinueSequenceLoader::TZynLCLTContinueSequenceLoader;
  static const TZynLCLTLoaderClass& Class();

  bool IsAnswerCorrect() override;
  TContinueSequenceAnswerCheck ReadAnswer();
  bool NeedsQuestionContainer() override;
  TZynCommonLIIOContainer* CreateIOContainer(QWidget* Owner, const TZynSkinData* Skin, int ContainerType,
                                             const TZynVRLLessonItemPtr& Item) override;
  TZynLCContinueSequenceTestItemsBox* CreateAnswerBox() override;
  void Save() override {}
};

// Kind 9, text selection: the constructor's selection buttons and task; the task starts empty in
// mode 1 and shows the stored selections in mode 2.
class TZynLPLTVInnerSelectLoader : public TZynLCLTInterSelectLoader {
 public:
  using TZynLCLTInterSelectLoader::TZynLCLTInterSelectLoader;
  static const TZynLCLTLoaderClass& Class();

  bool IsAnswerCorrect() override;
  TTextSelectionAnswerCheck ReadAnswer();
  bool NeedsQuestionContainer() override;
  bool NeedsTaskContainer() override;
  // The student's marks do not mark the shared model changed; outside mode 1 the buttons are
  // disabled.
  void CreateTestContainers(TZynVRLCommonLessonTest* Model) override;
  void Save() override {}
};

// Kind 10, multiple text input.
class TZynLPLTVInputSomeTextSmallLoader : public TZynLCLTInputSomeTextSmallLoader {
 public:
  using TZynLCLTInputSomeTextSmallLoader::TZynLCLTInputSomeTextSmallLoader;
  static const TZynLCLTLoaderClass& Class();

  bool IsAnswerCorrect() override;
  TMultipleTextAnswerCheck ReadAnswer();
  void CommitAnswers() override;
  bool NeedsQuestionContainer() override;
  TZynCommonLIIOContainer* CreateIOContainer(QWidget* Owner, const TZynSkinData* Skin, int ContainerType,
                                             const TZynVRLLessonItemPtr& Item) override;
  TZynLCInputSomeTextSmallTestItemsBox* CreateAnswerBox() override;
  void Save() override {}
};
