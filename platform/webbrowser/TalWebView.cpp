#include "TalWebView.h"

#include "FrameWebView.h"
#include "ProgramModule.h"

#include <QWidget>

QString TalFlashNotice() {
  return QStringLiteral("Здесь должен быть Flash-ролик. Проигрыватель Flash на этом компьютере не установлен, "
                        "поэтому ролик не показывается.");
}

QString TalFlashNoticeScript() {
  // Flash objects are <embed> and <object> elements of the Flash type or with a .swf movie;
  // each is replaced by a box of its own size with the notice. Pages that add them later are
  // watched as well.
  QString notice = TalFlashNotice();
  notice.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\''), QLatin1String("\\'"));
  return QStringLiteral(R"((function() {
  var notice = '%1';
  function isFlash(e) {
    var type = (e.getAttribute('type') || '').toLowerCase();
    if (type === 'application/x-shockwave-flash') return true;
    var names = [e.getAttribute('src'), e.getAttribute('data')];
    var params = e.getElementsByTagName ? e.getElementsByTagName('param') : [];
    for (var i = 0; i < params.length; i++) {
      var n = (params[i].getAttribute('name') || '').toLowerCase();
      if (n === 'movie' || n === 'src') names.push(params[i].getAttribute('value'));
    }
    return names.some(function(s) { return s && /\.swf(\?|#|$)/i.test(s); });
  }
  function replace(root) {
    var found = root.querySelectorAll ? root.querySelectorAll('object, embed') : [];
    for (var i = 0; i < found.length; i++) {
      var e = found[i];
      if (!e.parentNode || !isFlash(e)) continue;
      var box = document.createElement('div');
      box.className = 'vintor-flash-notice';
      box.textContent = notice;
      box.style.cssText = 'display:inline-block;box-sizing:border-box;padding:8px;border:1px solid #A1A1A1;' +
          'background:#F4F4F4;color:#2A639E;font:bold 12px sans-serif;overflow:hidden;';
      var w = e.getAttribute('width'), h = e.getAttribute('height');
      if (w) box.style.width = /^\d+$/.test(w) ? w + 'px' : w;
      if (h) box.style.height = /^\d+$/.test(h) ? h + 'px' : h;
      e.parentNode.replaceChild(box, e);
    }
  }
  replace(document);
  new MutationObserver(function() { replace(document); })
      .observe(document.documentElement, {childList: true, subtree: true});
})();)")
      .arg(notice);
}

namespace {

using TMakeView = ITalWebView* (*)(QWidget*, const QString&);

TMakeView ResolveModule() {
  PrepareWebEngineContext();
  return reinterpret_cast<TMakeView>(
      ResolveProgramModule(VINTOR_BROWSER_MODULE_NAME, VINTOR_BROWSER_MODULE_PATH, "VintorMakeTalWebView"));
}

}  // namespace

ITalWebView* MakeTalWebView(QWidget* Parent) {
  static const TMakeView make = ResolveModule();
  return make ? make(Parent, TalFlashNoticeScript()) : nullptr;
}
