/*
 * Defines stat, lstat and statx in place of the C library's, so that a test can see which file
 * names the program asks about. Each notes the name and then hands the call on. Names are kept
 * only while a NameLookups object lives, in one global list under a lock, so two watches must not
 * overlap.
 */
#include "tests/NameLookups.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <mutex>

namespace {

std::mutex g_lock;
std::vector<std::string>* g_names = nullptr;  // while a watch is on

void Note(const char* name) {
  const std::lock_guard hold(g_lock);
  if (g_names && name) g_names->push_back(name);
}

// The C library's own definition of |name|, which ours hand on to.
template <typename Call>
Call Next(const char* name) {
  // RTLD_NEXT searches the libraries after this one; an ordinary lookup could find our own
  // function, which would then call itself without end.
  return reinterpret_cast<Call>(dlsym(RTLD_NEXT, name));
}

}  // namespace

NameLookups::NameLookups() {
  const std::lock_guard hold(g_lock);
  g_names = new std::vector<std::string>;
}

NameLookups::~NameLookups() {
  const std::lock_guard hold(g_lock);
  delete g_names;
  g_names = nullptr;
}

// Gives copies in the order of the calls, repeats included.
std::vector<std::string> NameLookups::Containing(const std::string& part) const {
  const std::lock_guard hold(g_lock);
  std::vector<std::string> found;
  for (const std::string& name : *g_names)
    if (name.find(part) != std::string::npos) found.push_back(name);
  return found;
}

extern "C" int stat(const char* __restrict name, struct stat* __restrict status) noexcept {
  // Noted before the call, so names that turn out not to exist are kept too.
  Note(name);
  static const auto next = Next<int (*)(const char*, struct stat*)>("stat");
  return next(name, status);
}

extern "C" int lstat(const char* __restrict name, struct stat* __restrict status) noexcept {
  Note(name);
  static const auto next = Next<int (*)(const char*, struct stat*)>("lstat");
  return next(name, status);
}

extern "C" int statx(int folder, const char* __restrict name, int flags, unsigned int mask,
                     struct statx* __restrict status) noexcept {
  Note(name);
  static const auto next = Next<int (*)(int, const char*, int, unsigned int, struct statx*)>("statx");
  return next(folder, name, flags, mask, status);
}
