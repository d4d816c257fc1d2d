#include "ZynCaptions.h"

#include "ZynFormControls.h"
#include "ZynGlobalVariables.h"
#include "ZynIntfConversions.h"
#include "ZynModules.h"
#include "ZynServerObjectUtils.h"
#include "ZynVersion.h"
#include "dtmdlZynSkinData.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>

#include <cmath>

namespace {

const QString kProduct = QStringLiteral("ИИП «Тал-Школа»");

QString RoleText(const TZynCaptionParts& Parts) {
  switch (Parts.RoleCode) {
    case 1: return QStringLiteral("Администратор системы");
    case 2:
      if (!Parts.HeadTeacher) return QString();
      return *Parts.HeadTeacher ? QStringLiteral("Завуч") : QStringLiteral("Учитель");
    case 3: return QStringLiteral("Учащийся");
    case 4: return QStringLiteral("Директор");
    case 5: return QStringLiteral("Библиотекарь");
    default: return QString();
  }
}

// Halves go to the even neighbour, as the note's placement was measured.
int RoundEven(double Value) { return int(std::nearbyint(Value)); }

TZynImage* NoteImage(QWidget* Parent) {
  return Parent ? Parent->findChild<TZynImage*>(QString::fromUtf8(NoteImageName), Qt::FindDirectChildrenOnly)
                : nullptr;
}

QLabel* NoteLabel(QWidget* Parent) {
  return Parent ? Parent->findChild<QLabel*>(QString::fromUtf8(NoteLabelName), Qt::FindDirectChildrenOnly) : nullptr;
}

void PlaceNoteLabel(QLabel* Label, const TZynImage* Image) {
  Label->setGeometry(Image->x() + 20, Image->y() + 20, Image->width() - 40, Image->height() - 40);
}

}  // namespace

QString ComposeMainWindowCaption(const TZynCaptionParts& Parts) {
  QString name = Parts.UserName;
  if (!name.isEmpty()) name = QStringLiteral(": ") + name;
  QString text = kProduct + QStringLiteral(" - ") + Parts.VersionName + QLatin1Char(' ');
  if (Parts.HasSchool) {
    if (!Parts.SchoolName.trimmed().isEmpty()) text += Parts.SchoolName + QLatin1Char(' ');
    if (!Parts.SchoolNumber.trimmed().isEmpty()) text += QStringLiteral("№ - ") + Parts.SchoolNumber + QLatin1Char(' ');
  }
  return text + RoleText(Parts) + name;
}

void MainWindowCaption(QString& Text) {
  TZynCaptionParts parts;
  parts.VersionName = QString::fromStdString(CurrentVersionRecord().Name());
  if (!CORBA::is_nil(SchoolInfo)) {
    parts.HasSchool = true;
    CORBA::String_var schoolName = SchoolInfo->GetName();
    CORBA::String_var number = SchoolInfo->GetNumber();
    parts.SchoolName = QString::fromUtf8(schoolName.in());
    parts.SchoolNumber = QString::fromUtf8(number.in());
  }
  if (!CORBA::is_nil(CurrentUser)) {
    GetUserDisplayName(CurrentUser, true, QStringLiteral("."), parts.UserName);
    parts.RoleCode = UserRoleCode(CurrentUser);
    if (IUserTeacher_var teacher; parts.RoleCode == 2 && IntfToUserTeacher(CurrentUser, teacher))
      parts.HeadTeacher = bool(teacher->IsHeadTeacher());
  }
  Text = ComposeMainWindowCaption(parts);
}

void WorkstationVersionCaption(QString& Text) {
  GetWorkstationName(Text);
  Text += QStringLiteral(" v") + QString::fromStdString(CurrentVersionRecord().Name());
}

QString WorkstationNameForFile(const QString& FileName) {
  static const struct {
    const char* File;
    const char* Name;
  } kNames[] = {
      {"directorofstudents.arm", "АРМ Завуч"}, {"administrator.arm", "АРМ Администратор"},
      {"director.arm", "АРМ Директор"},        {"teacher.arm", "АРМ Учитель"},
      {"student.arm", "АРМ Ученик"},           {"librarian.arm", "АРМ Библиотекарь"},
      {"teacheroneuser.arm", "АРМ Учитель"},   {"studentoneuser.arm", "АРМ Ученик"},
      {"vintor.arm", "АРМ База знаний"},       {"vintor.exe", "АРМ База знаний"},
  };
  const QString file = FileName.toLower();
  for (const auto& entry : kNames)
    if (file == QLatin1String(entry.File)) return QString::fromUtf8(entry.Name);
  return QString();
}

void GetWorkstationName(QString& Text) {
  Text = WorkstationNameForFile(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

void ShowNoteOverlay(QWidget* Parent, const QString& Text, int FontSize) {
  RemoveNoteOverlay(Parent);
  if (!Parent) return;
  auto* image = new TZynImage(Parent);
  image->setObjectName(QString::fromUtf8(NoteImageName));
  image->SetPicture(LoadResourcePicture(QStringLiteral("Note")));
  image->resize(image->Picture().size());
  image->move(RoundEven((Parent->width() - image->width()) / 2.0 - 10),
              RoundEven((Parent->height() - image->height()) / 2.0 + 5));
  image->show();
  image->raise();
  auto* label = new QLabel(Text, Parent);
  label->setObjectName(QString::fromUtf8(NoteLabelName));
  label->setAttribute(Qt::WA_TranslucentBackground);
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  SetStandardFont(label, FontSize, fsBold, 0x464646, QStringLiteral("MS Sans Serif"));
  PlaceNoteLabel(label, image);
  label->show();
  label->raise();
}

void RemoveNoteOverlay(QWidget* Parent) {
  if (!Parent) return;
  const QObjectList children = Parent->children();
  for (auto it = children.crbegin(); it != children.crend(); ++it) {
    const QString name = (*it)->objectName();
    if (name == QLatin1String(NoteImageName) || name == QLatin1String(NoteLabelName)) delete *it;
  }
}

void PlaceNoteOverlay(QWidget* Parent, int Left, int Top) {
  TZynImage* image = NoteImage(Parent);
  if (!image || !image->parentWidget()) return;
  const QWidget* parent = image->parentWidget();
  image->move(Left < 0 ? RoundEven((parent->width() - image->width()) / 2.0) : Left,
              Top < 0 ? RoundEven((parent->height() - image->height()) / 2.0) : Top);
  if (QLabel* label = NoteLabel(Parent)) PlaceNoteLabel(label, image);
}

void SetNoteOverlayVisible(QWidget* Parent, QWidget* HiddenControl, bool Visible, int FontSize, const QString& Text) {
  if (Visible) {
    if (HiddenControl && HiddenControl->isVisible()) HiddenControl->hide();
    QLabel* label = NoteLabel(Parent);
    TZynImage* image = NoteImage(Parent);
    if (label && image) {
      if (label->text() != Text) label->setText(Text);
      image->show();
      label->show();
      image->raise();
      label->raise();
    } else {
      ShowNoteOverlay(Parent, Text, FontSize);
    }
    return;
  }
  RemoveNoteOverlay(Parent);
  if (HiddenControl && HiddenControl->isHidden()) HiddenControl->show();
}

void CreateShadowPlank(QWidget* Panel, QWidget* Host, TZynImage*& Image, TZynShape*& Line1, TZynShape*& Line2) {
  Image = nullptr;
  Line1 = nullptr;
  Line2 = nullptr;
  if (!Panel || !Host) return;
  Image = new TZynImage(Panel);
  Image->Stretch = true;
  Image->SetPicture(LoadResourcePicture(QStringLiteral("ShadowPlanka")));
  // Colours are 0xBBGGRR: RGB(186, 201, 217).
  constexpr std::uint32_t kLine = 0xD9C9BA;
  Line1 = new TZynShape(Host, kLine, kLine);
  Line1->setGeometry(0, 0, Host->width(), 1);
  Line2 = new TZynShape(Host, kLine, kLine);
  Line2->setGeometry(0, 0, Host->width(), 1);
}

void LayoutShadowPlanks(TZynImage* Image, TZynShape* TopLine, TZynShape* BottomLine) {
  if (!Image || !TopLine || !BottomLine) return;
  QWidget* imageParent = Image->parentWidget();
  QWidget* topParent = TopLine->parentWidget();
  QWidget* bottomParent = BottomLine->parentWidget();
  if (!imageParent || !topParent || !bottomParent) return;
  Image->setGeometry(imageParent->width() - 6, 2, 6, imageParent->contentsRect().height() - 6);
  TopLine->setGeometry(TopLine->x(), 2, topParent->width() - 6, 1);
  BottomLine->setGeometry(BottomLine->x(), bottomParent->contentsRect().height() - 5, topParent->width() - 6, 1);
}
