/*
 * Checks the path from a form's text description to live controls: ParseDescription turns text
 * into a tree of objects and properties, and LoadForm takes such text with a FormClass, which maps
 * the names in it to fields, handlers and pictures. A small form defined here serves the refusal,
 * sizing and picture tests, while the last test builds the real main window through its
 * constructor. Refused text must raise DescriptionError with a position and leave the form as it
 * was. Picture tests compare bitmaps with ones read straight from the embedded files.
 */
#include <gtest/gtest.h>

#include "assets/Embedded.h"
#include "gui/form/FormBuilder.h"
#include "gui/raster/AreaScale.h"
#include "gui/raster/Bmp.h"
#include "tests/support/ExpectedTexts.h"
#include "tests/support/Pixels.h"
#include "window/Source.h"

namespace {

// Parsing alone, with no form class: names are not looked up yet, so the handler Button1Click
// comes back as plain text. A dotted name such as Font.Height stays one property name rather than
// becoming a nested object, and a doubled quote inside a string stands for one quote.
TEST(Description, ReadsObjectsPropertiesAndValues) {
  const DescriptionObject root = ParseDescription(
      "object Form1: TForm1\n"
      "  Caption = 'it''s 拼圖'\n"
      "  Font.Height = -11\n"
      "  Font.Style = []\n"
      "  Items = ('a' 'b')  // a comment\n"
      "  object Button1: TButton\n"
      "    OnClick = Button1Click\n"
      "  end\n"
      "end\n");
  EXPECT_EQ(root.name, "Form1");
  EXPECT_EQ(root.className, "TForm1");
  // The size is asserted, not just expected, because the indexing below would run past the end of
  // a shorter list.
  ASSERT_EQ(root.properties.size(), 4u);
  EXPECT_EQ(root.properties[0].value.text, "it's 拼圖");
  EXPECT_EQ(root.properties[1].name, "Font.Height");
  EXPECT_EQ(root.properties[1].value.integer, -11);
  EXPECT_EQ(root.properties[2].value.kind, DescriptionValue::Kind::Set);
  ASSERT_EQ(root.properties[3].value.items.size(), 2u);
  EXPECT_EQ(root.properties[3].value.items[1].text, "b");
  ASSERT_EQ(root.children.size(), 1u);
  EXPECT_EQ(root.children[0].properties[0].value.text, "Button1Click");
  // Lines count from 1 and an object's line is that of its own 'object' word, here the sixth line
  // of the text, after the four properties.
  EXPECT_EQ(root.children[0].line, 6);
}

// A minimal form class for the builder's refusals.
struct TestForm : TForm {
  // The owner passes its screen detail on to the form, which the missing-details test relies on;
  // without one the pictures load at detail 1.
  explicit TestForm(TComponent* owner = nullptr) : TForm(owner) {}
  // Both pointers start null and are filled by LoadForm through ControlField, so a null one after
  // a refusal shows that nothing was attached.
  TButton* Button1 = nullptr;
  TImage* Image1 = nullptr;
  void Click(TObject*) {}
  // Takes the arguments of a mouse press, so binding it to OnClick must be refused for its
  // signature although its name is known.
  void Down(TObject*, TMouseButton, TShiftState, int, int) {}
};

// Built on the first call and shared by the tests as a constant; a test that needs other pictures
// changes a copy.
const FormClass& TestClass() {
  static const FormClass c = [] {
    FormClass c;
    c.className = "TTestForm";
    c.controls = {{"Button1", ControlField<&TestForm::Button1>()}, {"Image1", ControlField<&TestForm::Image1>()}};
    c.handlers = {{"Click", Handler<&TestForm::Click>()}, {"Down", Handler<&TestForm::Down>()}};
    // 'broken' has one file with no bytes, so its name is found and the refusal comes from reading
    // the BMP; 'missing', used below, is not registered and fails at the name.
    c.pictures = {{"puzzle", embedded::PuzzlePicture()}, {"broken", {std::span<const std::uint8_t>()}}};
    return c;
  }();
  return c;
}

std::string Wrap(const std::string& buttonBody) {
  return "object F: TTestForm\n"
         "  object Button1: TButton\n" +
         buttonBody +
         "  end\n"
         "  object Image1: TImage\n"
         "  end\n"
         "end\n";
}

struct Refusal {
  int line;
  std::string text;
  // Looked for anywhere within the error's message, so a case may give the wording alone, as the
  // 32-bit number and nesting cases do.
  std::string message;  // with its line and column
};

TEST(Description, RefusesWithLineColumnAndWhatWasExpected) {
  const Refusal cases[] = {
      {__LINE__, "", "line 1, column 1: expected 'object'"},
      {__LINE__, "object F TTestForm\nend\n", "line 1, column 10: expected ':' after the object name"},
      {__LINE__, "object F: TTestForm\n  Left 3\nend\n", "line 2, column 8: expected '=' after the property name"},
      {__LINE__, "object F: TTestForm\n  Left = ;\nend\n", "line 2, column 10: unexpected character"},
      {__LINE__, "object F: TTestForm\n  Left = )\nend\n", "line 2, column 10: expected a value after '=', found ')'"},
      // The first wrong token is the one reported, not where the reader gave up.
      {__LINE__, "thing F: T\nend\n", "line 1, column 1: expected 'object', found 'thing'"},
      {__LINE__, "object F: TTestForm\n  Items = ('a', 'b')\nend\n",
       "line 2, column 15: expected a string or ')' in a list, found ','"},
      {__LINE__, "object F: TTestForm\n  Items = ('a' 3)\nend\n",
       "line 2, column 16: expected a string or ')' in a list, found the number 3"},
      {__LINE__, "object F: TTestForm\n  Font.Style = [a,]\nend\n",
       "line 2, column 19: expected a name after ',' in a set, found ']'"},
      {__LINE__, "object F: TTestForm\n  Font.Style = [a b]\nend\n",
       "line 2, column 19: expected ',' or ']' in a set, found 'b'"},
      {__LINE__, "object F: TTestForm\n  Font. = 3\nend\n", "line 2, column 9: expected a name after '.', found '='"},
      {__LINE__, "object F: TTestForm\n  Left = - 3\nend\n", "line 2, column 11: expected a digit after '-'"},
      {__LINE__, "object F: TTestForm\n  Left = 3x\nend\n",
       "line 2, column 11: expected a space or symbol after a number"},
      {__LINE__, "object F: TTestForm\n  = 3\nend\n",
       "line 2, column 3: expected a property name, 'object' or 'end', found '='"},
      {__LINE__, "object F: TTestForm\n  Caption = 'open\nend\n", "line 2, column 18: expected ' to close the string"},
      {__LINE__, "object F: TTestForm\n  Left = 99999999999\nend\n", "expected a number that fits in 32 bits"},
      {__LINE__, "object F: TTestForm\n", "line 2, column 1: expected 'end' to close object 'F'"},
      {__LINE__, "object F: TTestForm\nend\nend\n", "line 3, column 1: expected the end of the description"},
      {__LINE__, "object F: TOther\nend\n", "line 1, column 1: expected an object of class TTestForm, found TOther"},
      {__LINE__, Wrap("    Colour = 3\n"), "line 3, column 5: unknown property 'Colour' of TButton"},
      {__LINE__, Wrap("    Caption = 3\n"), "line 3, column 15: expected a string for Caption, found a number"},
      {__LINE__, Wrap("    Visible = Maybe\n"), "line 3, column 15: expected True or False for Visible"},
      {__LINE__, Wrap("    Width = -5\n"), "line 3, column 13: expected Width between 0 and 8192"},
      {__LINE__, Wrap("    OnClick = Nowhere\n"), "line 3, column 15: unknown handler 'Nowhere' for OnClick"},
      {__LINE__, Wrap("    OnClick = Down\n"), "line 3, column 15: handler 'Down' does not fit the event OnClick"},
      {__LINE__, "object F: TTestForm\n  object Button2: TButton\n  end\nend\n",
       "line 2, column 3: unknown control 'Button2' of TTestForm"},
      {__LINE__, "object F: TTestForm\n  object Button1: TImage\n  end\nend\n",
       "line 2, column 3: expected Button1 to be a TButton, found TImage"},
      {__LINE__, "object F: TTestForm\n  object Button1: TButton\n  end\nend\n",
       "line 1, column 1: control 'Image1' of TTestForm is not described"},
      {__LINE__,
       "object F: TTestForm\n  object Button1: TButton\n  end\n  object Button1: TButton\n  end\n"
       "  object Image1: TImage\n  end\nend\n",
       "line 4, column 3: control 'Button1' is described twice"},
      {__LINE__,
       "object F: TTestForm\n  object Button1: TButton\n  end\n  object Image1: TImage\n"
       "    Picture = 'missing'\n  end\nend\n",
       "line 5, column 15: unknown picture 'missing'"},
      {__LINE__,
       "object F: TTestForm\n  object Button1: TButton\n  end\n  object Image1: TImage\n"
       "    Picture = 'broken'\n  end\nend\n",
       "line 5, column 15: picture 'broken': not a 24-bit BMP picture"},
      {__LINE__,
       [] {
         // Forty objects are opened and none closed, so the depth limit must be hit before the end
         // of the text, or the message would be about a missing 'end'.
         std::string text;
         for (int i = 0; i < 40; ++i) text += "object F: TTestForm\n";
         return text;
       }(),
       "objects are nested too deeply"},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.line);
    // A new form for each case, so that nothing left by one refusal can hide or cause a failure in
    // the next.
    TestForm form;
    form.Caption = "untouched";
    try {
      LoadForm(form, c.text, TestClass());
      ADD_FAILURE() << "accepted";
    } catch (const DescriptionError& e) {
      EXPECT_NE(e.Message().find(c.message), std::string::npos) << e.Message();
    }
    // Nothing is built from a refused description.
    EXPECT_EQ(form.Caption, "untouched");
    EXPECT_TRUE(form.Controls().empty());
    EXPECT_EQ(form.Button1, nullptr);
  }
}

// Image1 is described as 105 by 105 but must end at the picture's 360 by 360. With AutoSize first
// there is no picture yet to take a size from, so the size has to follow whichever of the two
// settings comes second.
TEST(Description, AutoSizeDoesNotDependOnTheOrderOfSettings) {
  const std::string picture = "    Picture = 'puzzle'\n", autoSize = "    AutoSize = True\n";
  for (const std::string& body : {picture + autoSize, autoSize + picture}) {
    SCOPED_TRACE(body);
    TestForm form;
    LoadForm(form,
             "object F: TTestForm\n  object Button1: TButton\n  end\n  object Image1: TImage\n"
             "    Width = 105\n    Height = 105\n" +
                 body + "  end\nend\n",
             TestClass());
    EXPECT_EQ(form.Image1->Width, 360);
    EXPECT_EQ(form.Image1->Height, 360);
  }
}

// A web page holds only the files it could download or keep, so any of a
// built-in picture's details may be missing (an empty file). A screen of
// any detail then gets the picture from the best file there is, scaled by
// area, rather than a refusal.
TEST(Description, APictureWithMissingDetailsComesFromTheBestFileThere) {
  const struct {
    int line;
    std::vector<int> there;  // the details whose files are there
    int screen, from;        // the screen's detail, and the file's expected
  } cases[] = {
      {__LINE__, {1, 2, 3}, 2, 2}, {__LINE__, {1}, 2, 1},  // scaled up: none finer is there
      {__LINE__, {1}, 3, 1},       {__LINE__, {3}, 1, 3},  // a visit at 3 kept only this one, opened at 1
      {__LINE__, {3}, 2, 3},       {__LINE__, {2}, 1, 2},
      {__LINE__, {2}, 3, 2},       {__LINE__, {1, 3}, 2, 3},  // finer detail scaled down rather than blocks scaled up
      {__LINE__, {2, 3}, 1, 2},                               // the nearest finer one
      {__LINE__, {1, 2}, 3, 2},                               // the finest there, as ever for a screen of more
  };
  const auto files = embedded::PuzzlePicture();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    FormClass cls = TestClass();
    // Starts with an empty file for each detail, then fills in those that are there at index
    // detail - 1. Empty files at the end are dropped but those in front stay, since position tells
    // the detail: {1} gives a list of one, {3} a list of three whose first two are empty. Each
    // case names at least one file, so the trimming stops.
    FormClass::BuiltInPicture kept(files.size());
    for (int detail : c.there) kept[static_cast<std::size_t>(detail - 1)] = files[static_cast<std::size_t>(detail - 1)];
    while (kept.back().empty()) kept.pop_back();
    cls.pictures = {{"kept", kept}};
    // Declared before the form so that it outlives it, and given its detail before the form is
    // loaded, when the picture is chosen.
    TComponent owner;
    owner.SetScreenDetail(c.screen);
    TestForm form(&owner);
    try {
      LoadForm(form,
               "object F: TTestForm\n  object Button1: TButton\n  end\n  object Image1: TImage\n"
               "    Picture = 'kept'\n  end\nend\n",
               cls);
    } catch (const DescriptionError& e) {
      // Skips the comparison, because after a refusal Image1 is still null.
      ADD_FAILURE() << e.Message();
      continue;
    }
    TBitmap want;
    // Read at the file's own detail, so each file has the same logical size, then brought to the
    // screen's. For {3} on a screen of 1, the file of 1080 pixels a side is read as 360 at detail
    // 3 and scaled down to 360 pixels.
    ReadBmp(files[static_cast<std::size_t>(c.from - 1)], want, c.from);
    ChangeDetail(want, c.screen);
    EXPECT_TRUE(form.Image1->Picture.Bitmap() == want);
  }
}

// The expected values are written out here rather than taken from the description, so a deliberate
// change to the main window's layout has to be made in both places.
TEST(Description, TheMainWindowHasEverySetting) {
  TForm1 form(nullptr);
  EXPECT_EQ(form.Name, "Form1");
  EXPECT_EQ(form.Caption, ExpectedText("caption"));
  EXPECT_EQ(form.Left, 312);
  EXPECT_EQ(form.Top, 172);
  EXPECT_EQ(form.Width, 765);
  EXPECT_EQ(form.Height, 700);
  EXPECT_EQ(form.Color, clBtnFace);
  EXPECT_EQ(form.Font.Name, "MS Sans Serif");
  EXPECT_EQ(form.Font.Height, -11);
  EXPECT_EQ(form.Font.Color, clWindowText);
  EXPECT_EQ(form.PixelsPerInch, 96);
  EXPECT_EQ(form.TextHeight, 13);
  EXPECT_TRUE(form.DoubleBuffered);
  EXPECT_TRUE(form.Icon.HasGraphic());

  // Image2 is listed at 105 by 105 although it holds the 360 by 360 picture, so unlike Image1 its
  // size does not follow its picture.
  struct Place {
    TControl* control;
    int left, top, width, height;
    bool visible;
  } places[] = {{form.Image1, 24, 24, 360, 360, true},
                {form.Image2, 400, 24, 105, 105, false},
                {form.Image3, 408, 136, 105, 105, true},
                {form.ComboBox1, 32, 400, 145, 21, true},
                {form.Button1, 200, 400, 75, 25, true}};
  for (const Place& p : places) {
    ASSERT_NE(p.control, nullptr);
    SCOPED_TRACE(p.control->Name);
    EXPECT_EQ(p.control->Left, p.left);
    EXPECT_EQ(p.control->Top, p.top);
    EXPECT_EQ(p.control->Width, p.width);
    EXPECT_EQ(p.control->Height, p.height);
    EXPECT_EQ(p.control->Visible, p.visible);
  }
  EXPECT_TRUE(form.Image1->AutoSize());
  // Shows only that some handler is bound, not which one; the same goes for OnChange and OnClick
  // below.
  EXPECT_TRUE(form.Image1->OnMouseDown);
  EXPECT_FALSE(form.Image3->Picture.HasGraphic());
  // The hidden copy holds the built-in picture as it is; the board has its own.
  TBitmap puzzle;
  ReadBmp(embedded::PuzzlePicture().front(), puzzle);
  EXPECT_TRUE(form.Image2->Picture.Bitmap() == puzzle);
  // Addresses are compared, not pixels: one shared bitmap would also look right at first, until
  // drawing on the board changed the hidden copy.
  EXPECT_NE(&form.Image1->Picture.Bitmap(), &form.Image2->Picture.Bitmap());

  const std::vector<std::string> items = {"3 x 3", "4 x 4", "5 x 5", "6 x 6", "8 x 8", "9 x 9", "10 x 10"};
  EXPECT_EQ(form.ComboBox1->Items, items);
  EXPECT_EQ(form.ComboBox1->ItemIndex, 0);
  EXPECT_EQ(form.ComboBox1->Style, TComboBoxStyle::csDropDownList);
  EXPECT_EQ(form.ComboBox1->ItemHeight, 13);
  EXPECT_EQ(form.ComboBox1->TabOrder, 0);
  EXPECT_TRUE(form.ComboBox1->OnChange);
  EXPECT_EQ(form.Button1->Caption, "Start");
  EXPECT_EQ(form.Button1->TabOrder, 1);
  EXPECT_TRUE(form.Button1->OnClick);
  // The order in which the controls were described and adopted.
  ASSERT_EQ(form.Controls().size(), 5u);
  // The fields point to the same objects that the form's list holds, so these compare identity,
  // not equal settings.
  EXPECT_EQ(form.Controls()[0].get(), form.Image1);
  EXPECT_EQ(form.Controls()[4].get(), form.Image3);
}

}  // namespace
