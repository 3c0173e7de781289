# Checks the built user manual: a PDF, with a page for each chapter at least.
# The page texts are compressed by the PDF writer, so pages are counted, not words searched.
# cmake -DPDF=.../Dokumentation.pdf -DMIN_PAGES=N -P check_manual.cmake
if(NOT EXISTS "${PDF}")
  message(FATAL_ERROR "${PDF} fehlt")
endif()
file(READ "${PDF}" head LIMIT 5 HEX)
if(NOT head STREQUAL "255044462d")
  message(FATAL_ERROR "${PDF} beginnt nicht mit %PDF- (Bytes ${head})")
endif()
file(READ "${PDF}" tail OFFSET 0 HEX)
string(LENGTH "${tail}" hexlen)
# "%%EOF" at the end: the file was written whole.
string(FIND "${tail}" "2525454f46" eof REVERSE)
math(EXPR fromEnd "${hexlen} - ${eof}")
if(eof EQUAL -1 OR fromEnd GREATER 20)
  message(FATAL_ERROR "${PDF} endet nicht mit %%EOF")
endif()
# Page objects are "/Type /Page"; the page tree is "/Type /Pages".
file(STRINGS "${PDF}" pageLines REGEX "/Type */Page([^s]|$)")
list(LENGTH pageLines pages)
if(pages LESS MIN_PAGES)
  message(FATAL_ERROR "${PDF} hat nur ${pages} Seiten, erwartet mindestens ${MIN_PAGES}")
endif()
message(STATUS "${PDF}: ${pages} Seiten")
