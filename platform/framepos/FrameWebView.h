#pragma once

#include <QUrl>

class QWidget;

// A web engine view of a local page: plugins and other downloaded code off, no access from
// local pages to remote addresses or, by script, to local files, no windows opened by scripts.
// The engine is in a module loaded with the first page, and the shared OpenGL context it needs
// is made then too; nil when the module cannot be loaded.
QWidget* MakeFrameWebView(QWidget* Parent, const QUrl& Page);

// Makes the OpenGL context that the web engine shares, once, before the engine's module loads.
void PrepareWebEngineContext();
