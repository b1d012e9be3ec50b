#pragma once

#include <cstdint>
#include <string>

// Why a file handed us cannot be the puzzle, in the same words whichever
// system reads it, in the player's language.
namespace refusal {

// The reasons that are the same sentence for every file.
enum class Reason {
  NoSuchFile,
  Folder,
  NamedPipe,
  Socket,
  Device,
  SocketOrDevice,
  NotRegular,
  EmptyFile,
  EmptyPicture,
  NotAPicture,
  NoMemory,
  InUse,
};
const char* Text(Reason reason);

// |why| is the system's own word for it.
std::string CannotRead(const std::string& why);
std::string Damaged(const std::string& why);
// Damaged, for a file that stops before the end its own format writes.
std::string CutShort();
std::string TooManyPixels(std::int64_t width, std::int64_t height, std::int64_t maxPixels);
std::string TooLarge(std::int64_t neededMegabytes, std::int64_t allowedMegabytes);

// The whole message: the file's name and the reason.
std::string Message(const std::string& name, const std::string& reason);

}  // namespace refusal
