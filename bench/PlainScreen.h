// The fair floors' screen: what a plain Qt program shows for the same visible work, texts read by
// the RTF reader (plain Qt has none) into QTextEdits and pictures decoded with QImageReader into
// QLabels, on one plain widget of the screen's size that is painted once when complete. The widget
// is a window made once per size and kept, shown and exposed, as the program's windows are: a
// window not yet exposed would skip its paint.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

namespace bench {

class TPlainScreen {
 public:
  explicit TPlainScreen(QSize Size);
  // Whether the file could be read.
  bool AddText(const QString& Path, const QRect& Box);
  void AddPicture(const QString& Path, const QRect& Box);
  // By the file's extension, as the program's frame layer tells them.
  bool AddFile(const QString& Path, const QRect& Box);
  // One paint of everything added; then the texts and pictures go.
  void Paint();

 private:
  QWidget& window_;
};

}  // namespace bench
