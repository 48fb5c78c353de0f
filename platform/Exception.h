#pragma once
// The program's exception family. Messages are 8-bit (Latin-1) texts, mostly from the
// message table; the help context carries the stream trail's "already wrapped" mark.
#include <exception>
#include <string>

namespace platform {

class Exception : public std::exception {
public:
    explicit Exception(std::string message, int helpContext = 0)
        : message_(std::move(message)), helpContext_(helpContext) {}

    const std::string& Message() const { return message_; }
    int HelpContext() const { return helpContext_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
    int helpContext_;
};

// Text that cannot be converted to a number.
class EConvertError : public Exception { using Exception::Exception; };
// A stream that ends before a read is complete, or holds a value that cannot be right.
class EReadError : public Exception { using Exception::Exception; };
// A stream that cannot take what is written to it.
class EWriteError : public Exception { using Exception::Exception; };
// A file that cannot be created.
class EFCreateError : public Exception { using Exception::Exception; };
// A file that cannot be opened.
class EFOpenError : public Exception { using Exception::Exception; };
// A settings value of the wrong kind, or a key that cannot be used.
class ERegistryException : public Exception { using Exception::Exception; };

// Help context that marks an error already wrapped by a class level of the stream trail.
inline constexpr int kTrailHelpContext = 9999;

// Stream trail of class-level loaders: called from the catch of a class level that failed
// while reading its own section. A caught error that is already wrapped is raised again
// unchanged; otherwise the new error reads message 6600, the level's display name (message
// displayNameMessage), message 6601, the caught message and a line break.
[[noreturn]] void RaiseWithTrail(const Exception& caught, int displayNameMessage);

} // namespace platform
