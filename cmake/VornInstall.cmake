# Installation (GNUInstallDirs, relative destinations) and the desktop files: `cmake --install BUILD
# --prefix P` puts vorn and vorn-cli in P/bin, the pictures in P/share/vorn (the program finds them
# from its own place, ../share/vorn), the desktop entry, AppStream metainfo, icons, manual pages and
# the package's documents under P/share.
include(GNUInstallDirs)

set(VORN_APP_ID "org.example.Vorn" CACHE STRING
    "Application id (reverse DNS): the desktop entry's, the metainfo's and the icon's name")
set(VORN_RELEASE_DATE "2026-12-26" CACHE STRING "Date of this version's release (metainfo)")
set(VORN_SCREENSHOT_BASE "https://vorn.example.org/screenshots" CACHE STRING
    "Where packaging/screenshots are published (metainfo screenshot addresses)")
# packaging/screenshots/game.png is a headless scripted run's screenshot (540 x 960, a game against
# "Novice" after five moves each).

set(_pkg ${CMAKE_SOURCE_DIR}/packaging)
set(_out ${CMAKE_BINARY_DIR}/packaging)
set(_share ${CMAKE_INSTALL_DATADIR})
set(_doc ${CMAKE_INSTALL_DATADIR}/doc/vorn)

foreach(_program vorn vorn-cli)
  if(TARGET ${_program})
    install(TARGETS ${_program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${_share}/vorn
        PATTERN tools EXCLUDE REGEX "/assets/README\\.md$" EXCLUDE)

configure_file(${_pkg}/vorn.desktop.in ${_out}/${VORN_APP_ID}.desktop @ONLY)
configure_file(${_pkg}/vorn.metainfo.xml.in ${_out}/${VORN_APP_ID}.metainfo.xml @ONLY)
install(FILES ${_out}/${VORN_APP_ID}.desktop DESTINATION ${_share}/applications)
install(FILES ${_out}/${VORN_APP_ID}.metainfo.xml DESTINATION ${_share}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/assets/app/icon.svg DESTINATION ${_share}/icons/hicolor/scalable/apps
        RENAME ${VORN_APP_ID}.svg)

# Compressed as Debian wants its documents: gzip -9 without a name or time stamp, so builds repeat.
find_program(VORN_GZIP gzip)
function(vorn_gzip source output)
  add_custom_command(OUTPUT ${output} COMMAND ${VORN_GZIP} -9nc ${source} > ${output} DEPENDS ${source} VERBATIM)
endfunction()

set(_generated "")
if(VORN_GZIP)
  vorn_gzip(${_pkg}/changelog ${_out}/changelog.gz)
  list(APPEND _generated ${_out}/changelog.gz)
  install(FILES ${_out}/changelog.gz DESTINATION ${_doc})
endif()
install(FILES ${_pkg}/copyright DESTINATION ${_doc})

# The icon theme's fixed sizes, drawn from the SVG by the game's own rasteriser.
if(VORN_GRAPHICS)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(VORN_ICON_SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
  add_executable(vorn-render-icon ${_pkg}/RenderIcon.cpp)
  target_link_libraries(vorn-render-icon PRIVATE PkgConfig::VORN_ICON_SDL)
  set_target_properties(vorn-render-icon PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${_out})
  foreach(_size 48 64 128 256)
    set(_png ${_out}/icons/${_size}/${VORN_APP_ID}.png)
    add_custom_command(OUTPUT ${_png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${_out}/icons/${_size}
      COMMAND vorn-render-icon ${CMAKE_SOURCE_DIR}/assets/app/icon.svg ${_png} ${_size}
      DEPENDS vorn-render-icon ${CMAKE_SOURCE_DIR}/assets/app/icon.svg VERBATIM)
    list(APPEND _generated ${_png})
    install(FILES ${_png} DESTINATION ${_share}/icons/hicolor/${_size}x${_size}/apps)
  endforeach()
endif()

# Manual pages from each program's --help (help2man; skipped where it is not installed).
find_program(VORN_HELP2MAN help2man)
if(VORN_HELP2MAN AND VORN_GZIP)
  set(_vorn_name "five in a row on a board of hexagons")
  set(_vorn-cli_name "checks, analysis and self-play on Vorn's saved games")
  foreach(_program vorn vorn-cli)
    if(TARGET ${_program})
      set(_page ${_out}/man/${_program}.6)
      add_custom_command(OUTPUT ${_page}.gz
        COMMAND ${CMAKE_COMMAND} -E make_directory ${_out}/man
        COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                ${VORN_HELP2MAN} --no-info --section 6 --name ${_${_program}_name}
                --include ${_pkg}/${_program}.h2m --output ${_page} $<TARGET_FILE:${_program}>
        COMMAND ${VORN_GZIP} -9nf ${_page}
        DEPENDS ${_program} ${_pkg}/${_program}.h2m VERBATIM)
      list(APPEND _generated ${_page}.gz)
      install(FILES ${_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
    endif()
  endforeach()
else()
  message(STATUS "help2man not found: no manual pages")
endif()
add_custom_target(vorn_desktop_files ALL DEPENDS ${_generated})
