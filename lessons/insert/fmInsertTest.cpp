#include "fmInsertTest.h"

#include "ZynFormControls.h"
#include "dtmdlZynSkinData.h"

#include <QComboBox>
#include <QRadioButton>
#include <QStyle>

namespace {

const char* const SkinNameProperty = "SkinName";

}  // namespace

TfmInsertTest::TfmInsertTest(QWidget* Owner)
    : TfrmZynCommonDLGWindow(Owner),
      radioNew(new QRadioButton(QStringLiteral("Новый слайд"), pnlWindowMain)),
      radioInsert(new QRadioButton(QStringLiteral("Вставить в текущий слайд"), pnlWindowMain)),
      cbxVariants(new QComboBox(pnlWindowMain)) {
  setObjectName(QStringLiteral("fmInsertTest"));
  Position = TFormPosition::ScreenCenter;
  SetClientSize(314, 194);
  SetCaption(QStringLiteral("Вставка тестового задания"));
  const QFont font = FormFont(QStringLiteral("MS Sans Serif"), 11);
  radioNew->setObjectName(QStringLiteral("radioNew"));
  radioNew->setFont(font);
  radioNew->move(24, 20);
  radioNew->adjustSize();
  radioInsert->setObjectName(QStringLiteral("radioInsert"));
  radioInsert->setFont(font);
  radioInsert->move(24, 48);
  radioInsert->adjustSize();
  // The two buttons are one group: the auto-exclusive siblings of the panel.
  radioNew->setAutoExclusive(true);
  radioInsert->setAutoExclusive(true);
  cbxVariants->setObjectName(QStringLiteral("cbxVariants"));
  cbxVariants->setFont(font);
  cbxVariants->setEditable(false);
  cbxVariants->setGeometry(42, 76, 160, 21);
  cbxVariants->setEnabled(false);
  connect(radioNew, &QRadioButton::clicked, this, &TfmInsertTest::radioNewClick);
  connect(radioInsert, &QRadioButton::clicked, this, &TfmInsertTest::radioInsertClick);
}

void TfmInsertTest::FormCreate() {
  TfrmZynCommonDLGWindow::FormCreate();
  btnOK->ModalResult = mrNone;
  btnCancel->ModalResult = mrNone;
  btnOK->OnClick = [this] { RTZMMPictureButton1MMMouseClick(); };
  btnCancel->OnClick = [this] { RTZMMPictureButton2MMMouseClick(); };
  radioNew->setChecked(true);
  radioInsert->setChecked(false);
  EnableVariants();
  LayoutWindow();
}

void TfmInsertTest::FillVariants(int Count) {
  cbxVariants->clear();
  if (Count <= 0) return;
  for (int n = 1; n <= Count; ++n) cbxVariants->addItem(QString::number(n) + QStringLiteral(" Вариант"));
  cbxVariants->setCurrentIndex(0);
}

void TfmInsertTest::EnableVariants() {
  const bool enabled = !radioNew->isChecked();
  cbxVariants->setEnabled(enabled);
  cbxVariants->setProperty(SkinNameProperty,
                           enabled ? QStringLiteral("combobox") : QStringLiteral("comboboxdethable"));
  // The skin may key its rules on the name: apply them again.
  cbxVariants->style()->unpolish(cbxVariants);
  cbxVariants->style()->polish(cbxVariants);
  cbxVariants->update();
}

void TfmInsertTest::radioNewClick() {
  radioInsert->setChecked(!radioNew->isChecked());
  EnableVariants();
}

void TfmInsertTest::radioInsertClick() {
  radioNew->setChecked(!radioInsert->isChecked());
  EnableVariants();
}

void TfmInsertTest::RTZMMPictureButton1MMMouseClick() { SetModalResult(mrOk); }

void TfmInsertTest::RTZMMPictureButton2MMMouseClick() { SetModalResult(mrCancel); }

bool ShowInsertTestDialog(int& VariantNumber, bool& NewSlide, int VariantCount) {
  auto dialog = MakeForm<TfmInsertTest>();
  dialog->FillVariants(VariantCount);
  // A number beyond the lines keeps the first one: no line would leave nothing to insert into.
  if (VariantNumber > 0 && VariantNumber <= dialog->cbxVariants->count())
    dialog->cbxVariants->setCurrentIndex(VariantNumber - 1);
  const int result = dialog->ShowModal();
  NewSlide = dialog->radioNew->isChecked();
  VariantNumber = dialog->cbxVariants->currentIndex() + 1;
  return result == mrOk;
}
