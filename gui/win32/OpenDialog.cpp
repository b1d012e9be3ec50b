/*
 * Runs the system's file dialog modally and hands the one chosen path, as UTF-8, to the form; when
 * it is cancelled or fails, the form is not called.
 */
#include "gui/win32/OpenDialog.h"

#include <string>
#include <vector>

#include "gui/services/OpenDialogFilters.h"
#include "gui/win32/Com.h"
#include "gui/win32/Text.h"

void ChooseFiles(TForm& form, HWND owner) {
  Com<IFileOpenDialog> dialog;
  // COM must already be initialised on this thread, or this fails and no dialog appears.
  if (FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&dialog)))) return;
  // The names and patterns live until the dialog is gone.
  std::vector<std::wstring> names, patterns;
  for (const FileFilter& filter : OpenDialogFilters(form.OpenDialog)) {
    std::wstring joined;
    // Patterns "*.png" and "*.jpg" become "*.png;*.jpg", the form the dialog expects.
    for (const std::string& pattern : filter.patterns) joined += (joined.empty() ? L"" : L";") + Wide(pattern);
    names.push_back(Wide(filter.name));
    patterns.push_back(joined.empty() ? L"*.*" : joined);
  }
  std::vector<COMDLG_FILTERSPEC> filters;
  // Pointers are taken only now that both vectors are complete, as growing them could move the
  // strings.
  for (std::size_t i = 0; i < names.size(); ++i) filters.push_back({names[i].c_str(), patterns[i].c_str()});
  dialog->SetFileTypes(static_cast<UINT>(filters.size()), filters.data());
  const std::wstring title = Wide(form.OpenDialog.Title);
  dialog->SetTitle(title.c_str());
  // Added to the system's own, which keep the process's current folder.
  FILEOPENDIALOGOPTIONS options = 0;
  dialog->GetOptions(&options);
  dialog->SetOptions(options | FOS_FILEMUSTEXIST | FOS_FORCEFILESYSTEM);
  std::vector<std::string> files;
  Com<IShellItem> item;
  if (SUCCEEDED(dialog->Show(owner)) && SUCCEEDED(dialog->GetResult(&item))) {
    PWSTR path = nullptr;
    if (SUCCEEDED(item->GetDisplayName(SIGDN_FILESYSPATH, &path))) {
      files.push_back(Utf8(path));
      // The shell allocated the path, and the caller has to free it.
      CoTaskMemFree(path);
    }
  }
  if (!files.empty()) form.OpenFiles(files);
}
