#pragma once
// File operations on paths as the file system's bytes. A name need not be valid UTF-8 (a
// folder named "caf\xE9" by an older system): Qt's file classes take a QString, and a name
// that is not valid UTF-8 does not survive the trip, so every open, listing, rename and
// folder change goes through these calls, and a path becomes a QString only to be shown.
#include <QByteArray>
#include <QString>
#include <QUrl>
#include <string>
#include <vector>

namespace platform {

// What the path names, links followed (a dangling link names nothing).
struct FileStatus {
    bool exists = false;
    bool isDir = false;
    bool isFile = false;      // a regular file
    bool readable = false;    // the user may read it (list it, for a folder)
    bool searchable = false;  // the user may enter it (a folder) or run it (a file)
};
FileStatus StatusOf(const std::string& path);

// One entry of a folder: its name as the file system's bytes and what it names.
struct DirEntry {
    std::string name;
    bool isDir = false;
    bool isFile = false;  // a regular file; a dangling link is neither
    bool Hidden() const { return !name.empty() && name.front() == '.'; }
};
// The entries of the folder, "." and ".." left out, sorted by name as the user reads it
// (case ignored, then by bytes); empty when the folder cannot be read.
std::vector<DirEntry> ListDirectory(const std::string& dir);

// Whether both paths name one existing file (links followed): the same device and inode.
bool SameFile(const std::string& a, const std::string& b);

// Renames a file or folder; refuses to replace an entry that already exists.
bool RenameFile(const std::string& from, const std::string& to);
// Creates one folder (its parent must exist); false when it cannot or it already exists.
bool CreateDir(const std::string& dir);
// Removes an empty folder.
bool RemoveDir(const std::string& dir);

// The whole file's bytes into bytes; false when it cannot be opened or read (errno says why).
bool ReadWholeFile(const std::string& path, QByteArray& bytes);

// The bytes of a path a file dialog handed over decoded (Qt's dialogs give names as QStrings,
// with a replacement character for each byte that is not valid UTF-8): each part that is not
// there as encoded is looked up by its shown name among its folder's entries, so a file or
// folder whose name is not valid UTF-8 comes back as its own bytes. A part found nowhere (a
// new file's name), or shown alike by several entries, stays as encoded.
std::string PathFromChosen(const QString& path);

// A file URL naming the path by its bytes (percent-encoded), for handing the file to another
// program.
QUrl UrlOfPath(const std::string& path);

} // namespace platform
