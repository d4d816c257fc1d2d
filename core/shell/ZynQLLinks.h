#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QWidget;

// One link of the quick-launch panel or of the popup menu. A note has no action: its hint,
// the full text, is all it shows.
struct TZynQLLink {
  QString Caption;
  // Runs with the link's value; Sender is the control clicked.
  std::function<void(std::int32_t Value, QWidget* Sender)> Action;
  std::int32_t Value = 0;
  QString Hint;
  bool IsNote = false;
};
using TZynQLLinkList = std::vector<TZynQLLink>;

// One group of the popup menu: its icon (a picture of the image resource library) and entries.
struct TZynPopupMenuLink {
  QString Icon;
  TZynQLLinkList Links;
};
using TZynPopupMenuLinkList = std::vector<TZynPopupMenuLink>;

// The name of the portal section, its tab and its link.
inline constexpr char PortalName[] = "Портал";

// The tables by workstation module index; modules without entries leave the output empty.
void QuickActionLinks(int Module, TZynQLLinkList& Links);
void NewFeatureLinks(int Module, TZynQLLinkList& Links);
void TipLinks(int Module, TZynQLLinkList& Links);
void PopupMenuLinks(int Module, TZynPopupMenuLinkList& Groups);

// The value of a section link: the sub-page in the high word (-1: none), the section in the low.
constexpr std::int32_t SectionLinkValue(std::int32_t Section, std::int32_t SubPage = -1) {
  return std::int32_t((std::uint32_t(SubPage) << 16) | (std::uint32_t(Section) & 0xFFFFu));
}
// Opens a section of the role main window: the sub-page is stored, the section selected.
void OpenSectionLink(std::int32_t Value);
// Passes command Value to the main window.
void RunCommandLink(std::int32_t Value);
// A link action that runs Command.
void MakeCommandLink(std::int32_t Command, TZynQLLink& Link);

// The tip of the day of the running module, on one line; empty when it has none.
void WorkstationTipOfTheDay(QString& Text);
