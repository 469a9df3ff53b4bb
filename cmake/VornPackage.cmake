# The Debian package (`cpack -G DEB` in a Release build; scripts/package): everything the install rules
# put under /usr, depending on the shared libraries the programs link (dpkg-shlibdeps) and on the font.
# Debian keeps games' programs in /usr/games: scripts/package configures CMAKE_INSTALL_BINDIR=games
# (the pictures stay in /usr/share/vorn, which is ../share/vorn from there too).
set(CPACK_PACKAGE_NAME vorn)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Vorn developers")
set(CPACK_PACKAGE_CONTACT "The Vorn developers <vorn@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "five in a row on a board of hexagons")
set(CPACK_PACKAGE_DESCRIPTION "Two players take turns placing tokens on a board of hexagonal cells; five
tokens in an unbroken line on one of the three axes win. Player 2 is a
second human, beside or opposite on the same screen, or the computer at
five levels. Tournaments can be played on a clock.

The package also holds vorn-cli, which checks, analyses and plays out the
game's saved games.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://vorn.example.org")
# Only what the install rules name; the build helper that draws the icons is not shipped.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};Vorn;ALL;/")
include(CPack)
