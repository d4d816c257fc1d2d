#include "ZynVintorPages.h"

#include "ZynQLLinks.h"
#include "frmZynARMHForm.h"

#include <array>

namespace {

std::array<TZynVintorPageCreator, VintorSectionCount>& Creators() {
  static std::array<TZynVintorPageCreator, VintorSectionCount> creators;
  return creators;
}

bool ValidSection(int Section) { return Section >= 0 && Section < VintorSectionCount; }

}  // namespace

TZynVintorSectionInfo VintorSectionInfo(int Section) {
  static const struct {
    const char* Tab;
    const char* Class;
    const char* Sheet;
  } kSections[VintorSectionCount] = {
      {"Уроки", "TfrmZynVintorLessonBE", "tsControlPage"},
      {"Энциклопедии", "TfrmZynVintorENBE", "tsControlPage"},
      {"Развитие личности", "TfmVintorPDEMain", "tsPersonalDevelopment"},
      {"Медиатека", "TfrmZynVintorIOBE", "tsControlPage"},
      {"Библиотека", "TZynVintorLibraryBE", "tsControlPage"},
      {"Обучение с увлечением", "TfmZynVintorMO", "tsMultimeduaObjects"},
      {"Репетиторы", "TfrmZynVintorTutorBE", "tsControlPage"},
      {"Тренинги", "TfmVintorITTrenings", "tsItTrenings"},
      {nullptr, "TfmVintorQelvo", "tsQelvo"},
  };
  if (!ValidSection(Section)) return {QString(), "", "tsStart", 10380};
  const auto& entry = kSections[Section];
  // The portal's tab carries the portal's name.
  const QString tab = entry.Tab ? QString::fromUtf8(entry.Tab) : QString::fromUtf8(PortalName);
  return {tab, entry.Class, entry.Sheet, 10390 + 10 * Section};
}

void RegisterVintorPage(int Section, TZynVintorPageCreator Creator) {
  if (ValidSection(Section)) Creators()[std::size_t(Section)] = std::move(Creator);
}

std::unique_ptr<TfrmZynARMHForm> CreateVintorPage(int Section, QWidget* Owner) {
  if (!ValidSection(Section) || !Creators()[std::size_t(Section)]) return nullptr;
  return Creators()[std::size_t(Section)](Owner);
}

void ClearVintorPages() {
  for (auto& creator : Creators()) creator = nullptr;
}
