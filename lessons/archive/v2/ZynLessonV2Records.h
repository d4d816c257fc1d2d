#pragma once

// The records of a previous-format lesson archive (".tala"), read without a server: the id list,
// a record's lines and sections, its integers and flags, the preview digits and the slide-kind
// table. A record is a stream of Windows-1251 lines named by the 1-based position of its
// object's id in the id list "00". Anything that does not convert where a number must be ends
// the read with EIEDataError (Malformed).

#include "ZynIEData.h"
#include "ZynStorage.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// The marker line of a preview picture.
inline constexpr const char* kV2PreviewMarker = "C_BOF_LI_PREVIEW OV_rek_TA 2005";

// The 1-based position of Id in Ids, compared exactly; -1 when it is not there.
int V2RecordNumber(const QStringList& Ids, const QString& Id);
// The lines of record Number of Storage (nil allowed); empty when there is none.
QStringList V2Record(TZynStorage* Storage, int Number);
// Line Index of Record; empty past its end.
QString V2Line(const QStringList& Record, int Index);
// The lines strictly between the first line equal to Start and the next line equal to End (or
// the record's end); empty without Start.
QStringList V2Section(const QStringList& Record, const QString& Start, const QString& End);
// Line Index as an integer, strictly (What names it in the error).
std::int32_t V2Integer(const QStringList& Record, int Index, const char* What);
std::int32_t V2IntegerText(const QString& Text, const char* What);
// A Boolean text: "True"/"False" in any case, or an integer (0 false); nullopt else.
std::optional<bool> V2BooleanText(const QString& Text);
// Line Index as a Boolean, strictly.
bool V2Boolean(const QStringList& Record, int Index, const char* What);
// A section of pairs (id, object number); an odd last line is dropped, numbers strictly.
std::vector<std::pair<QString, std::int32_t>> V2Pairs(const QStringList& Section);
// The preview after the marker line: the lines joined, apostrophes removed, each three decimal
// digits one byte. Nullopt without the marker, and for a text that is not all digits or holds a
// group above 255 (a damaged preview gives none rather than wrong bytes).
std::optional<QByteArray> V2Preview(const QStringList& Record);
// The slide kind 1..19 of a slide type's GUID, compared exactly; entry 13 is read in its stored
// form, with an opening square bracket, and in the braced one. 0 when it is in neither.
int V2SlideKind(const QString& Guid);
