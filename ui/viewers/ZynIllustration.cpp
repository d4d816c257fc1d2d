#include "ZynIllustration.h"

#include "TalSchoolFramePosition.h"
#include "ZynCachedControlPicture.h"
#include "fZynArticle.h"
#include "ZynMediaKinds.h"
#include "ZynPreviewBitmap.h"

#include "ZynFormControls.h"
#include "ZynModules.h"
#include "ZynServerFiles.h"
#include "ZynVNApplication.h"
#include "ZynVNOptionsManager.h"
#include "dtmdlZynSkinData.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionGroupBox>

namespace {

class TImageClick : public QObject {
 public:
  TImageClick(QObject* Parent, TIllustration* Owner) : QObject(Parent), owner_(Owner) {}

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton) {
      owner_->ShowFull();
      return true;
    }
    return QObject::eventFilter(Watched, Event);
  }

 private:
  TIllustration* owner_;
};

// Every illustration of every article shows the same cursor: read once per resource file
// (kept on the heap: no cursor may outlive the application object in a static's destructor).
QCursor ZoomCursor() {
  static QString module;
  static QCursor* cursor = nullptr;
  const QString current = ResourceModuleHandle();
  if (!cursor || module != current) {
    delete cursor;
    cursor = new QCursor(LoadResourceCursor(QStringLiteral("CURSORZOOM")));
    module = current;
  }
  return *cursor;
}

// The strip's box: the style's group box, drawn once for each look (size, title, state, palette,
// font) and then copied. Boxes are repainted with every article and the style draws a group box
// slowly.
class TIllustrationBox : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

 protected:
  void paintEvent(QPaintEvent*) override {
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    picture_.Paint(*this, QStyle::CC_GroupBox, option,
                   QStringLiteral("%1|%2|%3").arg(option.text).arg(int(option.state)).arg(int(option.subControls)));
  }

 private:
  TZynCachedControlPicture picture_;
};

// A preview that covers its whole image (stretched, no transparency) needs nothing painted under it.
void SetPreviewPicture(TZynImage* Image, const QImage& Picture) {
  Image->SetPicture(Picture);
  Image->setAttribute(Qt::WA_OpaquePaintEvent, !Picture.isNull() && !Picture.hasAlphaChannel());
}

}  // namespace

bool IsGenericIllustrationTitle(const QString& Title) {
  return Title.toLower().contains(QStringLiteral("иллюстрация к статье ["));
}

TIllustration::TIllustration(QWidget* Panel, const TEncyclopediaItem& Item)
    : Box(new TIllustrationBox(Panel)), CaptionLabel(new QLabel(Panel)), Image(new TZynImage(Box)) {
  Box->hide();
  Box->resize(BoxWidth, BoxHeight);
  Box->setObjectName(QStringLiteral("IllustrationBox"));
  CaptionLabel->hide();
  CaptionLabel->setObjectName(QStringLiteral("IllustrationLabel"));
  CaptionLabel->setWordWrap(true);
  CaptionLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  CaptionLabel->setFont(FormFont(QStringLiteral("Microsoft Sans Serif"), 14));
  SetPanelColor(CaptionLabel, 0xEDE7E0);
  SetTextColor(CaptionLabel, 0x000000);
  CaptionLabel->resize(BoxWidth, LabelHeight);
  Image->setGeometry(1, 20, BoxWidth - 2, BoxHeight - 21);
  Image->Stretch = true;
  Image->setCursor(ZoomCursor());
  Image->installEventFilter(new TImageClick(Image, this));
  Fill(Item);
}

void TIllustration::Fill(const TEncyclopediaItem& Item) {
  InfoObject = IInfoObject::_duplicate(Item.InfoObject.in());
  Tag = Item.Tag;
  Title.clear();
  MediaFile.clear();
  Kind = 0;
  SubKind = 0;
  PreviewMode = false;
  Loaded = false;
  if (!CORBA::is_nil(InfoObject)) {
    TIOBaseData_var base = InfoObject->GetBaseData();
    Title = QString::fromUtf8(base->Name.in()).trimmed();
    TIOFilesInfo_var files = InfoObject->GetFilesInfo();
    MediaFile = QString::fromUtf8(files->MediaFile.in());
    TIOData_var data = InfoObject->GetData();
    Kind = data->Kind;
    SubKind = data->SubKind;
    TZynVNARMApplication* app = VNApplication();
    const QString cached = app ? LocalCachePath(app->Options().CachePath, FileNamePart(MediaFile)) : QString();
    if (!cached.isEmpty() && IsNotFoundStubFile(cached)) Kind = 2;
  }
  Box->setEnabled(true);
  SetPreviewPicture(Image, LoadResourcePicture(QStringLiteral("PREVIEWLOADING")));
  UpdateCaption();
}

TIllustration::~TIllustration() {
  delete CaptionLabel.data();
  delete Box.data();
}

void TIllustration::UpdateCaption() {
  Box->setTitle(GetMediaKindCaption(Kind, SubKind));
  CaptionLabel->setText(!Title.isEmpty() && !IsGenericIllustrationTitle(Title) ? Title : QString());
  CaptionLabel->resize(Box->width(), LabelHeight);
}

void TIllustration::LoadPreview() {
  if (MediaFile.toLower().endsWith(QStringLiteral(".avi"))) Kind = 3;
  PreviewMode = Kind == 8 || Kind == 9;
  if (!CORBA::is_nil(InfoObject)) {
    CORBA::String_var guid = InfoObject->GetGUID();
    IInfoObject_SubType_var subType = InfoObject->GetSubType();
    IInfoObject_SubType_var kind = CORBA::is_nil(subType) ? IInfoObject_SubType::_nil() : subType->GetKind();
    const int code = CORBA::is_nil(kind) ? 0 : int(kind->GetCode());
    const std::unique_ptr<QImage> picture = GetPreviewBitmap(QString::fromUtf8(guid.in()), 13, code);
    if (picture) SetPreviewPicture(Image, *picture);
  }
  Loaded = true;
}

void TIllustration::ShowFull() {
  THourglassCursor hourglass(true);
  const QPointer<QGroupBox> box = Box;
  box->setEnabled(false);
  struct TEnable {
    QPointer<QGroupBox> box;
    ~TEnable() {
      if (box) box->setEnabled(true);
    }
  } enable{box};
  ShowInfoObjectFullScreen(InfoObject.in(), PreviewMode, nullptr);
}

void TIllustration::Place(int Left, int Top) {
  Box->move(Left, Top);
  CaptionLabel->move(Left, Top + Box->height());
}

void TIllustration::SetShown(bool Visible) {
  Shown = Visible;
  Box->setVisible(Visible);
  CaptionLabel->setVisible(Visible);
}
