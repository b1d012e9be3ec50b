#include "gui/web/HandedPictures.h"

#include <new>

#include "gui/pictures/PictureSquare.h"
#include "gui/pictures/Refusal.h"
#include "gui/raster/AreaScale.h"
#include "gui/raster/Exception.h"

namespace {

HandedPictures* g_current = nullptr;

}  // namespace

HandedPictures* HandedPictures::Current() { return g_current; }

std::unique_ptr<PictureFiles> HandedPictures::Make() {
  auto pictures = std::make_unique<HandedPictures>();
  g_current = pictures.get();
  return pictures;
}

std::string HandedPictures::RefusalBeforeDecoding(std::int64_t width, std::int64_t height) const {
  std::string why = SizeRefusal(width, height, limits_);
  // The browser holds a decoded picture at four bytes a pixel.
  if (why.empty()) why = MemoryRefusal(width, height, limits_);
  return why;
}

void HandedPictures::Refuse(const std::string& name, const std::string& reason) {
  auto handed = std::make_unique<Handed>();
  handed->refusal = reason;
  handed_[name] = std::move(handed);
}

void HandedPictures::Hand(const std::string& name, const std::uint8_t* rgba, int side) {
  auto handed = std::make_unique<Handed>();
  TakeSquare(rgba, std::size_t(side) * 4, DecodedPixels::kPremultipliedRgba, side, 1, 1, handed->square);
  if (handed->square.Width() != side) handed->refusal = refusal::Text(refusal::Reason::NoMemory);
  handed_[name] = std::move(handed);
}

void HandedPictures::Read(const std::string& name, int side, int detail, TBitmap& out) const {
  const auto it = handed_.find(name);
  if (it == handed_.end()) throw Exception(refusal::Message(name, refusal::Text(refusal::Reason::NoSuchFile)));
  const std::unique_ptr<Handed> handed = std::move(it->second);
  handed_.erase(it);
  if (!handed->refusal.empty()) throw Exception(refusal::Message(name, handed->refusal));
  // Handed at the side the form's detail needs, this is a plain copy; at
  // another, a scaling by area.
  TBitmap picture;
  try {
    picture.SetDetail(detail);
    picture.SetSize(side, side);
  } catch (const std::bad_alloc&) {
    throw Exception(refusal::Message(name, refusal::Text(refusal::Reason::NoMemory)));
  }
  const int device = side * detail;
  ScaleArea(handed->square, device, device, {0, 0, device, device}, picture.Scanline(0), picture.Pitch());
  out.Assign(std::move(picture));
}

std::vector<std::string> HandedPictures::Patterns() const {
  // What every browser engine we test decodes.
  return {"*.png", "*.jpg", "*.jpeg", "*.gif", "*.webp", "*.bmp", "*.avif", "*.ico"};
}
