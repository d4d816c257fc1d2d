#pragma once

#include <QUrl>

class QWidget;

// A web engine view of a local page: plugins and other downloaded code off, no access from
// local pages to remote addresses or, by script, to local files, no windows opened by scripts. Made only when a page is shown.
QWidget* MakeFrameWebView(QWidget* Parent, const QUrl& Page);
