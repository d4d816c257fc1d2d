#include "IniFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <iterator>
#include <utility>

#include "Codepage.h"

namespace {

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

bool HasControl(const QString& s) {
  return std::any_of(s.begin(), s.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

bool ValidSectionName(const QString& s) {
  return !s.isEmpty() && s == s.trimmed() && !HasControl(s) && !s.contains(u'[') && !s.contains(u']');
}

bool ValidKeyName(const QString& s) {
  return !s.isEmpty() && s == s.trimmed() && !HasControl(s) && !s.startsWith(u';') && !s.contains(u'=') &&
         !s.contains(u'[') && !s.contains(u']');
}

const QByteArray kUtf8Bom("\xEF\xBB\xBF");

// No write permission for anyone: whoever set it wants the file left alone, even where the
// system would let this user write (an administrator).
bool MarkedReadOnly(const QFileInfo& info) {
  constexpr auto kAnyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
  return info.exists() && !(info.permissions() & kAnyWrite);
}

QString FlattenValue(QString v) {
  for (QChar& c : v) {
    if (c.category() == QChar::Other_Control) c = u' ';
  }
  return v.trimmed();
}

}  // namespace

TIniFile::TIniFile(QString fileName) : fileName_(std::move(fileName)) {}

bool TIniFile::Load() {
  Parse(QString());
  utf8_ = false;
  if (!QFileInfo::exists(fileName_)) return true;
  QFile file(fileName_);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return false;
  utf8_ = bytes.startsWith(kUtf8Bom);
  Parse(utf8_ ? QString::fromUtf8(bytes.mid(kUtf8Bom.size())) : FromWin1251(bytes));
  return true;
}

bool TIniFile::Save() const {
  const QFileInfo info(fileName_);
  if (MarkedReadOnly(info) || MarkedReadOnly(QFileInfo(info.absolutePath()))) return false;
  QSaveFile file(fileName_);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const QByteArray bytes = utf8_ ? kUtf8Bom + Compose().toUtf8() : ToWin1251(Compose());
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

void TIniFile::Parse(const QString& text) {
  preamble_.clear();
  sections_.clear();
  lineBreak_ = QStringLiteral("\r\n");
  finalLineBreak_ = true;

  std::vector<QString> rawLines;
  bool breakSeen = false;
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c != u'\r' && c != u'\n') continue;
    rawLines.push_back(text.mid(start, i - start));
    const bool crlf = c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n';
    if (!breakSeen) lineBreak_ = crlf ? QStringLiteral("\r\n") : QString(c);
    breakSeen = true;
    if (crlf) ++i;
    start = i + 1;
  }
  if (start < text.size()) {
    rawLines.push_back(text.mid(start));
    finalLineBreak_ = false;
  }

  std::vector<Line>* target = &preamble_;
  for (QString& raw : rawLines) {
    const QString t = raw.trimmed();
    const qsizetype close = t.startsWith(u'[') ? t.indexOf(u']') : -1;
    if (close > 0) {
      const QString name = t.mid(1, close - 1).trimmed();
      if (Section* existing = FindSection(name)) {
        target = &existing->lines;
      } else {
        sections_.push_back(Section{name, raw, {}});
        target = &sections_.back().lines;
      }
      continue;
    }
    Line line{std::move(raw), {}, {}};
    const qsizetype eq = t.indexOf(u'=');
    if (target != &preamble_ && eq > 0 && !t.startsWith(u';') && !t.startsWith(u'[')) {
      line.key = t.left(eq).trimmed();
      line.value = t.mid(eq + 1).trimmed();
    }
    target->push_back(std::move(line));
  }
}

QString TIniFile::Compose() const {
  QString out;
  bool first = true;
  const auto add = [&](const QString& s) {
    if (!first) out += lineBreak_;
    out += s;
    first = false;
  };
  for (const Line& l : preamble_) add(l.text);
  for (const Section& s : sections_) {
    add(s.header);
    for (const Line& l : s.lines) add(l.text);
  }
  if (!first && finalLineBreak_) out += lineBreak_;
  return out;
}

TIniFile::Section* TIniFile::FindSection(const QString& name) {
  auto it = std::find_if(sections_.begin(), sections_.end(),
                         [&](const Section& s) { return SameName(s.name, name); });
  return it == sections_.end() ? nullptr : &*it;
}

const TIniFile::Section* TIniFile::FindSection(const QString& name) const {
  return const_cast<TIniFile*>(this)->FindSection(name);
}

const TIniFile::Line* TIniFile::FindLine(const QString& section, const QString& key) const {
  const Section* s = FindSection(section);
  if (!s || key.isEmpty()) return nullptr;
  auto it =
      std::find_if(s->lines.begin(), s->lines.end(), [&](const Line& l) { return SameName(l.key, key); });
  return it == s->lines.end() ? nullptr : &*it;
}

bool TIniFile::SectionExists(const QString& section) const { return FindSection(section) != nullptr; }

bool TIniFile::ValueExists(const QString& section, const QString& key) const {
  return FindLine(section, key) != nullptr;
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& defaultValue) const {
  const Line* l = FindLine(section, key);
  return l ? l->value : defaultValue;
}

int TIniFile::ReadInteger(const QString& section, const QString& key, int defaultValue) const {
  const Line* l = FindLine(section, key);
  if (!l) return defaultValue;
  bool ok = false;
  const int v = l->value.toInt(&ok, 10);
  return ok ? v : defaultValue;
}

bool TIniFile::ReadBool(const QString& section, const QString& key, bool defaultValue) const {
  const Line* l = FindLine(section, key);
  if (!l) return defaultValue;
  if (l->value == QLatin1String("1") || SameName(l->value, QStringLiteral("true"))) return true;
  if (l->value == QLatin1String("0") || SameName(l->value, QStringLiteral("false"))) return false;
  return defaultValue;
}

bool TIniFile::WriteString(const QString& section, const QString& key, const QString& value) {
  if (!ValidSectionName(section) || !ValidKeyName(key)) return false;
  const QString v = FlattenValue(value);

  Section* s = FindSection(section);
  if (!s) {
    // A blank line between sections, unless the content already ends with one.
    std::vector<Line>& last = sections_.empty() ? preamble_ : sections_.back().lines;
    const bool hasContent = !preamble_.empty() || !sections_.empty();
    if (hasContent && (last.empty() || !last.back().text.trimmed().isEmpty())) last.push_back(Line{});
    sections_.push_back(Section{section, u'[' + section + u']', {}});
    s = &sections_.back();
  }

  auto it =
      std::find_if(s->lines.begin(), s->lines.end(), [&](const Line& l) { return SameName(l.key, key); });
  if (it != s->lines.end()) {
    // An unchanged value keeps its line as written (spacing around '=' included).
    if (it->value != v) {
      it->value = v;
      it->text = it->key + u'=' + v;
    }
    return true;
  }

  // A new key goes after the section's last key, or before its trailing blank lines when it has none.
  auto pos = s->lines.end();
  auto lastKey =
      std::find_if(s->lines.rbegin(), s->lines.rend(), [](const Line& l) { return !l.key.isEmpty(); });
  if (lastKey != s->lines.rend()) {
    pos = lastKey.base();
  } else {
    while (pos != s->lines.begin() && std::prev(pos)->text.trimmed().isEmpty()) --pos;
  }
  s->lines.insert(pos, Line{key + u'=' + v, key, v});
  return true;
}

bool TIniFile::WriteInteger(const QString& section, const QString& key, int value) {
  return WriteString(section, key, QString::number(value));
}

bool TIniFile::WriteBool(const QString& section, const QString& key, bool value) {
  return WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TIniFile::EraseSection(const QString& section) {
  std::erase_if(sections_, [&](const Section& s) { return SameName(s.name, section); });
}

void TIniFile::DeleteKey(const QString& section, const QString& key) {
  if (Section* s = FindSection(section)) {
    std::erase_if(s->lines, [&](const Line& l) { return !l.key.isEmpty() && SameName(l.key, key); });
  }
}
