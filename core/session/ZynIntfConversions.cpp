#include "ZynIntfConversions.h"

#include <zlib.h>

#include <QBuffer>
#include <QByteArray>
#include <cstring>

bool IntfToVarnel(CORBA::Object_ptr Source, IVarnel_var& Target) { return IntfTo<IVarnel>(Source, Target); }

bool IntfToUser(CORBA::Object_ptr Source, IUser_var& Target) { return IntfTo<IUser>(Source, Target); }
bool IntfToUserTeacher(CORBA::Object_ptr Source, IUserTeacher_var& Target) {
  return IntfTo<IUserTeacher>(Source, Target);
}
bool IntfToUserStudent(CORBA::Object_ptr Source, IUserStudent_var& Target) {
  return IntfTo<IUserStudent>(Source, Target);
}
bool IntfToCVAllowedUser(CORBA::Object_ptr Source, ICVAllowedUser_var& Target) {
  return IntfTo<ICVAllowedUser>(Source, Target);
}
bool IntfToUserRole(CORBA::Object_ptr Source, IUserRole_var& Target) {
  return IntfTo<IUserRole>(Source, Target);
}
bool IntfToClass(CORBA::Object_ptr Source, IClass_var& Target) { return IntfTo<IClass>(Source, Target); }
bool IntfToGroup(CORBA::Object_ptr Source, IGroup_var& Target) { return IntfTo<IGroup>(Source, Target); }
bool IntfToStudentGroup(CORBA::Object_ptr Source, IStudentGroup_var& Target) {
  return IntfTo<IStudentGroup>(Source, Target);
}
bool IntfToDiscipline(CORBA::Object_ptr Source, IDiscipline_var& Target) {
  return IntfTo<IDiscipline>(Source, Target);
}
bool IntfToUserTeacherDiscipline(CORBA::Object_ptr Source, IUserTeacherDiscipline_var& Target) {
  return IntfTo<IUserTeacherDiscipline>(Source, Target);
}
bool IntfToLesson(CORBA::Object_ptr Source, ILesson_var& Target) { return IntfTo<ILesson>(Source, Target); }
bool IntfToLessonVariant(CORBA::Object_ptr Source, ILessonVariant_var& Target) {
  return IntfTo<ILessonVariant>(Source, Target);
}
bool IntfToLessonItem(CORBA::Object_ptr Source, ILessonItem_var& Target) {
  return IntfTo<ILessonItem>(Source, Target);
}
bool IntfToLessonSlide(CORBA::Object_ptr Source, ILessonSlide_var& Target) {
  return IntfTo<ILessonSlide>(Source, Target);
}
bool IntfToLessonSlidePattern(CORBA::Object_ptr Source, ILessonSlidePattern_var& Target) {
  return IntfTo<ILessonSlidePattern>(Source, Target);
}
bool IntfToLessonMasterSlide(CORBA::Object_ptr Source, ILessonMasterSlide_var& Target) {
  return IntfTo<ILessonMasterSlide>(Source, Target);
}
bool IntfToLIObject(CORBA::Object_ptr Source, ILIObject_var& Target) {
  return IntfTo<ILIObject>(Source, Target);
}
bool IntfToLessonTest(CORBA::Object_ptr Source, ILessonTest_var& Target) {
  return IntfTo<ILessonTest>(Source, Target);
}
bool IntfToSelectText(CORBA::Object_ptr Source, ISelectText_var& Target) {
  return IntfTo<ISelectText>(Source, Target);
}
bool IntfToQuestionItemOfTest(CORBA::Object_ptr Source, IQuestionItemOfTest_var& Target) {
  return IntfTo<IQuestionItemOfTest>(Source, Target);
}
bool IntfToLessonTestTypeYesNo(CORBA::Object_ptr Source, ILessonTestTypeYesNo_var& Target) {
  return IntfTo<ILessonTestTypeYesNo>(Source, Target);
}
bool IntfToLessonTestType1N(CORBA::Object_ptr Source, ILessonTestType1N_var& Target) {
  return IntfTo<ILessonTestType1N>(Source, Target);
}
bool IntfToLessonTestTypeMN(CORBA::Object_ptr Source, ILessonTestTypeMN_var& Target) {
  return IntfTo<ILessonTestTypeMN>(Source, Target);
}
bool IntfToLessonTestTypeInputTextSmall(CORBA::Object_ptr Source, ILessonTestTypeInputTextSmall_var& Target) {
  return IntfTo<ILessonTestTypeInputTextSmall>(Source, Target);
}
bool IntfToLessonTestTypeComparison(CORBA::Object_ptr Source, ILessonTestTypeComparison_var& Target) {
  return IntfTo<ILessonTestTypeComparison>(Source, Target);
}
bool IntfToLessonTestTypeContinueSequence(CORBA::Object_ptr Source,
                                          ILessonTestTypeContinueSequence_var& Target) {
  return IntfTo<ILessonTestTypeContinueSequence>(Source, Target);
}
bool IntfToLessonTestTypeClassification(CORBA::Object_ptr Source, ILessonTestTypeClassification_var& Target) {
  return IntfTo<ILessonTestTypeClassification>(Source, Target);
}
bool IntfToLessonTestTypeSortSequence(CORBA::Object_ptr Source, ILessonTestTypeSortSequence_var& Target) {
  return IntfTo<ILessonTestTypeSortSequence>(Source, Target);
}
bool IntfToLessonTestTypeInterSelect(CORBA::Object_ptr Source, ILessonTestTypeInterSelect_var& Target) {
  return IntfTo<ILessonTestTypeInterSelect>(Source, Target);
}
bool IntfToLessonTestTypeInputSomeTextSmall(CORBA::Object_ptr Source,
                                            ILessonTestTypeInputSomeTextSmall_var& Target) {
  return IntfTo<ILessonTestTypeInputSomeTextSmall>(Source, Target);
}
bool IntfToVictorine(CORBA::Object_ptr Source, IVictorine_var& Target) {
  return IntfTo<IVictorine>(Source, Target);
}
bool IntfToVictorineThemeItem(CORBA::Object_ptr Source, IVictorineThemeItem_var& Target) {
  return IntfTo<IVictorineThemeItem>(Source, Target);
}
bool IntfToVictorineItem(CORBA::Object_ptr Source, IVictorineItem_var& Target) {
  return IntfTo<IVictorineItem>(Source, Target);
}
bool IntfToInfoObject(CORBA::Object_ptr Source, IInfoObject_var& Target) {
  return IntfTo<IInfoObject>(Source, Target);
}
bool IntfToInfoObjectSubType(CORBA::Object_ptr Source, IInfoObject_SubType_var& Target) {
  return IntfTo<IInfoObject_SubType>(Source, Target);
}
bool IntfToInfoObjectBrowserType(CORBA::Object_ptr Source, IInfoObject_BrowserType_var& Target) {
  return IntfTo<IInfoObject_BrowserType>(Source, Target);
}
bool IntfToInfoObjectLinkToObject(CORBA::Object_ptr Source, IInfoObjectLinkToObject_var& Target) {
  return IntfTo<IInfoObjectLinkToObject>(Source, Target);
}
bool IntfToLinkObject(CORBA::Object_ptr Source, ILinkObject_var& Target) {
  return IntfTo<ILinkObject>(Source, Target);
}
bool IntfToFileObject(CORBA::Object_ptr Source, IFileObject_var& Target) {
  return IntfTo<IFileObject>(Source, Target);
}
bool IntfToWEBLinkObject(CORBA::Object_ptr Source, IWEBLinkObject_var& Target) {
  return IntfTo<IWEBLinkObject>(Source, Target);
}
bool IntfToMultimediaObject(CORBA::Object_ptr Source, IMultimediaObject_var& Target) {
  return IntfTo<IMultimediaObject>(Source, Target);
}
bool IntfToMultimediaTheme(CORBA::Object_ptr Source, IMultimediaTheme_var& Target) {
  return IntfTo<IMultimediaTheme>(Source, Target);
}
bool IntfToTheme(CORBA::Object_ptr Source, ITheme_var& Target) { return IntfTo<ITheme>(Source, Target); }
bool IntfToMethodicTheme(CORBA::Object_ptr Source, IMethodicTheme_var& Target) {
  return IntfTo<IMethodicTheme>(Source, Target);
}
bool IntfToCommonRTheme(CORBA::Object_ptr Source, ICommonRTheme_var& Target) {
  return IntfTo<ICommonRTheme>(Source, Target);
}
bool IntfToCommonRDiscipline(CORBA::Object_ptr Source, ICommonRDiscipline_var& Target) {
  return IntfTo<ICommonRDiscipline>(Source, Target);
}
bool IntfToRLessonsTheme(CORBA::Object_ptr Source, IRLessonsTheme_var& Target) {
  return IntfTo<IRLessonsTheme>(Source, Target);
}
bool IntfToRInfoObjectTheme(CORBA::Object_ptr Source, IRInfoObjectTheme_var& Target) {
  return IntfTo<IRInfoObjectTheme>(Source, Target);
}
bool IntfToRTutorTheme(CORBA::Object_ptr Source, IRTutorTheme_var& Target) {
  return IntfTo<IRTutorTheme>(Source, Target);
}
bool IntfToReaderBookTheme(CORBA::Object_ptr Source, IReaderBookTheme_var& Target) {
  return IntfTo<IReaderBookTheme>(Source, Target);
}
bool IntfToReaderBookPage(CORBA::Object_ptr Source, IReaderBookPage_var& Target) {
  return IntfTo<IReaderBookPage>(Source, Target);
}
bool IntfToEncyclopedia(CORBA::Object_ptr Source, IEncyclopedia_var& Target) {
  return IntfTo<IEncyclopedia>(Source, Target);
}
bool IntfToDictionaryArticle(CORBA::Object_ptr Source, IDictionaryArticle_var& Target) {
  return IntfTo<IDictionaryArticle>(Source, Target);
}
bool IntfToDigestArticle(CORBA::Object_ptr Source, IDigestArticle_var& Target) {
  return IntfTo<IDigestArticle>(Source, Target);
}
bool IntfToPDELessonsTheme(CORBA::Object_ptr Source, IPDELessonsTheme_var& Target) {
  return IntfTo<IPDELessonsTheme>(Source, Target);
}
bool IntfToPDELessonResult(CORBA::Object_ptr Source, IPDELessonResult_var& Target) {
  return IntfTo<IPDELessonResult>(Source, Target);
}
bool IntfToPDEPracticumResult(CORBA::Object_ptr Source, IPDEPracticumResult_var& Target) {
  return IntfTo<IPDEPracticumResult>(Source, Target);
}
bool IntfToPDESpeedOfReadResult(CORBA::Object_ptr Source, IPDESpeedOfReadResult_var& Target) {
  return IntfTo<IPDESpeedOfReadResult>(Source, Target);
}
bool IntfToPDEMusicResult(CORBA::Object_ptr Source, IPDEMusicResult_var& Target) {
  return IntfTo<IPDEMusicResult>(Source, Target);
}
bool IntfToPDEArchitectureResult(CORBA::Object_ptr Source, IPDEArchitectureResult_var& Target) {
  return IntfTo<IPDEArchitectureResult>(Source, Target);
}
bool IntfToPDEImprovingAttentionResult(CORBA::Object_ptr Source, IPDEImprovingAttentionResult_var& Target) {
  return IntfTo<IPDEImprovingAttentionResult>(Source, Target);
}
bool IntfToPDELearningToSpendTimeEffectivelyResult(CORBA::Object_ptr Source,
                                                   IPDELearningToSpendTimeEffectivelyResult_var& Target) {
  return IntfTo<IPDELearningToSpendTimeEffectivelyResult>(Source, Target);
}
bool IntfToPDEInfoSpeedOfRead(CORBA::Object_ptr Source, IPDEInfoSpeedOfRead_var& Target) {
  return IntfTo<IPDEInfoSpeedOfRead>(Source, Target);
}
bool IntfToPDEInfoMaxMemory(CORBA::Object_ptr Source, IPDEInfoMaxMemory_var& Target) {
  return IntfTo<IPDEInfoMaxMemory>(Source, Target);
}
bool IntfToPDEInfoImprovingAttention(CORBA::Object_ptr Source, IPDEInfoImprovingAttention_var& Target) {
  return IntfTo<IPDEInfoImprovingAttention>(Source, Target);
}
bool IntfToPDEInfoMusic(CORBA::Object_ptr Source, IPDEInfoMusic_var& Target) {
  return IntfTo<IPDEInfoMusic>(Source, Target);
}
bool IntfToPDEInfoArchitecture(CORBA::Object_ptr Source, IPDEInfoArchitecture_var& Target) {
  return IntfTo<IPDEInfoArchitecture>(Source, Target);
}
bool IntfToPDEInfoLearningToSendTimeEffectively(CORBA::Object_ptr Source,
                                                IPDEInfoLearningToSendTimeEffectively_var& Target) {
  return IntfTo<IPDEInfoLearningToSendTimeEffectively>(Source, Target);
}
bool IntfToOrganiserObject(CORBA::Object_ptr Source, IOrganiserObject_var& Target) {
  return IntfTo<IOrganiserObject>(Source, Target);
}

bool GetUserTeacherIntf(CORBA::Object_ptr Source, IUserTeacher_var& Target) {
  return IntfToUserTeacher(Source, Target);
}

namespace {

template <class T>
typename T::_var_type As(CORBA::Object_ptr Source) {
  typename T::_var_type target;
  IntfTo<T>(Source, target);
  return target;
}

}  // namespace

ILesson_var AsLesson(CORBA::Object_ptr Source) { return As<ILesson>(Source); }
ILessonItem_var AsLessonItem(CORBA::Object_ptr Source) { return As<ILessonItem>(Source); }
ILessonTest_var AsLessonTest(CORBA::Object_ptr Source) { return As<ILessonTest>(Source); }
ILessonSlide_var AsLessonSlide(CORBA::Object_ptr Source) { return As<ILessonSlide>(Source); }
ILessonSlidePattern_var AsLessonSlidePattern(CORBA::Object_ptr Source) {
  return As<ILessonSlidePattern>(Source);
}
ILessonMasterSlide_var AsLessonMasterSlide(CORBA::Object_ptr Source) {
  return As<ILessonMasterSlide>(Source);
}
IInfoObject_var AsInfoObject(CORBA::Object_ptr Source) { return As<IInfoObject>(Source); }
IInfoObjectLinkToObject_var AsInfoObjectLinkToObject(CORBA::Object_ptr Source) {
  return As<IInfoObjectLinkToObject>(Source);
}
ITheme_var AsTheme(CORBA::Object_ptr Source) { return As<ITheme>(Source); }
ICommonRTheme_var AsCommonRTheme(CORBA::Object_ptr Source) { return As<ICommonRTheme>(Source); }
IRTutorTheme_var AsRTutorTheme(CORBA::Object_ptr Source) { return As<IRTutorTheme>(Source); }
IReaderBookTheme_var AsReaderBookTheme(CORBA::Object_ptr Source) { return As<IReaderBookTheme>(Source); }
IReaderBookPage_var AsReaderBookPage(CORBA::Object_ptr Source) { return As<IReaderBookPage>(Source); }
IEncyclopedia_var AsEncyclopedia(CORBA::Object_ptr Source) { return As<IEncyclopedia>(Source); }
IUserRole_var AsUserRole(CORBA::Object_ptr Source) { return As<IUserRole>(Source); }
ICVAllowedUser_var AsCVAllowedUser(CORBA::Object_ptr Source) { return As<ICVAllowedUser>(Source); }

namespace {

// Anything this size or shorter cannot be a compressed bitmap file.
constexpr CORBA::ULong MinPictureBytes = 100;

QByteArray Inflate(const CORBA::Octet* data, CORBA::ULong size) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) throw EPictureError("zlib: cannot start inflating");
  stream.next_in = const_cast<Bytef*>(data);
  stream.avail_in = size;
  QByteArray out;
  char chunk[64 * 1024];
  int rc = Z_OK;
  while (rc == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk);
    stream.avail_out = sizeof chunk;
    rc = inflate(&stream, Z_NO_FLUSH);
    out.append(chunk, qsizetype(sizeof chunk - stream.avail_out));
    if (rc == Z_BUF_ERROR && stream.avail_in == 0) break;  // the stream is cut short
  }
  inflateEnd(&stream);
  if (rc != Z_STREAM_END) throw EPictureError("picture bytes do not inflate");
  return out;
}

}  // namespace

void BitmapToPicture(const QImage* Bitmap, TTalSchoolPicture& Picture) {
  if (!Bitmap) return;
  QByteArray file;
  QBuffer buffer(&file);
  buffer.open(QIODevice::WriteOnly);
  if (!Bitmap->save(&buffer, "BMP")) throw EPictureError("the bitmap cannot be written");
  uLongf size = compressBound(uLong(file.size()));
  QByteArray packed(qsizetype(size), Qt::Uninitialized);
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
                reinterpret_cast<const Bytef*>(file.constData()), uLong(file.size()), 1) != Z_OK)
    throw EPictureError("zlib: cannot compress the bitmap");
  Picture.length(CORBA::ULong(size));
  std::memcpy(Picture.get_buffer(), packed.constData(), size);
}

std::unique_ptr<QImage> PictureToBitmap(const TTalSchoolPicture& Picture) {
  if (Picture.length() <= MinPictureBytes) return nullptr;
  const QByteArray file = Inflate(Picture.get_buffer(), Picture.length());
  auto bitmap = std::make_unique<QImage>();
  if (!file.startsWith("BM") || !bitmap->loadFromData(file, "BMP"))
    throw EPictureError("the picture is not a bitmap file");
  return bitmap;
}
