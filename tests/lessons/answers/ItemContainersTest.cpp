// The constructor's answer item containers on the offscreen platform, with items that have no
// placed object: parts and their places, preferred sizes, marks, the eye and the text line.
#include "ZynLC1NItemContainer.h"
#include "ZynLCClassificationItemContainer.h"
#include "ZynLCComparisonItemContainer.h"
#include "ZynLCContinueSequenceItemContainer.h"
#include "ZynLCInputSomeTextSmallItemContainer.h"
#include "ZynLCSortSequenceItemContainer.h"
#include "ZynLTSTAnswerContainer.h"

#include "ZynScrollLIIOContainer.h"

#include "TalCRButton.h"
#include "WACControl.h"

#include "FormsTestSupport.h"
#include "ZynModules.h"
#include "ZynPictureButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

TZynVRLLessonItemPtr NewItem() { return std::make_shared<TZynVRLLessonItem>(); }

// The bounds of a part in the client coordinates of its container.
QRect InClient(const TZynLCLTCommonItemContainer& container, const QWidget* part) {
  return part->geometry().translated(-container.contentsRect().topLeft());
}

// The player's look of the same container (the player's containers answer so).
class TPlayer1NItemContainer : public TZynLC1NItemContainer {
 public:
  using TZynLC1NItemContainer::TZynLC1NItemContainer;
  bool IsPlayerMode() const override { return true; }
};

class ItemContainersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadFormResources();
    host_.resize(800, 600);
    host_.show();
  }
  // As a box makes its rows: scale 1, the box's settings, selectable.
  template <class T, class... Args>
  std::unique_ptr<T> Make(QSize size, Args... args) {
    auto container = std::make_unique<T>(&host_, args...);
    container->SetScale(1.0);
    container->SetShadow(false);
    container->SetShowBitmap(false);
    container->SetSelectable(true);
    container->resize(size);
    container->show();
    return container;
  }

  QWidget host_;
};

// A class with three members in the constructor: the border and 3 rows of 84 with gaps of 4;
// the members one under the other on the right, the class at the top left.
TEST_F(ItemContainersTest, ClassificationRowsAndHeight) {
  auto row = Make<TZynLCClassificationItemContainer>(QSize(400, 300));
  row->SetBorderInset(2);
  row->ClassItem = NewItem();
  row->Members = {NewItem(), NewItem(), NewItem()};
  EXPECT_TRUE(row->HasSubItems());
  const QSize preferred = row->CalcPreferredSize(400, 0, 1.0);
  EXPECT_EQ(preferred, QSize(400, row->NonClientSize().height() + 260));
  EXPECT_GT(row->NonClientSize().height(), 0);

  row->resize(preferred);
  row->SetupParts();
  const std::vector<TZynScrollLIIOContainer*> parts = row->MemberParts();
  ASSERT_EQ(parts.size(), 3u);
  const int width = row->contentsRect().width();
  const int tops[] = {0, 88, 176};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(parts[i]->Item(), row->Members[i].get());
    const QRect bounds = InClient(*row, parts[i]);
    EXPECT_EQ(bounds.top(), tops[i]);
    EXPECT_EQ(bounds.height(), 84);
    EXPECT_EQ(bounds.right(), width - 1);
    EXPECT_GE(bounds.left(), width / 2 + 4);
    EXPECT_TRUE(parts[i]->AnswerItem());
  }
  ASSERT_NE(row->ClassPart(), nullptr);
  EXPECT_EQ(InClient(*row, row->ClassPart()), QRect(0, 0, width / 2 - 4, 84));
  EXPECT_FALSE(row->ClassPart()->AnswerItem());
  EXPECT_TRUE(row->ClassPart()->InsertIOButton()->isHidden());

  // A member inserted in the middle gets its part there; a member dropped loses its part; the
  // parts already made stay.
  TZynScrollLIIOContainer* first = parts[0];
  TZynScrollLIIOContainer* second = parts[1];
  QPointer<TZynScrollLIIOContainer> third = parts[2];
  row->Members.insert(row->Members.begin() + 1, NewItem());
  row->Members.erase(row->Members.begin() + 3);
  row->SetupParts();
  const std::vector<TZynScrollLIIOContainer*> again = row->MemberParts();
  ASSERT_EQ(again.size(), 3u);
  EXPECT_EQ(again[0], first);
  EXPECT_EQ(again[1]->Item(), row->Members[1].get());
  EXPECT_EQ(again[2], second);
  EXPECT_TRUE(third.isNull());
  EXPECT_EQ(again[1]->y() - row->contentsRect().top(), 88);
  EXPECT_EQ(row->findChildren<TZynScrollLIIOContainer*>().size(), 4u);

  // A part freed first, then its member dropped.
  row->FreeMemberPart(row->Members[0].get());
  row->Members.erase(row->Members.begin());
  row->SetupParts();
  EXPECT_EQ(row->MemberParts().size(), 2u);
  EXPECT_EQ(row->MemberParts()[0], again[1]);
  EXPECT_EQ(InClient(*row, row->MemberParts()[0]).top(), 0);
}

// The constructor's rows take their design height whatever their content; the player's with a
// frame position would take their content's (none here: the size asked).
TEST_F(ItemContainersTest, PreferredSizesInTheConstructor) {
  auto oneOfMany = Make<TZynLC1NItemContainer>(QSize(300, 62), true);
  auto pair = Make<TZynLCComparisonItemContainer>(QSize(300, 84));
  auto sequence = Make<TZynLCContinueSequenceItemContainer>(QSize(300, 84));
  auto sort = Make<TZynLCSortSequenceItemContainer>(QSize(300, 84));
  auto line = Make<TZynLCInputSomeTextSmallItemContainer>(QSize(300, 84));
  EXPECT_EQ(oneOfMany->CalcPreferredSize(300, 500, 1.5), QSize(300, 93));
  EXPECT_EQ(pair->CalcPreferredSize(300, 500, 1.5), QSize(300, 126));
  EXPECT_EQ(sequence->CalcPreferredSize(300, 500, 1.0), QSize(300, 84));
  EXPECT_EQ(sort->CalcPreferredSize(300, 500, 2.0), QSize(300, 168));
  // The text line uses the base rule: without a frame position the size asked.
  EXPECT_EQ(line->CalcPreferredSize(300, 500, 1.0), QSize(300, 500));
  auto player = Make<TPlayer1NItemContainer>(QSize(300, 62), true);
  EXPECT_EQ(player->CalcPreferredSize(300, 500, 1.0), QSize(300, 62));
}

// The mark strip: a tenth of the row, at least 17 in the constructor and 27 in the player; the
// marker centred in it, the part beside it.
TEST_F(ItemContainersTest, ChoiceMarkStrip) {
  struct Case {
    int width;
    bool player;
    int strip;
    int marker;
  };
  const Case cases[] = {{400, false, 40, 13}, {400, true, 40, 17}, {100, false, 17, 13}, {100, true, 27, 17}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << (c.player ? " player" : " constructor"));
    std::unique_ptr<TZynLC1NItemContainer> row =
        c.player ? std::unique_ptr<TZynLC1NItemContainer>(Make<TPlayer1NItemContainer>(QSize(c.width, 62), false))
                 : Make<TZynLC1NItemContainer>(QSize(c.width, 62), false);
    row->SetItem(NewItem());
    row->SetupParts();
    ASSERT_NE(row->MarkArea(), nullptr);
    ASSERT_NE(row->Marker(), nullptr);
    EXPECT_EQ(row->MarkArea()->width(), c.strip);
    EXPECT_EQ(row->Marker()->size(), QSize(c.marker, c.marker));
    EXPECT_EQ(row->Marker()->Radio(), false);
    EXPECT_EQ(row->Marker()->PlayerLook(), c.player);
    EXPECT_EQ(InClient(*row, row->ItemPart()).left(), c.strip);
    EXPECT_EQ(row->ItemPart()->geometry().right(), row->contentsRect().right());
    const QRect marker = row->Marker()->geometry();
    EXPECT_LE(std::abs(marker.left() - (c.strip - marker.right() - 1)), 1);
    // The strip follows a resize.
    row->resize(c.width * 2, 62);
    EXPECT_EQ(row->MarkArea()->width(), std::max(c.width * 2 / 10, c.strip));
  }
}

// The marker can be used by the student, by the author only on own content, never with the
// answers shown.
TEST_F(ItemContainersTest, MarkerEnabledByModeAndContent) {
  struct Case {
    std::uint8_t mode;
    bool item;
    bool supplied;
    bool enabled;
  };
  const Case cases[] = {{0, true, false, true}, {0, true, true, false}, {0, false, false, false},
                        {1, true, true, true},  {2, true, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << int(c.mode) << " item " << c.item << " supplied " << c.supplied);
    auto row = Make<TZynLC1NItemContainer>(QSize(300, 62), true);
    row->SetMode(c.mode);
    row->SetupParts();
    if (c.item) {
      auto item = NewItem();
      item->IsTal = c.supplied;
      row->SetItem(item);
    }
    EXPECT_EQ(row->Marker()->isEnabled(), c.enabled);
  }
}

// A click on the marker marks the row, reports once and selects it; marking from outside shows on
// the marker without a second report.
TEST_F(ItemContainersTest, ChoiceMarking) {
  auto row = Make<TZynLC1NItemContainer>(QSize(300, 62), true);
  row->SetItem(NewItem());
  row->SetupParts();
  EXPECT_TRUE(row->Marker()->Radio());
  int marks = 0;
  int selections = 0;
  row->SetOnMarkChange([&](TZynLCLTCommonItemContainer*) { ++marks; });
  row->OnSelectedChange = [&](TZynLCLTCommonItemContainer*) { ++selections; };
  QTest::mouseClick(row->Marker(), Qt::LeftButton);
  EXPECT_TRUE(row->Marked());
  EXPECT_TRUE(row->Marker()->Checked());
  EXPECT_EQ(marks, 1);
  EXPECT_TRUE(row->Selected());
  EXPECT_TRUE(row->ItemPart()->Selected() || !row->ItemPart()->Selectable());
  EXPECT_GT(selections, 0);

  row->SetMarked(false);
  EXPECT_FALSE(row->Marker()->Checked());
  EXPECT_EQ(marks, 2);
  row->SetMarked(false);
  EXPECT_EQ(marks, 2);
  EXPECT_TRUE(row->MarkerReports);

  // A box that answers a report by marking the row again (the one right answer stays marked).
  row->SetMarked(true);
  row->SetOnMarkChange([&](TZynLCLTCommonItemContainer* sender) {
    ++marks;
    static_cast<TZynLC1NItemContainer*>(sender)->SetMarked(true);
  });
  marks = 0;
  QTest::mouseClick(row->Marker(), Qt::LeftButton);
  EXPECT_TRUE(row->Marked());
  EXPECT_TRUE(row->Marker()->Checked());
  EXPECT_EQ(marks, 2);
}

// The eye hides the item from the student ("Eye2") and shows it again ("Eye1"); each change is
// reported, the same state is not.
TEST_F(ItemContainersTest, SequenceEyeToggles) {
  auto row = Make<TZynLCContinueSequenceItemContainer>(QSize(300, 84));
  row->SetItem(NewItem());
  row->SetupParts();
  QLabel* eye = row->EyeImage();
  ASSERT_NE(eye, nullptr);
  const QImage eye1 = LoadResourcePicture(QStringLiteral("Eye1"));
  const QImage eye2 = LoadResourcePicture(QStringLiteral("Eye2"));
  ASSERT_FALSE(eye1.isNull());
  ASSERT_FALSE(eye2.isNull());
  EXPECT_NE(eye1, eye2);
  EXPECT_EQ(eye->pixmap().toImage(), eye1.convertToFormat(eye->pixmap().toImage().format()));
  // The eye centred in its strip.
  EXPECT_EQ(eye->x(), (row->MarkArea()->width() - eye->width()) / 2);

  std::vector<bool> reports;
  row->OnHiddenChange = [&](TZynLCLTCommonItemContainer* sender) {
    reports.push_back(static_cast<TZynLCContinueSequenceItemContainer*>(sender)->Hidden());
  };
  QTest::mouseClick(eye, Qt::LeftButton);
  EXPECT_TRUE(row->Hidden());
  EXPECT_EQ(eye->pixmap().toImage(), eye2.convertToFormat(eye->pixmap().toImage().format()));
  EXPECT_TRUE(row->Selected());
  QTest::mouseClick(eye, Qt::LeftButton);
  EXPECT_FALSE(row->Hidden());
  EXPECT_EQ(eye->pixmap().toImage(), eye1.convertToFormat(eye->pixmap().toImage().format()));
  row->SetHidden(false);
  EXPECT_EQ(reports, (std::vector<bool>{true, false}));
}

// View type 2: a strip of 20 at the bottom carries the number; the item part and the eye's strip
// stand above it.
TEST_F(ItemContainersTest, SequenceNumberStrip) {
  for (std::int32_t viewType : {1, 2}) {
    SCOPED_TRACE(viewType);
    auto row = Make<TZynLCContinueSequenceItemContainer>(QSize(300, 100));
    row->SetViewType(viewType);
    row->SetItemIndex(4);
    row->SetItem(NewItem());
    row->SetupParts();
    const int ch = row->contentsRect().height();
    const int strip = viewType == 2 ? 20 : 0;
    EXPECT_EQ(row->GetNumberStrip().height(), strip);
    EXPECT_EQ(InClient(*row, row->ItemPart()).bottom() + 1, ch - strip);
    EXPECT_EQ(row->MarkArea()->height(), ch - strip - 4);
    EXPECT_EQ(InClient(*row, row->ItemPart()).left(), row->MarkArea()->width());
    // The number is painted in the strip: something dark there in view type 2 only.
    const QImage shot = row->grab().toImage();
    const QRect area = viewType == 2 ? row->GetNumberStrip().translated(row->contentsRect().topLeft())
                                     : QRect(row->contentsRect().left(), row->contentsRect().bottom() - 19,
                                             row->contentsRect().width(), 20);
    bool dark = false;
    for (int y = area.top(); y <= area.bottom() && !dark; ++y)
      for (int x = area.left(); x <= area.right() && !dark; ++x) dark = qGray(shot.pixel(x, y)) < 100;
    EXPECT_EQ(dark, viewType == 2);
  }
}

// A pair: the left and the right part side by side; marking selects the right part; selecting the
// row selects the left part unless the right one is; a click on the right part reports it.
TEST_F(ItemContainersTest, PairParts) {
  auto row = Make<TZynLCComparisonItemContainer>(QSize(400, 84));
  EXPECT_EQ(row->BorderInset(), 2);
  row->LeftItem = NewItem();
  row->RightItem = NewItem();
  row->SetupParts();
  TZynCommonTLIIOContainer* left = row->LeftPart();
  TZynCommonTLIIOContainer* right = row->RightPart();
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(left->Item(), row->LeftItem.get());
  EXPECT_EQ(right->Item(), row->RightItem.get());
  const int cw = row->contentsRect().width();
  EXPECT_EQ(InClient(*row, left).left(), 4);
  EXPECT_EQ(InClient(*row, right).left() - InClient(*row, left).right() - 1, 8);
  EXPECT_EQ(InClient(*row, right).right(), cw - 5);
  EXPECT_EQ(InClient(*row, left).height(), row->contentsRect().height());
  EXPECT_EQ(row->GetMainPartRect(), InClient(*row, left));
  left->SetSelectable(true);
  right->SetSelectable(true);

  row->SetMarked(true);
  EXPECT_TRUE(row->Marked());
  EXPECT_TRUE(right->Selected());
  row->SetSelected(true);
  EXPECT_FALSE(left->Selected());
  row->SetSelected(false);
  row->SetMarked(false);
  row->SetSelected(true);
  EXPECT_TRUE(left->Selected());

  int rightClicks = 0;
  row->OnRightClick = [&](TZynLCLTCommonItemContainer*) { ++rightClicks; };
  row->SetSelected(false);
  // Shown as the editor shows its parts.
  right->show();
  QTest::mouseClick(right, Qt::LeftButton);
  EXPECT_EQ(rightClicks, 1);
  EXPECT_TRUE(row->Selected());

  // The right part made again for another item.
  row->RightItem = NewItem();
  row->FreeRightPart();
  EXPECT_EQ(row->RightPart(), nullptr);
  row->SetupParts();
  ASSERT_NE(row->RightPart(), nullptr);
  EXPECT_EQ(row->RightPart()->Item(), row->RightItem.get());
  EXPECT_EQ(row->LeftPart(), left);
}

// A sorted item's part covers the row and follows its selection.
TEST_F(ItemContainersTest, SortPartFollowsSelection) {
  auto row = Make<TZynLCSortSequenceItemContainer>(QSize(300, 84));
  row->SetItem(NewItem());
  row->SetupParts();
  ASSERT_NE(row->ItemPart(), nullptr);
  EXPECT_EQ(InClient(*row, row->ItemPart()), row->ClientRect());
  EXPECT_FALSE(row->ItemPart()->ShowBitmap());
  row->ItemPart()->SetSelectable(true);
  row->SetSelected(true);
  EXPECT_TRUE(row->ItemPart()->Selected());
  row->SetSelected(false);
  EXPECT_FALSE(row->ItemPart()->Selected());
}

// The text line: stacked in view type 1 (the edit 30 high under the question part and as wide),
// side by side otherwise; the answer edit shows the item's answer and commits into it.
TEST_F(ItemContainersTest, TextLineLayouts) {
  for (std::int32_t viewType : {1, 0}) {
    SCOPED_TRACE(viewType);
    auto row = Make<TZynLCInputSomeTextSmallItemContainer>(QSize(400, 160));
    auto question = std::make_shared<TZynVRLQuestionItemOfTest>();
    question->QuestionItem = NewItem();
    question->AnswerText = QStringLiteral("ответ");
    row->QuestionItem = question;
    row->SetViewType(viewType);
    row->SetupParts();
    auto* area = row->QuestionArea();
    auto* part = row->QuestionPart();
    auto* answer = row->AnswerPart();
    ASSERT_NE(area, nullptr);
    ASSERT_NE(part, nullptr);
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(part->parentWidget(), area);
    EXPECT_EQ(part->Item(), question->QuestionItem.get());
    EXPECT_EQ(answer->Edit()->text(), QStringLiteral("ответ"));
    EXPECT_EQ(answer->QuestionItem(), question.get());
    EXPECT_EQ(row->GetMainPartRect(), InClient(*row, area));
    const QRect partInRow(part->mapTo(row.get(), QPoint(0, 0)), part->size());
    const QRect editInRow(answer->Edit()->mapTo(row.get(), QPoint(0, 0)), answer->Edit()->size());
    const QRect areaInClient = InClient(*row, area);
    const QRect answerInClient = InClient(*row, answer);
    if (viewType == 1) {
      EXPECT_FALSE(area->ShowBorder());
      EXPECT_EQ(area->BitmapSide(), 0);
      EXPECT_EQ(areaInClient.width(), row->contentsRect().width());
      EXPECT_EQ(answerInClient.top(), areaInClient.bottom() + 1 + 4);
      EXPECT_EQ(answerInClient.bottom(), row->contentsRect().height() - 1);
      EXPECT_EQ(editInRow.height(), 30);
      EXPECT_EQ(editInRow.left(), partInRow.left());
      EXPECT_EQ(editInRow.right(), partInRow.right());
      EXPECT_EQ(editInRow.top(), answer->contentsRect().top() + answer->y());
      EXPECT_TRUE(part->ShowBorder());
    } else {
      EXPECT_TRUE(area->ShowBorder());
      EXPECT_EQ(area->BitmapSide(), 1);
      EXPECT_EQ(areaInClient.right() + 1, row->contentsRect().width() / 2 - 4);
      EXPECT_EQ(answerInClient.left(), row->contentsRect().width() / 2 + 4);
      EXPECT_EQ(part->geometry(), area->contentsRect());
      EXPECT_FALSE(part->ShowBorder());
      EXPECT_EQ(editInRow.left() - answer->contentsRect().left() - answer->x(), 8);
    }

    answer->Edit()->setText(QStringLiteral("новый"));
    answer->CommitEdit();
    EXPECT_EQ(question->AnswerText, QStringLiteral("новый"));
    EXPECT_TRUE(question->Flags & TZynVRLQuestionItemOfTest::FlagAnswerChanged);
  }
}

// The line's own border shows only in view type 1.
TEST_F(ItemContainersTest, TextLineBorderFollowsViewType) {
  auto row = Make<TZynLCInputSomeTextSmallItemContainer>(QSize(400, 160));
  row->SetViewType(1);
  EXPECT_TRUE(row->ShowBorder());
  row->SetViewType(2);
  EXPECT_FALSE(row->ShowBorder());
  row->SetViewType(1);
  EXPECT_TRUE(row->ShowBorder());
}

// Without a question item the line makes no answer part and lays nothing out.
TEST_F(ItemContainersTest, TextLineWithoutQuestionItem) {
  auto row = Make<TZynLCInputSomeTextSmallItemContainer>(QSize(400, 160));
  row->SetupParts();
  EXPECT_NE(row->QuestionArea(), nullptr);
  EXPECT_EQ(row->AnswerPart(), nullptr);
  EXPECT_EQ(row->QuestionPart()->Item(), nullptr);
}

// A click on the row selects it and reports the selection; the parts' clicks are the row's.
TEST_F(ItemContainersTest, ClicksSelectTheRow) {
  auto row = Make<TZynLCSortSequenceItemContainer>(QSize(300, 84));
  row->SetItem(NewItem());
  row->SetupParts();
  std::vector<bool> selected;
  int clicks = 0;
  row->OnSelectedChange = [&](TZynLCLTCommonItemContainer* sender) { selected.push_back(sender->Selected()); };
  row->OnClick = [&](TZynLCLTCommonItemContainer*) { ++clicks; };
  row->ItemPart()->Click();
  EXPECT_TRUE(row->Selected());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(selected, std::vector<bool>{true});
  row->SetSelected(false);
  QTest::mouseClick(row.get(), Qt::LeftButton, {}, QPoint(0, 0));
  EXPECT_TRUE(row->Selected());
  EXPECT_EQ(clicks, 2);
}

}  // namespace
