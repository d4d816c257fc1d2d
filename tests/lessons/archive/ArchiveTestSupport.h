#pragma once

// What the archive tests share: the demo objects they archive, file helpers, and the fixture that
// attaches to a development server and compares two lesson trees field by field.
#include "ZynLIObjectDataFiles.h"
#include "ZynLessonDataFiles.h"
#include "ZynVictorineDataFiles.h"

#include "LessonSession.h"
#include "ZynFileObjectLoader.h"
#include "ZynServerFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <optional>
#include <vector>

namespace {

constexpr const char* kControlWork = "{A7C14000-0000-4000-8000-000000000001}";  // «Дроби. Контрольная работа»
constexpr const char* kVictorine = "{A7C14000-0000-4000-8000-000000000002}";    // «Знатоки природы»
constexpr const char* kPresentation = "{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4B07}";  // «Дроби вокруг нас»
constexpr const char* kSummarySlide = "{A7C13000-0000-4000-8000-000000000001}";  // «Итоги», variant 2
constexpr const char* kSuppliedPicture = "{A7C12000-0000-4000-8000-000000000002}";
constexpr const char* kWorksheet = "{A7C12000-0000-4000-8000-000000000003}";  // the file object

QString Utf8(const char* text) { return QString::fromUtf8(text ? text : ""); }
QString Guid(IBaseObject_ptr object) { return Utf8(CORBA::String_var(object->GetGUID()).in()); }
QByteArray Bytes(const TTalSchoolPicture& picture) {
  return QByteArray(reinterpret_cast<const char*>(picture.get_buffer()), qsizetype(picture.length()));
}

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A server media file's bytes, fetched over TFTP; empty for none.
QByteArray MediaBytes(const char* name) {
  if (!name || !*name) return QByteArray();
  QString local;
  FetchMediaFile(Utf8(name), QString(), 0, local);
  return FileBytes(local);
}

TIEDataFile ReadData(const QString& path) { return ParseFileData(FileBytes(path)); }
void WriteData(const QString& path, const TIEDataFile& data) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(CreateFileData(data.Version, data.Description, data.DataType, data.List));
}
// Sets (or, with a null value, removes) an entry of a data file.
[[maybe_unused]] void EditEntry(const QString& path, const QString& name, const std::optional<QByteArray>& value) {
  TIEDataFile data = ReadData(path);
  auto it = std::find_if(data.List.begin(), data.List.end(), [&](const TIEData& e) { return e.Name == name; });
  if (!value) {
    ASSERT_NE(it, data.List.end()) << name.toStdString();
    data.List.erase(it);
  } else if (it == data.List.end()) {
    data.List.push_back({name, *value});
  } else {
    it->Value = *value;
  }
  WriteData(path, data);
}

class TArchiveTestBase : public TLessonSessionTest {
 protected:
  void SetUp() override {
    Attach();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(temp_.isValid());
  }

  // Two levels below the temporary folder, so that names going up stay inside it.
  QString Folder(const QString& name) {
    const QString folder = temp_.filePath(QStringLiteral("d/s/") + name) + '/';
    QDir().mkpath(folder);
    return folder;
  }

  ILesson_var ReadLesson(const QString& folder) {
    TZynLessonReader reader(folder + QStringLiteral("Lesson") + C_FN_DEFEXT);
    reader.ProcessRW();
    return reader.NewObject;
  }

  void CompareInfo(IInfoObject_ptr a, IInfoObject_ptr b) {
    ASSERT_EQ(CORBA::is_nil(a), CORBA::is_nil(b));
    if (CORBA::is_nil(a)) return;
    if (a->GetIsTal()) {
      EXPECT_EQ(Guid(a), Guid(b)) << "a supplied object is the same object";
      return;
    }
    EXPECT_NE(Guid(a), Guid(b));
    const IInfoObject_SubType_var sa = a->GetSubType(), sb = b->GetSubType();
    ASSERT_EQ(CORBA::is_nil(sa), CORBA::is_nil(sb));
    if (!CORBA::is_nil(sa)) {
      EXPECT_EQ(Guid(sa), Guid(sb));
    }
    const IInfoObject_BrowserType_var ba = a->GetBrowserType(), bb = b->GetBrowserType();
    ASSERT_EQ(CORBA::is_nil(ba), CORBA::is_nil(bb));
    if (!CORBA::is_nil(ba)) {
      EXPECT_EQ(Guid(ba), Guid(bb));
    }
    EXPECT_STREQ(TIOBaseData_var(a->GetBaseData())->Name.in(), TIOBaseData_var(b->GetBaseData())->Name.in());
    EXPECT_STREQ(CORBA::String_var(a->GetDescription()).in(), CORBA::String_var(b->GetDescription()).in());
    const TIOFilesInfo_var fa = a->GetFilesInfo(), fb = b->GetFilesInfo();
    EXPECT_EQ(MediaBytes(fa->MediaFile.in()), MediaBytes(fb->MediaFile.in()));
    EXPECT_EQ(MediaBytes(fa->SoundFile.in()), MediaBytes(fb->SoundFile.in()));
    EXPECT_EQ(QString(fa->MediaFile.in()).isEmpty(), QString(fb->MediaFile.in()).isEmpty());
    EXPECT_EQ(TInfoObjectLinkSeq_var(a->GetLinks())->length(), TInfoObjectLinkSeq_var(b->GetLinks())->length());
  }

  void ComparePlaced(ILIObject_ptr a, ILIObject_ptr b) {
    ASSERT_EQ(CORBA::is_nil(a), CORBA::is_nil(b));
    if (CORBA::is_nil(a)) return;
    const TRect ra = a->GetPosition(), rb = b->GetPosition();
    EXPECT_EQ(PositionText(ra), PositionText(rb));
    EXPECT_EQ(a->GetNumber(), b->GetNumber());
    EXPECT_EQ(a->GetReserved(), b->GetReserved());
    CompareInfo(IInfoObject_var(a->GetInfoObject()).in(), IInfoObject_var(b->GetInfoObject()).in());
  }

  void CompareObjects(const TLIObjectSeq& a, const TLIObjectSeq& b) {
    ASSERT_EQ(a.length(), b.length());
    for (CORBA::ULong i = 0; i < a.length(); ++i) ComparePlaced(a[i].in(), b[i].in());
  }

  void CompareItem(ILessonItem_ptr a, ILessonItem_ptr b) {
    ASSERT_FALSE(CORBA::is_nil(a));
    ASSERT_FALSE(CORBA::is_nil(b));
    const std::string name = Utf8(CORBA::String_var(a->GetName()).in()).toStdString();
    SCOPED_TRACE(name);
    EXPECT_EQ(a->GetObjectType(), b->GetObjectType());
    EXPECT_EQ(a->GetItemType(), b->GetItemType());
    EXPECT_STREQ(CORBA::String_var(a->GetName()).in(), CORBA::String_var(b->GetName()).in());
    EXPECT_STREQ(CORBA::String_var(a->GetComment()).in(), CORBA::String_var(b->GetComment()).in());
    EXPECT_EQ(a->GetOrder(), b->GetOrder());
    EXPECT_EQ(a->GetMarker(), b->GetMarker());
    EXPECT_EQ(Bytes(TTalSchoolPicture_var(a->GetPreview()).in()), Bytes(TTalSchoolPicture_var(b->GetPreview()).in()));
    EXPECT_EQ(Bytes(TTalSchoolPicture_var(a->GetBackground()).in()),
              Bytes(TTalSchoolPicture_var(b->GetBackground()).in()));
    const ILessonSlide_var sa = ILessonSlide::_narrow(a), sb = ILessonSlide::_narrow(b);
    if (!CORBA::is_nil(sa)) {
      ASSERT_FALSE(CORBA::is_nil(sb));
      EXPECT_EQ(sa->GetLessonSlideType(), sb->GetLessonSlideType());
      CompareObjects(TLIObjectSeq_var(sa->GetLIObjects()).in(), TLIObjectSeq_var(sb->GetLIObjects()).in());
      return;
    }
    const ILessonTest_var ta = ILessonTest::_narrow(a), tb = ILessonTest::_narrow(b);
    ASSERT_FALSE(CORBA::is_nil(ta));
    ASSERT_FALSE(CORBA::is_nil(tb));
    const CORBA::Long kind = ta->GetLessonTestType();
    ASSERT_EQ(kind, tb->GetLessonTestType());
    EXPECT_EQ(ta->GetTutorTest(), tb->GetTutorTest());
    ComparePlaced(ILIObject_var(ta->GetQuestion()).in(), ILIObject_var(tb->GetQuestion()).in());
    ComparePlaced(ILIObject_var(ta->GetInfoObject()).in(), ILIObject_var(tb->GetInfoObject()).in());
    switch (kind) {
      case 1: {
        const ILessonTestTypeYesNo_var x = ILessonTestTypeYesNo::_narrow(a), y = ILessonTestTypeYesNo::_narrow(b);
        EXPECT_EQ(x->GetAnswer(), y->GetAnswer());
        break;
      }
      case 2: {
        const ILessonTestType1N_var x = ILessonTestType1N::_narrow(a), y = ILessonTestType1N::_narrow(b);
        EXPECT_EQ(x->GetAnswer(), y->GetAnswer());
        CompareObjects(TLIObjectSeq_var(x->GetItems()).in(), TLIObjectSeq_var(y->GetItems()).in());
        break;
      }
      case 3: {
        const ILessonTestTypeMN_var x = ILessonTestTypeMN::_narrow(a), y = ILessonTestTypeMN::_narrow(b);
        EXPECT_EQ(x->GetKind(), y->GetKind());
        CompareObjects(TLIObjectSeq_var(x->GetItems()).in(), TLIObjectSeq_var(y->GetItems()).in());
        break;
      }
      case 4: {
        const ILessonTestTypeInputTextSmall_var x = ILessonTestTypeInputTextSmall::_narrow(a),
                                                y = ILessonTestTypeInputTextSmall::_narrow(b);
        EXPECT_STREQ(CORBA::String_var(x->GetAnswer()).in(), CORBA::String_var(y->GetAnswer()).in());
        break;
      }
      case 5: {
        const ILessonTestTypeComparison_var x = ILessonTestTypeComparison::_narrow(a),
                                            y = ILessonTestTypeComparison::_narrow(b);
        CompareObjects(TLIObjectSeq_var(x->GetItems()).in(), TLIObjectSeq_var(y->GetItems()).in());
        CompareObjects(TLIObjectSeq_var(x->GetComparableItems()).in(), TLIObjectSeq_var(y->GetComparableItems()).in());
        break;
      }
      case 6: {
        const ILessonTestTypeContinueSequence_var x = ILessonTestTypeContinueSequence::_narrow(a),
                                                  y = ILessonTestTypeContinueSequence::_narrow(b);
        EXPECT_EQ(x->GetHideItem(), y->GetHideItem());
        CompareObjects(TLIObjectSeq_var(x->GetItems()).in(), TLIObjectSeq_var(y->GetItems()).in());
        break;
      }
      case 7: {
        const ILessonTestTypeClassification_var x = ILessonTestTypeClassification::_narrow(a),
                                                y = ILessonTestTypeClassification::_narrow(b);
        CompareObjects(TLIObjectSeq_var(x->GetItems()).in(), TLIObjectSeq_var(y->GetItems()).in());
        CompareObjects(TLIObjectSeq_var(x->GetComparableItems()).in(), TLIObjectSeq_var(y->GetComparableItems()).in());
        break;
      }
      case 8: {
        const ILessonTestTypeSortSequence_var x = ILessonTestTypeSortSequence::_narrow(a),
                                              y = ILessonTestTypeSortSequence::_narrow(b);
        CompareObjects(TLIObjectSeq_var(x->GetItems()).in(), TLIObjectSeq_var(y->GetItems()).in());
        break;
      }
      case 9: {
        const ILessonTestTypeInterSelect_var x = ILessonTestTypeInterSelect::_narrow(a),
                                             y = ILessonTestTypeInterSelect::_narrow(b);
        TSelectTextSeq_var sx = x->GetItems(), sy = y->GetItems();
        ASSERT_EQ(sx->length(), sy->length());
        EXPECT_GT(sx->length(), 0u);
        for (CORBA::ULong i = 0; i < sx->length(); ++i) {
          EXPECT_EQ(sx[i]->GetBeginSelection(), sy[i]->GetBeginSelection());
          EXPECT_EQ(sx[i]->GetEndSelection(), sy[i]->GetEndSelection());
        }
        break;
      }
      case 10: {
        const ILessonTestTypeInputSomeTextSmall_var x = ILessonTestTypeInputSomeTextSmall::_narrow(a),
                                                    y = ILessonTestTypeInputSomeTextSmall::_narrow(b);
        TQuestionItemOfTestSeq_var qx = x->GetQuestionOfItems(), qy = y->GetQuestionOfItems();
        ASSERT_EQ(qx->length(), qy->length());
        EXPECT_GT(qx->length(), 0u);
        for (CORBA::ULong i = 0; i < qx->length(); ++i) {
          EXPECT_EQ(qx[i]->GetNumber(), qy[i]->GetNumber());
          EXPECT_STREQ(CORBA::String_var(qx[i]->GetAnswer()).in(), CORBA::String_var(qy[i]->GetAnswer()).in());
          ComparePlaced(ILIObject_var(qx[i]->GetQuestion()).in(), ILIObject_var(qy[i]->GetQuestion()).in());
          EXPECT_EQ(Guid(ILessonTest_var(qy[i]->GetTest()).in()), Guid(b));
        }
        break;
      }
      default:
        ADD_FAILURE() << "kind " << kind;
    }
  }

  void CompareList(ILessonItemList_ptr a, ILessonItemList_ptr b) {
    ASSERT_EQ(a->GetCount(), b->GetCount());
    for (CORBA::Long i = 0; i < a->GetCount(); ++i)
      CompareItem(ILessonItem_var(a->GetLessonItem(i)).in(), ILessonItem_var(b->GetLessonItem(i)).in());
  }

  static std::vector<ILessonVariant_var> ByNumber(ILesson_ptr lesson) {
    TLessonVariantSeq_var seq = lesson->GetVariants();
    std::vector<ILessonVariant_var> variants;
    for (CORBA::ULong i = 0; i < seq->length(); ++i) variants.push_back(ILessonVariant::_duplicate(seq[i].in()));
    std::sort(variants.begin(), variants.end(), [](const auto& x, const auto& y) { return x->GetNumber() < y->GetNumber(); });
    return variants;
  }

  // The links of the text object on the first slide of variant 1 of a control work.
  static TInfoObjectLinkSeq* LinksOfFirstSlide(ILesson_ptr lesson) {
    const ILessonItemList_var items = ByNumber(lesson)[0]->GetLessonItems();
    const ILessonSlide_var slide = ILessonSlide::_narrow(ILessonItem_var(items->GetLessonItem(0)).in());
    TLIObjectSeq_var objects = slide->GetLIObjects();
    const IInfoObject_var text = objects[2]->GetInfoObject();
    return text->GetLinks();
  }

  static ILessonItem_ptr VariantItem(ILesson_ptr lesson, int variant, int index) {
    const ILessonItemList_var items = ByNumber(lesson)[variant - 1]->GetLessonItems();
    return items->GetLessonItem(index);
  }

  QTemporaryDir temp_;
};

}  // namespace
