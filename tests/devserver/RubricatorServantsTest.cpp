// The catalogue on the development server: the discipline lists of each kind, theme trees with
// their orders and flags, the lessons and information objects of a theme, and list look-ups.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "DevServerFixture.h"

namespace {

std::string Name(ITheme_ptr theme) { return CORBA::String_var(theme->GetName()).in(); }

class RubricatorServantsTest : public TDevServerFixture {
 protected:
  ICommonRDiscipline_var Discipline(CORBA::Long kind, const std::string& name) {
    const ICommonRDisciplineList_var list = root_->GetDisciplineList(kind);
    TCommonRDisciplineSeq_var all = list->GetDisciplines();
    for (CORBA::ULong i = 0; i < all->length(); ++i)
      if (Name(all[i]) == name) return ICommonRDiscipline::_duplicate(all[i]);
    return ICommonRDiscipline::_nil();
  }
  // The themes of a list as catalogue themes, in the server's order.
  static std::vector<ICommonRTheme_var> Themes(IBriefCaseList_ptr list) {
    TThemeSeq_var seq = list->GetThemes();
    std::vector<ICommonRTheme_var> themes;
    for (CORBA::ULong i = 0; i < seq->length(); ++i) themes.push_back(ICommonRTheme::_narrow(seq[i]));
    return themes;
  }
  static ICommonRTheme_var Child(IBriefCaseList_ptr list, const std::string& name) {
    for (ICommonRTheme_var& theme : Themes(list))
      if (Name(theme) == name) return theme;
    return ICommonRTheme::_nil();
  }
};

TEST_F(RubricatorServantsTest, EachKindListsItsOwnDisciplines) {
  struct TCase {
    CORBA::Long kind;
    std::set<std::string> names;
  };
  const TCase cases[] = {
      {0, {"Изобразительное искусство", "Музыка", "Окружающий мир"}},
      {1, {"Математика", "Русский язык", "Литература", "История России", "Биология", "Физика", "География"}},
      {3, {"Химия. 8 класс", "Природоведение"}},
      {7, {}},
      {-1, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.kind);
    const ICommonRDisciplineList_var list = root_->GetDisciplineList(c.kind);
    ASSERT_FALSE(CORBA::is_nil(list));
    TCommonRDisciplineSeq_var disciplines = list->GetDisciplines();
    EXPECT_EQ(list->GetCount(), CORBA::Long(disciplines->length()));
    std::set<std::string> names;
    std::vector<std::string> order;
    for (CORBA::ULong i = 0; i < disciplines->length(); ++i) {
      ASSERT_FALSE(CORBA::is_nil(disciplines[i]));
      names.insert(Name(disciplines[i]));
      order.push_back(Name(disciplines[i]));
    }
    EXPECT_EQ(names, c.names);
    // The server does not sort them by name: the client must.
    if (order.size() > 2) EXPECT_FALSE(std::is_sorted(order.begin(), order.end()));
  }
}

TEST_F(RubricatorServantsTest, ThemeTreesCarryOrdersFlagsAndTypedSubThemeLists) {
  const ICommonRDiscipline_var maths = Discipline(1, "Математика");
  ASSERT_FALSE(CORBA::is_nil(maths));
  const ICommonRThemeList_var top = maths->GetThemes();
  ASSERT_EQ(top->GetCount(), 3);

  struct TCase {
    const char* name;
    CORBA::Long order;
    bool hasContent, hasSubThemes;
  };
  // The orders differ from the names' order.
  const TCase cases[] = {{"Алгебра", 3, false, true}, {"Геометрия", 1, true, false}, {"Числа", 2, false, true}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ICommonRTheme_var theme = Child(top, c.name);
    ASSERT_FALSE(CORBA::is_nil(theme));
    EXPECT_EQ(theme->GetOrder(), c.order);
    EXPECT_EQ(bool(theme->GetHasContent()), c.hasContent);
    EXPECT_EQ(bool(theme->GetHasSubThemes()), c.hasSubThemes);
    EXPECT_EQ(IBaseObject_var(theme->GetParent())->GetID(), maths->GetID());
    // A catalogue theme's sub-themes come as the catalogue's list type, empty or not.
    const IBriefCaseList_var subs = theme->GetSubThemes();
    EXPECT_FALSE(CORBA::is_nil(ICommonRThemeList::_narrow(subs)));
    EXPECT_EQ(subs->GetCount() > 0, c.hasSubThemes);
  }

  // Third level: Алгебра › Уравнения › two themes with lessons and no sub-themes.
  const ICommonRTheme_var equations = Child(IBriefCaseList_var(Child(top, "Алгебра")->GetSubThemes()), "Уравнения");
  ASSERT_FALSE(CORBA::is_nil(equations));
  EXPECT_FALSE(equations->GetHasContent());
  for (ICommonRTheme_var& leaf : Themes(IBriefCaseList_var(equations->GetSubThemes()))) {
    ASSERT_FALSE(CORBA::is_nil(leaf));
    EXPECT_TRUE(leaf->GetHasContent());
    EXPECT_FALSE(leaf->GetHasSubThemes());
    EXPECT_FALSE(CORBA::is_nil(IRLessonsTheme::_narrow(leaf)));
  }

}

TEST_F(RubricatorServantsTest, ThemesListTheirLessonsAndInformationObjectsInFilingOrder) {
  const IRLessonsTheme_var fractions = IRLessonsTheme::_narrow(
      Child(IBriefCaseList_var(Child(ICommonRThemeList_var(Discipline(1, "Математика")->GetThemes()), "Числа")
                                   ->GetSubThemes()),
            "Дроби"));
  ASSERT_FALSE(CORBA::is_nil(fractions));
  const IRLessonList_var lessons = fractions->GetLessons();
  TRLessonSeq_var lessonSeq = lessons->GetLessons();
  ASSERT_EQ(lessonSeq->length(), 2u);
  EXPECT_EQ(lessons->GetCount(), 2);
  EXPECT_EQ(std::string(CORBA::String_var(lessonSeq[0]->GetName())), "Обыкновенные дроби");
  EXPECT_FALSE(lessonSeq[0]->GetIsTestWork());
  EXPECT_TRUE(lessonSeq[1]->GetIsTestWork());

  const IRInfoObjectTheme_var painting =
      IRInfoObjectTheme::_narrow(Child(ICommonRThemeList_var(Discipline(0, "Изобразительное искусство")->GetThemes()),
                                       "Живопись"));
  ASSERT_FALSE(CORBA::is_nil(painting));
  TRInfoObjectSeq_var objects = IRInfoObjectList_var(painting->GetInfoObjects())->GetInfoObjects();
  // One object of each pictogram that gives a media category of its own.
  std::vector<CORBA::Long> codes;
  for (CORBA::ULong i = 0; i < objects->length(); ++i) {
    const IInfoObject_SubType_var subType = objects[i]->GetSubType();
    codes.push_back(IInfoObject_SubType_var(subType->GetKind())->GetCode());
  }
  EXPECT_EQ(codes, (std::vector<CORBA::Long>{1, 11, 2, 4, 5, 7, 14, 15}));
  EXPECT_EQ(std::string(CORBA::String_var(objects[1]->GetDescription())), "");

  // A theme that files nothing lists nothing.
  const IRInfoObjectTheme_var graphics =
      IRInfoObjectTheme::_narrow(Child(ICommonRThemeList_var(Discipline(0, "Изобразительное искусство")->GetThemes()),
                                       "Графика"));
  ASSERT_FALSE(CORBA::is_nil(graphics));
  EXPECT_EQ(IRInfoObjectList_var(graphics->GetInfoObjects())->GetCount(), 0);
  EXPECT_FALSE(graphics->GetHasContent());
}

TEST_F(RubricatorServantsTest, IndexOfFindsAnItemByIdentity) {
  const ICommonRThemeList_var top = Discipline(1, "Математика")->GetThemes();
  TThemeSeq_var themes = top->GetThemes();
  ASSERT_EQ(themes->length(), 3u);
  for (CORBA::ULong i = 0; i < themes->length(); ++i) {
    // A fresh reference to the same object is found too.
    const IBaseObject_var same = root_->GetObjectByID(themes[i]->GetID());
    EXPECT_EQ(top->IndexOf(same), CORBA::Long(i));
  }
  EXPECT_EQ(top->IndexOf(IBaseObject::_nil()), -1);
  const ICommonRThemeList_var other = Discipline(1, "Русский язык")->GetThemes();
  EXPECT_EQ(top->IndexOf(IBaseObject_var(other->GetItem(0))), -1);
  const ICommonRDiscipline_var maths = Discipline(1, "Математика");
  EXPECT_EQ(top->IndexOf(maths.in()), -1);
}

}  // namespace
