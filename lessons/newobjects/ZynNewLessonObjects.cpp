#include "ZynNewLessonObjects.h"

#include "ZynGlobalVariables.h"
#include "ZynIntfConversions.h"
#include "ZynModules.h"
#include "ZynServerObjectUtils.h"

namespace {

// The server's new object of TypeCode; nil without a server.
CORBA::Object_ptr NewServerObject(CORBA::Long TypeCode) {
  if (CORBA::is_nil(ServerRoot)) return CORBA::Object::_nil();
  return ServerRoot->CreateObject(TypeCode);
}

// The stored form of a name typed for a new object.
QByteArray StoredName(const QString& Name) { return Name.trimmed().toUtf8(); }

}  // namespace

QString FoldLatinCase(const QString& Name) {
  QString folded = Name;
  for (QChar& c : folded) {
    if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = QChar(c.unicode() + ('a' - 'A'));
  }
  return folded;
}

bool SameObjectName(const QString& Typed, const QString& Existing) {
  return FoldLatinCase(Typed.trimmed()) == FoldLatinCase(Existing);
}

int VariantCountOfText(const QString& Text, int Fallback) {
  bool ok = false;
  const int value = Text.trimmed().toInt(&ok);
  return ok ? value : Fallback;
}

void CreateLessonObject(ITheme_ptr Folder, const QString& Name, int VariantCount, ILesson_var& Lesson) {
  Lesson = ILesson::_nil();
  if (CORBA::is_nil(Folder)) return;
  CORBA::Object_var created = NewServerObject(20);
  if (IntfToLesson(created, Lesson)) {
    Lesson->SetName(StoredName(Name).constData());
    ApplyWithHourglass(Lesson, CurrentUser, true);
    Folder->AddObject(Lesson);
    ApplyWithHourglass(Folder, CurrentUser, true);
  }
  if (VariantCount > 0) CreateTestVariants(Lesson, CurrentUser, VariantCount);
}

void CreateTestVariants(ILesson_ptr Lesson, IUser_ptr User, int Count) {
  if (CORBA::is_nil(Lesson) || CORBA::is_nil(User)) return;
  THourglassCursor hourglass(true);
  for (int number = 1; number <= Count; ++number) {
    CORBA::Object_var created = NewServerObject(46);
    ILessonVariant_var variant;
    if (!IntfToLessonVariant(created, variant)) continue;
    variant->SetLesson(Lesson);
    variant->SetNumber(number);
    variant->Update(User);
  }
}

void CreateVictorineInFolder(ITheme_ptr Folder, const QString& Name, IVictorine_var& Victorine) {
  Victorine = IVictorine::_nil();
  if (CORBA::is_nil(Folder)) return;
  CreateVictorineWithDefaultGrid(Name, Victorine);
  if (CORBA::is_nil(Victorine)) return;
  Folder->AddObject(Victorine);
  ApplyWithHourglass(Folder, CurrentUser, true);
}

void CreateVictorineWithDefaultGrid(const QString& Name, IVictorine_var& Victorine) {
  Victorine = IVictorine::_nil();
  THourglassCursor hourglass(true);
  CORBA::Object_var created = NewServerObject(21);
  if (!IntfToVictorine(created, Victorine)) return;
  Victorine->SetName(StoredName(Name).constData());
  Victorine->SetVictorineType(0);
  Victorine->Update(CurrentUser);

  // The hidden theme is stored by the current user too: no client stores as the system user.
  CORBA::Object_var hiddenObject = NewServerObject(22);
  IVictorineThemeItem_var hidden;
  if (IntfToVictorineThemeItem(hiddenObject, hidden)) {
    hidden->SetOrder(-1);
    hidden->SetVictorine(Victorine);
    hidden->Update(CurrentUser);
  }

  for (int themeOrder = 0; themeOrder < VictorineThemeCount; ++themeOrder) {
    CORBA::Object_var themeObject = NewServerObject(22);
    IVictorineThemeItem_var theme;
    if (!IntfToVictorineThemeItem(themeObject, theme)) continue;
    theme->SetOrder(themeOrder);
    theme->SetVictorine(Victorine);
    theme->Update(CurrentUser);
    for (int order = 0; order < VictorineQuestionCount; ++order) {
      CORBA::Object_var itemObject = NewServerObject(23);
      IVictorineItem_var item;
      if (!IntfToVictorineItem(itemObject, item)) continue;
      item->SetThemeItem(theme);
      item->SetOrder(order);
      item->SetPoint(order * 10 + 10);
      item->SetEnabled(true);
      item->SetTimeOneAnswer(VictorineTimeOneAnswer);
      item->Update(CurrentUser);
    }
  }
}
