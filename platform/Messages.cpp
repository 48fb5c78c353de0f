/*
 * Gives the program's texts by number from one table shared by the whole process and guarded by
 * its mutex. The first LoadStr fills it: SystemMessageLookup gathers the program's path, the
 * override and the user's languages, ChooseMessageFile picks the file, and ReadTable parses it.
 * LoadMessageTable fills the table from a given file instead, and ResetMessageTable empties it so
 * that the next LoadStr chooses again.
 */
#include "platform/Messages.h"

#include <QLocale>
#include <QString>

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include "platform/Exception.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "platform/Text.h"
#include "platform/Files.h"

namespace platform {

namespace {

const QByteArray kHeader = QByteArrayLiteral("QUARIX-MESSAGES\t1");

struct Table {
    std::mutex mutex;
    // Set once a load has been tried, even if it failed, so that a missing file is not searched
    // for at every text.
    bool loaded = false;
    std::unordered_map<int, std::string> texts;
};

Table& TheTable()
{
    static Table table;
    return table;
}

// The program's texts are Latin-1. The typographic apostrophe and the ellipsis are the only
// other characters the table uses; they get their plain forms.
std::string ToLatin1(const QString& text)
{
    std::string out;
    // Taken by whole code points, so a character outside Latin-1 gives one '?' even where UTF-16
    // needs two units.
    for (char32_t c : text.toUcs4()) {
        if (c <= 0xFF)
            out += static_cast<char>(c);
        else if (c == U'\u2019')
            out += '\'';
        else if (c == U'\u2026')
            out += "...";
        else
            out += '?';
    }
    return out;
}

bool ReadTable(const std::string& file, std::unordered_map<int, std::string>& texts)
{
    // Emptied first: a file that cannot be read or has another header leaves no texts, not the
    // former ones.
    texts.clear();
    QByteArray bytes;
    if (!ReadWholeFile(file, bytes))
        return false;
    const QList<QByteArray> lines = bytes.split('\n');
    if (lines.isEmpty() || lines.first().trimmed() != kHeader)
        return false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (line.endsWith('\r'))
            line.chop(1);
        const qsizetype tab = line.indexOf('\t');
        // Lines without a tab, or with nothing before it, are skipped. Only the first tab
        // separates; later ones belong to the text.
        if (tab <= 0)
            continue;
        bool ok = false;
        const int id = line.left(tab).toInt(&ok);
        if (!ok)
            continue;
        const QByteArray text = line.mid(tab + 1).replace("\\n", "\n");
        // A number that appears twice keeps its last text.
        texts[id] = ToLatin1(QString::fromUtf8(text));
    }
    return true;
}

std::string ReplaceExtension(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    // A dot in a folder's name is no extension: "/opt/app.d/quarix" stays whole, while
    // "/opt/quarix.bin" loses ".bin".
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
        return path.substr(0, dot);
    return path;
}

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The order is the priority. Without an override, the languages "es-ES" and "en" give "es-ES",
// "es_ES", "en" and last "es", the first language without its region.
std::vector<std::string> Extensions(const MessageLookup& lookup)
{
    std::vector<std::string> names;
    if (!lookup.localeOverride.empty())
        names.push_back(lookup.localeOverride);
    for (const std::string& language : lookup.uiLanguages) {
        names.push_back(language);
        std::string underscored = language;
        std::replace(underscored.begin(), underscored.end(), '-', '_');
        if (underscored != language)
            names.push_back(underscored);
    }
    if (!lookup.uiLanguages.empty()) {
        const std::string& first = lookup.uiLanguages.front();
        names.push_back(first.substr(0, first.find_first_of("-_")));
    }
    return names;
}

std::string ReadLocaleOverride(const std::string& programPath)
{
    try {
        Registry registry;
        if (!registry.OpenKey("Software\\Quarix\\Locales", false))
            return {};
        return registry.ReadString(programPath);
    } catch (const ERegistryException&) {
        return {};  // a value of the wrong kind is no override
    }
}

} // namespace

std::string ChooseMessageFile(const MessageLookup& lookup)
{
    const std::string base = ReplaceExtension(lookup.programPath);
    for (const std::string& extension : Extensions(lookup)) {
        // An empty extension would look for a name ending in a bare dot.
        if (extension.empty())
            continue;
        const std::string candidate = base + '.' + extension;
        if (FileExists(candidate))
            return candidate;
    }
    const std::string fallback = FolderOf(lookup.programPath) + "Quarix.es";
    return FileExists(fallback) ? fallback : std::string();
}

MessageLookup SystemMessageLookup()
{
    MessageLookup lookup;
    lookup.programPath = ProgramPath();
    lookup.localeOverride = ReadLocaleOverride(lookup.programPath);
    for (const QString& language : QLocale::system().uiLanguages())
        lookup.uiLanguages.push_back(language.toLatin1().toStdString());
    return lookup;
}

bool LoadMessageTable(const std::string& file)
{
    Table& table = TheTable();
    std::lock_guard lock(table.mutex);
    // Marked even when the reading fails: LoadStr then returns empty texts and does not turn to
    // the system's choice.
    table.loaded = true;
    return ReadTable(file, table.texts);
}

void ResetMessageTable()
{
    Table& table = TheTable();
    std::lock_guard lock(table.mutex);
    table.loaded = false;
    table.texts.clear();
}

std::string LoadStr(int id)
{
    Table& table = TheTable();
    // Held while the file is chosen and read, so other threads wait for the full table. The mutex
    // is not recursive: nothing called from here may call LoadStr.
    std::lock_guard lock(table.mutex);
    if (!table.loaded) {
        table.loaded = true;
        const std::string file = ChooseMessageFile(SystemMessageLookup());
        if (!file.empty())
            ReadTable(file, table.texts);
    }
    const auto found = table.texts.find(id);
    // A number not in the table gives an empty text, the same as an entry that is empty.
    return found == table.texts.end() ? std::string() : found->second;
}

} // namespace platform
