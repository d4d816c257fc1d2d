// New lessons, control works and victorines against the development server (offscreen): the
// dialog's folders by role, its OK rule and duplicate check, and what the server holds after each
// kind is made.
#include "frmCreateObject.h"

#include "DevControl.h"
#include "DevServer.h"
#include "FormsTestSupport.h"
#include "Orb.h"
#include "ZynActiveUserUtils.h"
#include "ZynClientNotifyManager.h"
#include "ZynGlobalVariables.h"
#include "ZynIntfConversions.h"
#include "ZynMessageDialog.h"
#include "ZynNewLessonObjects.h"
#include "ZynVNApplication.h"
#include "ZynFormControls.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

const char* const kPlans = "{7C1E42A0-3B5D-4C8E-9F21-0A6B8D4E5F11}";
const char* const kMaths = "{5E23C0A0-1D2B-4C3D-8E4F-000000000010}";
const char* const kGrade5 = "{5E23C0A0-1D2B-4C3D-8E4F-000000000011}";

enum TLogin { Teacher = 0, Student = 1, Admin = 2 };

TEST(NewObjectNames, LatinCaseOnlyIsIgnoredAndTheTypedNameIsTrimmed) {
  struct TCase {
    const char* typed;
    const char* existing;
    bool same;
  } cases[] = {
      {"fractions", "Fractions", true},
      {"FRACTIONS", "Fractions", true},
      {"Fractions ", "Fractions", true},
      {"  Fractions", "Fractions", true},
      {"десятичные дроби", "Десятичные дроби", false},
      {"Урок 1 ", "Урок 1", true},
      {"Урок 1", "Урок 11", false},
      {"Fractions", "Fractions ", false},  // the stored name is compared as it is
  };
  for (const TCase& c : cases)
    EXPECT_EQ(SameObjectName(QString::fromUtf8(c.typed), QString::fromUtf8(c.existing)), c.same) << c.typed;
  EXPECT_EQ(VariantCountOfText("3", 0), 3);
  EXPECT_EQ(VariantCountOfText("x", 0), 0);
  EXPECT_EQ(VariantCountOfText("", 2), 2);
}

class NewObjectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadFormResources();
    DevServer::Options options;
    options.sessionLogins = {"teacher1", "student1", "admin"};
    server_ = std::make_unique<DevServer>(options);
    QString error;
    ASSERT_TRUE(server_->start(&error)) << error.toStdString();
    CreateVNApplication(QString(), settings_.filePath("Tal_School.ini"));
    VNApplication()->Options().NameServer = "127.0.0.1";
    VNApplication()->Options().ORBPort = server_->port();
    ASSERT_TRUE(VNApplication()->Connect());
    control_ = ConnectControl(*server_);
    SetMessageBoxHook([this](const QString& Text, std::uint8_t Kind, TZynMsgDlgButtons) {
      messages_ << Text;
      kinds_.push_back(Kind);
      return 1;
    });
  }
  void TearDown() override {
    SetMessageBoxHook({});
    ReleaseActiveUserCaches();
    FreeVNApplication();
    StopClientNotifications();
    control_ = IVarnelControl::_nil();
    ReleaseSessionGlobals();
    TOrb::Shutdown();
  }

  void Login(TLogin Who) { LoginWithParams(server_->sessions()[Who], 0); }

  ITheme_var Folder(const char* Guid) {
    CORBA::Object_var object = control_->FindObjectByGUID(Guid);
    ITheme_var folder;
    EXPECT_TRUE(IntfToTheme(object, folder)) << Guid;
    return folder;
  }
  std::unique_ptr<TfrmCreateObject> Dialog(ITheme_ptr Root) {
    auto dialog = MakeForm<TfrmCreateObject>();
    dialog->FillFolders(Root);
    return dialog;
  }
  static QStringList Entries(QComboBox* Combo) {
    QStringList texts;
    for (int i = 0; i < Combo->count(); ++i) texts << Combo->itemText(i);
    return texts;
  }
  // Typed into the spin edit as a user would leave it (the text is read, not the value).
  static void TypeVariantCount(TfrmCreateObject* Dialog, const QString& Text) {
    Dialog->spnedtVariantCount->findChild<QLineEdit*>()->setText(Text);
  }
  static QString NameOf(IBaseObject_ptr Object) {
    ILesson_var lesson;
    if (!IntfToLesson(Object, lesson)) return {};
    CORBA::String_var name = lesson->GetName();
    return QString::fromUtf8(name.in());
  }
  QStringList FiledNames(ITheme_ptr Folder, CORBA::Long Type) {
    TBaseObjectSeq_var objects = Folder->GetObjectsOfType(Type);
    QStringList names;
    for (CORBA::ULong i = 0; i < objects->length(); ++i) names << NameOf(objects[i].in());
    return names;
  }
  CORBA::Long Stores() { return static_cast<CORBA::Long>(control_->GetCallCount("IBaseObject.Update")); }

  std::unique_ptr<DevServer> server_;
  QTemporaryDir settings_;
  IVarnelControl_var control_;
  QStringList messages_;
  std::vector<std::uint8_t> kinds_;
};

TEST_F(NewObjectsTest, TeacherGetsTheBriefcaseDepthFirstWithTheGivenFolderChosen) {
  Login(Teacher);
  auto dialog = Dialog(ITheme::_nil());
  EXPECT_EQ(dialog->windowTitle(), "Выбор типа занятия");
  EXPECT_EQ(dialog->lblContainerCaption->text(), "ВВЕДИТЕ ДАННЫЕ НОВОГО ЗАНЯТИЯ");
  EXPECT_EQ(Entries(dialog->cmbbxObjectType), QStringList({"Урок", "Контрольная работа", "Викторина"}));
  EXPECT_EQ(dialog->ObjectKind, 1);
  EXPECT_FALSE(dialog->spnedtVariantCount->isVisibleTo(dialog.get()));
  EXPECT_EQ(Entries(dialog->cmbbxFolder),
            QStringList({"Планы уроков", "Математика", "5 класс", "Новая папка", "Методика", "Уроки 5А", "Дроби",
                         "Проценты", "Контрольные работы", "Материалы к педсовету"}));
  EXPECT_EQ(dialog->cmbbxFolder->currentIndex(), 0);

  const ITheme_var grade5 = Folder(kGrade5);
  dialog->FillFolders(grade5);
  EXPECT_EQ(dialog->cmbbxFolder->count(), 10);  // refilled, not appended
  EXPECT_EQ(dialog->cmbbxFolder->currentText(), "5 класс");
  EXPECT_EQ(dialog->FolderOfEntry(2)->GetID(), grade5->GetID());
}

TEST_F(NewObjectsTest, StudentGetsOwnFoldersAndAnAdministratorNone) {
  Login(Student);
  auto dialog = Dialog(ITheme::_nil());
  EXPECT_EQ(Entries(dialog->cmbbxFolder), QStringList({"Мои работы", "Дроби", "Домашние задания"}));
  dialog->edtObjectName->setText("Мой урок");
  EXPECT_TRUE(dialog->btnOK->isEnabled());

  ReleaseActiveUserCaches();
  Login(Admin);
  auto admin = Dialog(ITheme::_nil());
  EXPECT_EQ(admin->cmbbxFolder->count(), 0);
  admin->edtObjectName->setText("Урок");
  for (int type = 0; type < 3; ++type) {
    admin->cmbbxObjectType->setCurrentIndex(type);
    EXPECT_FALSE(admin->btnOK->isEnabled()) << type;
  }
}

TEST_F(NewObjectsTest, OkNeedsANameAFolderAndForAControlWorkMoreThanOneVariant) {
  Login(Teacher);
  auto dialog = Dialog(ITheme::_nil());
  EXPECT_FALSE(dialog->btnOK->isEnabled());  // no name yet
  dialog->edtObjectName->setText("Контрольная по дробям");
  EXPECT_TRUE(dialog->btnOK->isEnabled());

  dialog->cmbbxObjectType->setCurrentIndex(1);
  EXPECT_EQ(dialog->ObjectKind, 2);
  EXPECT_TRUE(dialog->spnedtVariantCount->isVisibleTo(dialog.get()));
  EXPECT_TRUE(dialog->lblVariantCount->isVisibleTo(dialog.get()));
  struct TCase {
    const char* text;
    bool enabled;
  } cases[] = {{"1", false}, {"2", true}, {"x", false}, {"", false}, {"12", true}};
  for (const TCase& c : cases) {
    TypeVariantCount(dialog.get(), c.text);
    EXPECT_EQ(dialog->btnOK->isEnabled(), c.enabled) << c.text;
  }

  dialog->cmbbxObjectType->setCurrentIndex(2);
  EXPECT_EQ(dialog->ObjectKind, 3);
  EXPECT_FALSE(dialog->spnedtVariantCount->isVisibleTo(dialog.get()));
  EXPECT_TRUE(dialog->btnOK->isEnabled());  // the hidden count no longer counts
  dialog->edtObjectName->clear();
  EXPECT_FALSE(dialog->btnOK->isEnabled());
}

TEST_F(NewObjectsTest, DuplicateNamesAreRefusedByLatinCaseAndTrimmedName) {
  Login(Teacher);
  auto dialog = Dialog(Folder(kMaths));  // holds «Fractions» and «Десятичные дроби»
  struct TCase {
    int type;
    const char* name;
    bool refused;
  } cases[] = {
      {0, "fractions", true},           {0, "FRACTIONS", true},
      {1, "Fractions ", true},          {0, "ДЕСЯТИЧНЫЕ ДРОБИ", false},
      {0, "Десятичные дроби 2", false}, {2, "Fractions", false},  // a victorine looks among victorines
  };
  for (const TCase& c : cases) {
    messages_.clear();
    dialog->SetModalResult(mrNone);
    dialog->cmbbxObjectType->setCurrentIndex(c.type);
    dialog->edtObjectName->setText(QString::fromUtf8(c.name));
    ASSERT_TRUE(dialog->btnOK->isEnabled());
    dialog->btnOK->click();
    if (c.refused) {
      EXPECT_EQ(messages_, QStringList{"Объект с указанным именем уже существует.\r\nЗадайте другое имя."}) << c.name;
      EXPECT_EQ(kinds_.back(), dkError);
      EXPECT_EQ(dialog->ModalResult(), mrNone) << c.name;
    } else {
      EXPECT_TRUE(messages_.isEmpty()) << c.name;
      EXPECT_EQ(dialog->ModalResult(), mrOk) << c.name;
    }
    EXPECT_EQ(dialog->ObjectName, QString::fromUtf8(c.name));
    EXPECT_EQ(dialog->Folder->GetID(), Folder(kMaths)->GetID());
  }
  // Cancel clears the kind.
  dialog->btnCancel->click();
  EXPECT_EQ(dialog->ObjectKind, 0);
  EXPECT_EQ(dialog->ModalResult(), mrCancel);
}

TEST_F(NewObjectsTest, ControlWorkOfThreeVariantsIsNamedTrimmedFiledAndNumbered) {
  Login(Teacher);
  const ITheme_var folder = Folder(kGrade5);
  control_->ResetCallCounts();
  ILesson_var lesson;
  CreateLessonObject(folder, "Контрольная: дроби ", 3, lesson);
  ASSERT_FALSE(CORBA::is_nil(lesson));
  // The lesson, the folder and three variants, one store each.
  EXPECT_EQ(Stores(), 5);
  CORBA::String_var name = lesson->GetName();
  EXPECT_STREQ(name.in(), "Контрольная: дроби");
  EXPECT_TRUE(FiledNames(folder, 20).contains("Контрольная: дроби"));
  EXPECT_TRUE(lesson->GetIsTestWork());
  EXPECT_EQ(ILessonItemList_var(lesson->GetLessonItems())->GetCount(), 0);

  TLessonVariantSeq_var variants = lesson->GetLessonVariants();
  std::vector<CORBA::Long> numbers;
  for (CORBA::ULong i = 0; i < variants->length(); ++i) {
    numbers.push_back(variants[i]->GetNumber());
    EXPECT_EQ(ILesson_var(variants[i]->GetLesson())->GetID(), lesson->GetID());
    EXPECT_EQ(ILessonItemList_var(variants[i]->GetLessonItems())->GetCount(), 0);
  }
  std::sort(numbers.begin(), numbers.end());
  EXPECT_EQ(numbers, (std::vector<CORBA::Long>{1, 2, 3}));

  // A plain lesson has no variants; nothing at all without a folder.
  ILesson_var plain;
  CreateLessonObject(folder, "Урок без вариантов", 0, plain);
  ASSERT_FALSE(CORBA::is_nil(plain));
  EXPECT_EQ(TLessonVariantSeq_var(plain->GetLessonVariants())->length(), 0u);
  EXPECT_FALSE(plain->GetIsTestWork());
  control_->ResetCallCounts();
  ILesson_var none = ILesson::_duplicate(plain);
  CreateLessonObject(ITheme::_nil(), "Никуда", 2, none);
  EXPECT_TRUE(CORBA::is_nil(none));
  EXPECT_EQ(control_->GetCallCount("IVarnel.CreateObject"), 0);
}

TEST_F(NewObjectsTest, VictorineHasAHiddenThemeAndSixThemesOfFiveQuestions) {
  Login(Teacher);
  const ITheme_var folder = Folder(kPlans);
  IVictorine_var victorine;
  CreateVictorineInFolder(folder, " Викторина о дробях ", victorine);
  ASSERT_FALSE(CORBA::is_nil(victorine));
  CORBA::String_var name = victorine->GetName();
  EXPECT_STREQ(name.in(), "Викторина о дробях");
  EXPECT_EQ(victorine->GetVictorineType(), 0);
  EXPECT_EQ(FiledNames(folder, 21), QStringList{"Викторина о дробях"});
  const CORBA::Long teacher = CurrentUser->GetID();
  EXPECT_EQ(IUser_var(victorine->GetOwner())->GetID(), teacher);

  IVictorineThemeItemList_var themes = victorine->GetThemeItems();
  ASSERT_EQ(themes->GetCount(), 7);
  int questions = 0;
  for (CORBA::Long t = 0; t < themes->GetCount(); ++t) {
    IVictorineThemeItem_var theme = themes->GetThemeItem(t);
    EXPECT_EQ(theme->GetOrder(), t - 1);
    EXPECT_EQ(IVictorine_var(theme->GetVictorine())->GetID(), victorine->GetID());
    // Every part is stored by the current user, the hidden theme too.
    EXPECT_EQ(IUser_var(theme->GetOwner())->GetID(), teacher) << t;
    IVictorineItemList_var items = theme->GetItems();
    ASSERT_EQ(items->GetCount(), t == 0 ? 0 : 5) << t;
    for (CORBA::Long q = 0; q < items->GetCount(); ++q) {
      IVictorineItem_var item = items->GetVictorineItem(q);
      EXPECT_EQ(item->GetOrder(), q);
      EXPECT_EQ(item->GetPoint(), q * 10 + 10);
      EXPECT_TRUE(item->GetEnabled());
      EXPECT_NEAR(item->GetTimeOneAnswer() * 24 * 60, 5.0, 1e-9);
      EXPECT_EQ(IVictorineThemeItem_var(item->GetThemeItem())->GetID(), theme->GetID());
      ++questions;
    }
  }
  EXPECT_EQ(questions, 30);

  // A victorine is looked for among victorines: the same name is now refused for one.
  auto dialog = Dialog(folder);
  dialog->cmbbxObjectType->setCurrentIndex(2);
  dialog->edtObjectName->setText("викторина о дробях");  // differs in Cyrillic case only: accepted
  dialog->btnOK->click();
  EXPECT_EQ(dialog->ModalResult(), mrOk);
  dialog->SetModalResult(mrNone);
  dialog->edtObjectName->setText("Викторина о дробях ");
  dialog->btnOK->click();
  EXPECT_EQ(dialog->ModalResult(), mrNone);
  EXPECT_EQ(messages_.size(), 1);
}

TEST_F(NewObjectsTest, ExecuteMakesTheChosenKindInTheChosenFolder) {
  Login(Teacher);
  QTimer::singleShot(0, [] {
    auto* shown = qobject_cast<TfrmCreateObject*>(QApplication::activeModalWidget());
    if (!shown) return;
    shown->cmbbxObjectType->setCurrentIndex(1);
    shown->edtObjectName->setText("Итоговая работа");
    shown->spnedtVariantCount->setValue(2);
    shown->cmbbxFolder->setCurrentIndex(shown->cmbbxFolder->findText("Математика"));
    shown->btnOK->click();
  });
  ITheme_var folder = Folder(kGrade5);
  ILesson_var made;
  ExecuteCreateObjectDialog(folder, made);
  ASSERT_FALSE(CORBA::is_nil(made));
  EXPECT_EQ(folder->GetID(), Folder(kMaths)->GetID());
  EXPECT_TRUE(FiledNames(folder, 20).contains("Итоговая работа"));
  EXPECT_EQ(TLessonVariantSeq_var(made->GetLessonVariants())->length(), 2u);

  // Cancel makes nothing and leaves the folder.
  QTimer::singleShot(0, [] {
    auto* shown = qobject_cast<TfrmCreateObject*>(QApplication::activeModalWidget());
    if (!shown) return;
    shown->edtObjectName->setText("Не нужен");
    shown->btnCancel->click();
  });
  control_->ResetCallCounts();
  ExecuteCreateObjectDialog(folder, made);
  EXPECT_TRUE(CORBA::is_nil(made));
  EXPECT_EQ(folder->GetID(), Folder(kMaths)->GetID());
  EXPECT_EQ(control_->GetCallCount("IVarnel.CreateObject"), 0);
}

}  // namespace
