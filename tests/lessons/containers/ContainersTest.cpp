// The containers without a server: the insert buttons, the scale, selection and clicks, the test
// parts' look and who may mark text-selection answers.
#include "ZynCommonLIIOContainer.h"
#include "ZynCommonTLIIOContainer.h"
#include "ZynInfoObjectTLIIOContainer.h"
#include "ZynLTISContainer.h"
#include "ZynQuestionTLIIOContainer.h"

#include "ZynLCUtils.h"

#include "FormsTestSupport.h"
#include "ZynModules.h"
#include "ZynPictureButton.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class ContainersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadFormResources();
    if (ResourceModuleHandle().isEmpty()) LoadResourceModuleFile(QStringLiteral(VINTOR_RESOURCE_LIBRARY));
    host_.resize(800, 500);
  }
  QWidget host_;
};

// The two insert buttons of an empty container: stacked when both fit one above the other,
// side by side otherwise, the text button alone in the middle; positions inside the client area.
TEST_F(ContainersTest, InsertButtonLayout) {
  struct Case {
    const char* name;
    QSize size;
    bool border;
    bool showInsertIO;
    QPoint io;    // top-left of the insert-object button
    QPoint text;  // top-left of the insert-text button
  };
  const Case cases[] = {
      // cw 199, ch 99: b = (99 - 48) div 2 = 25, g = 3
      {"stacked", {200, 100}, false, true, {88, 23}, {88, 53}},
      // ch 39 < 48: c = (199 - 48) div 2 = 75, g = 10
      {"side by side", {200, 40}, false, true, {66, 8}, {110, 8}},
      // cw 201: the text button at Round(177 / 2) = 88, halves to even, no extra pixel
      {"text alone", {202, 100}, false, false, {0, 0}, {88, 53}},
      // a one-pixel border: the same as the first, moved by the client origin
      {"inside a border", {202, 102}, true, true, {89, 24}, {89, 54}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TZynCommonLIIOContainer container(&host_);
    container.SetShowBorder(c.border);
    container.SetShowInsertIOButton(c.showInsertIO);
    container.resize(c.size);
    container.show();
    container.Relayout();
    ASSERT_EQ(container.contentsRect().topLeft(), c.border ? QPoint(1, 1) : QPoint(0, 0));
    EXPECT_EQ(container.InsertTextButton()->geometry(), QRect(c.text, QSize(24, 24)));
    if (c.showInsertIO) {
      EXPECT_EQ(container.InsertIOButton()->geometry(), QRect(c.io, QSize(24, 24)));
    }
    EXPECT_EQ(container.InsertIOButton()->isHidden(), !c.showInsertIO);
  }
}

// A new container is hidden and white and offers both buttons with their pictures and hints;
// the flags hide them.
TEST_F(ContainersTest, InsertButtonsShowWhenAllowed) {
  TZynCommonLIIOContainer container(&host_);
  EXPECT_TRUE(container.isHidden());
  EXPECT_EQ(container.Color(), QColor(Qt::white));
  EXPECT_FALSE(container.Shadow());
  EXPECT_EQ(container.GetBorderStyle(), 2);
  EXPECT_FALSE(container.InsertIOButton()->Picture().isNull());
  EXPECT_FALSE(container.InsertTextButton()->Picture().isNull());
  EXPECT_EQ(container.InsertIOButton()->toolTip(), QStringLiteral("Вставить медиаобъект"));
  EXPECT_EQ(container.InsertTextButton()->toolTip(), QStringLiteral("Вставить текст"));
  EXPECT_EQ(container.InsertIOButton()->cursor().shape(), Qt::PointingHandCursor);

  struct Case {
    bool showIO, showEdit, allowed;
    bool ioVisible, textVisible;
  };
  const Case cases[] = {
      {true, true, true, true, true},     {false, true, true, false, true}, {true, false, true, true, false},
      {true, true, false, false, false},  {false, false, true, false, false},
  };
  for (const Case& c : cases) {
    container.SetShowInsertIOButton(c.showIO);
    container.SetShowEditButtons(c.showEdit);
    container.SetInsertAllowed(c.allowed);
    EXPECT_EQ(!container.InsertIOButton()->isHidden(), c.ioVisible) << c.showIO << c.showEdit << c.allowed;
    EXPECT_EQ(!container.InsertTextButton()->isHidden(), c.textVisible) << c.showIO << c.showEdit << c.allowed;
  }
}

// The editor broadcasts its scale: a slide container takes it and applies its design rectangle
// (truncated), a test part is laid out by its loader and keeps its place and scale.
TEST_F(ContainersTest, ScaleBroadcastMovesSlideContainersOnly) {
  TZynCommonLIIOContainer slide(&host_);
  TZynQuestionTLIIOContainer question(&host_);
  for (TZynCommonLIIOContainer* c : {static_cast<TZynCommonLIIOContainer*>(&slide),
                                     static_cast<TZynCommonLIIOContainer*>(&question)}) {
    c->DesignRect = TRect{10, 20, 113, 77};
    c->setGeometry(1, 2, 30, 40);
  }
  BroadcastScale(&host_, false, 1.5);
  EXPECT_EQ(slide.Scale(), 1.5);
  EXPECT_EQ(slide.geometry(), QRect(QPoint(15, 30), QPoint(169 - 1, 115 - 1)));
  EXPECT_EQ(question.Scale(), 0.0);
  EXPECT_EQ(question.geometry(), QRect(1, 2, 30, 40));

  // The loaders' own step: at scale 1 the rectangle as it is, at the own scale scaled.
  slide.ApplyItemRect(true, false);
  EXPECT_EQ(slide.geometry(), QRect(10, 20, 103, 57));
  slide.SetScale(0.5);
  EXPECT_EQ(slide.geometry(), QRect(5, 10, 51, 28));
}

// A click selects the container first; an insert button raises its own event after that.
TEST_F(ContainersTest, ClicksSelectTheContainerFirst) {
  struct Case {
    const char* name;
    bool io;  // the insert-object button, else the insert-text button
  };
  for (const Case& c : {Case{"object", true}, Case{"text", false}}) {
    SCOPED_TRACE(c.name);
    TZynCommonLIIOContainer container(&host_);
    container.SetSelectable(true);
    container.setGeometry(0, 0, 200, 100);
    container.show();
    container.Relayout();
    std::vector<std::string> events;
    container.OnSelectedChange = [&](TZynCommonLIIOContainer* s) {
      events.push_back(s->Selected() ? "selected" : "deselected");
    };
    container.OnInsertIOClick = [&](TZynCommonLIIOContainer*) { events.push_back("object"); };
    container.OnInsertTextClick = [&](TZynCommonLIIOContainer*) { events.push_back("text"); };
    QTest::mouseClick(c.io ? container.InsertIOButton() : container.InsertTextButton(), Qt::LeftButton);
    EXPECT_EQ(events, (std::vector<std::string>{"selected", c.io ? "object" : "text"}));
    // Clicking the selected container reports nothing new.
    events.clear();
    QTest::mouseClick(&container, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(events.empty());
  }
}

// A master slide's container is disabled by its own flag; a container on a disabled editor is
// not.
TEST_F(ContainersTest, OwnEnabledIgnoresTheParents) {
  TZynCommonLIIOContainer container(&host_);
  host_.setEnabled(false);
  EXPECT_FALSE(container.isEnabled());
  EXPECT_TRUE(container.OwnEnabled());
  host_.setEnabled(true);
  container.setEnabled(false);
  EXPECT_FALSE(container.OwnEnabled());
}

TEST_F(ContainersTest, DesignOptionsWithoutText) {
  TZynCommonLIIOContainer container(&host_);
  container.UpdateDesignOptions();
  EXPECT_EQ(container.DesignOptions(), 0x02);
  container.SetAnswerItem(true);
  container.UpdateDesignOptions();
  EXPECT_EQ(container.DesignOptions(), 0x0E);
}

// Test parts: solid border with the shadow and their side picture; in the constructor they are
// not in player mode and ask no size of their content.
TEST_F(ContainersTest, TestPartsLook) {
  TZynQuestionTLIIOContainer question(&host_);
  TZynInfoObjectTLIIOContainer task(&host_);
  EXPECT_EQ(question.BorderColor(), BgrColor(0x6160F6));
  EXPECT_EQ(task.BorderColor(), BgrColor(0xB19BB4));
  EXPECT_EQ(task.CornerColor(), BgrColor(0xCEC3D3));
  for (TZynCommonTLIIOContainer* part : {static_cast<TZynCommonTLIIOContainer*>(&question),
                                         static_cast<TZynCommonTLIIOContainer*>(&task)}) {
    EXPECT_EQ(part->GetBorderStyle(), 0);
    EXPECT_TRUE(part->Shadow());
    EXPECT_TRUE(part->ShowBorder());
    ASSERT_NE(part->Bitmap(), nullptr);
    EXPECT_FALSE(part->Bitmap()->isNull());
    EXPECT_EQ(part->CalcPreferredSize(300, 200, 2.0), QSize(300, 200));
    part->Mode = 1;
    EXPECT_TRUE(part->IsPlayerMode());
  }
  EXPECT_EQ(*question.Bitmap(), LoadResourcePicture(QStringLiteral("TestQuestion")));
  EXPECT_EQ(*task.Bitmap(), LoadResourcePicture(QStringLiteral("TestTask")));
}

// Who may mark answers: the author on his own text in the constructor, the student answering.
TEST_F(ContainersTest, CanEditSelections) {
  auto own = std::make_shared<TZynVRLLessonItem>();
  auto supplied = std::make_shared<TZynVRLLessonItem>();
  supplied->IsTal = true;
  struct Case {
    int mode;
    TZynVRLLessonItemPtr item;
    bool can;
  };
  const Case cases[] = {
      {0, own, true}, {0, supplied, false}, {0, nullptr, false},
      {1, own, true}, {1, supplied, true},  {2, own, false},
  };
  for (const Case& c : cases) {
    TZynLTISContainer task(&host_);
    task.Mode = std::uint8_t(c.mode);
    task.SetItem(c.item);
    EXPECT_EQ(task.CanEditSelections(), c.can) << c.mode << " " << (c.item ? c.item->IsTal : -1);
  }
}

}  // namespace
