#pragma once

#include "RichEditTal.h"

#include <Varnel.hh>

#include <QImage>
#include <QRect>

#include <array>

// The rich edit of text objects. In a frame viewer it loads the object's link objects with the
// text and, when the text was changed, stores them with it; elsewhere it is a plain hyperlink
// rich edit. Link clicks are the frame's (web and mail addresses to the desktop, anything else
// to the digest-article click).
class TTalSchoolRichEditTal : public TRichEditTal {
  Q_OBJECT
 public:
  explicit TTalSchoolRichEditTal(QWidget* Parent = nullptr);

  bool LoadREDataFromFile(const QString& FileName) override;
  bool SaveREDataToFile(const QString& FileName) override;
  // The object's links from the server: range, target (the linked object's GUID, else the
  // source text) and hint.
  void LoadObjectLinks(IInfoObject_ptr Obj);

  // Keeps the picture of its frame and copies it for each paint while size, look and state stay
  // (the style strokes the frame of a page-sized edit slowly); the same pixels as drawn afresh.
  void SetCachedFrame(bool On);
  bool CachedFrame() const { return cachedFrame_; }

 protected:
  bool event(QEvent* Event) override;

 private:
  void PaintCachedFrame(QPaintEvent* Event);

  bool cachedFrame_ = false;
  QImage framePicture_;
  // What the picture was drawn for: size, style option state and frame, palette, style.
  std::array<qint64, 8> frameKey_{};
  // Inside the frame's lines, where the picture is clear; empty when it is not.
  QRect frameInside_;
};

// Replaces the object's link objects on the server with the edit's hyperlinks. The new links
// are stored first and the old ones deleted afterwards; when storing fails, the new ones are
// removed again and the old ones stay; either failure is told in a message box. True when the
// server holds exactly the edit's links. Nothing without both.
bool SaveHyperlinksAsObjectLinks(TRichEditTal* RichEdit, IInfoObject_ptr InfoObject);
