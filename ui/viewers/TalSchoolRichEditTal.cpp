#include "TalSchoolRichEditTal.h"

#include "TalSchoolFramePosition.h"

#include "ZynGlobalVariables.h"
#include "ZynIntfConversions.h"
#include "ZynMessageDialog.h"
#include "ZynPanel.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <stdexcept>
#include <vector>

TTalSchoolRichEditTal::TTalSchoolRichEditTal(QWidget* Parent) : TRichEditTal(Parent) {}

bool TTalSchoolRichEditTal::LoadREDataFromFile(const QString& FileName) {
  auto* frame = qobject_cast<TTalSchoolFramePosition*>(parentWidget());
  if (!frame) return TRichEditTal::LoadREDataFromFile(FileName);
  if (CORBA::is_nil(frame->InfoObj())) return false;
  // An edit that showed a text before has its document laid out at its width: while the old text
  // goes and the new one comes in, nothing is laid out (the layout skips a document whose page
  // size is null); the page width back, it is laid out once.
  QTextDocument* text = document();
  const QSizeF page = text->pageSize();
  struct TPageBack {
    QTextDocument* text;
    QSizeF page;
    ~TPageBack() {
      if (text->pageSize() != page) text->setPageSize(page);
    }
  } pageBack{text, page};
  if (page.width() > 0) text->setPageSize(QSizeF(0, 0));
  if (!TRichEditTal::LoadREDataFromFile(FileName)) return false;
  // A shown text is painted right after it is laid out: each paragraph keeps the glyphs the
  // layout shaped instead of shaping them again for every paint.
  for (QTextBlock block = text->begin(); block.isValid(); block = block.next())
    if (QTextLayout* layout = block.layout()) layout->setCacheEnabled(true);
  LoadObjectLinks(frame->InfoObj());
  return true;
}

bool TTalSchoolRichEditTal::SaveREDataToFile(const QString& FileName) {
  auto* frame = qobject_cast<TTalSchoolFramePosition*>(parentWidget());
  if (!frame) return TRichEditTal::SaveREDataToFile(FileName);
  // The frame never stores an unchanged text or one without an object.
  if (!Modified() || CORBA::is_nil(frame->InfoObj())) return false;
  if (!TRichEditTal::SaveREDataToFile(FileName)) return false;
  return SaveHyperlinksAsObjectLinks(this, frame->InfoObj());
}

void TTalSchoolRichEditTal::SetCachedFrame(bool On) {
  cachedFrame_ = On;
  if (!On) framePicture_ = QImage();
}

bool TTalSchoolRichEditTal::event(QEvent* Event) {
  // The edit's own paint is its frame (and the corner between two scroll bars, left to Qt).
  if (cachedFrame_ && Event->type() == QEvent::Paint && frameWidth() > 0 &&
      !(horizontalScrollBar()->isVisible() && verticalScrollBar()->isVisible())) {
    PaintCachedFrame(static_cast<QPaintEvent*>(Event));
    return true;
  }
  return TRichEditTal::event(Event);
}

void TTalSchoolRichEditTal::PaintCachedFrame(QPaintEvent* Event) {
  QStyleOptionFrame option;
  initStyleOption(&option);
  const qreal ratio = devicePixelRatioF();
  const std::array<qint64, 8> key{option.rect.width(),
                                  option.rect.height(),
                                  qint64(option.state.toInt()),
                                  qint64(frameStyle()) << 32 | qint64(option.features.toInt()),
                                  qint64(option.lineWidth) << 32 | qint64(option.midLineWidth),
                                  palette().cacheKey(),
                                  qint64(reinterpret_cast<quintptr>(style())),
                                  qRound64(ratio * 1000)};
  if (framePicture_.isNull() || key != frameKey_) {
    framePicture_ = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    framePicture_.setDevicePixelRatio(ratio);
    framePicture_.fill(Qt::transparent);
    QPainter picture(&framePicture_);
    drawFrame(&picture);
    picture.end();
    frameKey_ = key;
    // The frame's lines lie within the frame width; the margin inside them shows what is under
    // the edit, so only the lines are copied. Checked on the picture, in case a style draws more.
    const QRect inside = rect().adjusted(frameWidth(), frameWidth(), -frameWidth(), -frameWidth());
    // (At a scaled resolution the whole ring is copied.)
    bool clear = inside.isValid() && ratio == 1.0;
    for (int y = inside.top(); clear && y <= inside.bottom(); ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(framePicture_.constScanLine(y));
      for (int x = inside.left(); x <= inside.right(); ++x) {
        if (qAlpha(line[x]) != 0) {
          clear = false;
          break;
        }
      }
    }
    frameInside_ = clear ? inside : QRect();
  }
  // What is painted is what the viewport and the bars leave, the frame's ring, less the clear
  // margin inside the lines: copied one side at a time (see PaintRegionByRectangles).
  QPainter painter(this);
  const QRegion lines = frameInside_.isValid() ? Event->region().subtracted(frameInside_) : Event->region();
  PaintRegionByRectangles(painter, lines, [&](const QRect&) { painter.drawImage(0, 0, framePicture_); });
}

void TTalSchoolRichEditTal::LoadObjectLinks(IInfoObject_ptr Obj) {
  if (CORBA::is_nil(Obj)) return;
  TInfoObjectLinkSeq_var links = Obj->GetLinks();
  TTextHyperLinks list;
  for (CORBA::ULong i = 0; i < links->length(); ++i) {
    IInfoObjectLinkToObject_ptr link = links[i];
    if (CORBA::is_nil(link)) continue;
    TIOLinkToObjectData_var data = link->GetLinkData();
    TTextHyperLink h;
    h.StartPos = data->StartSelection;
    h.EndPos = data->EndSelection;
    if (!CORBA::is_nil(data->BaseObject)) {
      CORBA::String_var guid = data->BaseObject->GetGUID();
      h.Target = QString::fromUtf8(guid.in());
    } else {
      h.Target = QString::fromUtf8(data->Source.in());
    }
    h.Hint = QString::fromUtf8(data->Hint.in());
    list.append(h);
  }
  LoadHLListFromArray(list);
}

namespace {

void DeleteQuietly(IBaseObject_ptr Object) {
  try {
    Object->Delete();
  } catch (...) {
    // Best effort: a link without data belongs to no object.
  }
}

}  // namespace

bool SaveHyperlinksAsObjectLinks(TRichEditTal* RichEdit, IInfoObject_ptr InfoObject) {
  if (!RichEdit || CORBA::is_nil(InfoObject) || CORBA::is_nil(ServerRoot)) return false;
  TInfoObjectLinkSeq_var old = InfoObject->GetLinks();
  std::vector<IInfoObjectLinkToObject_var> made;
  try {
    for (const TTextHyperLink& h : RichEdit->GetHyperLinksArray()) {
      IBaseObject_var object = ServerRoot->CreateObject(14);
      IInfoObjectLinkToObject_var link;
      if (!IntfToInfoObjectLinkToObject(object.in(), link)) throw std::runtime_error("no link object");
      made.push_back(link);
      TIOLinkToObjectData data;
      data.InfoObject = IInfoObject::_duplicate(InfoObject);
      data.StartSelection = h.StartPos;
      data.EndSelection = h.EndPos;
      data.BaseObject = h.Target.trimmed().isEmpty() ? IBaseObject::_nil()
                                                     : ServerRoot->GetObjectByGUID(h.Target.toUtf8().constData());
      data.Source = CORBA::string_dup(h.Target.toUtf8().constData());
      data.Hint = CORBA::string_dup(h.Hint.toUtf8().constData());
      link->SetLinkData(data);
      link->Update(CurrentUser.in());
    }
  } catch (...) {
    for (auto& link : made) DeleteQuietly(link.in());
    ShowMessageDialog(QStringLiteral("Не удалось сохранить гиперссылки текста. Прежние ссылки оставлены."), dkError,
                      {mbOK});
    return false;
  }
  for (CORBA::ULong i = 0; i < old->length(); ++i) {
    try {
      old[i]->Delete();
    } catch (...) {
      if (i == 0) {
        // Nothing old is gone yet: back to the old links alone.
        for (auto& link : made) DeleteQuietly(link.in());
        ShowMessageDialog(QStringLiteral("Не удалось сохранить гиперссылки текста. Прежние ссылки оставлены."),
                          dkError, {mbOK});
      } else {
        // Some old links are gone: the new ones stay, so the text keeps all its links.
        ShowMessageDialog(QStringLiteral("Не удалось удалить прежние гиперссылки текста."), dkError, {mbOK});
      }
      return false;
    }
  }
  return true;
}
