/*
 * Words the reasons that carry details as clauses starting with "it", which Message puts after a
 * colon and closes with a full stop, so a reason brings no capital or stop of its own.
 */
#include "gui/services/Refusal.h"

namespace refusal {

std::string CannotRead(const std::string& why) { return "it cannot be read (" + why + ")"; }

std::string Damaged(const std::string& why) { return "it is damaged or cut short (" + why + ")"; }

std::string TooManyPixels(std::int64_t width, std::int64_t height, std::int64_t maxPixels) {
  // The limit is shown in whole millions, rounded down: 40,500,000 reads as 40 megapixels.
  return "it is " + std::to_string(width) + " x " + std::to_string(height) + " pixels, more than can be read safely (" +
         std::to_string(maxPixels / 1000000) + " megapixels at most)";
}

std::string TooLarge(std::int64_t neededMegabytes, std::int64_t allowedMegabytes) {
  return "it is too large to open here (" + std::to_string(neededMegabytes) + " MB needed, " +
         std::to_string(allowedMegabytes) + " MB allowed)";
}

std::string Message(const std::string& name, const std::string& reason) {
  return "Cannot use '" + name + "' as the puzzle: " + reason + ".";
}

}  // namespace refusal
