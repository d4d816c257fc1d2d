#include "ZynQLNewFeatureForm.h"

#include "ZynARMControls.h"

#include "ZynFormControls.h"
#include "ZynHelp.h"
#include "ZynModules.h"
#include "ZynPictureButton.h"
#include "dtmdlZynSkinData.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>

#include <memory>
#include <vector>

namespace {

std::vector<std::unique_ptr<TZynQLNewFeature>>& Features() {
  static std::vector<std::unique_ptr<TZynQLNewFeature>> features;
  return features;
}

std::unique_ptr<TZynQLNewFeatureForm>& Balloon() {
  static std::unique_ptr<TZynQLNewFeatureForm> balloon;
  return balloon;
}

}  // namespace

TZynQLNewFeatureForm::TZynQLNewFeatureForm()
    : shpFrame(new TZynShape(this, 0xFCF8F5, 0xBC7100)),  // RGB(245, 248, 252), RGB(0, 113, 188)
      imgBackground(new TZynImage(this)),
      lblText(new QLabel(this)),
      lblMore(new TZynClickLabel(QStringLiteral("Подробнее"), this)),
      btnClose(new TZynPictureButton(QStringLiteral("CrosslineButton"), this)) {
  setObjectName(QStringLiteral("ZynQLNewFeatureForm"));
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  resize(270, 100);
  imgBackground->Stretch = true;
  imgBackground->SetPicture(LoadResourcePicture(QStringLiteral("ZynQLNewFeatureFormBackground")));
  lblText->setWordWrap(true);
  lblText->setAttribute(Qt::WA_TranslucentBackground);
  lblText->move(40, 37);
  SetStandardFont(lblMore, 9, fsUnderline, 0x9E632A, QStringLiteral("MS Sans Serif"));
  lblMore->setCursor(Qt::PointingHandCursor);
  lblMore->adjustSize();
  lblMore->OnClick = [this] {
    hide();
    ShowHelpTopic(HelpContext, QString::fromLatin1(DefaultHelpFileName));
  };
  btnClose->resize(btnClose->Picture().size());
  connect(btnClose, &QAbstractButton::clicked, this, &QWidget::hide);
}

void TZynQLNewFeatureForm::ShowAt(const QPoint& At, const QString& Text, std::int32_t Context) {
  HelpContext = Context;
  lblText->setText(Text);
  lblText->resize(200, lblText->heightForWidth(200));
  lblMore->setVisible(HelpContext > 0);
  lblMore->move(width() - 15 - lblMore->width(), lblText->y() + lblText->height() + 30);
  resize(width(), lblMore->y() + lblMore->height() + 10);
  move(At);
  setAttribute(Qt::WA_ShowWithoutActivating, true);
  show();
}

void TZynQLNewFeatureForm::changeEvent(QEvent* Event) {
  TfrmTalForm::changeEvent(Event);
  if (Event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible()) hide();
}

void TZynQLNewFeatureForm::resizeEvent(QResizeEvent* Event) {
  TfrmTalForm::resizeEvent(Event);
  shpFrame->setGeometry(rect());
  shpFrame->lower();
  imgBackground->setGeometry(1, 1, imgBackground->Picture().width(), height() - 2);
  btnClose->move(width() - 3 - btnClose->width(), 3);
}

TZynQLNewFeature::TZynQLNewFeature(const QString& Description_, std::int32_t HelpContext_)
    : Description(Description_), HelpContext(HelpContext_) {}

void TZynQLNewFeature::ShowBalloon(QWidget* Sender) const {
  if (!Balloon()) Balloon() = MakeForm<TZynQLNewFeatureForm>();
  const QPoint at = Sender ? Sender->mapToGlobal(QPoint(Sender->width(), 0)) : QPoint(0, 0);
  Balloon()->ShowAt(at, Description, HelpContext);
}

TZynQLNewFeature* AddNewFeature(const QString& Description, std::int32_t HelpContext) {
  Features().push_back(std::make_unique<TZynQLNewFeature>(Description, HelpContext));
  return Features().back().get();
}

TZynQLNewFeatureForm* NewFeatureBalloon() { return Balloon().get(); }

void FreeNewFeatures() {
  Balloon().reset();
  Features().clear();
}
