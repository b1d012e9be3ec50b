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
#include "tests/qt/WindowFixture.h"
#include "tests/support/ExpectedTexts.h"

namespace {

struct Expected {
  std::string language;
  std::string boardName;
  std::string beforeStart;  // the board's description
  std::string afterStart;
  std::string refusal;  // of an empty file, its name a %s
  std::string title;    // the error box's
  std::string ok;       // its button: Qt's own words
  std::string open;     // the open dialog's title
};

// A Chinese language's words, from the tests' data file.
Expected InChinese(const std::string& language) {
  const auto said = [&language](const char* name) { return ExpectedText(language + "." + name); };
  return {language,           said("board_name"), said("before_start"), said("after_start"),
          said("empty_file"), said("box_title"),  said("ok"),           said("open_dialog")};
}

const Expected kExpected[] = {
    {"", "Puzzle board", "3 x 3, press Start to begin", "3 x 3, blank at column 3, row 3",
     "Cannot use '%s' as the puzzle: the file is empty.", "pintu", "OK", "Open a picture"},
    InChinese("zh_TW"),
    InChinese("zh_CN"),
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
