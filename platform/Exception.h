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
    // An error that wraps another: its cause is what went wrong first, whatever the wrapping.
    Exception(std::string message, int helpContext, std::string cause)
        : message_(std::move(message)), helpContext_(helpContext), cause_(std::move(cause)), wrapped_(true) {}

    const std::string& Message() const { return message_; }
    int HelpContext() const { return helpContext_; }
    // The message of the error that went wrong first: the one a trail wraps, or this one's.
    const std::string& Cause() const { return wrapped_ ? cause_ : message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
    int helpContext_;
    std::string cause_;
    bool wrapped_ = false;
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
// displayNameMessage), message 6601, the caught message and a line break. Either way the new
// error keeps the caught one's cause, so that a box can say what went wrong in the user's words.
[[noreturn]] void RaiseWithTrail(const Exception& caught, int displayNameMessage);

} // namespace platform
