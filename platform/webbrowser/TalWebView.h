// The page area of the browser control: a web engine view behind a small interface, made by a
// module loaded with the first browser, so that the web engine is not loaded at start.
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

// How a navigation was asked for.
enum class TTalNavigationKind { Typed, Link, Form, Redirect, History, Reload, Other };

class ITalWebView {
 public:
  virtual ~ITalWebView() = default;

  // The view itself; its parent is the browser.
  virtual QWidget* Widget() = 0;
  virtual void Navigate(const QUrl& Address) = 0;
  virtual void GoBack() = 0;
  virtual void GoForward() = 0;
  virtual void Stop() = 0;
  virtual void Refresh() = 0;
  // The address and the title of the page shown.
  virtual QUrl Address() const = 0;
  virtual QString Title() const = 0;
  // The page's scroll position and the size of its contents, in page pixels.
  virtual QPoint ScrollPosition() const = 0;
  virtual QSize ContentsSize() const = 0;
  virtual void ScrollTo(const QPoint& Position) = 0;

  // Asked for every navigation of the page and of its frames; false refuses it.
  std::function<bool(const QUrl& Address, TTalNavigationKind Kind, bool MainFrame)> AcceptNavigation;
  // A page finished loading (Ok false: it failed or was refused).
  std::function<void(bool Ok)> OnLoadFinished;
  // The scroll position or the contents size changed.
  std::function<void()> OnScrollChanged;
  // F1 was pressed inside the page.
  std::function<void()> OnHelpKey;
  // The page's status text (a link under the mouse).
  std::function<void(const QString& Text)> OnStatusText;
};

// The notice that stands in for each Flash object of a page: no Flash runtime is installed here,
// and the script run in every page that puts it in their place.
QString TalFlashNotice();
QString TalFlashNoticeScript();

// A new view on Parent; nil when the web engine module cannot be loaded.
ITalWebView* MakeTalWebView(QWidget* Parent);
