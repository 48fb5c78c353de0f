/*
 * Works on files and folders through POSIX calls, with paths held as raw bytes and failure
 * reported in the return value. Names become text only for sorting and for matching a path the
 * user chose, where PathFromChosen uses StatusOf and ListDirectory to find the bytes on disk.
 */
#include "platform/Files.h"

#include <QString>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Text.h"

namespace platform {

FileStatus StatusOf(const std::string& path)
{
    FileStatus status;
    struct stat st {};
    // stat follows links, so a link whose target is gone is answered like a missing path.
    if (path.empty() || ::stat(path.c_str(), &st) != 0)
        return status;
    status.exists = true;
    status.isDir = S_ISDIR(st.st_mode);
    status.isFile = S_ISREG(st.st_mode);
    status.readable = ::access(path.c_str(), R_OK) == 0;
    status.searchable = ::access(path.c_str(), X_OK) == 0;
    return status;
}

std::vector<DirEntry> ListDirectory(const std::string& dir)
{
    std::vector<DirEntry> entries;
    // An empty path lists the current folder; a folder that cannot be opened gives the same empty
    // list as an empty one.
    const std::unique_ptr<DIR, int (*)(DIR*)> handle(::opendir(dir.empty() ? "." : dir.c_str()), &::closedir);
    if (!handle)
        return entries;
    while (const dirent* e = ::readdir(handle.get())) {
        const std::string name = e->d_name;
        if (name == "." || name == "..")
            continue;
        DirEntry entry;
        entry.name = name;
        // Links are followed, so a link to a folder lists as a folder.
        struct stat st {};
        // An entry whose stat fails, such as a broken link, is still listed, without its type
        // filled in.
        if (::fstatat(::dirfd(handle.get()), e->d_name, &st, 0) == 0) {
            entry.isDir = S_ISDIR(st.st_mode);
            entry.isFile = S_ISREG(st.st_mode);
        }
        entries.push_back(std::move(entry));
    }
    // Sorted as the user reads the names; names that read alike are ordered by their bytes.
    std::vector<std::pair<QString, std::size_t>> keys;
    keys.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        keys.emplace_back(PathToQ(entries[i].name), i);
    // Names "b", "a", "A" come out as "A", "a", "b": the first two read alike, so byte 65 goes
    // before 97.
    std::sort(keys.begin(), keys.end(), [&entries](const auto& a, const auto& b) {
        const int c = QString::compare(a.first, b.first, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : entries[a.second].name < entries[b.second].name;
    });
    // Entries are moved only after the sort, because the comparison reads their names.
    std::vector<DirEntry> sorted;
    sorted.reserve(entries.size());
    for (const auto& k : keys)
        sorted.push_back(std::move(entries[k.second]));
    return sorted;
}

bool RenameFile(const std::string& from, const std::string& to)
{
    if (from.empty() || to.empty())
        return false;
    // The system refuses to replace an existing entry; on a file system that cannot promise
    // that, the check comes before a plain rename.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // These two errors mean the flag or the call is unsupported; any other, such as an existing
    // target, is final.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    struct stat st {};
    // lstat does not follow links, so even a broken link at the target counts as taken.
    if (::lstat(to.c_str(), &st) == 0)
        return false;
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool CreateDir(const std::string& dir)
{
    // The parent must exist already, and an existing folder gives false; the umask narrows the
    // mode.
    return !dir.empty() && ::mkdir(dir.c_str(), 0777) == 0;
}

bool RemoveDir(const std::string& dir)
{
    // rmdir refuses a folder that still has entries.
    return !dir.empty() && ::rmdir(dir.c_str()) == 0;
}

bool SameFile(const std::string& a, const std::string& b)
{
    struct stat sa {}, sb {};
    // Device and inode together identify a file, so hard links and symbolic links to it match; a
    // missing file matches nothing, not even itself.
    return !a.empty() && !b.empty() && ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 &&
           sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool ReadWholeFile(const std::string& path, QByteArray& bytes)
{
    const int fd = path.empty() ? -1 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    QByteArray content;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0;
    // Opening a folder read-only succeeds, so it is turned down here with a fitting errno.
    if (ok && S_ISDIR(st.st_mode)) {
        errno = EISDIR;
        ok = false;
    }
    char block[65536];
    while (ok) {
        // A read may return less than a block, so only 0 means the end; an interrupted read is
        // tried again.
        const ssize_t n = ::read(fd, block, sizeof block);
        if (n > 0)
            content.append(block, static_cast<qsizetype>(n));
        else if (n == 0)
            break;
        else if (errno != EINTR)
            ok = false;
    }
    // close may overwrite errno, which callers can read for the reason of a failure.
    const int reason = errno;
    ::close(fd);
    errno = reason;
    // On failure the caller's buffer keeps its old content.
    if (ok)
        bytes = std::move(content);
    return ok;
}

std::string PathFromChosen(const QString& path)
{
    const std::string encoded = PathFromQ(path);
    if (StatusOf(encoded).exists || !path.startsWith(QLatin1Char('/')))
        return encoded;
    // Rebuilt one part at a time from the root: "/a/x" settles "/a" first, then looks for "x"
    // inside it.
    std::string bytes;
    for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        std::string found = PathFromQ(part);
        if (!StatusOf(bytes + "/" + found).exists) {
            int matches = 0;
            for (const DirEntry& entry : ListDirectory(bytes.empty() ? "/" : bytes))
                if (PathToQ(entry.name) == part && ++matches == 1)
                    found = entry.name;
            // Two names that read alike leave no way to choose, so the plain encoding stands, as
            // it does with no match.
            if (matches != 1)
                found = PathFromQ(part);
        }
        bytes += "/" + found;
    }
    // A path of slashes alone has no parts and leaves this empty.
    return bytes.empty() ? encoded : bytes;
}

QUrl UrlOfPath(const std::string& path)
{
    const QByteArray bytes(path.data(), static_cast<qsizetype>(path.size()));
    return QUrl::fromEncoded("file://" + bytes.toPercentEncoding("/"), QUrl::StrictMode);
}

} // namespace platform
