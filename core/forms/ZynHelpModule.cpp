// The help module: the help collection reader over the Qt help library, loaded on first use.
#include "ZynHelpSource.h"

#include <QHelpEngineCore>
#include <QHelpLink>

#include <memory>

namespace {

class TQtHelpSource final : public IZynHelpSource {
 public:
  bool Open(const QString& Collection) override {
    engine_ = std::make_unique<QHelpEngineCore>(Collection);
    engine_->setReadOnly(true);
    return engine_->setupData();
  }

  bool FindDocument(const QString& Id, QString* Title, QUrl* Url) override {
    const QList<QHelpLink> links = engine_ ? engine_->documentsForIdentifier(Id) : QList<QHelpLink>();
    if (links.isEmpty()) return false;
    *Title = links.first().title;
    *Url = links.first().url;
    return true;
  }

  QByteArray FileData(const QUrl& Url) override { return engine_ ? engine_->fileData(Url) : QByteArray(); }

 private:
  std::unique_ptr<QHelpEngineCore> engine_;
};

}  // namespace

extern "C" Q_DECL_EXPORT IZynHelpSource* VintorCreateHelpSource() { return new TQtHelpSource; }
