/*
 * Gives Qt a platform theme whose file dialogs answer themselves. Qt asks the plugin for a theme
 * by key, the theme for a dialog helper, and the helper for the chosen files. The answer comes
 * from g_desktopDialogChoice, so that must be set before the dialog runs.
 */
#include "tests/qt/DesktopDialog.h"

#define QT_STATICPLUGIN
#include <qpa/qplatformdialoghelper.h>
#include <qpa/qplatformtheme.h>
#include <qpa/qplatformthemeplugin.h>

#include <QtPlugin>

namespace {

// A desktop's dialog hands back addresses, not names: a file name that is
// not UTF-8 keeps its bytes there, percent-encoded.
class AnsweringDialog : public QPlatformFileDialogHelper {
 public:
  void exec() override { emit accept(); }
  // True tells Qt a native dialog is up, so it opens none of its own widgets; only exec() accepts.
  bool show(Qt::WindowFlags, Qt::WindowModality, QWindow*) override { return true; }
  void hide() override {}
  bool defaultNameFilterDisables() const override { return false; }
  void setDirectory(const QUrl&) override {}
  QUrl directory() const override { return {}; }
  void selectFile(const QUrl&) override {}
  QList<QUrl> selectedFiles() const override { return {g_desktopDialogChoice}; }
  void setFilter() override {}
  void selectNameFilter(const QString&) override {}
  QString selectedNameFilter() const override { return {}; }
};

class AnsweringTheme : public QPlatformTheme {
 public:
  bool usePlatformNativeDialog(DialogType type) const override { return type == FileDialog; }
  QPlatformDialogHelper* createPlatformDialogHelper(DialogType type) const override {
    return type == FileDialog ? new AnsweringDialog : nullptr;
  }
};

}  // namespace

class PintuTestDesktopDialog : public QPlatformThemePlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QPlatformThemeFactoryInterface_iid FILE "DesktopDialog.json")

 public:
  QPlatformTheme* create(const QString& key, const QStringList&) override {
    // Null for another key leaves Qt to look elsewhere for its theme.
    return key == kDesktopDialogTheme ? new AnsweringTheme : nullptr;
  }
};

// Registers the plugin linked into the program, which Qt would not find by searching plugin
// folders.
Q_IMPORT_PLUGIN(PintuTestDesktopDialog)

#include "DesktopDialog.moc"
