#pragma once
// The settings store: keys holding named values, each value either an integer or a string,
// on the current user's root. Kept in an INI file through QSettings; every value records its
// kind, so reading a value as the wrong kind is an error as it always was for this program.
#include <cstdint>
#include <memory>
#include <string>

#include <QString>

class QSettings;

namespace platform {

class Registry {
public:
    Registry();
    ~Registry();
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    // Keys are backslash-separated ("Software\\Vetra preprocessing"). A key that starts with
    // a backslash is taken from the root, any other relative to the open key. Returns false
    // when the key is missing and not created; the open key then stays as it was.
    bool OpenKey(const std::string& key, bool canCreate);
    // Closes the open key and writes pending changes to the file.
    void CloseKey();

    bool KeyExists(const std::string& key);
    bool ValueExists(const std::string& name);

    // Throws ERegistryException("Invalid data type for '<name>'") when the value is missing
    // or not an integer value.
    std::int32_t ReadInteger(const std::string& name);
    bool ReadBool(const std::string& name);
    // "" when missing; throws ERegistryException when the value is not a string value.
    std::string ReadString(const std::string& name);

    void WriteInteger(const std::string& name, std::int32_t value);
    void WriteBool(const std::string& name, bool value);
    void WriteString(const std::string& name, const std::string& value);  // Latin-1 bytes
    // String values that hold a path: the path's bytes go in and come out unchanged, and the
    // store keeps the text the path shows as (so it reads right in the settings file).
    std::string ReadPath(const std::string& name);
    void WritePath(const std::string& name, const std::string& path);

    bool DeleteValue(const std::string& name);
    // Deletes the key with its values and subkeys; false when it did not exist.
    bool DeleteKey(const std::string& key);

    // The file the store lives in; stores opened afterwards use it. The default is
    // "<user config folder>/Quarix/settings.ini".
    static void SetStoreFile(const std::string& path);
    static std::string StoreFile();

private:
    QString ReadStringValue(const std::string& name);
    QString Resolve(const std::string& key) const;
    QString ValueKey(const std::string& name) const;
    bool GroupExists(const QString& group);

    std::unique_ptr<QSettings> settings_;
    QString currentKey_;  // the open key as a QSettings group; empty at the root
};

} // namespace platform
