// The upload file categories and the file-open filters built from them: no widgets.
#include "ZynFileCategories.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

TEST(FileCategories, ByExtensionInAnyCase) {
  const struct {
    const char* name;
    int category;
  } cases[] = {
      {"Photo.JPG", 1},
      {"clip.MPEG", 2},
      {"a.swf", 4},
      {"song.Mp3", 3},
      {"doc.RTF", 5},
      {"README", 0},
      {"x.zip", 0},
      {"deck.pps", 0},
      {"a.tar.JPG", 1},
      {"", 0},
      {"name.", 0},
      {"/home/u/pic.gif", 1},
      // The dot of a folder is not the file's extension.
      {"/home/u/album.bmp/notes", 0},
      {"C:\\Docs\\plan.v2\\readme", 0},
      {"C:\\Docs\\plan.v2\\slides.ppt", 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GetFileCategoryByExtension(QString::fromUtf8(c.name)), c.category);
  }
}

const QString Pictures = QStringLiteral("*.bmp;*.gif;*.jpeg;*.jpg");
const QString Video = QStringLiteral("*.wmv;*.mpeg;*.avi;*.mpg;*.mov;*.qt");
const QString Sound = QStringLiteral("*.mp3;*.wav;*.wma");
const QString Flash = QStringLiteral("*.swf");
const QString Documents = QStringLiteral("*.doc;*.xlt;*.ppt;*.txt;*.rtf;*.pdf");

TEST(FileCategories, MasksAndEntries) {
  const QString masks[] = {QString(), Pictures, Video, Sound, Flash, Documents, QString()};
  for (int category = 0; category <= 6; ++category) {
    SCOPED_TRACE(category);
    EXPECT_EQ(GetCategoryMask(category), masks[category]);
    EXPECT_EQ(GetCategoryFilterEntry(category),
              masks[category].isEmpty() ? QString() : masks[category] + '|' + masks[category]);
  }
}

TEST(FileCategories, UploadFilterAsBuiltAndForTheFileDialog) {
  EXPECT_EQ(BuildAllFilesFilterEntry(),
            QStringLiteral("Все файлы|*.bmp;*.gif;*.jpeg;*.jpg;*.wmv;*.mpeg;*.avi;*.mpg;*.mov;*.qt;"
                           "*.mp3;*.wav;*.wma;*.swf;*.doc;*.xlt;*.ppt;*.txt;*.rtf;*.pdf;"));
  EXPECT_EQ(BuildUploadFileFilter(),
            QStringLiteral("Все файлы|*.bmp;*.gif;*.jpeg;*.jpg;*.wmv;*.mpeg;*.avi;*.mpg;*.mov;*.qt;"
                           "*.mp3;*.wav;*.wma;*.swf;*.doc;*.xlt;*.ppt;*.txt;*.rtf;*.pdf;"
                           "|*.bmp;*.gif;*.jpeg;*.jpg|*.bmp;*.gif;*.jpeg;*.jpg"
                           "|*.wmv;*.mpeg;*.avi;*.mpg;*.mov;*.qt|*.wmv;*.mpeg;*.avi;*.mpg;*.mov;*.qt"
                           "|*.mp3;*.wav;*.wma|*.mp3;*.wav;*.wma"
                           "|*.swf|*.swf"
                           "|*.doc;*.xlt;*.ppt;*.txt;*.rtf;*.pdf|*.doc;*.xlt;*.ppt;*.txt;*.rtf;*.pdf"));

  const QString pictures = QStringLiteral("*.bmp *.BMP *.gif *.GIF *.jpeg *.JPEG *.jpg *.JPG");
  const QString video = QStringLiteral("*.wmv *.WMV *.mpeg *.MPEG *.avi *.AVI *.mpg *.MPG *.mov *.MOV *.qt *.QT");
  const QString sound = QStringLiteral("*.mp3 *.MP3 *.wav *.WAV *.wma *.WMA");
  const QString flash = QStringLiteral("*.swf *.SWF");
  const QString documents = QStringLiteral("*.doc *.DOC *.xlt *.XLT *.ppt *.PPT *.txt *.TXT *.rtf *.RTF *.pdf *.PDF");
  const QString all = pictures + ' ' + video + ' ' + sound + ' ' + flash + ' ' + documents;
  EXPECT_EQ(ToFileDialogFilter(BuildUploadFileFilter()),
            QStringLiteral("Все файлы (") + all + QStringLiteral(");;") +  //
                Pictures + " (" + pictures + ");;" + Video + " (" + video + ");;" + Sound + " (" + sound + ");;" +
                Flash + " (" + flash + ");;" + Documents + " (" + documents + ')');
}

TEST(FileCategories, FileDialogFilterOfOtherStrings) {
  const struct {
    const char* filter;
    const char* expected;
  } cases[] = {
      {"Текст|*.txt", "Текст (*.txt *.TXT)"},
      {"Все|*", "Все (*)"},
      {"Смесь|*.Mp3;*.MP3", "Смесь (*.mp3 *.MP3)"},
      {"Пусто|;|Текст|*.txt", "Текст (*.txt *.TXT)"},
      {"Текст|*.txt|Без шаблонов", "Текст (*.txt *.TXT)"},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.filter);
    EXPECT_EQ(ToFileDialogFilter(QString::fromUtf8(c.filter)), QString::fromUtf8(c.expected));
  }
}

}  // namespace
