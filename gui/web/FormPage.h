#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gui/form/Backend.h"
#include "gui/form/Form.h"
#include "gui/services/DescriptionChanges.h"
#include "gui/web/ImageCanvas.h"

// The form as a page: a positioned container holding a real element for
// each control, in Tab order. It turns the page's events, which arrive by
// control number, into the controls' events through the delivery, and
// after each one paints what changed and tells assistive technology what
// it now describes.
class FormPage {
 public:
  FormPage(TForm& form, const EventDelivery& deliver);
  ~FormPage();
  FormPage(const FormPage&) = delete;
  FormPage& operator=(const FormPage&) = delete;

  // The page whose events arrive; null before one is built.
  static FormPage* Current();

  // The form is now shown at |ratio| device pixels to a CSS pixel.
  void UseRatio(double ratio);
  void UseDeviceSize(int id, int width, int height, double ratio);
  void Press(int id, int button, int buttons, int keys, int x, int y);
  bool Key(int id, std::uint16_t key, int keys);
  void Pick(int id, int index);
  void Click(int id);
  // |letter| pressed anywhere on the page with |keys| held (page.js's
  // bits); whether the form took it as one of its shortcuts.
  bool ShortCut(char letter, int keys);
  // Files handed to the page, by the names the picture reader knows them by.
  void OpenFiles(const std::vector<std::string>& names);
  // The side in device pixels that a picture handed to the form needs at
  // most: that of its widest picture control at the form's detail.
  int PictureSide() const;

 private:
  void AddControl(int id, TControl& control);
  // What follows every event: the changes painted, the descriptions told.
  void AfterEvent();

  TForm& form_;
  EventDelivery deliver_;
  std::vector<TControl*> controls_;  // by id
  std::map<int, std::unique_ptr<ImageCanvas>> canvases_;
  DescriptionChanges<int> descriptions_;
  bool described_ = false;  // the first descriptions are the page's, not news
};
