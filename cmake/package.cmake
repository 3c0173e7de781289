# The Debian package: `cpack -G DEB` (or the target `package`) in the build folder makes
# klangora_VERSION_amd64.deb from exactly what install() installs, below /usr. Debian's own
# conventions (compressed manual pages, changelog, copyright) are applied to the staged tree by
# debian_tidy.cmake, so whatever install() gains later lands in the package as it is.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME klangora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(KLANGORA_MAINTAINER "Klangora <klangora@klangora.de>" CACHE STRING
    "Maintainer named in the Debian package (Name <address>)")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KLANGORA_MAINTAINER}")
# Libraries come from dpkg-shlibdeps; the sound font is read at run time, so no library names it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fluid-soundfont-gm")
# Qt's own dialogs in German (the English interface needs none).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for Standard MIDI Files")
# The long description under the summary, in English and German; CPack indents it as written.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[Klangora edits Standard MIDI Files. Each song shows its tracks as a list
of events, as notes on a piano roll or as a diagram of one value over
time. Tools change many events at once: an event filter, alignment to a
grid, splitting and merging tracks, echo, lead-in and fade-out, effects
drawn as a curve and a beat generator. Songs are played with FluidSynth
and exported as WAV, FLAC or Ogg files; klangora-cli offers every tool on
the command line. The user interface speaks German or English; the
manual is in German.
.
Klangora bearbeitet Standard-MIDI-Dateien. Jedes Lied zeigt seine Tracks
als Liste der Events, als Noten in einer Klavierrolle oder als Diagramm
eines Werts über die Zeit. Werkzeuge ändern viele Events auf einmal:
Eventfilter, Ausrichten am Raster, Aufteilen und Zusammenführen von
Tracks, Echo, Ein- und Ausblenden, gezeichnete Effekte und ein
Beat-Generator. Lieder werden mit FluidSynth abgespielt und als WAV-,
FLAC- oder Ogg-Datei exportiert; klangora-cli bietet jedes Werkzeug auf
der Kommandozeile. Die Oberfläche spricht Deutsch oder Englisch, das
Handbuch ist deutsch.]=])
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/debian_tidy.cmake)
set(CPACK_KLANGORA_DEBIAN_DIR ${CMAKE_SOURCE_DIR}/packaging/debian)
include(CPack)
