// Opening a photo as the puzzle: a 4000 x 3000 JPEG, made here, read,
// turned, cut, scaled and converted to the board's bitmap, against Debian's
// djpeg decoding the same file at 1/8 scale, in the same run. Medians of
// RUNS runs each; the target is at most 1.2 times djpeg's time.
//   open_picture [RUNS]
//   open_picture --write FILE.jpg     only writes the photo (for bench/startup.sh)

#include <spawn.h>
#include <sys/wait.h>

#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "gui/qt/PictureFile.h"

namespace {

// A photo-like picture: smooth light with fine detail everywhere, so the
// encoder has real work and the file is of a camera's size.
bool WritePhoto(const QString& path) {
  QImage image(4000, 3000, QImage::Format_RGB888);
  for (int y = 0; y < image.height(); ++y) {
    uchar* row = image.scanLine(y);
    for (int x = 0; x < image.width(); ++x) {
      const unsigned noise = (x * 73856093u ^ y * 19349663u) % 41;
      row[3 * x] = static_cast<uchar>((x / 16 + noise) % 256);
      row[3 * x + 1] = static_cast<uchar>((y / 12 + 2 * noise) % 256);
      row[3 * x + 2] = static_cast<uchar>(((x + y) / 20 + noise) % 256);
    }
  }
  return image.save(path, "JPEG", 90);
}

template <class Work>
double Milliseconds(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--write") return WritePhoto(argv[2]) ? 0 : 1;
  const int runs = argc > 1 ? std::max(5, std::atoi(argv[1])) : 9;
  QTemporaryDir folder;
  const QString photo = folder.filePath("photo.jpg");
  if (!WritePhoto(photo)) {
    std::fprintf(stderr, "open_picture: cannot write %s\n", qPrintable(photo));
    return 1;
  }
  const std::string file = photo.toStdString();
  // djpeg is started directly, with no shell between, as a user would run it.
  auto djpeg = [&] {
    const char* args[] = {"djpeg", "-scale", "1/8", "-outfile", "/dev/null", file.c_str(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "djpeg", nullptr, nullptr, const_cast<char* const*>(args), environ) != 0) return false;
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  };
  if (!djpeg()) {
    std::fprintf(stderr, "open_picture: djpeg failed (Debian: libjpeg-turbo-progs)\n");
    return 1;
  }
  TBitmap board;
  const std::unique_ptr<PictureFiles> pictures = MakeQtPictureFiles();
  // Taken in turn, so that both see the same state of the machine.
  std::vector<double> ours, theirs;
  for (int i = 0; i < runs; ++i) {
    ours.push_back(Milliseconds([&] { pictures->Read(file, 360, 1, board); }));
    theirs.push_back(Milliseconds(djpeg));
  }
  const double mine = Median(ours), djpegs = Median(theirs);
  std::printf("open 4000 x 3000 JPEG   pintu %7.1f ms   djpeg -scale 1/8 %7.1f ms   ratio %.2f   (medians of %d)\n",
              mine, djpegs, mine / djpegs, runs);
  return 0;
}
