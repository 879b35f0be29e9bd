# The .deb: `cpack` in the build folder writes olio_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME olio)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Istituto Comprensivo di Valdessa")
set(CPACK_PACKAGE_CONTACT "Istituto Comprensivo di Valdessa <olio@valdessa.it>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.valdessa.it/olio/")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[multimedia hypertext about olive oil, in Italian
A middle school's class project, read like a small illustrated book with
links: forty screens of text, photographs, pages and charts on the olive
tree, the fruit and its composition, harvest and milling, quality and
nutrition, the oil markets, recipes and the producers of the school's own
area. The title screen plays the national anthem; its pages can be printed.]=])

# The libraries come from the binary; the rest is what the program looks for
# at run time: FluidSynth and CUPS (opened when the anthem opens and when a
# print ends, not linked), the toolkit's display plugins, a General MIDI
# soundfont for the anthem, and the typefaces its screens are drawn with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libfluidsynth3, libcups2, qt6-qpa-plugins, timgm6mb-soundfont | sf2-soundfont-gm, fonts-liberation2, fonts-urw-base35, fonts-comic-neue, fonts-dancingscript, fonts-dejavu-core")

set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
# CPack's Installed-Size counts the program twice, through its link.
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianInstalledSize.cmake)
include(CPack)
