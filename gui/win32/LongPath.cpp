#include "gui/win32/LongPath.h"

#include "gui/win32/Windows.h"

namespace {

bool StartsWith(const std::wstring& text, const wchar_t* start) { return text.rfind(start, 0) == 0; }

}  // namespace

std::wstring LongPath(const std::wstring& path) {
  // A device's name or one written out already is the system's own.
  if (StartsWith(path, L"\\\\?\\") || StartsWith(path, L"\\\\.\\")) return path;
  // Behind the prefix nothing is made whole: the folder a relative path
  // starts from, forward slashes and "." and ".." are resolved first.
  std::wstring full(GetFullPathNameW(path.c_str(), 0, nullptr, nullptr), L'\0');
  const DWORD length =
      full.empty() ? 0 : GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
  if (length == 0 || length >= full.size() || length < MAX_PATH) return path;
  full.resize(length);
  if (StartsWith(full, L"\\\\")) return L"\\\\?\\UNC\\" + full.substr(2);
  return L"\\\\?\\" + full;
}
