# The installed layout: the program in bin/, its assets in share/talvo-vesk/assets (where it looks for them
# beside its executable), and what the desktop needs to list it, open files and links with it, and show its icon.
# `cpack` turns the same layout into a Debian package.
include(GNUInstallDirs)

set(TV_DESKTOP_ID org.talvovesk.TalvoVesk)
set(TV_DESKTOP_SOURCES ${PROJECT_SOURCE_DIR}/assets/desktop)

install(
  DIRECTORY ${PROJECT_SOURCE_DIR}/assets/
  DESTINATION ${CMAKE_INSTALL_DATADIR}/talvo-vesk/assets
  PATTERN desktop EXCLUDE
  PATTERN .keep EXCLUDE)
install(FILES ${TV_DESKTOP_SOURCES}/${TV_DESKTOP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TV_DESKTOP_SOURCES}/talvo-vesk.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Fixed sizes of the icon for menus and docks that take no SVG, drawn from the SVG by the build.
find_program(TV_RSVG_CONVERT rsvg-convert)
if(TV_RSVG_CONVERT)
  set(icons)
  foreach(size 16 24 32 48 64 128 256 512)
    set(icon ${CMAKE_BINARY_DIR}/icons/${size}x${size}/talvo-vesk.png)
    add_custom_command(
      OUTPUT ${icon}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
      COMMAND ${TV_RSVG_CONVERT} --width ${size} --height ${size} --output ${icon} ${TV_DESKTOP_SOURCES}/talvo-vesk.svg
      DEPENDS ${TV_DESKTOP_SOURCES}/talvo-vesk.svg
      VERBATIM)
    list(APPEND icons ${icon})
    install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(icons ALL DEPENDS ${icons})
else()
  message(WARNING "rsvg-convert was not found (package librsvg2-bin): only the scalable icon is installed")
endif()

# The manual page, with the project's version, compressed as Debian keeps them; -n leaves the time out so that
# builds are alike.
find_program(TV_GZIP gzip REQUIRED)
configure_file(${PROJECT_SOURCE_DIR}/docs/talvo-vesk.1.in ${CMAKE_BINARY_DIR}/man/talvo-vesk.1 @ONLY)
set(manual ${CMAKE_BINARY_DIR}/man/talvo-vesk.1.gz)
add_custom_command(
  OUTPUT ${manual}
  COMMAND ${TV_GZIP} -n -9 -c ${CMAKE_BINARY_DIR}/man/talvo-vesk.1 > ${manual}
  DEPENDS ${CMAKE_BINARY_DIR}/man/talvo-vesk.1)
add_custom_target(manual ALL DEPENDS ${manual})
install(FILES ${manual} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The Debian package. The libraries the program links come from dpkg-shlibdeps; what it loads by name at run
# time is listed here: the media framework's elements (playbin and the converters from base, the demuxers and
# the camera source from good, the codecs from libav and bad), the HEIF and WebP picture loaders, the fonts the
# look is drawn in, the GL drivers, and the trusted certificates that https needs. A sound output is recommended,
# since without one the video plays silently, and so is zenity, the file chooser where no desktop portal answers.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME talvo-vesk)
set(CPACK_PACKAGE_VENDOR "Talvo Vesk")
set(CPACK_PACKAGE_CONTACT "Talvo Vesk developers <developers@talvovesk.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "viewer for flat, 180° and 360° videos and photos, also in VR")
set(CPACK_PACKAGE_DESCRIPTION
    "Talvo Vesk plays flat, 180° and 360° videos and photos, mono or stereoscopic, on Linux phones and desktops. \
You look around by dragging or by turning the phone, or watch in a phone VR viewer and steer by gaze.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, libsoup2.4-1, gstreamer1.0-plugins-bad, gstreamer1.0-libav, \
heif-gdk-pixbuf, webp-pixbuf-loader, fonts-inter, fonts-material-design-icons-iconfont, libgl1-mesa-dri, libegl-mesa0, \
ca-certificates")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gstreamer1.0-pulseaudio | gstreamer1.0-alsa, zenity")
include(CPack)
