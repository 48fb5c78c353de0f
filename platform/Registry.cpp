#include "platform/Registry.h"

#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <mutex>

#include "platform/Exception.h"
#include "platform/Text.h"

namespace platform {

namespace {

// Each stored value carries its kind in front of its text.
const QString kIntegerTag = QStringLiteral("dword:");
const QString kStringTag = QStringLiteral("sz:");
// A path whose bytes do not survive decoding (not valid UTF-8) is stored percent-encoded
// behind this mark, so it reads back as the same bytes; so is a path that starts with it.
const QString kPathBytesMark = QStringLiteral("%bytes%");
// Marks a key that was created empty, so it exists before it holds any value. No escaped
// name can be equal to it ('%' is always followed by two hex digits there).
const QString kKeyMarker = QStringLiteral("%key");

std::mutex storeMutex;
std::string storeFile;

// QSettings reads '/' and '\' as group separators and an empty name as the group itself,
// so key segments and value names are escaped before they reach it.
QString Escape(const std::string& name)
{
    if (name.empty())
        return QStringLiteral("%40");
    QString escaped;
    for (char c : name) {
        switch (c) {
        case '%': escaped += QStringLiteral("%25"); break;
        case '/': escaped += QStringLiteral("%2F"); break;
        case '\\': escaped += QStringLiteral("%5C"); break;
        default: escaped += QChar(static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

std::string DefaultStoreFile()
{
    return PathFromQ(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                     QStringLiteral("/Quarix/settings.ini"));
}

ERegistryException InvalidDataType(const std::string& name)
{
    return ERegistryException("Invalid data type for '" + name + "'");
}

// Stores a value in the open key. The mark of a key created empty goes once the key holds a
// value, so the settings file carries no stray marker entries.
void Store(QSettings& settings, const QString& key, const QString& valueKey, const QString& value)
{
    settings.setValue(valueKey, value);
    if (!key.isEmpty())
        settings.remove(key + '/' + kKeyMarker);
}

} // namespace

void Registry::SetStoreFile(const std::string& path)
{
    std::lock_guard lock(storeMutex);
    storeFile = path;
}

std::string Registry::StoreFile()
{
    std::lock_guard lock(storeMutex);
    if (storeFile.empty())
        storeFile = DefaultStoreFile();
    return storeFile;
}

Registry::Registry()
    : settings_(std::make_unique<QSettings>(PathToQ(StoreFile()), QSettings::IniFormat))
{
}

Registry::~Registry() { settings_->sync(); }

QString Registry::Resolve(const std::string& key) const
{
    QString path = key.starts_with('\\') ? QString() : currentKey_;
    std::size_t start = 0;
    while (start <= key.size()) {
        std::size_t end = key.find('\\', start);
        if (end == std::string::npos)
            end = key.size();
        if (end > start) {
            if (!path.isEmpty())
                path += '/';
            path += Escape(key.substr(start, end - start));
        }
        start = end + 1;
    }
    return path;
}

QString Registry::ValueKey(const std::string& name) const
{
    return currentKey_.isEmpty() ? Escape(name) : currentKey_ + '/' + Escape(name);
}

bool Registry::GroupExists(const QString& group)
{
    if (group.isEmpty())
        return true;
    settings_->beginGroup(group);
    const bool exists = !settings_->childKeys().isEmpty() || !settings_->childGroups().isEmpty();
    settings_->endGroup();
    return exists;
}

bool Registry::OpenKey(const std::string& key, bool canCreate)
{
    const QString path = Resolve(key);
    if (!GroupExists(path)) {
        if (!canCreate)
            return false;
        settings_->setValue(path + '/' + kKeyMarker, QString());
    }
    currentKey_ = path;
    return true;
}

void Registry::CloseKey()
{
    currentKey_.clear();
    settings_->sync();
}

bool Registry::KeyExists(const std::string& key) { return GroupExists(Resolve(key)); }

bool Registry::ValueExists(const std::string& name) { return settings_->contains(ValueKey(name)); }

std::int32_t Registry::ReadInteger(const std::string& name)
{
    const QString stored = settings_->value(ValueKey(name)).toString();
    if (!stored.startsWith(kIntegerTag))
        throw InvalidDataType(name);
    bool ok = false;
    const int value = stored.mid(kIntegerTag.size()).toInt(&ok);
    if (!ok)
        throw InvalidDataType(name);
    return value;
}

bool Registry::ReadBool(const std::string& name) { return ReadInteger(name) != 0; }

QString Registry::ReadStringValue(const std::string& name)
{
    const QString key = ValueKey(name);
    if (!settings_->contains(key))
        return {};
    const QString stored = settings_->value(key).toString();
    if (!stored.startsWith(kStringTag))
        throw InvalidDataType(name);
    return stored.mid(kStringTag.size());
}

std::string Registry::ReadString(const std::string& name) { return ReadStringValue(name).toLatin1().toStdString(); }

std::string Registry::ReadPath(const std::string& name)
{
    const QString stored = ReadStringValue(name);
    if (!stored.startsWith(kPathBytesMark))
        return PathFromQ(stored);
    const QByteArray bytes = QByteArray::fromPercentEncoding(stored.mid(kPathBytesMark.size()).toLatin1());
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

void Registry::WriteInteger(const std::string& name, std::int32_t value)
{
    Store(*settings_, currentKey_, ValueKey(name), kIntegerTag + QString::number(value));
}

void Registry::WriteBool(const std::string& name, bool value) { WriteInteger(name, value ? 1 : 0); }

void Registry::WriteString(const std::string& name, const std::string& value)
{
    Store(*settings_, currentKey_, ValueKey(name), kStringTag + QString::fromLatin1(value));
}

void Registry::WritePath(const std::string& name, const std::string& path)
{
    const QString text = PathToQ(path);
    if (PathFromQ(text) == path && !text.startsWith(kPathBytesMark)) {
        Store(*settings_, currentKey_, ValueKey(name), kStringTag + text);
        return;
    }
    const QByteArray bytes(path.data(), qsizetype(path.size()));
    Store(*settings_, currentKey_, ValueKey(name), kStringTag + kPathBytesMark + QString::fromLatin1(bytes.toPercentEncoding("/")));
}

bool Registry::DeleteValue(const std::string& name)
{
    const QString key = ValueKey(name);
    if (!settings_->contains(key))
        return false;
    settings_->remove(key);
    // The key stays, empty, as it does when its last value is deleted.
    if (!currentKey_.isEmpty() && !GroupExists(currentKey_))
        settings_->setValue(currentKey_ + '/' + kKeyMarker, QString());
    return true;
}

bool Registry::DeleteKey(const std::string& key)
{
    const QString path = Resolve(key);
    if (path.isEmpty() || !GroupExists(path))
        return false;
    settings_->remove(path);
    return true;
}

} // namespace platform
