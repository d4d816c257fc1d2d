#include "ZynStorage.h"

#include "Codepage.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-input.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-stdio.h>
#include <gsf/gsf-output.h>
#include <gsf/gsf-utils.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <mutex>

struct TZynStorageAccess {
  static TZynStorageRef Make() { return TZynStorageRef(new TZynStorage()); }
  static GsfInfile* In(const TZynStorage& s) { return static_cast<GsfInfile*>(s.In_); }
  static GsfOutfile* Out(const TZynStorage& s) { return static_cast<GsfOutfile*>(s.Out_); }
  static void SetIn(TZynStorage& s, GsfInfile* in) { s.In_ = in; }
  static void SetOut(TZynStorage& s, GsfOutfile* out, GsfOutput* sink) {
    s.Out_ = out;
    s.Sink_ = sink;
  }
  static QByteArray& Bytes(TZynStorage& s) { return s.Bytes_; }
  static void SetParent(TZynStorage& s, TZynStorageRef parent) { s.Parent_ = std::move(parent); }
  static void AddChild(TZynStorage& s, TZynStorageRef child) { s.Children_.push_back(std::move(child)); }
};

namespace {

using TKind = EZynStorageError::TKind;

void InitGsf() {
  static std::once_flag once;
  std::call_once(once, [] { gsf_init(); });
}

QString ErrorText(GError* error) {
  if (!error) return QString();
  const QString text = QString::fromUtf8(error->message ? error->message : "");
  g_error_free(error);
  return text;
}

void RequireName(const QString& name) {
  if (!IsStorageName(name))
    throw EZynStorageError(TKind::BadName, QStringLiteral("Недопустимое имя в составном файле: \"%1\".").arg(name));
}

GsfInfile* InOf(TZynStorage& storage) {
  GsfInfile* in = TZynStorageAccess::In(storage);
  if (!in) throw EZynStorageError(TKind::ReadFailed, QStringLiteral("Составной файл открыт не для чтения."));
  return in;
}

GsfOutfile* OutOf(TZynStorage& storage) {
  GsfOutfile* out = TZynStorageAccess::Out(storage);
  if (!out) throw EZynStorageError(TKind::WriteFailed, QStringLiteral("Составной файл открыт не для записи."));
  return out;
}

// The stream Name of a reading storage (a new reference), nil when there is none or Name is a
// storage.
GsfInput* StreamOf(TZynStorage& storage, const QString& name) {
  GsfInfile* in = InOf(storage);
  GsfInput* child = gsf_infile_child_by_name(in, name.toUtf8().constData());
  if (!child) return nullptr;
  if (GSF_IS_INFILE(child) && gsf_infile_num_children(GSF_INFILE(child)) >= 0) {
    g_object_unref(child);
    return nullptr;
  }
  return child;
}

QByteArray ReadAll(GsfInput* input, const QString& name) {
  const gsf_off_t size = gsf_input_size(input);
  if (size < 0 || size > kMaxStorageStreamSize)
    throw EZynStorageError(TKind::TooLarge, QStringLiteral("Поток \"%1\" составного файла слишком велик.").arg(name));
  QByteArray bytes;
  bytes.reserve(qsizetype(std::min<gsf_off_t>(size, 1 << 20)));
  constexpr gsf_off_t kChunk = 64 * 1024;
  while (gsf_input_remaining(input) > 0) {
    const gsf_off_t n = std::min(kChunk, gsf_input_remaining(input));
    const guint8* data = gsf_input_read(input, size_t(n), nullptr);
    if (!data)
      throw EZynStorageError(TKind::ReadFailed, QStringLiteral("Поток \"%1\" составного файла повреждён.").arg(name));
    bytes.append(reinterpret_cast<const char*>(data), qsizetype(n));
  }
  return bytes;
}

TZynStorageRef FromInput(GsfInput* input, const QString& what) {
  GError* error = nullptr;
  GsfInfile* ole = gsf_infile_msole_new(input, &error);
  g_object_unref(input);
  if (!ole) {
    const QString reason = ErrorText(error);
    throw EZynStorageError(TKind::NotCompound, QStringLiteral("Файл «%1» не является составным файлом%2.")
                                                   .arg(what, reason.isEmpty() ? QString() : QStringLiteral(" (") + reason + ')'));
  }
  if (error) g_error_free(error);
  TZynStorageRef storage = TZynStorageAccess::Make();
  TZynStorageAccess::SetIn(*storage, ole);
  return storage;
}

}  // namespace

bool IsStorageName(const QString& name) {
  if (name.isEmpty() || name.size() > kMaxStorageNameLength) return false;
  for (const QChar c : name)
    if (c == '/' || c == '\\' || c == ':' || c == '!' || c.unicode() < 0x20) return false;
  return true;
}

TZynStorage::~TZynStorage() {
  try {
    Close();
  } catch (const EZynStorageError&) {
    // A write that fails while being released has nobody to tell; Close() tells.
  }
  if (In_) g_object_unref(static_cast<GsfInfile*>(In_));
}

void TZynStorage::Close() {
  if (!Out_ || Closed_) return;
  Closed_ = true;
  bool ok = true;
  for (auto& child : Children_) {
    try {
      child->Close();
    } catch (const EZynStorageError&) {
      ok = false;
    }
  }
  Children_.clear();
  GsfOutput* out = GSF_OUTPUT(Out_);
  if (!gsf_output_is_closed(out) && !gsf_output_close(out)) ok = false;
  g_object_unref(out);
  Out_ = nullptr;
  if (Sink_) {
    GsfOutput* sink = static_cast<GsfOutput*>(Sink_);
    if (!gsf_output_is_closed(sink) && !gsf_output_close(sink)) ok = false;
    g_object_unref(sink);
    Sink_ = nullptr;
  }
  if (!ok) throw EZynStorageError(TKind::WriteFailed, QStringLiteral("Не удалось записать составной файл."));
}

QStringList TZynStorage::ItemNames() const {
  QStringList names;
  GsfInfile* in = static_cast<GsfInfile*>(In_);
  if (!in) return names;
  const int count = gsf_infile_num_children(in);
  for (int i = 0; i < count; ++i) {
    const char* name = gsf_infile_name_by_index(in, i);
    if (name) names << QString::fromUtf8(name);
  }
  return names;
}

TZynStorageRef ForceStorage(const QString& path) {
  InitGsf();
  GError* error = nullptr;
  GsfOutput* sink = gsf_output_stdio_new(QFile::encodeName(path).constData(), &error);
  if (!sink)
    throw EZynStorageError(TKind::WriteFailed,
                           QStringLiteral("Не удалось создать файл «%1»: %2").arg(path, ErrorText(error)));
  GsfOutfile* ole = gsf_outfile_msole_new(sink);
  if (!ole) {
    g_object_unref(sink);
    throw EZynStorageError(TKind::WriteFailed, QStringLiteral("Не удалось создать файл «%1».").arg(path));
  }
  TZynStorageRef storage = TZynStorageAccess::Make();
  TZynStorageAccess::SetOut(*storage, ole, sink);
  return storage;
}

TZynStorageRef OpenAnyStorage(const QString& path) {
  InitGsf();
  if (!QFileInfo(path).isFile())
    throw EZynStorageError(TKind::NoFile, QStringLiteral("Файл «%1» не найден.").arg(path));
  GError* error = nullptr;
  GsfInput* input = gsf_input_stdio_new(QFile::encodeName(path).constData(), &error);
  if (!input)
    throw EZynStorageError(TKind::ReadFailed,
                           QStringLiteral("Не удалось открыть файл «%1»: %2").arg(path, ErrorText(error)));
  return FromInput(input, QFileInfo(path).fileName());
}

TZynStorageRef OpenStorageBytes(const QByteArray& bytes) {
  InitGsf();
  QByteArray copy(bytes.constData(), bytes.size());  // a buffer of our own, alive with the storage
  GsfInput* input =
      gsf_input_memory_new(reinterpret_cast<const guint8*>(copy.constData()), gsf_off_t(copy.size()), FALSE);
  if (!input) throw EZynStorageError(TKind::ReadFailed, QStringLiteral("Не удалось прочитать составной файл."));
  TZynStorageRef storage = FromInput(input, QStringLiteral("в памяти"));
  TZynStorageAccess::Bytes(*storage) = std::move(copy);
  return storage;
}

TZynStorageRef OpenRootStorage(const QString& path) {
  try {
    return OpenAnyStorage(path);
  } catch (const EZynStorageError&) {
    return nullptr;
  }
}

TZynStorageRef OpenSubStorage(const TZynStorageRef& parent, const QString& name) {
  if (!parent) return nullptr;
  RequireName(name);
  if (parent->IsWritable()) {
    GsfOutput* child = gsf_outfile_new_child(OutOf(*parent), name.toUtf8().constData(), TRUE);
    if (!child) throw EZynStorageError(TKind::WriteFailed, QStringLiteral("Не удалось создать раздел «%1».").arg(name));
    TZynStorageRef storage = TZynStorageAccess::Make();
    TZynStorageAccess::SetOut(*storage, GSF_OUTFILE(child), nullptr);
    TZynStorageAccess::AddChild(*parent, storage);
    return storage;
  }
  GsfInput* child = gsf_infile_child_by_name(InOf(*parent), name.toUtf8().constData());
  if (!child) return nullptr;
  if (!GSF_IS_INFILE(child) || gsf_infile_num_children(GSF_INFILE(child)) < 0) {
    g_object_unref(child);
    return nullptr;
  }
  TZynStorageRef storage = TZynStorageAccess::Make();
  TZynStorageAccess::SetIn(*storage, GSF_INFILE(child));
  TZynStorageAccess::SetParent(*storage, parent);
  return storage;
}

void WriteToStorage(TZynStorage& storage, const QString& localFile, const QString& streamName) {
  QFile file(localFile);
  if (!file.open(QIODevice::ReadOnly))
    throw EZynStorageError(TKind::NoFile, QStringLiteral("Не удалось прочитать файл «%1».").arg(localFile));
  if (file.size() > kMaxStorageStreamSize)
    throw EZynStorageError(TKind::TooLarge, QStringLiteral("Файл «%1» слишком велик.").arg(localFile));
  const QByteArray bytes = file.readAll();
  if (bytes.size() != file.size())
    throw EZynStorageError(TKind::NoFile, QStringLiteral("Не удалось прочитать файл «%1».").arg(localFile));
  WriteBytesToStorage(storage, bytes, streamName);
}

void WriteBytesToStorage(TZynStorage& storage, const QByteArray& bytes, const QString& streamName) {
  RequireName(streamName);
  GsfOutput* child = gsf_outfile_new_child(OutOf(storage), streamName.toUtf8().constData(), FALSE);
  if (!child)
    throw EZynStorageError(TKind::WriteFailed, QStringLiteral("Не удалось создать поток «%1».").arg(streamName));
  const bool ok = gsf_output_write(child, size_t(bytes.size()), reinterpret_cast<const guint8*>(bytes.constData())) &&
                  gsf_output_close(child);
  g_object_unref(child);
  if (!ok) throw EZynStorageError(TKind::WriteFailed, QStringLiteral("Не удалось записать поток «%1».").arg(streamName));
}

bool ReadStreamBytes(TZynStorage& storage, const QString& streamName, QByteArray& bytes) {
  bytes.clear();
  if (!IsStorageName(streamName)) return false;
  GsfInput* input = StreamOf(storage, streamName);
  if (!input) return false;
  try {
    bytes = ReadAll(input, streamName);
  } catch (...) {
    g_object_unref(input);
    throw;
  }
  g_object_unref(input);
  return true;
}

bool ReadFromStorage(TZynStorage& storage, const QString& localFile, const QString& streamName, bool mustExist,
                     bool keepExisting) {
  if (mustExist) RequireName(streamName);
  QByteArray bytes;
  if (!ReadStreamBytes(storage, streamName, bytes)) {
    if (mustExist)
      throw EZynStorageError(TKind::NoStream, QStringLiteral("В составном файле нет потока «%1».").arg(streamName));
    return false;
  }
  const bool exists = QFileInfo::exists(localFile);
  if (keepExisting && exists) return false;
  bool written;
  if (exists) {
    QSaveFile file(localFile);
    written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
  } else {
    // A new file (an archive is unpacked into a fresh working folder) needs no temporary name
    // and no sync of its own; a failed one is taken away.
    QFile file(localFile);
    written = file.open(QIODevice::NewOnly) && file.write(bytes) == bytes.size() && file.flush();
    file.close();
    if (!written) file.remove();
  }
  if (!written)
    throw EZynStorageError(TKind::WriteFailed, QStringLiteral("Не удалось записать файл «%1».").arg(localFile));
  return true;
}

QStringList SplitStorageLines(const QByteArray& bytes) {
  QStringList lines;
  qsizetype start = 0;
  while (start < bytes.size()) {
    qsizetype end = bytes.indexOf('\n', start);
    const bool last = end < 0;
    if (last) end = bytes.size();
    qsizetype stop = end;
    if (stop > start && bytes[stop - 1] == '\r') --stop;
    lines << FromWin1251(bytes.mid(start, stop - start));
    start = end + 1;
  }
  return lines;
}

QStringList GetListFromStorage(TZynStorage& storage, const QString& streamName) {
  QByteArray bytes;
  if (!ReadStreamBytes(storage, streamName, bytes)) return {};
  return SplitStorageLines(bytes);
}

bool CheckEnumItemInStorage(TZynStorage& storage, const QString& name) {
  if (!IsStorageName(name)) return false;
  GsfInput* child = gsf_infile_child_by_name(InOf(storage), name.toUtf8().constData());
  if (!child) return false;
  g_object_unref(child);
  return true;
}

bool GetFileFromStorageEX(TZynStorage& storage, const QString& streamName, const QString& localFile) {
  return ReadFromStorage(storage, localFile, streamName, false, false);
}
