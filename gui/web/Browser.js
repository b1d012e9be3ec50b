// The browser calls C++ makes (gui/web/Browser.h, and the puzzle's file,
// which assets/Embedded.cpp asks the page for), handed to the page's glue,
// window.pintuPage (page/page.js), with C++'s texts made strings.
mergeInto(LibraryManager.library, {
  pintu_web_preferred_languages: function (out, size) {
    const tags = pintuPage.preferredLanguages().join('\n');
    if (size > 0) stringToUTF8(tags, out, size);
    return lengthBytesUTF8(tags);
  },
  pintu_web_use_language: function (tag, summary) {
    pintuPage.useLanguage(UTF8ToString(tag), UTF8ToString(summary));
  },
  pintu_web_device_ratio: function () {
    return pintuPage.deviceRatio();
  },
  pintu_web_begin_form: function (title, width, height, background, text, font) {
    pintuPage.beginForm(UTF8ToString(title), width, height, UTF8ToString(background), UTF8ToString(text),
                        UTF8ToString(font));
  },
  pintu_web_add_canvas: function (id, name, left, top, width, height, visible, takesKeys, label) {
    pintuPage.addCanvas(id, UTF8ToString(name), left, top, width, height, visible, takesKeys, UTF8ToString(label));
  },
  pintu_web_add_select: function (id, name, left, top, width, height, visible, items, itemIndex, label) {
    pintuPage.addSelect(id, UTF8ToString(name), left, top, width, height, visible, UTF8ToString(items).split('\n'),
                        itemIndex, UTF8ToString(label));
  },
  pintu_web_add_button: function (id, name, left, top, width, height, visible, caption) {
    pintuPage.addButton(id, UTF8ToString(name), left, top, width, height, visible, UTF8ToString(caption));
  },
  pintu_web_end_form: function (takesFiles, accept, openLabel) {
    pintuPage.endForm(takesFiles, UTF8ToString(accept), UTF8ToString(openLabel));
  },
  pintu_web_resize_control: function (id, width, height) {
    pintuPage.resizeControl(id, width, height);
  },
  // Asked by assets/Embedded.cpp for the puzzle's file, which the page
  // downloaded.
  pintu_web_fetched_puzzle: function (detail, out, size) {
    const bytes = pintuPage.fetchedPuzzle(detail);
    if (!bytes) return 0;
    if (size <= 0) return bytes.length;
    HEAPU8.set(bytes.subarray(0, Math.min(size, bytes.length)), out);
    if (size >= bytes.length) pintuPage.puzzleTaken();
    return bytes.length;
  },
  // The same, for a picture the browser decoded: its side, its pixels
  // copied once |size| holds them all.
  pintu_web_fetched_puzzle_pixels: function (detail, out, size) {
    const pixels = pintuPage.fetchedPuzzlePixels(detail);
    if (!pixels) return 0;
    if (size >= pixels.data.length) {
      HEAPU8.set(pixels.data, out);
      pintuPage.puzzleTaken();
    }
    return pixels.side;
  },
  pintu_web_put_pixels: function (id, rgba, x, y, width, height) {
    // A view of the program's memory: the canvas copies the pixels before
    // anything can grow it.
    const pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
    pintuPage.putPixels(id, new ImageData(pixels, width, height), x, y);
  },
  pintu_web_clear_pixels: function (id, x, y, width, height) {
    pintuPage.clearPixels(id, x, y, width, height);
  },
  pintu_web_describe: function (id, description, notice) {
    pintuPage.describe(id, UTF8ToString(description), notice);
  },
  pintu_web_focus: function (id) {
    pintuPage.focus(id);
  },
  pintu_web_choose_files: function () {
    pintuPage.chooseFiles();
  },
  pintu_web_show_error: function (title, message, close) {
    pintuPage.showError(UTF8ToString(title), UTF8ToString(message), UTF8ToString(close));
  },
});
