# Writes the page, OUTPUT, from its template, PAGE, with its style and
# scripts in it: page.css, page.js and the program's glue, PROGRAM, made
# with the program, WASM, whose digest names the build in the program's
# address.
#   cmake -DPAGE=... -DPROGRAM=... -DWASM=... -DOUTPUT=... -P InlinePage.cmake
get_filename_component(folder "${PAGE}" DIRECTORY)
file(READ "${folder}/page.css" PAGE_CSS)
file(READ "${folder}/page.js" PAGE_JS)
file(READ "${PROGRAM}" PROGRAM_JS)
file(SHA256 "${WASM}" PROGRAM_HASH)
# An element's text ends at the first end tag of its kind the parser meets,
# wherever it is, and a script's may hide in a comment: none may hold one.
foreach(part PAGE_CSS:</style PAGE_JS:</script PAGE_JS:<!-- PROGRAM_JS:</script PROGRAM_JS:<!--)
  string(REPLACE ":" ";" part "${part}")
  list(GET part 0 name)
  list(GET part 1 tag)
  string(TOLOWER "${${name}}" lower)
  string(FIND "${lower}" "${tag}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "${name} holds \"${tag}\", which would end or hide it in the page")
  endif()
endforeach()
configure_file("${PAGE}" "${OUTPUT}" @ONLY)
# The page is newer than what it was made from even when its text is as
# before, so that the build sees it done.
file(TOUCH "${OUTPUT}")
