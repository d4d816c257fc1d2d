// The multimedia titles and the IT trainings on the development server: the themes the page
// shows, in order, with their titles; the media and tutorials folders with the demo programs
// (one title and one training missing a file); the training records.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <string>
#include <vector>

#include "DevServerFixture.h"

namespace {

class MultimediaServantsTest : public TDevServerFixture {};

std::string Text(const CORBA::String_var& value) { return std::string(value.in()); }

// The server names relative paths with "\" as the separator.
QString Local(const std::string& root, const std::string& relative) {
  return QDir(QString::fromStdString(root)).filePath(QString::fromStdString(relative).replace('\\', '/'));
}

TEST_F(MultimediaServantsTest, ThemesComeInPageOrderWithTheirTitlesAndPrograms) {
  const std::string media = Text(root_->GetMultimediaPath());
  EXPECT_EQ(QFileInfo(QString::fromStdString(media)).canonicalFilePath(),
            QFileInfo(QDir(server_->filesDir()).filePath("Multimedia")).canonicalFilePath());
  TMultimediaThemeSeq_var themes = root_->GetMultimediaThemes();
  struct TTheme {
    const char* name;
    CORBA::Long iconSet, iconIndex;
    std::vector<std::string> titles;  // in filing order
  };
  const std::vector<TTheme> expected = {
      {"Энциклопедии", 0, 1,
       {"Энциклопедия природы", "Атлас мира", "История Отечества", "Звёздное небо"}},
      {"Учебные курсы", 1, 2, {"Физика. 7–9 классы", "Химия для школьников", "Русский язык. Орфография"}},
      {"Видеолекции", 2, 3, {"Лекции по биологии", "Лекции по литературе"}}};
  ASSERT_EQ(themes->length(), expected.size());
  std::vector<std::string> missing, withUserId;
  for (CORBA::ULong t = 0; t < themes->length(); ++t) {
    const IMultimediaTheme_ptr theme = themes[t];
    EXPECT_EQ(Text(theme->GetName()), expected[t].name);
    EXPECT_EQ(theme->GetIconSet(), expected[t].iconSet);
    EXPECT_EQ(theme->GetIconIndex(), expected[t].iconIndex);
    TBaseObjectSeq_var objects = theme->GetObjectsOfType(67);
    ASSERT_EQ(objects->length(), expected[t].titles.size()) << t;
    for (CORBA::ULong i = 0; i < objects->length(); ++i) {
      const IMultimediaObject_var title = IMultimediaObject::_narrow(objects[i]);
      ASSERT_FALSE(CORBA::is_nil(title));
      const std::string name = Text(title->GetName());
      EXPECT_EQ(name, expected[t].titles[i]);
      EXPECT_GT(title->GetOrder(), 0);
      EXPECT_GT(title->GetIconIndex(), 0);
      const QFileInfo program(Local(media, Text(title->GetFileName())));
      if (!program.isFile()) missing.push_back(name);
      else EXPECT_TRUE(program.isExecutable()) << name;
      if (Text(title->GetParameters()).find("%SP_USER_ID%") != std::string::npos) withUserId.push_back(name);
    }
  }
  EXPECT_EQ(missing, std::vector<std::string>{"Звёздное небо"});
  EXPECT_EQ(withUserId.size(), 3u);
}

TEST_F(MultimediaServantsTest, TrainingsNameProgramsAndDataFilesOfTheTutorialsFolder) {
  const std::string tutorials = Text(root_->GetTutorialsPath());
  EXPECT_EQ(QFileInfo(QString::fromStdString(tutorials)).canonicalFilePath(),
            QFileInfo(QDir(server_->filesDir()).filePath("Tutorials")).canonicalFilePath());
  TTutorialInfoSeq_var trainings = root_->GetTutorials();
  ASSERT_EQ(trainings->length(), 12u);
  EXPECT_EQ(Text(trainings[CORBA::ULong(0)].Caption), "Редактор текста");
  std::vector<std::string> incomplete;
  for (CORBA::ULong i = 0; i < trainings->length(); ++i) {
    const TTutorialInfo& training = trainings[i];
    EXPECT_FALSE(Text(training.IconName).empty());
    const QFileInfo program(Local(tutorials, Text(training.ProgramPath)));
    ASSERT_TRUE(program.isFile() && program.isExecutable()) << Text(training.Caption);
    if (!QFileInfo(program.dir().filePath(QString::fromStdString(Text(training.DataFileName)))).isFile())
      incomplete.push_back(Text(training.Caption));
  }
  EXPECT_EQ(incomplete, std::vector<std::string>{"Программирование"});
}

}  // namespace
