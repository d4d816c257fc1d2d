// The hyperlink dialogs offscreen: the link as it is stored, the OK state, the apostrophe kept out,
// a missing file refused, the source kinds of the boxes, the catalogue box disabled on request, and
// the captions and labels of both link modes.
#include "ZynHyperlinkDialogs.h"
#include "fmHyperlinkType.h"
#include "frmZynCreateLinkDlg.h"

#include "FormsTestSupport.h"
#include "ZynFormControls.h"
#include "ZynMessageDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Runs Step on the modal dialog of type T once it is shown.
template <class T>
void WhenShown(std::function<void(T*)> Step) {
  QTimer::singleShot(0, [Step] {
    if (auto* shown = qobject_cast<T*>(QApplication::activeModalWidget())) Step(shown);
  });
}

class LinkDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadFormResources();
    SetMessageBoxHook([this](const QString& Text, std::uint8_t Kind, TZynMsgDlgButtons) {
      messages_ << Text;
      kinds_.push_back(Kind);
      return 1;
    });
  }
  void TearDown() override { SetMessageBoxHook({}); }

  static std::unique_ptr<TfrmZynCreateLinkDlg> LinkDialog(std::uint8_t Mode, const QString& Description,
                                                          const QString& Link) {
    auto dialog = MakeForm<TfrmZynCreateLinkDlg>();
    dialog->edtDescription->setText(Description);
    dialog->edtLink->setText(Link);
    dialog->SetMode(Mode);
    return dialog;
  }

  QStringList messages_;
  std::vector<std::uint8_t> kinds_;
};

TEST(NormaliseLinkTest, WebLinksLoseTheirSchemeAndFileLinksStayAsTyped) {
  const struct {
    const char* text;
    std::uint8_t mode;
    const char* link;
  } cases[] = {
      {"HTTP://a", clmWeb, "a"},
      {"http:\\\\a", clmWeb, "a"},
      {"Http:/\\Example.org/Путь", clmWeb, "Example.org/Путь"},
      {"http://", clmWeb, ""},
      {"htt", clmWeb, ""},
      {"H", clmWeb, ""},
      {"HTTP:\\", clmWeb, ""},
      {"", clmWeb, ""},
      {"a.ru", clmWeb, "a.ru"},
      {"https://a", clmWeb, "https://a"},
      {" http://a", clmWeb, " http://a"},
      {"http://a", clmFile, "http://a"},
      {"htt", clmFile, "htt"},
      {"C:\\Документы\\a.doc", clmFile, "C:\\Документы\\a.doc"},
      {"htt", 7, "htt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " mode " + std::to_string(c.mode));
    EXPECT_EQ(NormaliseLink(QString::fromUtf8(c.text), c.mode), QString::fromUtf8(c.link));
  }
}

TEST_F(LinkDialogsTest, OkNeedsADescriptionAndANormalisedLink) {
  const struct {
    const char* description;
    const char* link;
    std::uint8_t mode;
    bool enabled;
  } cases[] = {
      {"Дроби", "htt", clmWeb, false},          {"Дроби", "HTTP://", clmWeb, false},
      {"Дроби", "   ", clmWeb, false},          {"   ", "a.ru", clmWeb, false},
      {"Дроби", "http://a.ru", clmWeb, true},   {"Дроби", "a.ru", clmWeb, true},
      {"Дроби", "htt", clmFile, true},          {"", "/tmp/a.txt", clmFile, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.description) + "|" + c.link + " mode " + std::to_string(c.mode));
    auto dialog = LinkDialog(c.mode, QString::fromUtf8(c.description), QString::fromUtf8(c.link));
    EXPECT_EQ(dialog->btnOK->isEnabled(), c.enabled);
  }
  // Every change of either edit decides again.
  auto dialog = LinkDialog(clmWeb, QString(), QString());
  EXPECT_FALSE(dialog->btnOK->isEnabled());
  QTest::keyClicks(dialog->edtDescription, QStringLiteral("Site"));
  EXPECT_FALSE(dialog->btnOK->isEnabled());
  QTest::keyClicks(dialog->edtLink, QStringLiteral("http"));
  EXPECT_FALSE(dialog->btnOK->isEnabled());
  QTest::keyClicks(dialog->edtLink, QStringLiteral("://x.ru"));
  EXPECT_TRUE(dialog->btnOK->isEnabled());
  EXPECT_EQ(dialog->GetLink(), QStringLiteral("x.ru"));
  dialog->edtDescription->clear();
  EXPECT_FALSE(dialog->btnOK->isEnabled());
}

TEST_F(LinkDialogsTest, AnApostropheTypedOrPastedDoesNotEnter) {
  auto dialog = LinkDialog(clmWeb, QString(), QString());
  for (QLineEdit* edit : {dialog->edtDescription, dialog->edtLink}) {
    SCOPED_TRACE(edit->objectName().toStdString());
    QTest::keyClicks(edit, QStringLiteral("it's"));
    EXPECT_EQ(edit->text(), QStringLiteral("its"));
    QApplication::clipboard()->setText(QStringLiteral("a'b"));
    edit->paste();
    EXPECT_EQ(edit->text(), QStringLiteral("its"));
    QApplication::clipboard()->setText(QStringLiteral("ab"));
    edit->paste();
    EXPECT_EQ(edit->text(), QStringLiteral("itsab"));
  }
}

TEST_F(LinkDialogsTest, AMissingFileIsRefusedAndTheDialogStays) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  auto dialog = LinkDialog(clmFile, QStringLiteral("Отчёт"), folder.filePath(QStringLiteral("нет.txt")));
  ASSERT_TRUE(dialog->btnOK->isEnabled());
  dialog->btnOK->click();
  EXPECT_EQ(messages_, QStringList{QStringLiteral("Неверное имя или путь к копируемому файлу.")});
  EXPECT_EQ(kinds_, std::vector<std::uint8_t>{dkError});
  EXPECT_EQ(dialog->ModalResult(), mrNone);
  // A folder is no file either.
  dialog->edtLink->setText(folder.path());
  dialog->btnOK->click();
  EXPECT_EQ(messages_.size(), 2);
  EXPECT_EQ(dialog->ModalResult(), mrNone);

  QFile file(folder.filePath(QStringLiteral("есть.txt")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  dialog->edtLink->setText(file.fileName());
  dialog->btnOK->click();
  EXPECT_EQ(messages_.size(), 2);
  EXPECT_EQ(dialog->ModalResult(), mrOk);
}

TEST_F(LinkDialogsTest, CaptionsAndLabelsOfBothModes) {
  const struct {
    std::uint8_t mode;
    const char* caption;
    const char* label;
    bool browse;
  } cases[] = {
      {clmFile, "Выбор файла", "Путь к файлу:", true},
      {clmWeb, "Ссылка на интернет-ресурс", "Адрес сайта: http://", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.mode));
    auto dialog = LinkDialog(c.mode, QString(), QString());
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(c.caption));
    EXPECT_EQ(dialog->Label1->text(), QString::fromUtf8(c.label));
    EXPECT_EQ(dialog->lblClass->text(), QStringLiteral("Описание"));
    EXPECT_EQ(dialog->btnBrowse->isVisibleTo(dialog.get()), c.browse);
    EXPECT_EQ(dialog->btnBrowse->text(), QStringLiteral("Обзор"));
    EXPECT_EQ(dialog->edtLink->width(), c.browse ? 337 - 2 * 7 - dialog->btnBrowse->width() : 337);
    if (c.browse) {
      // On the link edit's line, 2 + 7 inside the main panel's right edge.
      const QRect browse = dialog->btnBrowse->geometry();
      EXPECT_EQ(browse.right() + 1, dialog->pnlWindowMain->width() - 9);
      EXPECT_LE(browse.top(), dialog->edtLink->geometry().center().y());
      EXPECT_GE(browse.bottom(), dialog->edtLink->geometry().center().y());
      EXPECT_GT(browse.left(), dialog->edtLink->geometry().right());
    }
  }
  // Any other mode is kept and changes nothing.
  auto dialog = LinkDialog(clmFile, QString(), QStringLiteral("htt"));
  dialog->SetMode(9);
  EXPECT_EQ(dialog->GetMode(), 9);
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Выбор файла"));
  EXPECT_EQ(dialog->GetLink(), QStringLiteral("htt"));
  // The open dialog offers all files first, then the upload categories.
  const QStringList filters = dialog->OpenDialog->nameFilters();
  ASSERT_GT(filters.size(), 1);
  EXPECT_TRUE(filters.front().startsWith(QStringLiteral("Все файлы (")));
}

TEST_F(LinkDialogsTest, ExecuteGivesTheDescriptionAndTheLinkWithoutSchemeAfterOk) {
  QString description = QStringLiteral("Дроби");
  QString link = QStringLiteral("HTTP://example.org/drobi");
  WhenShown<TfrmZynCreateLinkDlg>([](TfrmZynCreateLinkDlg* dialog) {
    dialog->edtDescription->setText(QStringLiteral("Дроби в сети"));
    // Enter acts as OK.
    QTest::keyClick(dialog, Qt::Key_Return);
  });
  ASSERT_TRUE(ExecuteCreateLinkDialog(description, link, clmWeb));
  EXPECT_EQ(description, QStringLiteral("Дроби в сети"));
  EXPECT_EQ(link, QStringLiteral("example.org/drobi"));

  WhenShown<TfrmZynCreateLinkDlg>([](TfrmZynCreateLinkDlg* dialog) {
    dialog->edtDescription->setText(QStringLiteral("Другое"));
    dialog->btnCancel->click();
  });
  EXPECT_FALSE(ExecuteCreateLinkDialog(description, link, clmWeb));
  EXPECT_EQ(description, QStringLiteral("Дроби в сети"));
  EXPECT_EQ(link, QStringLiteral("example.org/drobi"));

  // Escape cancels too; a disabled OK is not clicked by Enter.
  WhenShown<TfrmZynCreateLinkDlg>([](TfrmZynCreateLinkDlg* dialog) {
    dialog->edtLink->setText(QStringLiteral("htt"));
    QTest::keyClick(dialog, Qt::Key_Return);
    EXPECT_EQ(dialog->ModalResult(), mrNone);
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  EXPECT_FALSE(ExecuteCreateLinkDialog(description, link, clmWeb));
  EXPECT_EQ(link, QStringLiteral("example.org/drobi"));
}

TEST_F(LinkDialogsTest, BrowsePutsTheChosenFileIntoTheLinkEdit) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QFile file(folder.filePath(QStringLiteral("лист.odt")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("x");
  file.close();
  QString description = QStringLiteral("Рабочий лист");
  QString link;
  const QString path = file.fileName();
  WhenShown<TfrmZynCreateLinkDlg>([path](TfrmZynCreateLinkDlg* dialog) {
    EXPECT_FALSE(dialog->btnOK->isEnabled());
    WhenShown<QFileDialog>([path](QFileDialog* open) {
      open->selectFile(path);
      static_cast<QDialog*>(open)->accept();
    });
    dialog->btnBrowse->click();
    EXPECT_EQ(dialog->edtLink->text(), path);
    dialog->btnOK->click();
  });
  ASSERT_TRUE(ExecuteCreateLinkDialog(description, link, clmFile));
  EXPECT_EQ(link, path);
  EXPECT_TRUE(messages_.isEmpty());
}

TEST_F(LinkDialogsTest, EachBoxGivesItsSourceKind) {
  auto dialog = MakeForm<TfmTeacherHyperlinkType>();
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Выбор источника для гиперссылки"));
  EXPECT_EQ(dialog->lblContainerCaption->text(), QStringLiteral("ВЫБОР ИСТОЧНИКА"));
  EXPECT_EQ(dialog->btnOK->text(), QStringLiteral("Выбрать"));
  EXPECT_EQ(dialog->btnCancel->text(), QStringLiteral("Отмена"));
  const QList<QRadioButton*> boxes = {dialog->cbbxLibrary,  dialog->chbxEncyclopedia, dialog->chbxLessonSlide,
                                      dialog->chbxPortal,   dialog->chbxWebLink,      dialog->chbxFileLink,
                                      dialog->chbxERCatalog};
  const QStringList captions = {"   Библиотека",        "   Статья энциклопедии", "   Слайд занятия",
                                "   Ресурсы портала",   "   Интернет ресурс",     "   Файл",
                                "   Каталог образовательных ресурсов"};
  EXPECT_EQ(dialog->GetSourceKind(), lskLibrary);
  for (int i = 0; i < boxes.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(boxes[i]->text(), captions[i]);
    if (i > 0) {
      EXPECT_GT(boxes[i]->y(), boxes[i - 1]->y());
    }
    boxes[i]->click();
    EXPECT_EQ(dialog->GetSourceKind(), i + 1);
    // One group: the others are cleared.
    for (int j = 0; j < boxes.size(); ++j) EXPECT_EQ(boxes[j]->isChecked(), i == j);
  }
  EXPECT_EQ(dialog->chbxLessonSlide->width(), 200);

  // The common form knows the three common kinds only.
  auto common = MakeForm<TfmHyperlinkType>();
  EXPECT_EQ(common->chbxLessonSlide->text(), QStringLiteral("   Слайд презентации"));
  common->chbxEncyclopedia->click();
  EXPECT_EQ(common->GetSourceKind(), lskEncyclopedia);
}

TEST_F(LinkDialogsTest, TheCatalogueIsDisabledOnRequestAndConfirmingAtOnceGivesTheLibrary) {
  WhenShown<TfmTeacherHyperlinkType>([](TfmTeacherHyperlinkType* dialog) {
    EXPECT_FALSE(dialog->chbxERCatalog->isEnabled());
    QTest::mouseClick(dialog->chbxERCatalog, Qt::LeftButton);
    EXPECT_FALSE(dialog->chbxERCatalog->isChecked());
    dialog->btnOK->click();
  });
  EXPECT_EQ(ExecuteLinkSourceDialog(false), lskLibrary);

  WhenShown<TfmTeacherHyperlinkType>([](TfmTeacherHyperlinkType* dialog) {
    EXPECT_TRUE(dialog->chbxERCatalog->isEnabled());
    dialog->chbxERCatalog->click();
    dialog->btnOK->click();
  });
  EXPECT_EQ(ExecuteLinkSourceDialog(true), lskERCatalog);

  WhenShown<TfmTeacherHyperlinkType>([](TfmTeacherHyperlinkType* dialog) {
    dialog->chbxFileLink->click();
    dialog->btnCancel->click();
  });
  EXPECT_EQ(ExecuteLinkSourceDialog(true), lskNone);
}

}  // namespace
