# SPDX-FileCopyrightText: 2026 Cambiolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in a build directory makes cambiolo_<version>_<arch>.deb,
# which apt installs with everything the program needs to start from its menu entry.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME cambiolo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Cambiolo developers <cambiolo@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "converter between the Euro and the currencies it replaced")
# Wrapped by hand: Debian shows the description as it stands.
set(CPACK_PACKAGE_DESCRIPTION [[
Cambiolo converts amounts between the Euro and the eleven national currencies
fixed to it on 31 December 1998, at the exact legal rates, as you type. It has
a four-function calculator built in. Its interface is in Italian and it writes
amounts the Italian way: 1.936,27.]])
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://example.org/cambiolo)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the linker cannot see: Qt's Italian texts and the metric twin of Arial the windows ask
# for. The window icon's SVG plugins come with libqt6svg6, which the program links.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-liberation")

include(CPack)
