#include "VintorPages.h"

#include "VintorPagePlaceholder.h"

#include "fmPDEMain.h"

void RegisterVintorPages() {
  RegisterVintorPagePlaceholders();
  RegisterVintorPage(vsPersonalDevelopment, [](QWidget* Owner) -> std::unique_ptr<TfrmZynARMHForm> {
    return MakeForm<TfmVintorPDEMain>(Owner);
  });
}
