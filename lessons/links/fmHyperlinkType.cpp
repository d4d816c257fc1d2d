#include "fmHyperlinkType.h"

#include "ZynHyperlinkDialogs.h"

#include "ZynFormControls.h"
#include "dtmdlZynSkinData.h"

#include "ZynModules.h"

#include <QButtonGroup>
#include <QImage>
#include <QLabel>
#include <QRadioButton>

namespace {

// The boxes' column in the container: right of the side strip, below the caption.
constexpr int BoxLeft = 60;
constexpr int BoxTop = 60;
constexpr int BoxStep = 34;
constexpr int BoxHeight = 24;
constexpr int BoxWidth = 400;
constexpr int SlideBoxWidth = 200;

}  // namespace

TfmHyperlinkType::TfmHyperlinkType(QWidget* Owner)
    : TfmZynCommonDLGWindowWithImageMini(Owner), Sources(new QButtonGroup(this)) {
  setObjectName(QStringLiteral("fmHyperlinkType"));
  SetCaption(QStringLiteral("Выбор источника для гиперссылки"));
  btnOK->setText(QStringLiteral("Выбрать"));
  btnCancel->setText(QStringLiteral("Отмена"));
  Sources->setExclusive(true);
  cbbxLibrary = AddSourceBox(QStringLiteral("   Библиотека"), "cbbxLibrary");
  chbxEncyclopedia = AddSourceBox(QStringLiteral("   Статья энциклопедии"), "chbxEncyclopedia");
  chbxLessonSlide = AddSourceBox(QStringLiteral("   Слайд презентации"), "chbxLessonSlide");
  chbxLessonSlide->resize(SlideBoxWidth, chbxLessonSlide->height());
  cbbxLibrary->setChecked(true);
}

QRadioButton* TfmHyperlinkType::AddSourceBox(const QString& Caption, const char* Name) {
  const int index = static_cast<int>(Sources->buttons().size());
  auto* box = new QRadioButton(Caption, pnlContainer);
  box->setObjectName(QString::fromLatin1(Name));
  box->setFont(FormFont(QStringLiteral("Arial"), 14));
  box->setGeometry(BoxLeft, BoxTop + index * BoxStep, BoxWidth, BoxHeight);
  Sources->addButton(box);
  return box;
}

std::int32_t TfmHyperlinkType::GetSourceKind() const {
  return lskLibrary * cbbxLibrary->isChecked() + lskEncyclopedia * chbxEncyclopedia->isChecked() +
         lskLessonSlide * chbxLessonSlide->isChecked();
}

TfmTeacherHyperlinkType::TfmTeacherHyperlinkType(QWidget* Owner)
    : TfmHyperlinkType(Owner),
      // The portal's box has no caption of its own in the design; it reads like its siblings.
      chbxPortal(AddSourceBox(QStringLiteral("   Ресурсы портала"), "chbxPortal")),
      chbxWebLink(AddSourceBox(QStringLiteral("   Интернет ресурс"), "chbxWebLink")),
      chbxFileLink(AddSourceBox(QStringLiteral("   Файл"), "chbxFileLink")),
      chbxERCatalog(AddSourceBox(QStringLiteral("   Каталог образовательных ресурсов"), "chbxERCatalog")) {
  setObjectName(QStringLiteral("fmTeacherHyperlinkType"));
  lblContainerCaption->setText(QStringLiteral("ВЫБОР ИСТОЧНИКА"));
  chbxLessonSlide->setText(QStringLiteral("   Слайд занятия"));
}

std::int32_t TfmTeacherHyperlinkType::GetSourceKind() const {
  return TfmHyperlinkType::GetSourceKind() + lskPortal * chbxPortal->isChecked() +
         lskWebLink * chbxWebLink->isChecked() + lskFileLink * chbxFileLink->isChecked() +
         lskERCatalog * chbxERCatalog->isChecked();
}

void TfmTeacherHyperlinkType::LoadSideOverlay(QImage& Bitmap) {
  Bitmap = LoadResourcePicture(QStringLiteral("imgPlankaSelectSourceForLink"));
}
