// The entry points the page's glue (page/page.js) calls, one a kind of
// event, each handed to the page or the picture reader of the run.

#include <emscripten.h>

#include <cstdint>
#include <functional>
#include <string>

#include "gui/form/Texts.h"
#include "gui/pictures/CutShortRefusal.h"
#include "gui/pictures/PictureSquare.h"
#include "gui/pictures/Refusal.h"
#include "gui/services/ScreenDetail.h"
#include "gui/texts/Languages.h"
#include "gui/web/FormPage.h"
#include "gui/web/HandedPictures.h"

namespace {

// Why page.js could not read a picture, as it numbers the reasons.
enum : int { kEmptyFile = 0, kNotAPicture = 1, kNoMemory = 2 };

const char* ReasonFor(int why) {
  switch (why) {
    case kEmptyFile: return refusal::Text(refusal::Reason::EmptyFile);
    case kNoMemory: return refusal::Text(refusal::Reason::NoMemory);
    default: return refusal::Text(refusal::Reason::NotAPicture);
  }
}

// A picture handed over with no file's name (one pasted, say) goes by one
// the player can read in a refusal.
std::string NameOf(const char* name) {
  // TRANSLATORS: the name of a picture pasted into the web page, which has
  // no file's name, as a refusal quotes it: "Cannot use '%s' as the puzzle".
  return *name ? name : _("pasted picture");
}

// Whether the picture named |name| is refused before it is decoded, for
// the reason |why| finds (none when it is empty). A refused picture is
// handed to the reader as such and opened, so that the form says why; with
// no page or reader left, there is nothing to decode it for.
int RefusedFirst(const char* name, const std::function<std::string(const HandedPictures&)>& why) {
  HandedPictures* pictures = HandedPictures::Current();
  FormPage* page = FormPage::Current();
  if (!pictures || !page) return 1;
  const std::string reason = why(*pictures);
  if (reason.empty()) return 0;
  const std::string named = NameOf(name);
  pictures->Refuse(named, reason);
  page->OpenFiles({named});
  return 1;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void pintu_web_ratio(double ratio) {
  if (FormPage* page = FormPage::Current()) page->UseRatio(ratio);
}

// The device pixels that |logical| CSS pixels cover at |ratio|: |measured|
// when the browser measured them, else rounded as a picture's are.
EMSCRIPTEN_KEEPALIVE int pintu_web_device_pixels(int logical, double ratio, int measured) {
  return DevicePixels(logical, ratio, measured);
}

// The catalogue the program chooses for the browser's languages |tags|,
// one a line, best first ("" for English). The page chooses by the same
// rule for its texts before the program is here, and its tests hold the
// two together through this.
EMSCRIPTEN_KEEPALIVE const char* pintu_web_chosen_language(const char* tags) {
  static std::string chosen;
  chosen = ChooseLanguage(ListItems(tags, '\n'));
  return chosen.c_str();
}

// The detail the program gives a screen of |ratio|, for the page's tests
// to hold the compiled rule that the page carries to the program's.
EMSCRIPTEN_KEEPALIVE int pintu_web_detail_for_ratio(double ratio) { return DetailForRatio(ratio); }

EMSCRIPTEN_KEEPALIVE void pintu_web_device_size(int id, int width, int height, double ratio) {
  if (FormPage* page = FormPage::Current()) page->UseDeviceSize(id, width, height, ratio);
}

EMSCRIPTEN_KEEPALIVE void pintu_web_press(int id, int button, int buttons, int keys, int x, int y) {
  if (FormPage* page = FormPage::Current()) page->Press(id, button, buttons, keys, x, y);
}

EMSCRIPTEN_KEEPALIVE int pintu_web_key(int id, int key, int keys) {
  FormPage* page = FormPage::Current();
  return page && page->Key(id, static_cast<std::uint16_t>(key), keys);
}

EMSCRIPTEN_KEEPALIVE void pintu_web_pick(int id, int index) {
  if (FormPage* page = FormPage::Current()) page->Pick(id, index);
}

EMSCRIPTEN_KEEPALIVE void pintu_web_click(int id) {
  if (FormPage* page = FormPage::Current()) page->Click(id);
}

EMSCRIPTEN_KEEPALIVE int pintu_web_short_cut(int letter) {
  FormPage* page = FormPage::Current();
  return page && page->ShortCut(static_cast<char>(letter));
}

// The side in device pixels a handed picture's square is wanted at.
EMSCRIPTEN_KEEPALIVE int pintu_web_picture_side() {
  FormPage* page = FormPage::Current();
  return page ? page->PictureSide() : 0;
}

// The centre square of a picture of |width| x |height|, upright: its left,
// top and side, written at |cut|.
EMSCRIPTEN_KEEPALIVE void pintu_web_centre_square(int width, int height, int* cut) {
  const SquareCut square = CentreSquare(width, height);
  cut[0] = square.left;
  cut[1] = square.top;
  cut[2] = square.side;
}

// The |size| bytes at |file| of the picture named |name| are about to be
// decoded: whether they are refused first, in which case the form has been
// told.
EMSCRIPTEN_KEEPALIVE int pintu_web_refused_on_its_bytes(const char* name, const std::uint8_t* file, std::size_t size) {
  return RefusedFirst(name, [file, size](const HandedPictures&) { return CutShortRefusal({file, size}); });
}

// A picture of |width| x |height| named |name| is about to be decoded:
// whether it is refused first, in which case the form has been told.
EMSCRIPTEN_KEEPALIVE int pintu_web_refused_before_decoding(const char* name, int width, int height) {
  return RefusedFirst(
      name, [width, height](const HandedPictures& pictures) { return pictures.RefusalBeforeDecoding(width, height); });
}

EMSCRIPTEN_KEEPALIVE void pintu_web_picture_refused(const char* name, int why) {
  HandedPictures* pictures = HandedPictures::Current();
  FormPage* page = FormPage::Current();
  if (!pictures || !page) return;
  const std::string named = NameOf(name);
  pictures->Refuse(named, ReasonFor(why));
  page->OpenFiles({named});
}

EMSCRIPTEN_KEEPALIVE void pintu_web_picture_handed(const char* name, const std::uint8_t* rgba, int side) {
  HandedPictures* pictures = HandedPictures::Current();
  FormPage* page = FormPage::Current();
  if (!pictures || !page) return;
  const std::string named = NameOf(name);
  pictures->Hand(named, rgba, side);
  page->OpenFiles({named});
}
}
