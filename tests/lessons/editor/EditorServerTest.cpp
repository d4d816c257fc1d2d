// The lesson item editor and its loaders against the development server and its demo lessons
// (widgets offscreen): the master slide behind slides, the scale, what a save writes (counted
// server calls), reloads, link clicks, the palette's place, and failures while showing.
#include "EditorServerFixture.h"

#include "SplashShows.h"
#include "ZynLCMediaDownload.h"

#include <QDir>
#include <QElapsedTimer>

namespace {

TEST_F(EditorServerTest, ASlideShowsTheMasterSlideBehindItsOwnObjects) {
  ShowSlideWithMaster(true);
  const auto all = Containers();
  ASSERT_EQ(all.size(), 5u);
  // Master objects first in the stacking order, disabled, never saved.
  EXPECT_FALSE(all[0]->OwnEnabled());
  EXPECT_FALSE(all[1]->OwnEnabled());
  EXPECT_FALSE(all[1]->InsertAllowed());  // the master's empty place offers no insert buttons
  const auto own = OwnContainers();
  ASSERT_EQ(own.size(), 3u);
  EXPECT_EQ(own[1]->geometry(), QRect(25, 80, 365, 395));  // layout 2's second place at scale 1
  EXPECT_NE(editor_->Designer(), nullptr);
  for (TZynCommonLIIOContainer* container : all) container->Item()->ChangeFlags |= TZynVRLLessonItem::ChangeOther;
  control_->ResetCallCounts();
  // Disabled by itself, not by the editor it sits on.
  editor_->setEnabled(false);
  editor_->SaveItem();
  editor_->setEnabled(true);
  EXPECT_EQ(Calls("IBaseObject.Update"), 3);  // the slide's own three objects only

  // In a player the master slide's objects are enabled.
  editor_->SetEditable(false);
  editor_->Mode = 1;
  editor_->SetItem(ItemAt(kSlide));
  EXPECT_EQ(OwnContainers().size(), 5u);
  EXPECT_EQ(editor_->Designer(), nullptr);

  // The master slide itself is not shown twice.
  editor_->SetItem(ItemAt(kMaster));
  EXPECT_EQ(Containers().size(), 2u);
}

TEST_F(EditorServerTest, SlideContainersFollowTheScaleAndTestPartsDoNot) {
  ShowSlideWithMaster(true);
  TZynCommonLIIOContainer* placed = OwnContainers()[1];
  host_->resize(1600, 1000);
  editor_->AlignToHost();
  EXPECT_DOUBLE_EQ(editor_->Scale(), 2.0);
  EXPECT_DOUBLE_EQ(placed->Scale(), 2.0);
  EXPECT_EQ(placed->geometry(), QRect(50, 160, 730, 790));
  EXPECT_FALSE(editor_->IsModified());  // a rescaled text is not a changed text

  editor_->SetItem(ItemAt(kYesNo));
  const auto parts = Containers();
  ASSERT_EQ(parts.size(), 2u);  // question and task (the yes/no marks are no container)
  EXPECT_EQ(editor_->Designer(), nullptr);
  // The test loader lays the parts out at the editor's scale ...
  const TRect task = parts[1]->DesignRect;
  EXPECT_EQ(parts[1]->geometry(), QRect(2 * task.Left, 2 * task.Top, 2 * (task.Right - task.Left),
                                        2 * (task.Bottom - task.Top)));
  // ... and a broadcast scale leaves them alone.
  const QRect before = parts[1]->geometry();
  BroadcastScale(editor_, true, 0.5);
  EXPECT_EQ(parts[1]->geometry(), before);
  EXPECT_DOUBLE_EQ(parts[1]->Scale(), 2.0);
  host_->resize(800, 500);
  editor_->AlignToHost();
  EXPECT_DOUBLE_EQ(editor_->TestLoader()->Scale, 1.0);
  EXPECT_EQ(parts[1]->geometry().size(), QSize(task.Right - task.Left, task.Bottom - task.Top));
}

TEST_F(EditorServerTest, ASaveWritesWhatChangedAndOnlyOnce) {
  // A new slide of the teacher's with one placed object, shown in the constructor.
  TZynVRLLessonSlideType layout(12);
  ILessonSlide_var slide;
  ASSERT_TRUE(CreateSlideObject(layout, slide));
  slide->Update(CurrentUser);
  TLIObjectSeq_var objects = slide->GetLIObjects();
  ASSERT_EQ(objects->length(), 1u);
  objects[0]->Update(CurrentUser);
  editor_->SetEditable(true);
  editor_->SetItem(slide);
  ASSERT_EQ(Containers().size(), 1u);
  TZynLCLICommonLoader* loader = editor_->Loader();

  // Moved: the placed object is committed, the slide's list is not stored.
  TZynCommonLIIOContainer* moved = Containers()[0];
  moved->Item()->Position = TRect{10, 10, 300, 200};
  moved->Item()->ChangeFlags |= TZynVRLLessonItem::ChangePosition;
  EXPECT_TRUE(editor_->IsModified());
  control_->ResetCallCounts();
  editor_->SaveItem();
  EXPECT_EQ(Calls("ILIObject.SetPosition"), 1);
  EXPECT_EQ(Calls("IBaseObject.Update"), 1);
  EXPECT_EQ(Calls("ILessonSlide.SetLIObjects"), 0);
  EXPECT_FALSE(editor_->IsModified());

  // Inserted, deleted and inserted again before the save: attached and listed, nothing deleted.
  const TZynVRLLessonItemPtr added = CreateNewLessonItem();
  ASSERT_NE(added, nullptr);
  loader->AddItemContainer(added);
  ASSERT_TRUE(loader->RemoveContainer(Containers().back()));
  EXPECT_EQ(loader->IndexOfRemoved(added), 0);
  EXPECT_EQ(added->ChangeFlags & TZynVRLLessonItem::ChangeRemoved, TZynVRLLessonItem::ChangeRemoved);
  loader->AddItemContainer(added);
  EXPECT_TRUE(loader->RemovedItems.empty());
  ASSERT_EQ(Containers().back()->ItemPtr(), added);
  control_->ResetCallCounts();
  editor_->SaveItem();
  EXPECT_EQ(Calls("ILIObject.SetLessonItem"), 1);
  EXPECT_EQ(Calls("ILessonSlide.SetLIObjects"), 1);
  EXPECT_EQ(Calls("IBaseObject.Delete"), 0);
  EXPECT_EQ(TLIObjectSeq_var(slide->GetLIObjects())->length(), 2u);

  // Inserted and deleted: the list is stored without it, then the object goes.
  const TZynVRLLessonItemPtr dropped = CreateNewLessonItem();
  ASSERT_NE(dropped, nullptr);
  loader->AddItemContainer(dropped);
  ASSERT_TRUE(loader->RemoveContainer(Containers().back()));
  EXPECT_EQ(Containers().size(), 2u);
  control_->ResetCallCounts();
  editor_->SaveItem();
  EXPECT_EQ(Calls("ILessonSlide.SetLIObjects"), 1);
  EXPECT_EQ(Calls("IBaseObject.Delete"), 1);
  EXPECT_EQ(TLIObjectSeq_var(slide->GetLIObjects())->length(), 2u);
  EXPECT_THROW(dropped->LIObject->GetObjectKey(), CORBA::OBJECT_NOT_EXIST);

  // A second save writes nothing.
  control_->ResetCallCounts();
  editor_->SaveItem();
  for (const char* call : {"IBaseObject.Update", "IBaseObject.Delete", "ILessonSlide.SetLIObjects",
                           "ILIObject.SetPosition", "IFileManager.OpenFile"})
    EXPECT_EQ(Calls(call), 0) << call;
}

TEST_F(EditorServerTest, TheSlideListIsStoredBeforeTheRemovedObjectsAreDeleted) {
  // Another workstation deleted the removed object first: the client's delete fails after the
  // list was stored.
  ShowSlideWithMaster(true);
  TZynCommonLIIOContainer* removed = OwnContainers()[1];
  control_->DeleteObject(control_->GetStoreID(removed->Item()->LIObject.in()));
  ASSERT_TRUE(editor_->Loader()->RemoveContainer(removed));
  EXPECT_THROW(editor_->SaveItem(), CORBA::OBJECT_NOT_EXIST);
  const ILessonSlide_var slide = AsLessonSlide(ItemAt(kSlide));
  EXPECT_EQ(TLIObjectSeq_var(slide->GetLIObjects())->length(), 2u);
}

TEST_F(EditorServerTest, ARichTextIsSavedUnlessItsCachedCopyIsTheNotFoundAnswer) {
  // A new slide whose one placed object shows a new text of the teacher's.
  TZynVRLLessonSlideType layout(12);
  ILessonSlide_var slide;
  ASSERT_TRUE(CreateSlideObject(layout, slide));
  slide->Update(CurrentUser);
  TLIObjectSeq_var objects = slide->GetLIObjects();
  IInfoObject_var text;
  ASSERT_TRUE(CreateDefaultTextObject(14, text));
  objects[0]->SetInfoObject(text);
  objects[0]->Update(CurrentUser);
  editor_->SetEditable(true);
  editor_->SetItem(slide);
  ASSERT_EQ(Containers().size(), 1u);
  ASSERT_NE(Containers()[0]->RichEdit(), nullptr);
  Containers()[0]->Item()->ChangeFlags |= TZynVRLLessonItem::ChangeRichText;
  control_->ResetCallCounts();
  editor_->SaveItem();
  EXPECT_EQ(Calls("IFileManager.OpenFile"), 1);

  // The same text under a name the server does not have: its cached copy is the stub.
  control_->StageText(text->GetID(), "FilesInfo.MediaFile", "{0BADF11E-0000-4000-8000-000000000000}.rtf");
  text->Update(CurrentUser);
  // Read anew: the pool's model still holds the record the text was shown with.
  editor_->SetItem(ILessonItem::_nil());
  FreeLessonObjectsPool();
  CreateLessonObjectsPool();
  editor_->SetItem(slide);
  ASSERT_EQ(Containers().size(), 1u);
  Containers()[0]->Item()->ChangeFlags |= TZynVRLLessonItem::ChangeRichText;
  control_->ResetCallCounts();
  editor_->SaveItem();
  EXPECT_EQ(Calls("IFileManager.OpenFile"), 0);
  EXPECT_FALSE(editor_->IsModified());
}

TEST_F(EditorServerTest, TwoItemsAskedForDuringAReloadShowOnlyTheLast) {
  ShowSlideWithMaster(true);
  editor_->SelectContainer(OwnContainers()[0]);
  std::vector<bool> reloading;
  // Deselecting at the start of the next reload asks for two more items.
  editor_->SetOnSelectionChange([&](TZynLCLIEditor* editor) {
    reloading.push_back(editor->Reloading());
    if (!editor->Reloading()) return;
    editor->SetItem(ItemAt(kYesNo));
    editor->SetItem(ItemAt(kMaster));
  });
  editor_->SetItem(ItemAt(kSlide));
  EXPECT_EQ(reloading, (std::vector<bool>{true}));
  EXPECT_TRUE(editor_->Item()->_is_equivalent(ItemAt(kMaster)));
  EXPECT_EQ(Containers().size(), 2u);
  EXPECT_FALSE(editor_->Reloading());
  EXPECT_TRUE(editor_->isVisible());
}

TEST_F(EditorServerTest, LinkClicksAreResolvedAfterTheClickAndDroppedForAFreedEdit) {
  auto* edit = new TRichEditTal(host_.get());
  edit->setPlainText(QStringLiteral("Обыкновенные дроби на сайте"));
  edit->LoadHLListFromArray({{0, 12, QString::fromLatin1(kFractions), QString()},
                             {13, 18, QStringLiteral("https://example.org/"), QString()},
                             {19, 27, QStringLiteral("{00000000-0000-0000-0000-000000000000}"), QString()}});
  editor_->HookRichEdit(edit);
  std::vector<std::string> events;
  editor_->OnHyperlinkObjectClick = [&](TZynLCLIEditor*, IBaseObject_ptr object) {
    events.push_back("object " + std::string(CORBA::String_var(object->GetGUID()).in()));
  };
  editor_->OnHyperlinkTextClick = [&](const QString& text) { events.push_back("text " + text.toStdString()); };

  for (int link = 0; link < 3; ++link) {
    emit edit->HyperLinkClick(edit, link);
    EXPECT_EQ(events.size(), static_cast<std::size_t>(link));  // only once the click's handling is over
    ASSERT_TRUE(RunLoopUntil([&] { return events.size() == static_cast<std::size_t>(link + 1); }, 30000));
  }
  EXPECT_EQ(events, (std::vector<std::string>{"object " + std::string(kFractions), "text https://example.org/",
                                              "text {00000000-0000-0000-0000-000000000000}"}));

  emit edit->HyperLinkClick(edit, 0);
  delete edit;
  RunLoopFor(200);
  EXPECT_EQ(events.size(), 3u);
}

TEST_F(EditorServerTest, ThePaletteStaysInsideTheEditor) {
  ShowSlideWithMaster(true);
  TfrmZynLCLIIOContainerControl* palette = editor_->Palette();
  const auto own = OwnContainers();
  // The right-hand picture of layout 2 reaches the editor's right edge less 25.
  editor_->SelectContainer(own[2]);
  ASSERT_TRUE(palette->isVisible());
  EXPECT_EQ(palette->parentWidget(), host_.get());
  QRect bounds = editor_->geometry();
  EXPECT_TRUE(bounds.contains(palette->geometry())) << palette->geometry().x() << "," << palette->geometry().y();
  EXPECT_EQ(palette->geometry().right(), bounds.right());
  // The left one: the palette stands one pixel right of it, at its top.
  editor_->SelectContainer(own[1]);
  EXPECT_EQ(palette->pos(), editor_->mapTo(host_.get(), own[1]->geometry().topRight() + QPoint(2, 0)));
  // Moved near the bottom, it is pushed up.
  own[1]->move(own[1]->x(), 480);
  editor_->SelectContainer(nullptr);
  editor_->SelectContainer(own[1]);
  EXPECT_EQ(palette->geometry().bottom(), bounds.bottom());
  // The toolbars edit the selected text, and only while editable.
  editor_->SelectContainer(own[0]);
  EXPECT_EQ(editor_->ToolBars()->Editor(), own[0]->RichEdit());
  EXPECT_TRUE(editor_->ToolBars()->isEnabled());
  editor_->SelectContainer(nullptr);
  EXPECT_EQ(editor_->ToolBars()->Editor(), nullptr);
  EXPECT_FALSE(editor_->ToolBars()->isEnabled());
  // A slide's containers can be deleted: that button is offered.
  EXPECT_TRUE(palette->VisibleButtons() & TfrmZynLCLIIOContainerControl::pbDeleteContainer);

  // Read-only containers never show it.
  editor_->SetEditable(false);
  editor_->SelectContainer(own[2]);
  EXPECT_FALSE(palette->isVisible());
}

TEST_F(EditorServerTest, AFailureWhileShowingEndsTheLoadQuietly) {
  editor_->FailWhileShowing = true;
  ShowSlideWithMaster(true);
  EXPECT_FALSE(editor_->Loading());
  EXPECT_FALSE(editor_->Reloading());
  EXPECT_TRUE(editor_->isVisible());
  editor_->FailWhileShowing = false;
  editor_->SetItem(ItemAt(kYesNo));
  EXPECT_EQ(Containers().size(), 2u);
}

TEST_F(EditorServerTest, ModifiedFollowsTheModelTheItemsAndANewObject) {
  ShowSlideWithMaster(true);
  EXPECT_FALSE(editor_->IsModified());
  OwnContainers()[2]->Item()->ChangeFlags |= TZynVRLLessonItem::ChangeOther;
  EXPECT_TRUE(editor_->IsModified());
  editor_->SaveItem();
  EXPECT_FALSE(editor_->IsModified());
  editor_->Loader()->GetItemModel()->ChangeFlags = TestChangeItemRemoved;
  EXPECT_TRUE(editor_->IsModified());
  editor_->ClearModelChanges();
  EXPECT_FALSE(editor_->IsModified());
  editor_->SetEditable(false);
  OwnContainers()[0]->Item()->ChangeFlags |= TZynVRLLessonItem::ChangeOther;
  EXPECT_FALSE(editor_->IsModified());

  // A slide not stored yet.
  TZynVRLLessonSlideType layout(1);
  ILessonSlide_var slide;
  ASSERT_TRUE(CreateSlideObject(layout, slide));
  editor_->SetEditable(true);
  editor_->SetItem(slide);
  EXPECT_TRUE(editor_->IsModified());
}

}  // namespace

namespace {

TEST_F(EditorServerTest, OnlyAStoredGuidAsItStandsFindsAnObject) {
  const std::string guid = kFractions;
  std::string lower = guid;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const std::string texts[] = {"", lower, " " + guid, guid + " ", guid.substr(0, 20), guid + guid,
                               std::string(1024, 'x'), "https://example.org/", "' OR 1=1 --"};
  for (const std::string& text : texts)
    EXPECT_TRUE(CORBA::is_nil(IBaseObject_var(ServerRoot->GetObjectByGUID(text.c_str())))) << text;
  EXPECT_FALSE(CORBA::is_nil(IBaseObject_var(ServerRoot->GetObjectByGUID(guid.c_str()))));
}

}  // namespace

namespace {

TEST_F(EditorServerTest, TheDemoSlideTextLinksToAnObjectAndToTheWeb) {
  // The «Половина» slide's text with its link objects, as the frame's rich edit loads them.
  const ILessonSlide_var slide = AsLessonSlide(ItemAt(kSlide));
  TLIObjectSeq_var objects = slide->GetLIObjects();
  const IInfoObject_var info = objects[2]->GetInfoObject();
  auto* edit = new TTalSchoolRichEditTal(host_.get());
  edit->setPlainText(QStringLiteral("Разделим круг на две равные части.\nОдна часть — это 1/2."));
  edit->LoadObjectLinks(info);
  ASSERT_EQ(edit->HyperLinkCount(), 2);
  editor_->HookRichEdit(edit);
  std::vector<std::string> events;
  editor_->OnHyperlinkObjectClick = [&](TZynLCLIEditor*, IBaseObject_ptr object) {
    events.push_back(std::string(CORBA::String_var(object->GetGUID()).in()));
  };
  editor_->OnHyperlinkTextClick = [&](const QString& text) { events.push_back(text.toStdString()); };
  emit edit->HyperLinkClick(edit, 0);
  emit edit->HyperLinkClick(edit, 1);
  ASSERT_TRUE(RunLoopUntil([&] { return events.size() == 2; }, 30000));
  EXPECT_EQ(events, (std::vector<std::string>{"{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4B02}", "https://example.org/fractions"}));
}

}  // namespace

// Files that come at once never flash the waiting splash; a download that takes a while puts it
// up until it ends.
TEST_F(EditorServerTest, TheWaitingSplashComesUpOnlyForADownloadThatTakesAWhile) {
  const QString cache = VNApplication()->Options().CachePath;
  {
    TSplashShows shows;
    QElapsedTimer took;
    took.start();
    editor_->SetItem(ItemAt(kSlide));
    if (took.elapsed() < MediaSplashDelay.count()) {
      EXPECT_EQ(shows.Count, 0);
    }
  }
  // The file service stopped: the first try of each file waits for its receive time-out.
  QDir(cache).removeRecursively();
  QDir().mkpath(cache);
  SetTftpReceiveTimeout(int(MediaSplashDelay.count()) * 3);
  control_->StopFileTransfer();
  TSplashShows shows;
  editor_->SetItem(ItemAt(kSlide));
  SetTftpReceiveTimeout(DefaultTftpReceiveTimeoutMs);
  EXPECT_EQ(shows.Count, 1);
  EXPECT_EQ(WaitingSplashDepth(), 0);
  EXPECT_EQ(OwnContainers().size(), 3u);
}
