#pragma once

// The data files below the item files: the placed object, the information object with its
// media and sound files carried beside it, and the hyperlinks of a text object. Objects of the
// maker's content travel by GUID only and are found again by it on reading; own objects are
// carried whole. A hyperlink to a slide of the archived lesson that the server does not know
// waits in the import context's pool until the slide's copy is read.

#include "ZynArchiveContext.h"

#include <Varnel.hh>

#include <QString>

#include <cstdint>

class TZynLIObjectWriter : public TIECommonDataWriter {
 public:
  // "LIObject" + L + "," + P + "," + K.
  TZynLIObjectWriter(const QString& Folder, ILIObject_ptr Object, std::int32_t L, std::int32_t P, std::int32_t K);
  QString GetDescription() const override { return QStringLiteral("TalSchool LIObject"); }
  QString GetDataType() const override { return QStringLiteral("LIObject"); }

 protected:
  void DoProcessRW() override;

 private:
  QString Folder_;
  ILIObject_var Object_;
  std::int32_t L_, P_, K_;
};

class TZynInfoObjectWriter : public TIECommonDataWriter {
 public:
  // "InfoObject" + L + "," + P + "," + P + "," + K. An own object's media and sound files are
  // fetched from the server and written beside under new GUID names; one that cannot be
  // fetched fails the write (EZynArchiveError) rather than name a missing file.
  TZynInfoObjectWriter(const QString& Folder, IInfoObject_ptr Object, std::int32_t L, std::int32_t P,
                       std::int32_t K);
  QString GetDescription() const override { return QStringLiteral("TalSchool InfoObject"); }
  QString GetDataType() const override { return QStringLiteral("InfoObject"); }

 protected:
  void DoProcessRW() override;

 private:
  QByteArray CarryMediaFile(const QString& StoredName) const;

  QString Folder_;
  IInfoObject_var Object_;
  std::int32_t L_, P_, K_;
};

class TZynHyperLinkWriter : public TIECommonDataWriter {
 public:
  // "HyperLink" + L + "," + P + "," + P + "," + K + "," + M. A file object's file is carried
  // beside under a new GUID name with its extension, named by "Source".
  TZynHyperLinkWriter(const QString& Folder, IInfoObjectLinkToObject_ptr Link, std::int32_t L, std::int32_t P,
                      std::int32_t K, std::int32_t M);
  QString GetDescription() const override { return QStringLiteral("TalSchool HyperLink"); }
  QString GetDataType() const override { return QStringLiteral("HyperLink"); }

 protected:
  void DoProcessRW() override;

 private:
  QString Folder_;
  IInfoObjectLinkToObject_var Link_;
};

class TZynLIObjectReader : public TIECommonDataReader {
 public:
  // Nothing is made when Owner is nil.
  TZynLIObjectReader(TZynArchiveImportContext& Context, const QString& FileName, ILessonItem_ptr Owner);
  QString GetDescription() const override { return QStringLiteral("TalSchool LIObject"); }
  QString GetDataType() const override { return QStringLiteral("LIObject"); }

  ILIObject_var NewObject;

 protected:
  void DoProcessRW() override;

 private:
  TZynArchiveImportContext& Context_;
  ILessonItem_var Owner_;
};

class TZynInfoObjectReader : public TIECommonDataReader {
 public:
  TZynInfoObjectReader(TZynArchiveImportContext& Context, const QString& FileName);
  QString GetDescription() const override { return QStringLiteral("TalSchool InfoObject"); }
  QString GetDataType() const override { return QStringLiteral("InfoObject"); }

  // A new object, or the maker's object of that GUID (nil when the server has none).
  IInfoObject_var NewObject;

 protected:
  void DoProcessRW() override;

 private:
  QString UploadCarriedFile(const QByteArray& Value) const;

  TZynArchiveImportContext& Context_;
};

class TZynHyperLinkReader : public TIECommonDataReader {
 public:
  // Nothing is made when Owner is nil.
  TZynHyperLinkReader(TZynArchiveImportContext& Context, const QString& FileName, IInfoObject_ptr Owner);
  QString GetDescription() const override { return QStringLiteral("TalSchool HyperLink"); }
  QString GetDataType() const override { return QStringLiteral("HyperLink"); }

  IInfoObjectLinkToObject_var NewObject;

 protected:
  void DoProcessRW() override;

 private:
  TZynArchiveImportContext& Context_;
  IInfoObject_var Owner_;
};

// "Position": Left, Top, Right, Bottom joined by ","; fewer than four parts read as the zero
// rectangle, a part that is not an integer ends the read (EZynArchiveError).
QByteArray PositionText(const TRect& Rect);
TRect ParsePosition(const QString& Text);
