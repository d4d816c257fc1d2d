// The insert-test dialog: its controls and their rules, and ShowInsertTestDialog driven through
// its buttons and keys.
#include "fmInsertTest.h"

#include "FormsTestSupport.h"
#include "ZynFormControls.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

QStringList Lines(const QComboBox* box) {
  QStringList lines;
  for (int i = 0; i < box->count(); ++i) lines << box->itemText(i);
  return lines;
}

class InsertTestDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadFormResources();
    dialog_ = MakeForm<TfmInsertTest>();
    dialog_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog_.get()));
  }
  std::unique_ptr<TfmInsertTest> dialog_;
};

TEST_F(InsertTestDialog, OpensWithANewSlideAndTheVariantsDisabled) {
  EXPECT_EQ(dialog_->lblCaption->text(), QStringLiteral("Вставка тестового задания"));
  EXPECT_EQ(dialog_->size(), QSize(314, 194));
  EXPECT_EQ(dialog_->radioNew->text(), QStringLiteral("Новый слайд"));
  EXPECT_EQ(dialog_->radioInsert->text(), QStringLiteral("Вставить в текущий слайд"));
  EXPECT_TRUE(dialog_->radioNew->isChecked());
  EXPECT_FALSE(dialog_->radioInsert->isChecked());
  EXPECT_FALSE(dialog_->cbxVariants->isEnabled());
  EXPECT_FALSE(dialog_->cbxVariants->isEditable());
  EXPECT_EQ(dialog_->cbxVariants->property("SkinName").toString(), QStringLiteral("comboboxdethable"));
  // Every control lies inside the main panel, above the buttons.
  for (QWidget* control : {static_cast<QWidget*>(dialog_->radioNew), static_cast<QWidget*>(dialog_->radioInsert),
                           static_cast<QWidget*>(dialog_->cbxVariants)}) {
    SCOPED_TRACE(control->objectName().toStdString());
    EXPECT_TRUE(dialog_->pnlWindowMain->rect().contains(control->geometry()));
    EXPECT_LT(control->geometry().bottom(), dialog_->btnOK->y());
  }
}

TEST_F(InsertTestDialog, FillsOneLinePerVariant) {
  dialog_->FillVariants(3);
  EXPECT_EQ(Lines(dialog_->cbxVariants),
            (QStringList{QStringLiteral("1 Вариант"), QStringLiteral("2 Вариант"), QStringLiteral("3 Вариант")}));
  EXPECT_EQ(dialog_->cbxVariants->currentIndex(), 0);
  dialog_->FillVariants(0);
  EXPECT_EQ(dialog_->cbxVariants->count(), 0);
}

TEST_F(InsertTestDialog, TheRadioButtonsToggleEachOtherAndTheVariantBox) {
  dialog_->FillVariants(2);
  QTest::mouseClick(dialog_->radioInsert, Qt::LeftButton);
  EXPECT_TRUE(dialog_->radioInsert->isChecked());
  EXPECT_FALSE(dialog_->radioNew->isChecked());
  EXPECT_TRUE(dialog_->cbxVariants->isEnabled());
  EXPECT_EQ(dialog_->cbxVariants->property("SkinName").toString(), QStringLiteral("combobox"));
  // A click on the checked button keeps it.
  QTest::mouseClick(dialog_->radioInsert, Qt::LeftButton);
  EXPECT_TRUE(dialog_->radioInsert->isChecked());
  EXPECT_TRUE(dialog_->cbxVariants->isEnabled());

  QTest::mouseClick(dialog_->radioNew, Qt::LeftButton);
  EXPECT_TRUE(dialog_->radioNew->isChecked());
  EXPECT_FALSE(dialog_->radioInsert->isChecked());
  EXPECT_FALSE(dialog_->cbxVariants->isEnabled());
  EXPECT_EQ(dialog_->cbxVariants->property("SkinName").toString(), QStringLiteral("comboboxdethable"));
}

// Runs ShowInsertTestDialog, doing Act on the dialog once it is up.
bool RunDialog(int& number, bool& newSlide, int count, const std::function<void(TfmInsertTest*)>& act) {
  QTimer::singleShot(0, [act] {
    if (!QTest::qWaitFor([] { return qobject_cast<TfmInsertTest*>(QApplication::activeModalWidget()) != nullptr; })) {
      ADD_FAILURE() << "no dialog";
      return;
    }
    act(qobject_cast<TfmInsertTest*>(QApplication::activeModalWidget()));
  });
  return ShowInsertTestDialog(number, newSlide, count);
}

TEST(ShowInsertTestDialog, ReturnsTheChoiceAndTrueOnlyForOK) {
  LoadFormResources();
  enum TAct { Ok, OkByEnter, InsertThirdOk, Cancel, CancelByEsc, InsertThirdCancel };
  struct TCase {
    const char* Name;
    int Number;
    int Count;
    TAct Act;
    bool Result;
    bool NewSlide;
    int FinalNumber;
    int Preselected;
  };
  const TCase cases[] = {
      {"new slide kept", 2, 3, Ok, true, true, 2, 1},
      {"by Enter", 3, 3, OkByEnter, true, true, 3, 2},
      {"into the third variant", 1, 3, InsertThirdOk, true, false, 3, 0},
      {"no current variant", 0, 3, Ok, true, true, 1, 0},
      {"beyond the variants", 5, 3, Ok, true, true, 1, 0},
      {"cancelled", 2, 3, Cancel, false, true, 2, 1},
      {"cancelled by Esc", 2, 3, CancelByEsc, false, true, 2, 1},
      {"cancelled after choosing", 2, 3, InsertThirdCancel, false, false, 3, 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    int number = c.Number;
    bool newSlide = !c.NewSlide;
    const bool result = RunDialog(number, newSlide, c.Count, [&c](TfmInsertTest* dialog) {
      EXPECT_EQ(dialog->cbxVariants->count(), c.Count);
      EXPECT_EQ(dialog->cbxVariants->currentIndex(), c.Preselected);
      EXPECT_FALSE(dialog->cbxVariants->isEnabled());
      if (c.Act == InsertThirdOk || c.Act == InsertThirdCancel) {
        QTest::mouseClick(dialog->radioInsert, Qt::LeftButton);
        dialog->cbxVariants->setCurrentIndex(2);
      }
      switch (c.Act) {
        case Ok:
        case InsertThirdOk: QTest::mouseClick(dialog->btnOK, Qt::LeftButton); break;
        case OkByEnter: QTest::keyClick(dialog, Qt::Key_Return); break;
        case Cancel:
        case InsertThirdCancel: QTest::mouseClick(dialog->btnCancel, Qt::LeftButton); break;
        case CancelByEsc: QTest::keyClick(dialog, Qt::Key_Escape); break;
      }
    });
    EXPECT_EQ(result, c.Result);
    EXPECT_EQ(newSlide, c.NewSlide);
    EXPECT_EQ(number, c.FinalNumber);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
}

}  // namespace
