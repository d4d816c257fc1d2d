#pragma once

#include "frmTalForm.h"

#include <bitset>
#include <cstdint>

// Sections of the workstation main window: 0..255.
using TZynSectionSet = std::bitset<256>;
inline constexpr std::int32_t NoSection = -3;

// The base of every form of the program: its section number and set, the active-section
// flag, the deactivation questions, showing without activation and the monitor rule.
class TfrmZynCommonTIForm : public TfrmTalForm {
  Q_OBJECT
 public:
  explicit TfrmZynCommonTIForm(QWidget* Owner = nullptr);

  virtual std::int32_t GetSectionNumber() const { return NoSection; }
  virtual void GetSectionSet(TZynSectionSet& Set) const { Set.reset(); }
  // The workstation main window tells its forms that a section opened.
  virtual void SectionChanged(std::int32_t /*Section*/, std::int32_t /*Param*/) {}
  // Whether the form may give up its section; Code tells why (3: must be asked).
  virtual bool CanDeactivate(std::uint8_t& Code);
  virtual bool CheckDeactivate(std::uint8_t& /*Code*/) { return true; }
  virtual bool ConfirmDeactivate() { return true; }
  virtual void ActivateSection(std::int32_t /*Section*/) {}

  void SetSectionActive(bool Value) { SectionActive = Value; }
  // Moves the form to the monitor its DefaultMonitor rule names; the size stays.
  void MoveToDefaultMonitor();
  // Shows the form without taking the focus from the active window (splash-like windows).
  void ShowNoActivate();

  bool NoActivate = false;
  // True from the start of construction to the end of the after-construction step.
  bool Constructing = true;
  std::int32_t SectionNumber = NoSection;
  bool SectionActive = false;

 protected:
  void AfterConstruction() override;
  void hideEvent(QHideEvent* Event) override;
};

// The section hooks of any form of the chain; nothing for other widgets.
void CallSectionChanged(QWidget* Form, std::int32_t Section, std::int32_t Param);
bool CallCanDeactivate(QWidget* Form, std::uint8_t& Code);
