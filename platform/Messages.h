#pragma once
// The message table: texts looked up by number from the resource library beside the program.
#include <string>
#include <vector>

namespace platform {

// The text of message id as an 8-bit (Latin-1) string; empty when the table lacks it.
// The table is loaded at the first lookup and kept for the whole run.
std::string LoadStr(int id);

// Where the table comes from. The lookup takes the program's path with its extension
// replaced by a language extension, trying in turn the locale override setting, the UI
// language names and the 2-letter language, and loads the first file that exists; when none
// exists it falls back to Quarix.es beside the program.
struct MessageLookup {
    std::string programPath;             // the program file, e.g. /opt/quarix/Quarix
    std::string localeOverride;          // from the settings; empty when none
    std::vector<std::string> uiLanguages;  // e.g. {"en-GB", "en"}
};

// The file the lookup chooses for the given situation; empty when not even the fallback exists.
std::string ChooseMessageFile(const MessageLookup& lookup);

// The lookup of this run: the running program, the locale override setting (key
// "Software\\Quarix\\Locales", value named by the program's full path) and the system's UI
// languages.
MessageLookup SystemMessageLookup();

// Replaces the table of the run with the one read from file (tests; a language switch).
// Returns false and leaves the table empty when the file cannot be read.
bool LoadMessageTable(const std::string& file);

// Forgets the table, so the next lookup loads the file the lookup of this run chooses (tests).
void ResetMessageTable();

} // namespace platform
