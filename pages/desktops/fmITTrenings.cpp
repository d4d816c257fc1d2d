#include "fmITTrenings.h"

#include "TalLauncher.h"
#include "ZynGlobalVariables.h"
#include "ZynModules.h"
#include "frmMultimediaObjects.h"

#include <QEvent>
#include <QVBoxLayout>

namespace {

QString TrainingText(const CORBA::String_var& Value) { return QString::fromUtf8(Value.in()); }

}  // namespace

TITLoader::~TITLoader() { FreeTiles(); }

void TITLoader::FreeTiles() {
  for (TITDesktopControl* tile : tiles_) delete tile;
  tiles_.clear();
}

void TITLoader::Load() {
  FreeTiles();
  if (!CORBA::is_nil(ServerRoot)) {
    TTutorialInfoSeq_var trainings = ServerRoot->GetTutorials();
    tutorials_ = TrainingText(ServerRoot->GetTutorialsPath());
    if (!tutorials_.isEmpty() && !tutorials_.endsWith(QLatin1Char('/'))) tutorials_ += QLatin1Char('/');
    for (CORBA::ULong i = 0; i < trainings->length(); ++i) {
      const TTutorialInfo& info = trainings[i];
      auto* tile = new TITDesktopControl(panel_);
      tile->resize(TrainingTileWidth, TrainingTileHeight);
      tile->SetExePath(TrainingProgramPath(tutorials_, TrainingText(info.ProgramPath)));
      tile->SetDataFile(TrainingDataPath(tutorials_, TrainingText(info.ProgramPath), TrainingText(info.DataFileName)));
      tile->SetCaption(TrainingText(info.Caption));
      tile->SetIconName(TrainingText(info.IconName));
      tile->OnClick = [this](TCustomMODesktopControl* Sender) { RunTraining(Sender); };
      tile->show();
      tiles_.push_back(tile);
    }
  }
  Arrange();
}

void TITLoader::SetBounds(const QRect& Bounds) {
  if (Bounds == bounds_) return;
  bounds_ = Bounds;
  Arrange();
}

void TITLoader::Arrange() {
  const std::vector<QRect> places = ArrangeTrainingTiles(int(tiles_.size()), bounds_);
  for (std::size_t i = 0; i < places.size(); ++i) tiles_[i]->setGeometry(places[i]);
}

bool TITLoader::RunTraining(TCustomMODesktopControl* Sender) {
  auto* tile = qobject_cast<TITDesktopControl*>(Sender);
  if (!tile || !tile->isEnabled()) return false;
  const TDesktopLaunch launch = TrainingLaunch(tutorials_, tile->ExePath(), tile->DataFile());
  if (!launch.Inside) return false;
  const THourglassCursor hourglass(true);
  return CreateProcessEx(launch.Program, launch.Arguments, launch.Folder);
}

TfmITTrenings::TfmITTrenings(QWidget* Owner) : TfrmZynARMPSForm(Owner) {
  setObjectName(QStringLiteral("fmITTrenings"));
  tsItTrenings_ = new QWidget(this);
  tsItTrenings_->setObjectName(QStringLiteral("tsItTrenings"));
  auto* layout = new QVBoxLayout(tsItTrenings_);
  layout->setContentsMargins(0, 0, 0, 0);
  pnlItTrenings_ = new QWidget(tsItTrenings_);
  pnlItTrenings_->setObjectName(QStringLiteral("pnlItTrenings"));
  pnlItTrenings_->setAutoFillBackground(true);
  layout->addWidget(pnlItTrenings_);
}

TfmITTrenings::~TfmITTrenings() {
  loader_.reset();
  delete tsItTrenings_.data();
}

void TfmITTrenings::FormCreate() {
  TfrmZynARMPSForm::FormCreate();
  loader_ = std::make_unique<TITLoader>(pnlItTrenings_);
  pnlItTrenings_->installEventFilter(this);
  pnlItTreningsResize();
  loader_->Load();
}

bool TfmITTrenings::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == pnlItTrenings_ && Event->type() == QEvent::Resize) pnlItTreningsResize();
  return TfrmZynARMPSForm::eventFilter(Watched, Event);
}

void TfmITTrenings::pnlItTreningsResize() {
  if (loader_) loader_->SetBounds(QRect(0, 0, pnlItTrenings_->width(), pnlItTrenings_->height()));
}

void TfmITTrenings::SetPageColor(std::int32_t Color) {
  if (Color == color_) return;
  color_ = Color;
  QPalette palette = pnlItTrenings_->palette();
  palette.setColor(QPalette::Window, QColor(Color & 0xFF, (Color >> 8) & 0xFF, (Color >> 16) & 0xFF));
  pnlItTrenings_->setPalette(palette);
}

std::int32_t TfmITTrenings::GetHelpContext() const { return VintorSectionInfo(vsTrainings).HelpContext; }

void TfmVintorITTrenings::FormCreate() {
  TfmITTrenings::FormCreate();
  AddDesktopFrame(Panel());
}
