# The form as the window's description gives it, and the names its source
# gives the controls for assistive technology, for the page to show before
# the program arrives. CONTROLS is JSON: whether the form takes files, and
# each control's name, kind, place and size, whether it is shown and takes
# the keyboard, a list's items or a button's caption, and the label the
# source gives it, in English; and the letters of the shortcuts that open
# a picture (the source's ChooseFiles), which the page holds back from the
# browser until the program arrives. LABELS lists those labels, for the
# page to carry their translations. WIDTH and HEIGHT are the form's size, and
# BOARD_SIDE is the board's (Image1's) width, which the page needs to
# choose the puzzle's picture for the pixels the board will cover.
#   form_controls(DESCRIPTION SOURCE CONTROLS WIDTH HEIGHT BOARD_SIDE LABELS)
# It reads only the description's simple shape: "object NAME: TKIND" at the
# form's indent, one property a line below it, and a list's items one a line;
# the source's "NAME->AccessibleName = _("...");", one a line; and its
# "ShortCuts = {{'L', TFormCommand::NAME}, ...};" on one line. A list, a
# caption or a name it cannot read this way fails the build, naming the
# line, and so does a description without the form's size or the board.
# A script run alone has the oldest policies, under which a quoted word in
# an if() is read as the name of a variable where one has that name: the
# function keeps the newer rule, and its includer's policies stay as they were.
cmake_policy(PUSH)
cmake_policy(SET CMP0054 NEW)
# The lines of |file| that hold |key|, in |out|; each must have the shape
# |shape| (a regular expression), or the build fails, saying it expected
# |expected| there.
function(lines_of_shape file key shape expected out)
  file(STRINGS "${file}" lines REGEX "${key}" ENCODING UTF-8)
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "${shape}")
      message(FATAL_ERROR "${file}: expected ${expected} not \"${line}\"")
    endif()
  endforeach()
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

function(form_controls description source out out_width out_height out_board_side out_labels)
  # A quote, a backslash, a '<' or a ';' in a name would need escaping in
  # the page, or in CMake's lists.
  set(name_shape "^ *([A-Za-z0-9_]+)->AccessibleName = _\\(\"([^\"\\\\<;]+)\"\\);$")
  lines_of_shape("${source}" "AccessibleName =" "${name_shape}" "NAME->AccessibleName = _(\"...\");" named)
  set(labels "")
  foreach(line IN LISTS named)
    string(REGEX MATCH "${name_shape}" matched "${line}")
    set(label_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
    list(APPEND labels "${CMAKE_MATCH_2}")
  endforeach()
  lines_of_shape("${source}" "ShortCuts =" "^ *ShortCuts = {({'[A-Z]', TFormCommand::[A-Za-z]+}(, )?)*};$"
                 "ShortCuts = {{'L', TFormCommand::NAME}, ...};" short_cut_lines)
  set(picture_letters "")
  foreach(line IN LISTS short_cut_lines)
    string(REGEX MATCHALL "'[A-Z]', TFormCommand::ChooseFiles}" opening "${line}")
    foreach(short_cut IN LISTS opening)
      string(SUBSTRING "${short_cut}" 1 1 letter)
      if(picture_letters)
        string(APPEND picture_letters ", ")
      endif()
      string(APPEND picture_letters "\"${letter}\"")
    endforeach()
  endforeach()
  file(STRINGS "${description}" lines ENCODING UTF-8)
  set(controls "")
  set(control "")
  set(items "")
  set(in_items FALSE)
  set(takes_files false)
  set(form_width "")
  set(form_height "")
  set(board "")
  foreach(line IN LISTS lines)
    if(in_items)
      if(line MATCHES "^      '([^'\"\\\\]*)'(\\))?$")
        if(items)
          string(APPEND items ", ")
        endif()
        string(APPEND items "\"${CMAKE_MATCH_1}\"")
        if(CMAKE_MATCH_2)
          string(APPEND control ", \"items\": [${items}]")
          set(in_items FALSE)
        endif()
        continue()
      endif()
      message(FATAL_ERROR "${description}: expected a list item, '...', in Items, not \"${line}\"")
    endif()
    if(line MATCHES "^  object ([A-Za-z0-9_]+): (T[A-Za-z]+)$")
      set(control "{\"name\": \"${CMAKE_MATCH_1}\", \"kind\": \"${CMAKE_MATCH_2}\", \"visible\": true")
      set(control_name "${CMAKE_MATCH_1}")
    elseif(NOT control AND line MATCHES "^  (Width|Height) = ([0-9]+)$")
      string(TOLOWER "form_${CMAKE_MATCH_1}" name)
      set(${name} "${CMAKE_MATCH_2}")
    elseif(line STREQUAL "  end" AND control)
      if(DEFINED label_${control_name})
        string(APPEND control ", \"label\": \"${label_${control_name}}\"")
      endif()
      if(controls)
        string(APPEND controls ", ")
      endif()
      string(APPEND controls "${control}}")
      set(control "")
    elseif(control AND line MATCHES "^    (Left|Top|Width|Height|ItemIndex|TabOrder) = (-?[0-9]+)$")
      # In JavaScript's case: TabOrder is "tabOrder".
      string(SUBSTRING "${CMAKE_MATCH_1}" 0 1 first)
      string(SUBSTRING "${CMAKE_MATCH_1}" 1 -1 rest)
      string(TOLOWER "${first}" first)
      set(name "${first}${rest}")
      string(APPEND control ", \"${name}\": ${CMAKE_MATCH_2}")
      if(control_name STREQUAL "Image1" AND name STREQUAL "width")
        set(board "${CMAKE_MATCH_2}")
      endif()
    elseif(control AND line MATCHES "^    Visible = (True|False)$")
      string(REPLACE ", \"visible\": true" "" control "${control}")
      string(TOLOWER "${CMAKE_MATCH_1}" visible)
      string(APPEND control ", \"visible\": ${visible}")
    elseif(control AND line MATCHES "^    Caption = ")
      # A quote or a backslash would need escaping in the page's JSON.
      if(NOT line MATCHES "^    Caption = '([^'\"\\\\]*)'$")
        message(FATAL_ERROR "${description}: expected a caption, '...', without quotes or backslashes, "
                            "not \"${line}\"")
      endif()
      string(APPEND control ", \"caption\": \"${CMAKE_MATCH_1}\"")
    elseif(control AND line MATCHES "^    OnKeyDown = ")
      string(APPEND control ", \"takesKeys\": true")
    elseif(NOT control AND line MATCHES "^  OnOpenFiles = ")
      set(takes_files true)
    elseif(control AND line MATCHES "^    Items = \\($")
      set(items "")
      set(in_items TRUE)
    endif()
  endforeach()
  if(NOT form_width OR NOT form_height OR NOT board)
    message(FATAL_ERROR "${description}: expected the form's Width and Height and Image1's Width")
  endif()
  set(${out} "{\"takesFiles\": ${takes_files}, \"pictureShortCuts\": [${picture_letters}], \"controls\": [${controls}]}"
      PARENT_SCOPE)
  set(${out_width} "${form_width}" PARENT_SCOPE)
  set(${out_height} "${form_height}" PARENT_SCOPE)
  set(${out_board_side} "${board}" PARENT_SCOPE)
  set(${out_labels} "${labels}" PARENT_SCOPE)
endfunction()
cmake_policy(POP)
