#pragma once

#include <QImage>
#include <Varnel.hh>
#include <memory>
#include <stdexcept>

// Checked narrowing of server references. Every routine clears Target first and
// tells whether it was assigned; a nil source or one of another type gives false.
// The type check is the remote one of the ORB's narrowing, so a call may raise.

// The bound root object to IVarnel.
bool IntfToVarnel(CORBA::Object_ptr Source, IVarnel_var& Target);

// Any server reference to the interface T (T::_narrow performs the remote type check).
// Target is cleared before the source is looked at, also when Source is what Target held.
template <class T>
bool IntfTo(CORBA::Object_ptr Source, typename T::_var_type& Target) {
  const CORBA::Object_var source = CORBA::Object::_duplicate(Source);
  Target = T::_nil();
  if (CORBA::is_nil(source)) return false;
  Target = T::_narrow(source);
  return !CORBA::is_nil(Target);
}

// Users and school structure.
bool IntfToUser(CORBA::Object_ptr Source, IUser_var& Target);
bool IntfToUserTeacher(CORBA::Object_ptr Source, IUserTeacher_var& Target);
bool IntfToUserStudent(CORBA::Object_ptr Source, IUserStudent_var& Target);
bool IntfToCVAllowedUser(CORBA::Object_ptr Source, ICVAllowedUser_var& Target);
bool IntfToUserRole(CORBA::Object_ptr Source, IUserRole_var& Target);
bool IntfToClass(CORBA::Object_ptr Source, IClass_var& Target);
bool IntfToGroup(CORBA::Object_ptr Source, IGroup_var& Target);
bool IntfToStudentGroup(CORBA::Object_ptr Source, IStudentGroup_var& Target);
bool IntfToDiscipline(CORBA::Object_ptr Source, IDiscipline_var& Target);
bool IntfToUserTeacherDiscipline(CORBA::Object_ptr Source, IUserTeacherDiscipline_var& Target);

// Lessons.
bool IntfToLesson(CORBA::Object_ptr Source, ILesson_var& Target);
bool IntfToLessonVariant(CORBA::Object_ptr Source, ILessonVariant_var& Target);
bool IntfToLessonItem(CORBA::Object_ptr Source, ILessonItem_var& Target);
bool IntfToLessonSlide(CORBA::Object_ptr Source, ILessonSlide_var& Target);
bool IntfToLessonSlidePattern(CORBA::Object_ptr Source, ILessonSlidePattern_var& Target);
bool IntfToLessonMasterSlide(CORBA::Object_ptr Source, ILessonMasterSlide_var& Target);
bool IntfToLIObject(CORBA::Object_ptr Source, ILIObject_var& Target);
bool IntfToLessonTest(CORBA::Object_ptr Source, ILessonTest_var& Target);
bool IntfToSelectText(CORBA::Object_ptr Source, ISelectText_var& Target);
bool IntfToQuestionItemOfTest(CORBA::Object_ptr Source, IQuestionItemOfTest_var& Target);
bool IntfToLessonTestTypeYesNo(CORBA::Object_ptr Source, ILessonTestTypeYesNo_var& Target);
bool IntfToLessonTestType1N(CORBA::Object_ptr Source, ILessonTestType1N_var& Target);
bool IntfToLessonTestTypeMN(CORBA::Object_ptr Source, ILessonTestTypeMN_var& Target);
bool IntfToLessonTestTypeInputTextSmall(CORBA::Object_ptr Source, ILessonTestTypeInputTextSmall_var& Target);
bool IntfToLessonTestTypeComparison(CORBA::Object_ptr Source, ILessonTestTypeComparison_var& Target);
bool IntfToLessonTestTypeContinueSequence(CORBA::Object_ptr Source,
                                          ILessonTestTypeContinueSequence_var& Target);
bool IntfToLessonTestTypeClassification(CORBA::Object_ptr Source, ILessonTestTypeClassification_var& Target);
bool IntfToLessonTestTypeSortSequence(CORBA::Object_ptr Source, ILessonTestTypeSortSequence_var& Target);
bool IntfToLessonTestTypeInterSelect(CORBA::Object_ptr Source, ILessonTestTypeInterSelect_var& Target);
bool IntfToLessonTestTypeInputSomeTextSmall(CORBA::Object_ptr Source,
                                            ILessonTestTypeInputSomeTextSmall_var& Target);
bool IntfToVictorine(CORBA::Object_ptr Source, IVictorine_var& Target);
bool IntfToVictorineThemeItem(CORBA::Object_ptr Source, IVictorineThemeItem_var& Target);
bool IntfToVictorineItem(CORBA::Object_ptr Source, IVictorineItem_var& Target);

// Content.
bool IntfToInfoObject(CORBA::Object_ptr Source, IInfoObject_var& Target);
bool IntfToInfoObjectSubType(CORBA::Object_ptr Source, IInfoObject_SubType_var& Target);
bool IntfToInfoObjectBrowserType(CORBA::Object_ptr Source, IInfoObject_BrowserType_var& Target);
bool IntfToInfoObjectLinkToObject(CORBA::Object_ptr Source, IInfoObjectLinkToObject_var& Target);
bool IntfToLinkObject(CORBA::Object_ptr Source, ILinkObject_var& Target);
bool IntfToFileObject(CORBA::Object_ptr Source, IFileObject_var& Target);
bool IntfToWEBLinkObject(CORBA::Object_ptr Source, IWEBLinkObject_var& Target);
bool IntfToMultimediaObject(CORBA::Object_ptr Source, IMultimediaObject_var& Target);
bool IntfToMultimediaTheme(CORBA::Object_ptr Source, IMultimediaTheme_var& Target);

// Themes and catalogues.
bool IntfToTheme(CORBA::Object_ptr Source, ITheme_var& Target);
bool IntfToMethodicTheme(CORBA::Object_ptr Source, IMethodicTheme_var& Target);
bool IntfToCommonRTheme(CORBA::Object_ptr Source, ICommonRTheme_var& Target);
bool IntfToCommonRDiscipline(CORBA::Object_ptr Source, ICommonRDiscipline_var& Target);
bool IntfToRLessonsTheme(CORBA::Object_ptr Source, IRLessonsTheme_var& Target);
bool IntfToRInfoObjectTheme(CORBA::Object_ptr Source, IRInfoObjectTheme_var& Target);
bool IntfToRTutorTheme(CORBA::Object_ptr Source, IRTutorTheme_var& Target);

// Library and encyclopaedia.
bool IntfToReaderBookTheme(CORBA::Object_ptr Source, IReaderBookTheme_var& Target);
bool IntfToReaderBookPage(CORBA::Object_ptr Source, IReaderBookPage_var& Target);
bool IntfToEncyclopedia(CORBA::Object_ptr Source, IEncyclopedia_var& Target);
bool IntfToDictionaryArticle(CORBA::Object_ptr Source, IDictionaryArticle_var& Target);
bool IntfToDigestArticle(CORBA::Object_ptr Source, IDigestArticle_var& Target);

// Personal development.
bool IntfToPDELessonsTheme(CORBA::Object_ptr Source, IPDELessonsTheme_var& Target);
bool IntfToPDELessonResult(CORBA::Object_ptr Source, IPDELessonResult_var& Target);
bool IntfToPDEPracticumResult(CORBA::Object_ptr Source, IPDEPracticumResult_var& Target);
bool IntfToPDESpeedOfReadResult(CORBA::Object_ptr Source, IPDESpeedOfReadResult_var& Target);
bool IntfToPDEMusicResult(CORBA::Object_ptr Source, IPDEMusicResult_var& Target);
bool IntfToPDEArchitectureResult(CORBA::Object_ptr Source, IPDEArchitectureResult_var& Target);
bool IntfToPDEImprovingAttentionResult(CORBA::Object_ptr Source, IPDEImprovingAttentionResult_var& Target);
bool IntfToPDELearningToSpendTimeEffectivelyResult(CORBA::Object_ptr Source,
                                                   IPDELearningToSpendTimeEffectivelyResult_var& Target);
bool IntfToPDEInfoSpeedOfRead(CORBA::Object_ptr Source, IPDEInfoSpeedOfRead_var& Target);
bool IntfToPDEInfoMaxMemory(CORBA::Object_ptr Source, IPDEInfoMaxMemory_var& Target);
bool IntfToPDEInfoImprovingAttention(CORBA::Object_ptr Source, IPDEInfoImprovingAttention_var& Target);
bool IntfToPDEInfoMusic(CORBA::Object_ptr Source, IPDEInfoMusic_var& Target);
bool IntfToPDEInfoArchitecture(CORBA::Object_ptr Source, IPDEInfoArchitecture_var& Target);
bool IntfToPDEInfoLearningToSendTimeEffectively(CORBA::Object_ptr Source,
                                                IPDEInfoLearningToSendTimeEffectively_var& Target);

// Organiser.
bool IntfToOrganiserObject(CORBA::Object_ptr Source, IOrganiserObject_var& Target);

// The same for the main caption.
bool GetUserTeacherIntf(CORBA::Object_ptr Source, IUserTeacher_var& Target);

// Function forms for use in expressions: the narrowed reference, nil when Source is nil
// or of another interface.
ILesson_var AsLesson(CORBA::Object_ptr Source);
ILessonItem_var AsLessonItem(CORBA::Object_ptr Source);
ILessonTest_var AsLessonTest(CORBA::Object_ptr Source);
ILessonSlide_var AsLessonSlide(CORBA::Object_ptr Source);
ILessonSlidePattern_var AsLessonSlidePattern(CORBA::Object_ptr Source);
ILessonMasterSlide_var AsLessonMasterSlide(CORBA::Object_ptr Source);
IInfoObject_var AsInfoObject(CORBA::Object_ptr Source);
IInfoObjectLinkToObject_var AsInfoObjectLinkToObject(CORBA::Object_ptr Source);
ITheme_var AsTheme(CORBA::Object_ptr Source);
ICommonRTheme_var AsCommonRTheme(CORBA::Object_ptr Source);
IRTutorTheme_var AsRTutorTheme(CORBA::Object_ptr Source);
IReaderBookTheme_var AsReaderBookTheme(CORBA::Object_ptr Source);
IReaderBookPage_var AsReaderBookPage(CORBA::Object_ptr Source);
IEncyclopedia_var AsEncyclopedia(CORBA::Object_ptr Source);
IUserRole_var AsUserRole(CORBA::Object_ptr Source);
ICVAllowedUser_var AsCVAllowedUser(CORBA::Object_ptr Source);

// Pictures as the server keeps them: a zlib stream (RFC 1950, level 1) of a Windows
// bitmap file.

// Bytes that do not inflate, or that inflate to something that is not a bitmap file.
class EPictureError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Stores Bitmap's compressed form in Picture; a null Bitmap leaves Picture as it was.
void BitmapToPicture(const QImage* Bitmap, TTalSchoolPicture& Picture);

// A new bitmap of Picture; nullptr for a picture of 100 bytes or fewer (too short to
// hold one). Throws EPictureError for a stream that is not a picture.
std::unique_ptr<QImage> PictureToBitmap(const TTalSchoolPicture& Picture);
