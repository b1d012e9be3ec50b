#include "tests/qt/NameLookups.h"

#include <dirent.h>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdlib>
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

std::vector<std::string> NameLookups::Containing(const std::string& part) const {
  const std::lock_guard hold(g_lock);
  std::vector<std::string> found;
  for (const std::string& name : *g_names)
    if (name.find(part) != std::string::npos) found.push_back(name);
  return found;
}

// Every call by which the C library, and Qt through it, asks the file
// system about a name: its kinds of stat, access, and opening (a file, a
// folder, a link, or the real name of a path). Each notes the name and
// hands the call on. The opening calls are declared here rather than from
// <fcntl.h>, whose fortified inline definitions would stand in the way.

extern "C" int stat(const char* __restrict name, struct stat* __restrict status) noexcept {
  Note(name);
  static const auto next = Next<int (*)(const char*, struct stat*)>("stat");
  return next(name, status);
}

extern "C" int lstat(const char* __restrict name, struct stat* __restrict status) noexcept {
  Note(name);
  static const auto next = Next<int (*)(const char*, struct stat*)>("lstat");
  return next(name, status);
}

extern "C" int stat64(const char* __restrict name, struct stat64* __restrict status) noexcept {
  Note(name);
  static const auto next = Next<int (*)(const char*, struct stat64*)>("stat64");
  return next(name, status);
}

extern "C" int lstat64(const char* __restrict name, struct stat64* __restrict status) noexcept {
  Note(name);
  static const auto next = Next<int (*)(const char*, struct stat64*)>("lstat64");
  return next(name, status);
}

extern "C" int fstatat(int folder, const char* __restrict name, struct stat* __restrict status, int flags) noexcept {
  Note(name);
  static const auto next = Next<int (*)(int, const char*, struct stat*, int)>("fstatat");
  return next(folder, name, status, flags);
}

extern "C" int fstatat64(int folder, const char* __restrict name, struct stat64* __restrict status,
                         int flags) noexcept {
  Note(name);
  static const auto next = Next<int (*)(int, const char*, struct stat64*, int)>("fstatat64");
  return next(folder, name, status, flags);
}

extern "C" int statx(int folder, const char* __restrict name, int flags, unsigned int mask,
                     struct statx* __restrict status) noexcept {
  Note(name);
  static const auto next = Next<int (*)(int, const char*, int, unsigned int, struct statx*)>("statx");
  return next(folder, name, flags, mask, status);
}

extern "C" int access(const char* name, int mode) noexcept {
  Note(name);
  static const auto next = Next<int (*)(const char*, int)>("access");
  return next(name, mode);
}

extern "C" int faccessat(int folder, const char* name, int mode, int flags) noexcept {
  Note(name);
  static const auto next = Next<int (*)(int, const char*, int, int)>("faccessat");
  return next(folder, name, mode, flags);
}

extern "C" int euidaccess(const char* name, int mode) noexcept {
  Note(name);
  static const auto next = Next<int (*)(const char*, int)>("euidaccess");
  return next(name, mode);
}

// The mode is read only when a file is made, but handing it on always is
// what the C library's own wrappers do.
extern "C" int open(const char* name, int flags, ...) {
  Note(name);
  static const auto next = Next<int (*)(const char*, int, ...)>("open");
  va_list rest;
  va_start(rest, flags);
  const mode_t mode = va_arg(rest, mode_t);
  va_end(rest);
  return next(name, flags, mode);
}

extern "C" int open64(const char* name, int flags, ...) {
  Note(name);
  static const auto next = Next<int (*)(const char*, int, ...)>("open64");
  va_list rest;
  va_start(rest, flags);
  const mode_t mode = va_arg(rest, mode_t);
  va_end(rest);
  return next(name, flags, mode);
}

extern "C" int openat(int folder, const char* name, int flags, ...) {
  Note(name);
  static const auto next = Next<int (*)(int, const char*, int, ...)>("openat");
  va_list rest;
  va_start(rest, flags);
  const mode_t mode = va_arg(rest, mode_t);
  va_end(rest);
  return next(folder, name, flags, mode);
}

extern "C" int openat64(int folder, const char* name, int flags, ...) {
  Note(name);
  static const auto next = Next<int (*)(int, const char*, int, ...)>("openat64");
  va_list rest;
  va_start(rest, flags);
  const mode_t mode = va_arg(rest, mode_t);
  va_end(rest);
  return next(folder, name, flags, mode);
}

extern "C" DIR* opendir(const char* name) {
  Note(name);
  static const auto next = Next<DIR* (*)(const char*)>("opendir");
  return next(name);
}

extern "C" ssize_t readlink(const char* __restrict name, char* __restrict target, size_t size) noexcept {
  Note(name);
  static const auto next = Next<ssize_t (*)(const char*, char*, size_t)>("readlink");
  return next(name, target, size);
}

extern "C" char* realpath(const char* __restrict name, char* __restrict resolved) noexcept {
  Note(name);
  static const auto next = Next<char* (*)(const char*, char*)>("realpath");
  return next(name, resolved);
}
