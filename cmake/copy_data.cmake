cmake_minimum_required(VERSION 3.25)
# Copies the shipped data beside the executables (the build tree's program directory). Name tables and presets are refreshed on
# every build; the user's own settings files are only seeded when they are missing, so a
# rebuild never throws away settings or the recent-file list.
file(MAKE_DIRECTORY "${OUT}/Presets")
file(GLOB entries RELATIVE "${SRC}" "${SRC}/*")
set(USER_FILES user.ini hotkeys.ini lastOpenedFiles.ini)
# The desktop entry, icon, metainfo and manual page are only installed, never used from here.
list(REMOVE_ITEM entries desktop man)
foreach(e ${entries})
  if(IS_DIRECTORY "${SRC}/${e}")
    file(COPY "${SRC}/${e}" DESTINATION "${OUT}")
  elseif(e IN_LIST USER_FILES)
    if(NOT EXISTS "${OUT}/${e}")
      file(COPY "${SRC}/${e}" DESTINATION "${OUT}")
    endif()
  else()
    file(COPY "${SRC}/${e}" DESTINATION "${OUT}")
  endif()
endforeach()
