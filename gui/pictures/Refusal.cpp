#include "gui/pictures/Refusal.h"

#include <iterator>

#include "gui/form/Format.h"
#include "gui/form/Texts.h"

namespace refusal {

const char* Text(Reason reason) {
  // In the order of Reason.
  static const char* const kTexts[] = {
      // TRANSLATORS: the reasons below end the sentence "Cannot use '%s' as the
      // puzzle: %s.", after its colon.
      N_("there is no such file"),
      N_("it is a folder, not a picture"),
      N_("it is a named pipe, not a file"),
      N_("it is a socket, not a file"),
      N_("it is a device, not a file"),
      N_("it is a socket or device, not a file"),
      N_("it is not a regular file"),
      N_("the file is empty"),
      N_("the picture is empty"),
      N_("it is not a picture this program can read"),
      N_("there is not enough memory to open it"),
      N_("another program is using it"),
  };
  static_assert(std::size(kTexts) == static_cast<std::size_t>(Reason::InUse) + 1, "a text for every reason");
  return _(kTexts[static_cast<std::size_t>(reason)]);
}

std::string CannotRead(const std::string& why) {
  // TRANSLATORS: %s is the system's own word for what went wrong.
  return Format(_("it cannot be read (%s)"), {why});
}

std::string Damaged(const std::string& why) {
  // TRANSLATORS: %s says what in the file is wrong.
  return Format(_("it is damaged or cut short (%s)"), {why});
}

std::string CutShort() {
  // TRANSLATORS: what is wrong with a picture file, in the brackets of
  // "it is damaged or cut short (%s)".
  return Damaged(_("the file ends before the picture does"));
}

std::string TooManyPixels(std::int64_t width, std::int64_t height, std::int64_t maxPixels) {
  // TRANSLATORS: the picture's width and height in pixels, then the most
  // megapixels (MP, millions of pixels) a picture may have, a unit that
  // takes no plural, as MB does not.
  return Format(_("it is %d x %d pixels, more than can be read safely (%d MP at most)"),
                {width, height, maxPixels / 1000000});
}

std::string TooLarge(std::int64_t neededMegabytes, std::int64_t allowedMegabytes) {
  return Format(_("it is too large to open here (%d MB needed, %d MB allowed)"), {neededMegabytes, allowedMegabytes});
}

std::string Message(const std::string& name, const std::string& reason) {
  // TRANSLATORS: the file's name, then why it cannot be the puzzle.
  return Format(_("Cannot use '%s' as the puzzle: %s."), {name, reason});
}

}  // namespace refusal
