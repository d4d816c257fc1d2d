#include "frmProjectorDlg.h"

#include "ZynFormControls.h"
#include "ZynGlobalVariables.h"
#include "ZynMessageDialog.h"
#include "ZynModules.h"
#include "dtmdlZynSkinData.h"

#include <QLabel>

#include <algorithm>

namespace {

// A server failure is told to the user; the program goes on.
void ShowServerFailure(const CORBA::Exception& Error) {
  ShowMessageDialog(QString("Ошибка обращения к серверу: %1").arg(QString::fromLatin1(Error._name())), dkError,
                    TZynMsgDlgButtons{mbOK});
}

}  // namespace

TZynRDSActiveUser::TZynRDSActiveUser(IActiveUser_ptr Session) : Session(IActiveUser::_duplicate(Session)) {
  if (!CORBA::is_nil(Session)) {
    CORBA::String_var name = Session->GetName();
    Name = QString::fromUtf8(name.in());
  }
}

void TZynRDSActiveUser::GetName(QString& Result) { Result = CORBA::is_nil(Session) ? QString() : Name; }

std::uint32_t TZynDSActiveUserListRow::GetRowColor() {
  auto* list = dynamic_cast<TZynDSProjectorList*>(List);
  if (GetSelected() && list) return list->SelectedColor;
  return TCustomDSListRow::GetRowColor();
}

void TZynDSProjectorList::LoadData() {
  ClearData();
  if (CORBA::is_nil(UserManager)) return;
  TActiveUserSeq_var sessions = UserManager->GetActiveUsers();
  for (CORBA::ULong i = 0; i < sessions->length(); ++i)
    AppendRowData(std::make_unique<TZynRDSActiveUser>(sessions[i].in()));
}

std::unique_ptr<TCommonDSRow> TZynDSProjectorList::CreateRow(std::unique_ptr<TCustomRowData> Data) {
  return MakeElement<TZynDSActiveUserListRow>(this, std::move(Data));
}

bool TZynDSProjectorList::GetSelectedSession(IActiveUser_var& Session) const {
  Session = IActiveUser::_nil();
  auto* data = dynamic_cast<TZynRDSActiveUser*>(RowDataOf(GetCurrentRow()));
  if (data && !CORBA::is_nil(data->Session)) Session = IActiveUser::_duplicate(data->Session.in());
  return !CORBA::is_nil(Session);
}

TfrmProjectorDlg::TfrmProjectorDlg(QWidget* Owner)
    : TfmZynCommonDLGWindowWithImageMini(Owner), pnlList(new QWidget(pnlContainer)) {
  setObjectName(QStringLiteral("frmProjectorDlg"));
  SetCaption(QStringLiteral("Выбор проектора"));
  lblContainerCaption->setText(QStringLiteral("Список запущенных проекторов ИИП «Тал-Школа»"));
  pnlList->setObjectName(QStringLiteral("pnlList"));
}

void TfrmProjectorDlg::FormCreate() {
  list_ = MakeGrid<TZynDSProjectorList>(pnlList);
  List = list_.get();
  List->setObjectName(QStringLiteral("ProjectorList"));
  List->OnRowSelected = [this](TCustomDSList*, TCommonDSRow*) { UpdateOKButton(); };
  List->SetScrollBarSkinData(GetSkinData());
  List->SetColor(0xFFFFFF);
  List->SelectedColor = 13421772;
  try {
    List->RefreshList();
  } catch (const CORBA::Exception& error) {
    ShowServerFailure(error);
  }
  TfmZynCommonDLGWindowWithImageMini::FormCreate();
  btnOK->OnClick = [this] { CheckProjectorFree(); };
  btnOK->setEnabled(false);
  pnlContainerResize();
}

void TfrmProjectorDlg::pnlContainerResize() {
  // The list panel fills the container below its caption.
  const int top = lblContainerCaption->geometry().bottom() + 8;
  pnlList->setGeometry(10, top, std::max(0, pnlContainer->width() - 20), std::max(0, pnlContainer->height() - top - 10));
  if (List) List->SetBounds(0, 0, pnlList->width(), pnlList->height());
}

void TfrmProjectorDlg::LoadSideOverlay(QImage& Bitmap) {
  Bitmap = LoadResourcePicture(QStringLiteral("imgPlankaSelectProjector"));
}

bool TfrmProjectorDlg::GetSelectedSession(IActiveUser_var& Session) const {
  Session = IActiveUser::_nil();
  return List && List->GetSelectedSession(Session);
}

void TfrmProjectorDlg::UpdateOKButton() {
  IActiveUser_var session;
  btnOK->setEnabled(GetSelectedSession(session));
}

void TfrmProjectorDlg::CheckProjectorFree() {
  IActiveUser_var session;
  if (!GetSelectedSession(session)) return;
  try {
    if (session->IsBusy()) {
      CORBA::String_var name = session->GetName();
      ShowMessageDialog(ProjectorBusyText(QString::fromUtf8(name.in())), dkError, TZynMsgDlgButtons{mbOK});
      return;
    }
  } catch (const CORBA::Exception& error) {
    ShowServerFailure(error);
    return;
  }
  SetModalResult(mrOk);
}

bool ExecuteProjectorDialog(IActiveUser_var& Session) {
  Session = IActiveUser::_nil();
  auto dialog = MakeForm<TfrmProjectorDlg>();
  if (dialog->ShowModal() != mrOk) return false;
  return dialog->GetSelectedSession(Session);
}

QString ProjectorBusyText(const QString& Name) {
  return QString("Проектор «%1» уже используется. Выберите другой проектор или подождите пока устройство освободится.")
      .arg(Name);
}
