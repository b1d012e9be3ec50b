#include "gui/pictures/Refusal.h"

#include "gui/form/Format.h"
#include "gui/form/Texts.h"

namespace refusal {

// TRANSLATORS: the reasons below end the sentence "Cannot use '%s' as the
// puzzle: %s.", after its colon.
const char* NoSuchFile() { return _("there is no such file"); }
const char* Folder() { return _("it is a folder, not a picture"); }
const char* NamedPipe() { return _("it is a named pipe, not a file"); }
const char* Socket() { return _("it is a socket, not a file"); }
const char* Device() { return _("it is a device, not a file"); }
const char* SocketOrDevice() { return _("it is a socket or device, not a file"); }
const char* NotRegular() { return _("it is not a regular file"); }
const char* EmptyFile() { return _("the file is empty"); }
const char* EmptyPicture() { return _("the picture is empty"); }
const char* NotAPicture() { return _("it is not a picture this program can read"); }
const char* NoMemory() { return _("there is not enough memory to open it"); }
const char* InUse() { return _("another program is using it"); }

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
