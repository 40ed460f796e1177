# `cpack` in the build directory: on Linux a Debian package, koltsemer_<version>_<arch>.deb, whose
# library dependencies dpkg-shlibdeps works out from the program file.
set(CPACK_PACKAGE_NAME koltsemer)
set(CPACK_PACKAGE_VENDOR "Koltsemer developers")
set(CPACK_PACKAGE_CONTACT "Koltsemer developers <koltsemer@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "resistor colour band decoder")
# Lines of the long description stay within 79 columns, as Debian wants them.
set(CPACK_PACKAGE_DESCRIPTION
    "Decodes the colour bands of a through-hole resistor (four, five or six bands)\n\
into its nominal resistance, tolerance and temperature coefficient. The user\n\
interface is in Russian.\n\
.\n\
On the command line it also gives the colours for a value, tells whether a\n\
value is a standard one of the E series, and warns when the bands seem to be\n\
read from the wrong end; a parts list can be piped through it.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://example.org/koltsemer/")
set(CPACK_STRIP_FILES ON)

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    set(CPACK_GENERATOR DEB)
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    # Loaded at run time, so invisible to dpkg-shlibdeps: without a platform plugin no window
    # opens, and without a font that has Cyrillic and every locale's decimal mark some results
    # show boxes. The metric-compatible Liberation fonts keep the designed look.
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core")
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation")
endif()
include(CPack)
