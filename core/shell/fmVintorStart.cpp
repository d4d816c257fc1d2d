#include "fmVintorStart.h"

#include "ZynPictureButton.h"

#include "ZynFormControls.h"
#include "ZynHelp.h"
#include "ZynModules.h"
#include "dtmdlZynSkinData.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace {

constexpr std::uint32_t kPageColor = 0xEFE7DF;  // RGB(223, 231, 239)

struct TStartButton {
  const char* Name;
  const char* Picture;
  const char* Info;
};

// By tag - 1.
constexpr TStartButton kButtons[9] = {
    {"btnLessons", "VintorStartBtnLessons", "VintorStartImgInfoLessons"},
    {"btnEncyclopedias", "VintorStartBtnEncyclopedias", "VintorStartImgInfoEncyclop"},
    {"btnPDE", "VintorStartBtnPDE", "VintorStartImgInfoPDE"},
    {"btnIOs", "VintorStartBtnIOs", "VintorStartImgInfoIO"},
    {"btnLibrary", "VintorStartBtnLibrary", "VintorStartImgInfoLib"},
    {"btnMultimediaObjects", "VintorStartBtnMultimediaObjects", "VintorStartImgInfoMultiMedia"},
    {"btnTutors", "VintorStartBtnTutors", "VintorStartImgInfoTutors"},
    {"btnTrenings", "VintorStartBtnTrenings", "VintorStartImgInfoTrenigs"},
    {"btnQelvo", "VintorStartBtnQelvo", "VintorStartImgInfoQelvo"},
};

}  // namespace

QString TfmVintorStart::InfoPictureName(int Tag) {
  if (Tag >= 1 && Tag <= 9) return QString::fromLatin1(kButtons[Tag - 1].Info);
  return QStringLiteral("VintorStartImgInfoVintor");
}

TfmVintorStart::TfmVintorStart(QWidget* Owner)
    : TfrmZynCommonHForm(Owner),
      imgBaner(new TZynImage(this)),
      imgInfo(new TZynImage(this)),
      lblFooter1(new QLabel(QStringLiteral("ИИП «Тал-Школа». АРМ База знаний."), this)),
      lblFooter2(new QLabel(QStringLiteral("Выберите раздел, с которого начнёте работу."), this)),
      btnHelp(new TZynPictureButton(QStringLiteral("VintorStartBtnHelp"), this)),
      btnClose(new TZynPictureButton(QStringLiteral("VintorStartBtnClose"), this)),
      tmrInfo(new QTimer(this)) {
  setObjectName(QStringLiteral("fmVintorStart"));
  setWindowTitle(QStringLiteral("Начало работы"));
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  SetPanelColor(this, kPageColor);
  setFixedSize(1024, 768);

  imgBaner->setObjectName(QStringLiteral("imgBaner"));
  imgBaner->SetPicture(LoadResourcePicture(QStringLiteral("VintorStartBaner")));
  imgBaner->resize(imgBaner->Picture().size());
  imgInfo->setObjectName(QStringLiteral("imgInfo"));
  imgInfo->SetPicture(LoadResourcePicture(InfoPictureName(0)));
  imgInfo->resize(imgInfo->Picture().size());

  for (int i = 0; i < 9; ++i) {
    auto* button = new TZynPictureButton(QString::fromLatin1(kButtons[i].Picture), this);
    button->setObjectName(QString::fromLatin1(kButtons[i].Name));
    button->setProperty("Tag", i + 1);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedSize(SectionButtonWidth, SectionButtonHeight);
    button->installEventFilter(this);
    const int tag = i + 1;
    connect(button, &QAbstractButton::clicked, this, [this, tag] { SectionClick(tag); });
    SectionButtons[std::size_t(i)] = button;
  }
  for (TZynPictureButton* button : {btnHelp, btnClose}) {
    button->setCursor(Qt::PointingHandCursor);
    button->resize(button->Picture().size());
  }
  btnHelp->setObjectName(QStringLiteral("btnHelp"));
  btnClose->setObjectName(QStringLiteral("btnClose"));
  connect(btnClose, &QAbstractButton::clicked, this, [this] {
    if (OnClose) OnClose(this);
  });
  connect(btnHelp, &QAbstractButton::clicked, this, [] {
    ShowHelpTopic(10380, CurrentHelpFile.isEmpty() ? QString::fromLatin1(DefaultHelpFileName) : CurrentHelpFile);
  });
  tmrInfo->setObjectName(QStringLiteral("tmrInfo"));
  tmrInfo->setInterval(300);
  tmrInfo->setSingleShot(false);
  connect(tmrInfo, &QTimer::timeout, this, &TfmVintorStart::tmrInfoTimer);

  // The 3 x 3 grid: rows 4 pixels apart, buttons 6 pixels apart.
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      TZynPictureButton* button = SectionButtons[std::size_t(row * 3 + column)];
      button->move(24 + column * (SectionButtonWidth + 6), 226 + row * (SectionButtonHeight + 4));
    }
  }
  const TZynPictureButton* pde = SectionButtons[2];
  imgInfo->move(pde->x() + pde->width() + 9, pde->y() + 2);
  imgBaner->move(22, 10);
  btnClose->move(width() - btnClose->width() - 28, height() - btnClose->height() - 34);
  btnHelp->move(btnClose->x() - 5 - btnHelp->width(), btnClose->y());
  for (QLabel* footer : {lblFooter1, lblFooter2}) {
    SetStandardFont(footer, 8, 0, 0x464646, QStringLiteral("MS Sans Serif"));
    footer->setAttribute(Qt::WA_TranslucentBackground);
    footer->adjustSize();
  }
  lblFooter1->setObjectName(QStringLiteral("lblFooter1"));
  lblFooter2->setObjectName(QStringLiteral("lblFooter2"));
  lblFooter1->move(30, height() - 60);
  lblFooter2->move(30, lblFooter1->y() + lblFooter1->height());
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    move(area.x() + (area.width() - 1024) / 2, area.y() + (area.height() - 768) / 2);
  }
}

void TfmVintorStart::SetHoveredTag(int Tag) {
  if (hovered_ == Tag) return;
  hovered_ = Tag;
  tmrInfo->start();
}

void TfmVintorStart::SectionClick(int Tag) {
  SetHoveredTag(Tag);
  if (Tag != 0 && OnSelect) OnSelect(this, Tag);
}

void TfmVintorStart::tmrInfoTimer() {
  tmrInfo->stop();
  imgInfo->SetPicture(LoadResourcePicture(InfoPictureName(hovered_)));
  imgInfo->resize(imgInfo->Picture().size());
}

int TfmVintorStart::TagUnderPointer() const {
  for (const TZynPictureButton* button : SectionButtons)
    if (button && button->isVisible() && button->rect().contains(button->mapFromGlobal(QCursor::pos())))
      return button->property("Tag").toInt();
  return 0;
}

void TfmVintorStart::ShowInfoNow(int Tag) {
  hovered_ = Tag;
  tmrInfoTimer();
}

void TfmVintorStart::showEvent(QShowEvent* Event) {
  TfrmZynCommonHForm::showEvent(Event);
  ShowInfoNow(TagUnderPointer());
}

void TfmVintorStart::hideEvent(QHideEvent* Event) {
  TfrmZynCommonHForm::hideEvent(Event);
  ShowInfoNow(0);
}

bool TfmVintorStart::eventFilter(QObject* Watched, QEvent* Event) {
  if (Event->type() == QEvent::Enter || Event->type() == QEvent::Leave) {
    const QVariant tag = Watched->property("Tag");
    if (tag.isValid()) SetHoveredTag(Event->type() == QEvent::Enter ? tag.toInt() : 0);
  }
  return TfrmZynCommonHForm::eventFilter(Watched, Event);
}
