# Writes the page, OUTPUT, from its template, PAGE, with its style and
# scripts in it: page.css, page.js with build-digest.js, and the
# program's glue, PROGRAM, made with the program, WASM, whose digest names the build in the program's
# address. The texts page.js marks N_('...') go in too, in each language
# of PO/LINGUAS, for the page to show before the program is here, the
# module of the screen's detail rule, DETAIL_RULE, in hexadecimal, and the
# form's size, the board's side and the form's controls as the window's
# description, WINDOW, gives them, labelled as its source, WINDOW_SOURCE,
# names them.
#   cmake -DPAGE=... -DPROGRAM=... -DWASM=... -DOUTPUT=... -DPO=... -DDETAIL_RULE=... -DWINDOW=...
#         -DWINDOW_SOURCE=... -P InlinePage.cmake
get_filename_component(folder "${PAGE}" DIRECTORY)
file(READ "${folder}/page.css" PAGE_CSS)
file(READ "${folder}/page.js" PAGE_JS)
# The check of a program's build, which the service worker imports too:
# after page.js, whose 'use strict' must open the script.
file(READ "${folder}/build-digest.js" build_digest)
string(REGEX REPLACE "^'use strict';\n" "" build_digest "${build_digest}")
string(APPEND PAGE_JS "\n${build_digest}")
file(READ "${PROGRAM}" PROGRAM_JS)
file(SHA256 "${WASM}" PROGRAM_HASH)
file(READ "${DETAIL_RULE}" DETAIL_RULE_HEX HEX)
include("${CMAKE_CURRENT_LIST_DIR}/FormControls.cmake")
form_controls("${WINDOW}" "${WINDOW_SOURCE}" FORM_CONTROLS FORM_WIDTH FORM_HEIGHT BOARD_SIDE FORM_LABELS)
# An element's text ends at the first end tag of its kind the parser meets,
# wherever it is, and a script's may hide in a comment: none may hold one.
foreach(part PAGE_CSS:</style PAGE_JS:</script PAGE_JS:<!-- PROGRAM_JS:</script PROGRAM_JS:<!-- FORM_CONTROLS:</script
             FORM_CONTROLS:<!--)
  string(REPLACE ":" ";" part "${part}")
  list(GET part 0 name)
  list(GET part 1 tag)
  string(TOLOWER "${${name}}" lower)
  string(FIND "${lower}" "${tag}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "${name} holds \"${tag}\", which would end or hide it in the page")
  endif()
endforeach()

# The page's own texts, as JSON: {"zh_TW": {"English": "translation"}}:
# those page.js marks, and the labels of the form's controls.
# A catalogue is written with --no-wrap, so that each message is one line.
string(REGEX MATCHALL "N_\\('[^']+'\\)" marked "${PAGE_JS}")
list(TRANSFORM marked REPLACE "^N_\\('(.*)'\\)$" "\\1")
list(APPEND marked ${FORM_LABELS})
list(REMOVE_DUPLICATES marked)
file(STRINGS "${PO}/LINGUAS" languages REGEX "^[^#]")
string(REGEX MATCHALL "[^ \t;]+" languages "${languages}")
set(PAGE_TEXTS "")
foreach(language ${languages})
  file(READ "${PO}/${language}.po" catalogue)
  set(texts "")
  foreach(text ${marked})
    if(text MATCHES "[\"\\\\<;]")
      message(FATAL_ERROR "The page's text '${text}' holds a character the page's texts may not")
    endif()
    string(FIND "${catalogue}" "\nmsgid \"${text}\"\nmsgstr \"" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${PO}/${language}.po has no \"${text}\": run scripts/catalogues.sh and translate it")
    endif()
    string(LENGTH "\nmsgid \"${text}\"\nmsgstr \"" skip)
    math(EXPR at "${at} + ${skip}")
    string(SUBSTRING "${catalogue}" ${at} -1 rest)
    string(REGEX MATCH "^[^\n]*\"\n" translated "${rest}")
    string(REGEX REPLACE "\"\n$" "" translated "${translated}")
    if(translated STREQUAL "" OR translated MATCHES "[<]")
      message(FATAL_ERROR "${PO}/${language}.po: \"${text}\" is not translated, or holds '<'")
    endif()
    if(texts)
      string(APPEND texts ", ")
    endif()
    string(APPEND texts "\"${text}\": \"${translated}\"")
  endforeach()
  if(PAGE_TEXTS)
    string(APPEND PAGE_TEXTS ", ")
  endif()
  string(APPEND PAGE_TEXTS "\"${language}\": {${texts}}")
endforeach()
set(PAGE_TEXTS "{${PAGE_TEXTS}}")

# The SHA-256 digest of |text| in base64, as a Content-Security-Policy
# names an inline part by it.
function(base64_sha256 text out)
  string(SHA256 hex "${text}")
  set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
  set(encoded "")
  # The 32 bytes in ten groups of three, each four characters of six bits,
  # and the last two bytes in three characters and one of padding.
  foreach(at RANGE 0 60 6)
    string(SUBSTRING "${hex}" ${at} 6 group)
    string(LENGTH "${group}" digits)
    if(digits EQUAL 4)
      set(group "${group}00")
    endif()
    math(EXPR bits "0x${group}")
    foreach(shift 18 12 6 0)
      if(digits EQUAL 4 AND shift EQUAL 0)
        string(APPEND encoded "=")
      else()
        math(EXPR index "(${bits} >> ${shift}) & 63")
        string(SUBSTRING "${alphabet}" ${index} 1 character)
        string(APPEND encoded "${character}")
      endif()
    endforeach()
  endforeach()
  set(${out} "${encoded}" PARENT_SCOPE)
endfunction()

# The page allows its own inline style and scripts, by their digests, and
# WebAssembly's compiling, so that a host needs to allow nothing more. An
# element's text, which the digest is of, begins after its start tag's
# line. The page's texts are a data block, which is read but never run:
# the policy's script-src does not apply to it, so it has no digest.
base64_sha256("\n${PAGE_CSS}" STYLE_HASH)
base64_sha256("\n${PAGE_JS}" PAGE_JS_HASH)
base64_sha256("\n${PROGRAM_JS}" PROGRAM_JS_HASH)

configure_file("${PAGE}" "${OUTPUT}" @ONLY)
# The page is newer than what it was made from even when its text is as
# before, so that the build sees it done.
file(TOUCH "${OUTPUT}")
