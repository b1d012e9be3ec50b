// The window's texts in the language the environment asks for, with Qt's
// own beside them. ctest runs these once for each language, set by LANG or
// LANGUAGE. PINTU_EXPECTED_LANGUAGE names the catalogue that must answer.
// Where the run makes sure of it, PINTU_EXPECTED_LOCALE_INSTALLED says
// whether the C library has the player's locale, as the language must not
// depend on it.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <clocale>
#include <cstdlib>
#include <string>

#include "gui/form/Format.h"
#include "gui/form/Texts.h"
#include "gui/qt/ErrorBox.h"
#include "gui/raster/Exception.h"
#include "tests/WindowFixture.h"

namespace {

struct Expected {
  const char* language;
  const char* boardName;
  const char* beforeStart;  // the board's description
  const char* afterStart;
  const char* refusal;  // of an empty file, its name a %s
  const char* title;    // the error box's
  const char* ok;       // its button: Qt's own words
  const char* open;     // the open dialog's title
};

const Expected kExpected[] = {
    {"", "Puzzle board", "3 x 3, press Start to begin", "3 x 3, blank at column 3, row 3",
     "Cannot use '%s' as the puzzle: the file is empty.", "pintu", "OK", "Open a picture"},
    {"zh_TW", "拼圖板", "3 x 3，按 Start 開始", "3 x 3，空格在第 3 欄、第 3 列", "無法用「%s」當作拼圖：檔案是空的。",
     "拼圖", "確定", "開啟圖片"},
    {"zh_CN", "拼图板", "3 x 3，按 Start 开始", "3 x 3，空格在第 3 行、第 3 列", "无法把“%s”用作拼图：文件是空的。",
     "拼图", "确定", "打开图片"},
};

std::string Text(QWidget* widget, QAccessible::Text which) {
  return QAccessible::queryAccessibleInterface(widget)->text(which).toStdString();
}

TEST_F(Window, TextsAreInTheLanguageAskedFor) {
  const char* asked = std::getenv("PINTU_EXPECTED_LANGUAGE");
  if (!asked) GTEST_SKIP() << "run for a language by ctest";
  ASSERT_EQ(texts::Language(), asked);
  // The application object has set the locale from the environment: the
  // C library falls back to C where the player's is not installed. This
  // holds the run to the case it is meant to be: a locale the run made
  // must be there, and one the run cannot take away skips where it is.
  if (const char* expected = std::getenv("PINTU_EXPECTED_LOCALE_INSTALLED")) {
    const bool installed = std::string(std::setlocale(LC_MESSAGES, nullptr)) != "C";
    if (std::string(expected) == "yes") {
      EXPECT_TRUE(installed) << "the locale the run made is not found";
    } else if (installed) {
      GTEST_SKIP() << "this machine has the locale " << std::setlocale(LC_MESSAGES, nullptr);
    }
  }
  const Expected* expected = nullptr;
  for (const Expected& e : kExpected)
    if (texts::Language() == e.language) expected = &e;
  ASSERT_NE(expected, nullptr);

  // What a screen reader hears of the board, before and after Start.
  EXPECT_EQ(Text(board, QAccessible::Name), expected->boardName);
  EXPECT_EQ(Text(board, QAccessible::Description), expected->beforeStart);
  QTest::mouseClick(start, Qt::LeftButton);
  EXPECT_EQ(Text(board, QAccessible::Description), expected->afterStart);

  // A refused picture: the reason, and the box it is shown in.
  const QTemporaryDir folder;
  const QString path = folder.filePath("empty.png");
  QFile(path).open(QIODevice::WriteOnly);
  std::string message;
  try {
    TBitmap picture;
    pictures->Read(path.toStdString(), 360, 1, picture);
  } catch (const Exception& e) {
    message = e.Message();
  }
  EXPECT_EQ(message, Format(expected->refusal, {path.toStdString()}));
  std::string title, text, ok;
  WhenModalOpens([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr) << "no error box";
    title = box->windowTitle().toStdString();
    text = box->text().toStdString();
    ok = box->button(QMessageBox::Ok)->text().toStdString();
  });
  ShowErrorBox(QString::fromStdString(message));
  EXPECT_EQ(title, expected->title);
  EXPECT_EQ(text, message);
  EXPECT_EQ(ok, expected->ok);

  // The open dialog, titled in the same language.
  if (!Activate()) GTEST_SKIP() << "no window can have the keyboard here";
  std::string open;
  WhenModalOpens([&](QWidget* modal) {
    ASSERT_NE(qobject_cast<QFileDialog*>(modal), nullptr) << "no open dialog";
    open = modal->windowTitle().toStdString();
  });
  QTest::keyClick(combo, Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(open, expected->open);
}

}  // namespace
