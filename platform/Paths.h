#pragma once
// Where the program's files are. Paths hold the file system's own bytes (see PathToQ).
#include <string>

namespace platform {

// The folder of the running program, ending in '/': the message table and the libraries sit there.
std::string ProgramDir();
// The running program's file.
std::string ProgramPath();

// A per-user writable folder, ending in '/', created when missing. It holds the files the
// program makes while it runs (undo snapshots, the copy-and-paste transfer file), since the
// folder of an installed program cannot be written to.
std::string UserDataDir();
// Points the per-user folder elsewhere (tests use a temporary folder); empty restores the default.
void SetUserDataDir(const std::string& dir);

// The user's home folder, ending in '/'.
std::string HomeDir();

// The path made absolute against the current folder, with "." and ".." steps resolved as
// written (links are not followed); a path that is already absolute is only tidied.
std::string AbsolutePath(const std::string& path);

} // namespace platform
