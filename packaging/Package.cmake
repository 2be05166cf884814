# The Debian package: `cmake --build build --target package` makes
# tunebook_<version>_amd64.deb of everything the install() rules install.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tunebook)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tunebook developers")
set(CPACK_PACKAGE_CONTACT "Tunebook developers <tunebook@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "station list manager for the Veltro-60 DRM/AM/FM receiver")
# The summary is the synopsis line; this is what follows it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Tunebook shows the DRM, AM, FM and favourite station lists of the Veltro-60
receiver on four pages. Lists are loaded from the receiver, edited, sorted,
exported to CSV and saved back to it; the DRM list can be rebuilt from a
broadcast schedule downloaded from the internet.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/tunebook/tunebook)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries the binaries link, from dpkg-shlibdeps, and what Qt loads at
# run time: the SVG image plugin draws the icon (the timeline links Qt SVG
# itself, for its pictures); Qt's OpenSSL backend (in libqt6network6) opens
# libssl3 for https:// sources, which trust the system's certificates.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, libssl3, ca-certificates")
# Qt's own dialogs and buttons in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
