# Run by CPack on the staged tree just before the .deb is made, doing what dh_installdocs,
# dh_installchangelogs and dh_compress do for a Debian source package: copyright and changelog
# into the documentation folder, every manual page compressed (whatever install() put there).
set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(doc "${root}/share/doc/${CPACK_PACKAGE_NAME}")
set(debian "${CPACK_KLANGORA_DEBIAN_DIR}")
set(readable OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

# A package whose newest changelog entry names another version would tell apt users a wrong history.
file(STRINGS "${debian}/changelog" head LIMIT_COUNT 1)
if(NOT head MATCHES "^${CPACK_PACKAGE_NAME} \\(([^)]+)\\) ")
  message(FATAL_ERROR "${debian}/changelog beginnt nicht mit einem Eintrag für ${CPACK_PACKAGE_NAME}.")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL CPACK_PACKAGE_VERSION)
  message(FATAL_ERROR "Der neueste Eintrag in ${debian}/changelog hat die Version ${CMAKE_MATCH_1}, "
                      "das Paket die Version ${CPACK_PACKAGE_VERSION}: bitte einen Eintrag ergänzen.")
endif()

file(MAKE_DIRECTORY "${doc}")
file(CHMOD "${doc}" PERMISSIONS ${readable} OWNER_EXECUTE GROUP_EXECUTE WORLD_EXECUTE)
file(COPY "${debian}/copyright" DESTINATION "${doc}" FILE_PERMISSIONS ${readable})
# -n: no name or time stamp inside, so the same sources give the same package.
execute_process(COMMAND gzip -9n -c "${debian}/changelog" OUTPUT_FILE "${doc}/changelog.gz"
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "gzip ${debian}/changelog: ${rc}")
endif()
file(CHMOD "${doc}/changelog.gz" PERMISSIONS ${readable})

file(GLOB_RECURSE pages "${root}/share/man/*")
foreach(page IN LISTS pages)
  if(NOT page MATCHES "\\.gz$")
    execute_process(COMMAND gzip -9nf "${page}" RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "gzip ${page}: ${rc}")
    endif()
  endif()
endforeach()
