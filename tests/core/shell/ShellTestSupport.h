#pragma once

#include "dtmdlZynSkinData.h"
#include "frmTalForm.h"

#include "ZynMessageDialog.h"
#include "ZynModules.h"

#include <QString>

#include <vector>

// The picture and skin resource files the build made, loaded once for the windows under test.
inline void LoadShellResources() {
  static const bool loaded = [] {
    LoadResourceModuleFile(QStringLiteral(VINTOR_RESOURCE_LIBRARY));
    return ReloadSkinData(QStringLiteral(VINTOR_SKIN_LIBRARY));
  }();
  (void)loaded;
}

// Answers every message box with Answer and keeps the texts asked; the box again on leaving.
class TMessageBoxAnswer {
 public:
  explicit TMessageBoxAnswer(int Answer) : answer_(Answer) {
    SetMessageBoxHook([this](const QString& Text, std::uint8_t, TZynMsgDlgButtons) {
      Texts.push_back(Text);
      return answer_;
    });
  }
  ~TMessageBoxAnswer() { SetMessageBoxHook({}); }
  TMessageBoxAnswer(const TMessageBoxAnswer&) = delete;
  TMessageBoxAnswer& operator=(const TMessageBoxAnswer&) = delete;

  void SetAnswer(int Answer) { answer_ = Answer; }
  std::vector<QString> Texts;

 private:
  int answer_;
};
