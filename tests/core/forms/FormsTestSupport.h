#pragma once

#include "dtmdlZynSkinData.h"

#include "ZynModules.h"

#include <QString>

// The picture and skin resource files the build made, loaded once for the forms under test.
inline void LoadFormResources() {
  static const bool loaded = [] {
    LoadResourceModuleFile(QStringLiteral(VINTOR_RESOURCE_LIBRARY));
    return ReloadSkinData(QStringLiteral(VINTOR_SKIN_LIBRARY));
  }();
  (void)loaded;
}
