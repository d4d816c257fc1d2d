// The lesson model without a server: the layout and name tables, slide types, the test
// models' default rectangles, view types, the default rich text, sorters and the scale
// broadcast.
#include "ZynLCUtils.h"
#include "ZynVRLLessonItemType.h"
#include "ZynVRLLessonTests.h"
#include "ZynVRLSlideLayouts.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

std::vector<std::vector<int>> Rects(const TZynVRLLessonSlidePositions& positions) {
  std::vector<std::vector<int>> rects;
  for (const auto& p : positions) rects.push_back({p.Rect.Left, p.Rect.Top, p.Rect.Right, p.Rect.Bottom, p.Number});
  return rects;
}

std::vector<int> R(const TRect& r) { return {r.Left, r.Top, r.Right, r.Bottom}; }

TEST(SlideLayouts, EachLayoutHasItsPositionsUpToTheFirstEmptySlot) {
  const int counts[SlideLayoutCount + 1] = {0, 2, 3, 4, 3, 3, 2, 2, 3, 3, 4, 7, 1, 3, 3, 3, 4, 4, 6, 5};
  for (int layout = 1; layout <= SlideLayoutCount; ++layout) {
    TZynVRLLessonSlideType type(layout);
    const auto& positions = type.GetPositions();
    EXPECT_EQ(static_cast<int>(positions.size()), counts[layout]) << layout;
    for (std::size_t i = 0; i < positions.size(); ++i) EXPECT_EQ(positions[i].Number, static_cast<int>(i) + 1);
    // Every position lies inside the design space.
    for (const auto& p : positions) {
      EXPECT_GE(p.Rect.Left, 0);
      EXPECT_LE(p.Rect.Right, DesignWidth);
      EXPECT_LE(p.Rect.Bottom, DesignHeight);
    }
    EXPECT_EQ(type.Name, SlideLayoutName(layout));
    EXPECT_TRUE(type.IsSlide);
    EXPECT_EQ(&type.GetPositions(), &positions);
  }
}

TEST(SlideLayouts, EdgesTheTableSpellsOut) {
  TZynVRLLessonSlideType big(12), seven(11), six(18), five(19);
  EXPECT_EQ(Rects(big.GetPositions()), (std::vector<std::vector<int>>{{5, 5, 795, 495, 1}}));
  EXPECT_EQ(seven.GetPositions()[2].Rect.Left, 635);
  EXPECT_EQ(seven.GetPositions()[2].Rect.Right, 775);
  EXPECT_EQ(seven.GetPositions()[0].Rect.Right - seven.GetPositions()[0].Rect.Left, 150);
  EXPECT_EQ(six.GetPositions()[4].Rect.Right, 773);
  EXPECT_EQ(five.GetPositions()[3].Rect.Right, 773);
  EXPECT_EQ(six.GetPositions()[5].Rect.Right, 775);
  EXPECT_EQ(R(SlideLayoutRects[3][4]), (std::vector<int>{25, 330, 775, 475}));
}

TEST(SlideLayouts, NamesOfLayoutsAndKinds) {
  EXPECT_EQ(SlideLayoutName(1), QStringLiteral("Слайд из двух позиций (Тип 1)"));
  EXPECT_EQ(SlideLayoutName(12), QStringLiteral("Слайд из большого медиаобъекта"));
  EXPECT_EQ(SlideLayoutName(19), QStringLiteral("Слайд из пяти позиций"));
  EXPECT_TRUE(SlideLayoutName(0).isEmpty());
  EXPECT_TRUE(SlideLayoutName(20).isEmpty());
  EXPECT_EQ(TestKindName(1), QStringLiteral("Тест да-нет"));
  EXPECT_EQ(TestKindName(10), QStringLiteral("Тест множественный ввод текста"));
  EXPECT_TRUE(TestKindName(11).isEmpty());
  EXPECT_EQ(TestItemType(9).Name, QStringLiteral("Тест выделение"));
  EXPECT_FALSE(TestItemType(9).IsSlide);
}

// A model of each kind without a server object: its rectangles and its empty parts.
TEST(TestModels, DefaultRectanglesPerKindAndViewType) {
  const std::vector<int> question{44, 39, 757, 108};
  const struct {
    int kind;
    int viewType;
    std::vector<int> task;
    std::vector<int> box;
  } cases[] = {
      {1, 0, {44, 118, 757, 402}, {0, 0, 0, 0}},
      {2, 1, {44, 118, 390, 343}, {416, 118, 757, 457}},
      {2, 2, {44, 118, 757, 330}, {44, 350, 757, 457}},
      {3, 0, {44, 118, 390, 343}, {416, 118, 757, 457}},
      {3, 2, {44, 118, 757, 330}, {44, 350, 757, 457}},
      {4, 0, {44, 118, 757, 393}, {0, 0, 0, 0}},
      {5, 0, {44, 118, 390, 343}, {45, 118, 757, 457}},
      {6, 1, {44, 118, 390, 343}, {45, 118, 757, 457}},
      {7, 3, {44, 118, 390, 343}, {45, 118, 757, 457}},
      {8, 0, {44, 118, 390, 343}, {45, 118, 757, 457}},
      {9, 0, {44, 118, 757, 420}, {0, 0, 0, 0}},
      {10, 2, {44, 118, 390, 343}, {45, 118, 757, 457}},
      {11, 0, {44, 118, 390, 343}, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", view type " << c.viewType);
    const auto model = CreateTestModelOfKind(c.kind, ILessonTest::_nil());
    EXPECT_EQ(model->GetKindCode(), c.kind == 11 ? 0 : c.kind);
    EXPECT_EQ(model->GetViewType(), 0);  // nothing to read it from
    model->SetViewType(c.viewType);
    EXPECT_EQ(R(model->GetQuestionRect()), question);
    EXPECT_EQ(R(model->GetTaskRect()), c.task);
    EXPECT_EQ(R(model->GetAnswerBoxRect()), c.box);
    EXPECT_EQ(model->GetID(), 0);
    EXPECT_FALSE(model->IsTal);
    EXPECT_EQ(model->GetServerID(), 0);
  }
  const auto answerRect = [](int kind) { return R(AsModel<TZynVRLLessonTestYNST>(CreateTestModelOfKind(kind, nullptr).get())->GetAnswerRect()); };
  EXPECT_EQ(answerRect(1), (std::vector<int>{44, 412, 757, 461}));
  EXPECT_EQ(answerRect(4), (std::vector<int>{44, 403, 757, 457}));
  EXPECT_EQ(answerRect(9), (std::vector<int>{44, 427, 757, 457}));
  EXPECT_EQ(R(TZynVRLCommonLessonTest1NMN::AnswerItemRect(4)), (std::vector<int>{10, 440, 356, 507}));
}

TEST(TestModels, WithoutATypedTestTheAnswerPartsAreEmpty) {
  const auto oneOfMany = CreateTestModelOfKind(2, nullptr);
  EXPECT_TRUE(AsTest1NModel(oneOfMany.get())->AnswerItems.empty());
  EXPECT_TRUE(AsTestMNModel(CreateTestModelOfKind(3, nullptr).get())->AnswerItems.empty());
  EXPECT_FALSE(AsTestYNModel(CreateTestModelOfKind(1, nullptr).get())->Answer);
  // The question item is there, empty: no object, so number and reserved are -1.
  ASSERT_NE(oneOfMany->QuestionItem, nullptr);
  EXPECT_EQ(oneOfMany->QuestionItem->Number, -1);
  EXPECT_EQ(oneOfMany->QuestionItem->Reserved, -1);
  EXPECT_EQ(AsSlideModel(oneOfMany.get()), nullptr);
  EXPECT_EQ(AsTest1NModel(CreateTestModelOfKind(3, nullptr).get()), nullptr);
}

TEST(TestModels, ViewTypesOfEachKind) {
  const std::vector<TTypeViewRec> vertical = {{QStringLiteral("Вертикально"), 1}, {QStringLiteral("Горизонтально"), 2}};
  const std::vector<TTypeViewRec> combined = {{QStringLiteral("Стандартный вид"), 3},
                                              {QStringLiteral("Комбинированный вид"), 4}};
  const std::vector<TTypeViewRec> horizontal = {{QStringLiteral("Горизонтально"), 2}, {QStringLiteral("Вертикально"), 1}};
  for (int kind = 0; kind <= 11; ++kind) {
    TTypesView views;
    GetTestViewTypes(CreateTestModelOfKind(kind, nullptr).get(), views);
    const std::vector<TTypeViewRec> expected = kind == 2 || kind == 3 || kind == 6 ? vertical
                                               : kind == 7                         ? combined
                                               : kind == 10                        ? horizontal
                                                                                   : std::vector<TTypeViewRec>{};
    EXPECT_EQ(views, expected) << kind;
  }
  TTypesView none{{QStringLiteral("x"), 9}};
  GetTestViewTypes(nullptr, none);
  EXPECT_TRUE(none.empty());
}

TEST(LessonUtils, DefaultRichTextByteForByte) {
  EXPECT_EQ(DefaultRichText(12),
            QByteArray("{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049{\\fonttbl{\\f0\\fnil\\fcharset204{\\*\\fname "
                       "Arial;}Arial CYR;}{\\f1\\fnil\\fcharset0 Arial;}}{\\colortbl ;\\red0\\green0\\blue0;}"
                       "\\viewkind4\\uc1\\pard\\cf1\\f0\\fs24\\'c2\\'e2\\'e5\\'e4\\'e8\\'f2\\'e5 "
                       "\\'f2\\'e5\\'ea\\'f1\\'f2\\f1\\par}"));
  EXPECT_TRUE(DefaultRichText(9).contains("\\fs18\\'c2"));
}

TEST(LessonUtils, SmallTests) {
  for (int type : {25, 26, 27}) EXPECT_TRUE(IsSlideKind(type));
  for (int type : {20, 28, 58}) EXPECT_FALSE(IsSlideKind(type));
  EXPECT_TRUE(IsTestKind(28));
  EXPECT_FALSE(IsTestKind(25));
  EXPECT_TRUE(IsSameTextCI(QStringLiteral("Урок"), QStringLiteral("уРОК")));
  EXPECT_FALSE(IsSameTextCI(QStringLiteral("Урок"), QStringLiteral("Уроки")));
}

// Numbers at the ends of the range: a comparison by subtraction would overflow and misorder.
TEST(LessonUtils, QuestionItemsSortByNumberWithoutOverflow) {
  TZynVRLQuestionItemOfTestItems items;
  for (int number : {7, INT_MIN, INT_MAX, -1, 0, INT_MAX - 1, INT_MIN + 1}) {
    auto item = std::make_shared<TZynVRLQuestionItemOfTest>();
    item->Number = number;
    items.push_back(item);
  }
  TZynVRLQuestionItemOfTestSorter(items).Sort();
  std::vector<int> numbers;
  for (const auto& item : items) numbers.push_back(item->Number);
  EXPECT_EQ(numbers, (std::vector<int>{INT_MIN, INT_MIN + 1, -1, 0, 7, INT_MAX - 1, INT_MAX}));
}

// Records the scale events a widget receives, in order.
class TScaleLog : public QObject {
 public:
  std::vector<QString> Order;
  std::vector<double> Scales;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == TZynScaleEvent::EventType) {
      Order.push_back(watched->objectName());
      Scales.push_back(static_cast<TZynScaleEvent*>(event)->Scale);
    }
    return false;
  }
};

TEST(LessonUtils, ScaleGoesFromTheLastChildToTheFirstEachBeforeItsChildren) {
  QWidget editor;
  editor.setObjectName("editor");
  auto make = [](QWidget* parent, const char* name) {
    auto* w = new QWidget(parent);
    w->setObjectName(name);
    return w;
  };
  QWidget* a = make(&editor, "a");
  make(a, "a1");
  make(a, "a2");
  QWidget* b = make(&editor, "b");
  make(b, "b1");
  QWidget* window = make(&editor, "window");
  window->setWindowFlag(Qt::Window);
  TScaleLog log;
  for (QWidget* w : editor.findChildren<QWidget*>()) w->installEventFilter(&log);
  editor.installEventFilter(&log);

  BroadcastScale(&editor, true, 1.5);
  EXPECT_EQ(log.Order, (std::vector<QString>{"editor", "b", "b1", "a", "a2", "a1"}));
  EXPECT_EQ(log.Scales, std::vector<double>(6, 1.5));
  log.Order.clear();
  BroadcastScale(&editor, false, 0.5);
  EXPECT_EQ(log.Order, (std::vector<QString>{"b", "b1", "a", "a2", "a1"}));
}

}  // namespace
