#include "frmCreateObject.h"

#include "ZynActiveUserUtils.h"
#include "ZynFormControls.h"
#include "ZynIntfConversions.h"
#include "ZynMessageDialog.h"
#include "ZynModules.h"
#include "ZynNewLessonObjects.h"
#include "dtmdlZynSkinData.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include <algorithm>

namespace {

// The rows: a label column, then the fields.
constexpr int LabelLeft = 30;
constexpr int FieldLeft = 170;
constexpr int FieldHeight = 21;
constexpr int FirstRowTop = 110;
constexpr int RowStep = 36;
constexpr int SpinWidth = 70;

constexpr int KindControlWork = 2;

// The type searched for duplicates: lessons and control works are lessons (20), victorines 21.
CORBA::Long DuplicateTypeCode(std::uint8_t Kind) {
  if (Kind == 1 || Kind == 2) return 20;
  if (Kind == 3) return 21;
  return 0;
}

}  // namespace

TfrmCreateObject::TfrmCreateObject(QWidget* Owner)
    : TfmZynCommonDLGWindowWithImageMini(Owner),
      lblHelp1(new QLabel(QStringLiteral("Для создания урока, контрольной работы или викторины, выберите "),
                          pnlContainer)),
      lblHelp2(new QLabel(QStringLiteral("соответствующий пункт выпадающего списка «Тип занятия»"), pnlContainer)),
      lblObjectType(new QLabel(QStringLiteral("Тип занятия:"), pnlContainer)),
      cmbbxObjectType(new QComboBox(pnlContainer)),
      lblObjectName(new QLabel(QStringLiteral("Название занятия:"), pnlContainer)),
      edtObjectName(new QLineEdit(pnlContainer)),
      lblFolder(new QLabel(QStringLiteral("Папка:"), pnlContainer)),
      cmbbxFolder(new QComboBox(pnlContainer)),
      lblVariantCount(new QLabel(QStringLiteral("Кол-во вариантов:"), pnlContainer)),
      spnedtVariantCount(new QSpinBox(pnlContainer)) {
  setObjectName(QStringLiteral("frmCreateObject"));
  SetCaption(QStringLiteral("Выбор типа занятия"));
  const QFont font = FormFont(QStringLiteral("MS Sans Serif"), 11);
  for (QWidget* w : std::initializer_list<QWidget*>{lblHelp1, lblHelp2, lblObjectType, cmbbxObjectType, lblObjectName,
                                                    edtObjectName, lblFolder, cmbbxFolder, lblVariantCount,
                                                    spnedtVariantCount})
    w->setFont(font);
  lblHelp1->setObjectName(QStringLiteral("lblHelp1"));
  lblHelp2->setObjectName(QStringLiteral("lblHelp2"));
  lblObjectType->setObjectName(QStringLiteral("lblObjectType"));
  cmbbxObjectType->setObjectName(QStringLiteral("cmbbxObjectType"));
  lblObjectName->setObjectName(QStringLiteral("lblObjectName"));
  edtObjectName->setObjectName(QStringLiteral("edtObjectName"));
  lblFolder->setObjectName(QStringLiteral("lblFolder"));
  cmbbxFolder->setObjectName(QStringLiteral("cmbbxFolder"));
  lblVariantCount->setObjectName(QStringLiteral("lblVariantCount"));
  spnedtVariantCount->setObjectName(QStringLiteral("spnedtVariantCount"));

  cmbbxObjectType->addItems({QStringLiteral("Урок"), QStringLiteral("Контрольная работа"), QStringLiteral("Викторина")});
  cmbbxObjectType->setCurrentIndex(0);
  spnedtVariantCount->setRange(2, 999);
  spnedtVariantCount->setSingleStep(1);
  spnedtVariantCount->setValue(2);

  connect(cmbbxObjectType, &QComboBox::currentIndexChanged, this, [this] { cmbbxObjectTypeChange(); });
  connect(edtObjectName, &QLineEdit::textChanged, this, [this] { CheckOkEnabled(); });
  connect(cmbbxFolder, &QComboBox::currentIndexChanged, this, [this] { CheckOkEnabled(); });
  // The typed text counts, also while it is no value the spin edit takes ("1", "x"): its own
  // signals stay silent then.
  if (auto* typed = spnedtVariantCount->findChild<QLineEdit*>())
    connect(typed, &QLineEdit::textChanged, this, [this] { CheckOkEnabled(); });

  lblContainerCaption->setText(QStringLiteral("ВВЕДИТЕ ДАННЫЕ НОВОГО ЗАНЯТИЯ"));
  ObjectKind = 0;
  cmbbxObjectTypeChange();
}

TfrmCreateObject::~TfrmCreateObject() { ClearFolders(); }

void TfrmCreateObject::FormCreate() {
  TfmZynCommonDLGWindowWithImageMini::FormCreate();
  btnOK->OnClick = [this] { btnOKClick(); };
  btnCancel->OnClick = [this] { btnCancelClick(); };
  CheckOkEnabled();
  pnlContainerResize();
}

void TfrmCreateObject::LoadSideOverlay(QImage& Bitmap) {
  Bitmap = LoadResourcePicture(QStringLiteral("imgPlankaSelectTypeLesson"));
}

void TfrmCreateObject::pnlContainerResize() {
  const int w = pnlContainer->width();
  const int fieldWidth = std::max(0, w - FieldLeft - 30);
  lblHelp1->setGeometry(LabelLeft, 45, std::max(0, w - 2 * LabelLeft), 16);
  lblHelp2->setGeometry(LabelLeft, 61, std::max(0, w - 2 * LabelLeft), 16);
  const std::pair<QLabel*, QWidget*> rows[] = {{lblObjectType, cmbbxObjectType},
                                              {lblObjectName, edtObjectName},
                                              {lblFolder, cmbbxFolder},
                                              {lblVariantCount, spnedtVariantCount}};
  int top = FirstRowTop;
  for (const auto& [label, field] : rows) {
    label->setGeometry(LabelLeft, top + 3, FieldLeft - LabelLeft - 8, 16);
    field->setGeometry(FieldLeft, top, field == spnedtVariantCount ? SpinWidth : fieldWidth, FieldHeight);
    top += RowStep;
  }
}

void TfrmCreateObject::ClearFolders() {
  cmbbxFolder->blockSignals(true);
  cmbbxFolder->clear();
  cmbbxFolder->blockSignals(false);
  carriers_.clear();
}

void TfrmCreateObject::FillFolders(ITheme_ptr RootFolder) {
  ClearFolders();
  IBriefCaseList_var top;
  switch (GetCurrentUserRole()) {
    case 2:
    case 4: {
      IUserTeacher_var teacher;
      CurrentUserAsTeacher(teacher);
      if (!CORBA::is_nil(teacher)) top = teacher->GetBriefCase();
      break;
    }
    case 3: {
      IUserStudent_var student;
      CurrentUserAsStudent(student);
      if (!CORBA::is_nil(student)) top = student->GetBriefCase();
      break;
    }
    default:
      break;
  }
  const CORBA::Long rootID = CORBA::is_nil(RootFolder) ? 0 : RootFolder->GetID();
  cmbbxFolder->blockSignals(true);
  AddFolders(top, rootID);
  if (cmbbxFolder->currentIndex() < 0 && cmbbxFolder->count() > 0) cmbbxFolder->setCurrentIndex(0);
  cmbbxFolder->blockSignals(false);
  CheckOkEnabled();
}

void TfrmCreateObject::AddFolders(IBriefCaseList_ptr List, CORBA::Long RootID) {
  if (CORBA::is_nil(List)) return;
  TThemeSeq_var folders = List->GetThemes();
  for (CORBA::ULong i = 0; i < folders->length(); ++i) {
    ITheme_ptr folder = folders[i].in();
    if (CORBA::is_nil(folder)) continue;
    CORBA::String_var name = folder->GetName();
    carriers_.push_back(std::make_unique<TThemeCarrier>(folder));
    cmbbxFolder->addItem(QString::fromUtf8(name.in()), static_cast<int>(carriers_.size() - 1));
    if (RootID != 0 && folder->GetID() == RootID) cmbbxFolder->setCurrentIndex(cmbbxFolder->count() - 1);
    IBriefCaseList_var subFolders = folder->GetSubThemes();
    AddFolders(subFolders, RootID);
  }
}

ITheme_ptr TfrmCreateObject::FolderOfEntry(int Index) const {
  if (Index < 0 || Index >= cmbbxFolder->count()) return ITheme::_nil();
  const int carrier = cmbbxFolder->itemData(Index).toInt();
  if (carrier < 0 || carrier >= static_cast<int>(carriers_.size())) return ITheme::_nil();
  return carriers_[static_cast<std::size_t>(carrier)]->Theme.in();
}

QString TfrmCreateObject::VariantCountText() const { return spnedtVariantCount->text(); }

void TfrmCreateObject::cmbbxObjectTypeChange() {
  const int index = cmbbxObjectType->currentIndex();
  const bool controlWork = index == KindControlWork - 1;
  lblVariantCount->setVisible(controlWork);
  spnedtVariantCount->setVisible(controlWork);
  CheckOkEnabled();
  if (index >= 0 && index <= 2) ObjectKind = static_cast<std::uint8_t>(index + 1);
}

void TfrmCreateObject::CheckOkEnabled() {
  bool enabled = cmbbxObjectType->currentIndex() >= 0 && !edtObjectName->text().isEmpty() &&
                 cmbbxFolder->currentIndex() >= 0;
  if (enabled && cmbbxObjectType->currentIndex() == KindControlWork - 1)
    enabled = VariantCountOfText(VariantCountText(), 0) > 1;
  btnOK->setEnabled(enabled);
}

void TfrmCreateObject::FormKeyUp(int& Key, Qt::KeyboardModifiers /*Shift*/) {
  // Enter in the name field confirms at once when OK may be pressed.
  if ((Key == Qt::Key_Return || Key == Qt::Key_Enter) && edtObjectName->hasFocus()) ActOnButton(btnOK, Key);
}

bool TfrmCreateObject::NameExists() {
  const CORBA::Long type = DuplicateTypeCode(ObjectKind);
  if (type == 0 || CORBA::is_nil(Folder)) return false;
  TBaseObjectSeq_var objects = Folder->GetObjectsOfType(type);
  for (CORBA::ULong i = 0; i < objects->length(); ++i) {
    ILesson_var lesson;
    if (!IntfToLesson(objects[i].in(), lesson)) continue;
    CORBA::String_var name = lesson->GetName();
    if (SameObjectName(ObjectName, QString::fromUtf8(name.in()))) return true;
  }
  return false;
}

void TfrmCreateObject::btnOKClick() {
  ObjectName = edtObjectName->text();
  Folder = ITheme::_duplicate(FolderOfEntry(cmbbxFolder->currentIndex()));
  VariantCount = VariantCountOfText(VariantCountText(), 2);
  bool exists = false;
  try {
    exists = NameExists();
  } catch (const CORBA::Exception& error) {
    ShowMessageDialog(QString("Ошибка обращения к серверу: %1").arg(QString::fromLatin1(error._name())), dkError,
                      TZynMsgDlgButtons{mbOK});
    return;
  }
  if (exists) {
    ShowMessageDialog(QStringLiteral("Объект с указанным именем уже существует.\r\nЗадайте другое имя."), dkError,
                      TZynMsgDlgButtons{mbOK});
    edtObjectName->setFocus();
    return;
  }
  SetModalResult(mrOk);
}

void TfrmCreateObject::btnCancelClick() {
  ObjectKind = 0;
  SetModalResult(mrCancel);
}

void ExecuteCreateObjectDialog(ITheme_var& Folder, ILesson_var& NewObject) {
  NewObject = ILesson::_nil();
  auto dialog = MakeForm<TfrmCreateObject>();
  dialog->FillFolders(Folder);
  dialog->edtObjectName->setFocus();
  if (dialog->ShowModal() != mrOk) return;
  QCoreApplication::processEvents();
  Folder = ITheme::_duplicate(dialog->Folder.in());
  THourglassCursor hourglass(true);
  switch (dialog->ObjectKind) {
    case 1:
    case 2:
      CreateLessonObject(Folder, dialog->ObjectName, dialog->ObjectKind == 2 ? dialog->VariantCount : 0, NewObject);
      break;
    case 3: {
      IVictorine_var victorine;
      CreateVictorineInFolder(Folder, dialog->ObjectName, victorine);
      NewObject = ILesson::_duplicate(victorine.in());
      break;
    }
    default:
      break;
  }
}
