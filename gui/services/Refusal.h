#pragma once

#include <cstdint>
#include <string>

// Why a file handed us cannot be the puzzle, in the same words whichever
// system reads it.
namespace refusal {

inline constexpr const char* kNoSuchFile = "there is no such file";
inline constexpr const char* kFolder = "it is a folder, not a picture";
inline constexpr const char* kNamedPipe = "it is a named pipe, not a file";
inline constexpr const char* kSocket = "it is a socket, not a file";
inline constexpr const char* kDevice = "it is a device, not a file";
inline constexpr const char* kNotRegular = "it is not a regular file";
inline constexpr const char* kEmptyFile = "the file is empty";
inline constexpr const char* kEmptyPicture = "the picture is empty";
inline constexpr const char* kNotAPicture = "it is not a picture this program can read";
inline constexpr const char* kNoMemory = "there is not enough memory to open it";
inline constexpr const char* kInUse = "another program is using it";

// |why| is the system's own word for it.
std::string CannotRead(const std::string& why);
std::string Damaged(const std::string& why);
std::string TooManyPixels(std::int64_t width, std::int64_t height, std::int64_t maxPixels);
std::string TooLarge(std::int64_t neededMegabytes, std::int64_t allowedMegabytes);

// The whole message: the file's name and the reason.
std::string Message(const std::string& name, const std::string& reason);

}  // namespace refusal
