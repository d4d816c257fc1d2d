#include "Schema.h"

#include <algorithm>
#include <map>

namespace {

// Object type codes that have an interface. Codes without one (timetables, education
// plans and the like) cannot be created here.
const std::map<std::int32_t, std::string>& TypeCodeInterfaces() {
  static const std::map<std::int32_t, std::string> table = {
      {1, "IUserRole"},
      {2, "IUser"},
      {3, "IClass"},
      {4, "IGroup"},
      {5, "IDiscipline"},
      {6, "ISchoolInfo"},
      {7, "ITheme"},
      {13, "IInfoObject"},
      {14, "IInfoObjectLinkToObject"},
      {16, "IEncyclopedia"},  // an encyclopaedia article
      {18, "IDictionaryArticle"},
      {20, "ILesson"},
      {21, "IVictorine"},
      {22, "IVictorineThemeItem"},
      {23, "IVictorineItem"},
      {24, "ILesson"},  // a presentation is a lesson
      {25, "ILessonSlide"},
      {26, "ILessonSlidePattern"},
      {27, "ILessonMasterSlide"},
      {28, "ILessonTest"},
      {30, "IUserTeacherDiscipline"},
      {38, "IReaderBook"},
      {39, "IReaderBookPage"},
      {40, "IReaderBookMark"},
      {41, "IReaderBookNote"},
      {44, "IMethodicTheme"},
      {46, "ILessonVariant"},
      {52, "IStudentGroup"},
      {53, "IDigestArticle"},
      {58, "ILIObject"},
      {60, "ISelectText"},
      {71, "IPDELessonsTheme"},
      {72, "IInfoObject"},  // a personal-development information object
      {73, "IPDELesson"},  // a personal-development lesson
      {74, "IPDELessonResult"},
      {75, "IPDEPracticumResult"},
      {76, "IPDESpeedOfReadResult"},
      {90, "IFileObject"},
      {91, "IWEBLinkObject"},
      {95, "IOrganiserObject"},
      {102, "IQuestionItemOfTest"},
      {108, "IPDEImprovingAttentionResult"},
      {109, "IPDELearningToSpendTimeEffectivelyResult"},
      {110, "IPDEMusicResult"},
      {111, "IPDEArchitectureResult"},
  };
  return table;
}

// Attribute numbers are shared by all object types.
const std::map<std::string, std::int32_t, std::less<>>& AttributeNumberTable() {
  static const std::map<std::string, std::int32_t, std::less<>> table = {
      {"Name", 33},  {"Parent", 42},   {"Class", 53},  {"LessonsTheme", 91}, {"Teacher", 142},
      {"User", 143}, {"Student", 143}, {"Group", 144}, {"Owner", 188},
  };
  return table;
}

}  // namespace

std::optional<std::string> InterfaceOfTypeCode(std::int32_t typeCode) {
  const auto& table = TypeCodeInterfaces();
  const auto it = table.find(typeCode);
  if (it == table.end()) return std::nullopt;
  return it->second;
}

std::optional<std::int32_t> AttributeNumber(std::string_view name) {
  const auto& table = AttributeNumberTable();
  const auto it = table.find(name);
  if (it == table.end()) return std::nullopt;
  return it->second;
}

std::vector<std::int32_t> AttributeNumbers(const std::vector<std::string>& names) {
  std::vector<std::int32_t> numbers;
  for (const std::string& name : names) {
    const auto number = AttributeNumber(name);
    if (number && std::find(numbers.begin(), numbers.end(), *number) == numbers.end())
      numbers.push_back(*number);
  }
  return numbers;
}

TAttributes NewObjectAttributes(std::int32_t typeCode, std::int32_t testKind) {
  const TAttrValue none = TObjectId{};
  const TAttrValue noObjects = TObjectIdList{};
  const TAttrValue noPreview = TBytes{};
  switch (typeCode) {
    case 20:
    case 24:  // lessons and presentations
      return {{"Name", std::string()}, {"IsTestWork", false}, {"MasterSlide", none}};
    case 21:  // a victorine is a lesson with a grid of themes
      return {{"Name", std::string()}, {"IsTestWork", false}, {"MasterSlide", none}, {"VictorineType", std::int64_t{0}}};
    case 22:  // a victorine theme
      return {{"Order", std::int64_t{0}}, {"Victorine", none}, {"Name", std::string()}, {"Enabled", true}};
    case 23:  // a victorine question; its time for one answer is a day fraction
      return {{"ThemeItem", none}, {"Order", std::int64_t{0}}, {"Point", std::int64_t{0}},
              {"Enabled", false},  {"TimeOneAnswer", 0.0}, {"LessonItem", none}};
    case 46:  // a variant of a test work
      return {{"Number", std::int64_t{0}}, {"Lesson", none}};
    case 25:
    case 26:
    case 27:  // slides, patterns, master slides
      return {{"ItemType", std::int64_t{1}}, {"Preview", noPreview}, {"LessonSlideType", std::int64_t{0}},
              {"LIObjects", noObjects}, {"Lesson", none},     {"Variant", none},
              {"Order", std::int64_t{0}}, {"Comment", std::string()}, {"Background", noPreview},
              {"Marker", std::int64_t{0}}};
    case 28: {
      TAttributes attrs = {{"ItemType", std::int64_t{2}},     {"Preview", noPreview},
                           {"LessonTestType", std::int64_t{testKind}}, {"TestTypeView", std::int64_t{0}},
                           {"Question", none},                  {"InfoObject", none},
                           {"Lesson", none},                    {"Variant", none},
                           {"Order", std::int64_t{0}},          {"Comment", std::string()},
                           {"Background", noPreview},           {"Marker", std::int64_t{0}},
                           {"TutorTest", false}};
      switch (testKind) {
        case 1:
          attrs["Answer"] = std::int64_t{0};
          break;
        case 2:
          attrs["Answer"] = std::int64_t{0};
          attrs["Items"] = noObjects;
          break;
        case 4:
          attrs["Answer"] = std::string();
          break;
        case 5:
        case 7:
          attrs["Items"] = noObjects;
          attrs["ComparableItems"] = noObjects;
          break;
        case 3:
          attrs["Items"] = noObjects;
          attrs["Kind"] = std::int64_t{0};
          break;
        case 6:
          attrs["Items"] = noObjects;
          attrs["HideItem"] = std::int64_t{0};
          break;
        case 8:
        case 9:
          attrs["Items"] = noObjects;
          break;
        case 10:
          attrs["QuestionOfItems"] = noObjects;
          break;
        default:
          break;
      }
      return attrs;
    }
    case 13:  // an information object: no files, subtype or viewer until a client sets them
      return {{"FilesInfo.MediaFile", std::string()}, {"FilesInfo.SoundFile", std::string()},
              {"SubType", none}, {"BrowserType", none}};
    case 58:  // a placed object
      return {{"Number", std::int64_t{0}},        {"Position.Left", std::int64_t{0}},
              {"Position.Top", std::int64_t{0}},  {"Position.Right", std::int64_t{0}},
              {"Position.Bottom", std::int64_t{0}}, {"InfoObject", none},
              {"Reserved", std::int64_t{0}},      {"LessonItem", none}};
    case 60:  // a text selection
      return {{"BeginSelection", std::int64_t{0}}, {"EndSelection", std::int64_t{0}}};
    case 90:
    case 91:  // a file object, a web link
      return {{"Name", std::string()}, {"FileName", std::string()}};
    case 102:  // a question of the multiple text-input test
      return {{"Number", std::int64_t{0}}, {"Answer", std::string()}, {"Question", none}, {"Test", none}};
    default:
      return {};
  }
}
