#include "ContentLoader.h"

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>
#include <vector>

#include "ObjectStore.h"
#include "Schema.h"

namespace {

// A fault in the content; the message says where.
struct TContentFault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string Str(const QString& text) { return text.toStdString(); }

struct TPendingObject {
  std::string where;  // file and position, for messages
  std::int32_t id = 0;
  QJsonObject attributes;
  std::string extends;  // the named object that takes these attributes (id 0 until resolved)
};

// JSON has one kind of number; a whole one within the range doubles hold exactly is an integer.
bool IsInteger(const QJsonValue& value) {
  const double number = value.toDouble();
  return value.isDouble() && std::floor(number) == number && std::fabs(number) <= 9.0e15;
}

std::int64_t Integer(const QJsonValue& value, const std::string& what) {
  if (!IsInteger(value)) throw TContentFault(what + ": not an integer");
  return static_cast<std::int64_t>(value.toDouble());
}

TAttrValue Number(const QJsonValue& value) {
  if (IsInteger(value)) return static_cast<std::int64_t>(value.toDouble());
  return value.toDouble();
}

class TValueReader {
 public:
  explicit TValueReader(const std::map<std::string, std::int32_t>& names) : names_(names) {}

  // Adds the attribute(s) that value makes under name.
  void Read(const std::string& name, const QJsonValue& value, TAttributes& out) const {
    const std::string what = "attribute \"" + name + "\"";
    if (TObjectStore::IsReadOnlyName(name)) throw TContentFault(what + ": is not written by content");
    switch (value.type()) {
      case QJsonValue::Bool:
        out[name] = value.toBool();
        return;
      case QJsonValue::Double:
        out[name] = Number(value);
        return;
      case QJsonValue::String:
        out[name] = Str(value.toString());
        return;
      case QJsonValue::Array:
        out[name] = List(value.toArray(), what);
        return;
      case QJsonValue::Object:
        ReadObject(name, value.toObject(), what, out);
        return;
      default:
        throw TContentFault(what + ": no value");
    }
  }

 private:
  static TAttrValue List(const QJsonArray& array, const std::string& what) {
    if (std::all_of(array.begin(), array.end(), [](const QJsonValue& v) { return v.isString(); })) {
      TStringList texts;
      for (const QJsonValue& v : array) texts.push_back(Str(v.toString()));
      return texts;
    }
    if (!std::all_of(array.begin(), array.end(), [](const QJsonValue& v) { return v.isDouble(); }))
      throw TContentFault(what + ": a list holds texts or numbers, not both");
    if (std::all_of(array.begin(), array.end(), IsInteger)) {
      TIntList numbers;
      for (const QJsonValue& v : array) numbers.push_back(static_cast<std::int64_t>(v.toDouble()));
      return numbers;
    }
    TFloatList numbers;
    for (const QJsonValue& v : array) numbers.push_back(v.toDouble());
    return numbers;
  }

  void ReadObject(const std::string& name, const QJsonObject& object, const std::string& what,
                  TAttributes& out) const {
    if (object.size() == 1 && object.contains("ref")) {
      const QJsonValue target = object.value("ref");
      out[name] = TObjectId{target.isNull() ? 0 : Resolve(target, what)};
    } else if (object.size() == 1 && object.contains("refs")) {
      if (!object.value("refs").isArray()) throw TContentFault(what + ": \"refs\" takes a list of names");
      TObjectIdList ids;
      for (const QJsonValue& v : object.value("refs").toArray()) ids.ids.push_back(Resolve(v, what));
      out[name] = std::move(ids);
    } else if (object.size() == 1 && object.contains("bytes")) {
      const QJsonValue text = object.value("bytes");
      const auto bytes =
          QByteArray::fromBase64Encoding(text.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
      if (!text.isString() || !bytes) throw TContentFault(what + ": \"bytes\" takes a base64 text");
      out[name] = TBytes(bytes.decoded.begin(), bytes.decoded.end());
    } else {
      for (auto it = object.begin(); it != object.end(); ++it)
        Read(name + "." + Str(it.key()), it.value(), out);
    }
  }

  std::int32_t Resolve(const QJsonValue& value, const std::string& what) const {
    const auto it = names_.find(Str(value.toString()));
    if (!value.isString() || it == names_.end())
      throw TContentFault(what + ": no object is named \"" + Str(value.toString()) + "\"");
    return it->second;
  }

  const std::map<std::string, std::int32_t>& names_;
};

std::vector<std::filesystem::path> ContentFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

QJsonDocument ParseFile(const std::filesystem::path& file) {
  QFile in(QString::fromStdString(file.string()));
  if (!in.open(QIODevice::ReadOnly)) throw TContentFault("cannot read the file");
  const QByteArray text = in.readAll();
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(text, &error);
  if (error.error != QJsonParseError::NoError) {
    const auto line = std::count(text.begin(), text.begin() + error.offset, '\n') + 1;
    throw TContentFault("line " + std::to_string(line) + ": " + Str(error.errorString()));
  }
  if (!document.isObject()) throw TContentFault("the file is not a JSON object");
  return document;
}

}  // namespace

TContentLoader::TContentLoader(TObjectStore& store,
                               std::function<std::optional<std::string>(const std::string&)> repoIdOf)
    : store_(store), repoIdOf_(std::move(repoIdOf)) {}

std::int32_t TContentLoader::IdOf(const std::string& name) const {
  const auto it = names_.find(name);
  return it == names_.end() ? 0 : it->second;
}

bool TContentLoader::LoadFolder(const std::filesystem::path& folder, std::string* error) {
  std::vector<TPendingObject> pending;
  std::string where = folder.string();
  try {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) throw TContentFault("not a folder");
    // First every object, so that references may point forward and across files.
    for (const auto& file : ContentFiles(folder)) {
      where = file.string();
      const QJsonObject root = ParseFile(file).object();
      for (auto it = root.begin(); it != root.end(); ++it) {
        if (it.key() != "objects") throw TContentFault("unknown key \"" + Str(it.key()) + "\"");
      }
      if (!root.value("objects").isArray()) throw TContentFault("\"objects\" must be a list");
      const QJsonArray objects = root.value("objects").toArray();
      for (qsizetype i = 0; i < objects.size(); ++i) {
        where = file.string() + ": object " + std::to_string(i + 1);
        if (!objects[i].isObject()) throw TContentFault("not a JSON object");
        const QJsonObject object = objects[i].toObject();
        for (auto key = object.begin(); key != object.end(); ++key) {
          static const std::set<QString> known = {"name", "type", "interface", "attributes", "extends"};
          if (!known.contains(key.key())) throw TContentFault("unknown key \"" + Str(key.key()) + "\"");
        }
        if (object.contains("extends")) {
          const std::string target = Str(object.value("extends").toString());
          if (target.empty()) throw TContentFault("\"extends\" must be a text");
          if (object.contains("name") || object.contains("type") || object.contains("interface"))
            throw TContentFault("an object that extends another has only \"attributes\"");
          if (!object.value("attributes").isObject()) throw TContentFault("\"attributes\" must be a JSON object");
          pending.push_back({where + " (extends \"" + target + "\")", 0, object.value("attributes").toObject(), target});
          continue;
        }
        const std::string name = Str(object.value("name").toString());
        if (!name.empty()) where += " (\"" + name + "\")";
        if (object.contains("name") && (!object.value("name").isString() || name.empty()))
          throw TContentFault("\"name\" must be a text");
        if (!object.contains("type")) throw TContentFault("no \"type\"");
        const auto type = static_cast<std::int32_t>(Integer(object.value("type"), "\"type\""));
        std::string interface = Str(object.value("interface").toString());
        if (!object.contains("interface")) interface = InterfaceOfTypeCode(type).value_or("");
        if (interface.empty())
          throw TContentFault("type " + std::to_string(type) + " has no default interface: name one");
        const auto repoId = repoIdOf_(interface);
        if (!repoId) throw TContentFault("no interface \"" + interface + "\"");
        if (object.contains("attributes") && !object.value("attributes").isObject())
          throw TContentFault("\"attributes\" must be a JSON object");

        const std::int32_t id = store_.Create(type, *repoId, {{"IsTal", true}});
        if (!name.empty() && !names_.emplace(name, id).second) throw TContentFault("the name is used twice");
        pending.push_back({where, id, object.value("attributes").toObject(), {}});
      }
    }
    const TValueReader reader(names_);
    for (TPendingObject& object : pending) {
      where = object.where;
      if (!object.extends.empty()) {
        object.id = IdOf(object.extends);
        if (object.id == 0) throw TContentFault("no object of that name");
      }
      TAttributes attrs;
      for (auto it = object.attributes.begin(); it != object.attributes.end(); ++it)
        reader.Read(Str(it.key()), it.value(), attrs);
      for (auto& [name, value] : attrs) store_.Set(object.id, name, std::move(value));
    }
  } catch (const TContentFault& fault) {
    if (error) *error = where + ": " + fault.what();
    return false;
  } catch (const std::filesystem::filesystem_error& fault) {
    if (error) *error = where + ": " + fault.what();
    return false;
  }
  return true;
}
