#include "ZynQLLinks.h"

#include "frmZynARMMainForm.h"

#include "ZynCommandRequest.h"
#include "ZynModules.h"
#include "frmTalForm.h"

#include <QRandomGenerator>

namespace {

// The knowledge-base module: one popup group per section.
constexpr int kKnowledgeBaseModule = 8;

void AddSectionGroup(TZynPopupMenuLinkList& Groups, const char* Icon, const QString& Caption, int Section) {
  TZynQLLink link;
  link.Caption = Caption;
  link.Hint = Caption;
  link.Value = SectionLinkValue(Section);
  link.Action = [](std::int32_t Value, QWidget*) { OpenSectionLink(Value); };
  Groups.push_back({QString::fromUtf8(Icon), {link}});
}

}  // namespace

// The other workstation modules keep their own tables; this module has none.
void QuickActionLinks(int /*Module*/, TZynQLLinkList& Links) { Links.clear(); }

void NewFeatureLinks(int /*Module*/, TZynQLLinkList& Links) { Links.clear(); }

void TipLinks(int /*Module*/, TZynQLLinkList& Links) { Links.clear(); }

void PopupMenuLinks(int Module, TZynPopupMenuLinkList& Groups) {
  Groups.clear();
  if (Module != kKnowledgeBaseModule) return;
  AddSectionGroup(Groups, "IconPopUpLesson", QStringLiteral("Уроки"), 0);
  AddSectionGroup(Groups, "IconPopUpEncyclop", QStringLiteral("Энциклопедии"), 1);
  AddSectionGroup(Groups, "IconPopUpPDE", QStringLiteral("Развитие личности"), 2);
  AddSectionGroup(Groups, "IconPopUpIO", QStringLiteral("Медиатека"), 3);
  AddSectionGroup(Groups, "IconPopUpLib", QStringLiteral("Библиотека"), 4);
  AddSectionGroup(Groups, "IconPopUpMMO", QStringLiteral("Обучение с увлечением"), 5);
  AddSectionGroup(Groups, "IconPopUpTutors", QStringLiteral("Репетиторы"), 6);
  AddSectionGroup(Groups, "IconPopUpITTrenigs", QStringLiteral("Тренинги"), 7);
  AddSectionGroup(Groups, "IconPopUpQelvo", QString::fromUtf8(PortalName), 8);
}

void OpenSectionLink(std::int32_t Value) {
  auto* main = qobject_cast<TfrmZynARMMainForm*>(TfrmTalForm::ApplicationMainForm());
  if (!main) return;
  main->SubPage = Value >> 16;
  main->SelectSection(std::int16_t(Value & 0xFFFF));
}

void RunCommandLink(std::int32_t Value) {
  auto* main = qobject_cast<TfrmZynARMHForm*>(TfrmTalForm::ApplicationMainForm());
  if (!main) return;
  TZynCommandRequest request(Value);
  bool handled = false;
  main->ExecuteCommand(request, handled);
}

void MakeCommandLink(std::int32_t Command, TZynQLLink& Link) {
  Link.Value = Command;
  Link.Action = [](std::int32_t Value, QWidget*) { RunCommandLink(Value); };
}

void WorkstationTipOfTheDay(QString& Text) {
  TZynQLLinkList tips;
  TipLinks(CurrentModuleIndex(), tips);
  Text.clear();
  if (tips.empty()) return;
  const auto& tip = tips[QRandomGenerator::global()->bounded(int(tips.size()))];
  Text = tip.Hint;
  Text.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
}
