# Writes the page, OUTPUT, from its template, PAGE, with its style and
# scripts in it: page.css, page.js and the program's glue, PROGRAM.
#   cmake -DPAGE=... -DPROGRAM=... -DOUTPUT=... -P InlinePage.cmake
get_filename_component(folder ${PAGE} DIRECTORY)
file(READ ${folder}/page.css PAGE_CSS)
file(READ ${folder}/page.js PAGE_JS)
file(READ ${PROGRAM} PROGRAM_JS)
# A script inside the page ends at the first "</script" the parser meets,
# wherever it is; none may hold one.
foreach(script PAGE_JS PROGRAM_JS)
  string(TOLOWER "${${script}}" lower)
  string(FIND "${lower}" "</script" at)
  string(FIND "${lower}" "<!--" comment)
  if(NOT at EQUAL -1 OR NOT comment EQUAL -1)
    message(FATAL_ERROR "${script} holds \"</script\" or \"<!--\", which would end or hide it in the page")
  endif()
endforeach()
configure_file(${PAGE} ${OUTPUT} @ONLY)
