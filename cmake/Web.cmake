# The browser build (emscripten): threads for the computer's search, C++ exceptions, and the game's page
# data. Included by the top-level CMakeLists.txt when the tool chain is emscripten; scripts/web
# configures it with the dependency prefix it builds.

# Every object of a threaded module needs atomics; without -fexceptions the first throw aborts.
add_compile_options(-pthread -fexceptions)
add_link_options(-pthread -fexceptions -sUSE_PTHREADS=1)

set(VORN_WEB_SITE "${CMAKE_SOURCE_DIR}/build/web" CACHE PATH "Where the browser build's page is written")

# vorn_web_game(TARGET): the game as vorn.js / vorn.wasm / vorn.data beside the page in VORN_WEB_SITE.
function(vorn_web_game target)
  set(_fonts /usr/share/fonts/truetype/dejavu)
  # SDL's audio resumes the browser's audio context on the first tap or key; its helpers are called
  # from SDL's own JavaScript, so they are kept explicitly (a file: a shell would eat the '$').
  file(WRITE ${CMAKE_BINARY_DIR}/web-library-funcs.json "[\"$autoResumeAudioContext\", \"$dynCall\"]")
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VORN_WEB_SITE})
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web,worker
    # Clip synthesis (up to 8 workers) and the search: threads start without a trip through the page.
    -sPTHREAD_POOL_SIZE=10
    -sINITIAL_MEMORY=268435456 -sALLOW_MEMORY_GROWTH=1 -sMAXIMUM_MEMORY=2147483648
    -sEXIT_RUNTIME=0
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/web-library-funcs.json
    -lidbfs.js
    # SHELL: keeps each option beside its value (CMake folds repeated options together otherwise).
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/vorn-pre.js"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
    "SHELL:--preload-file ${_fonts}/DejaVuSans.ttf@/assets/fonts/DejaVuSans.ttf"
    "SHELL:--preload-file ${_fonts}/DejaVuSans-Bold.ttf@/assets/fonts/DejaVuSans-Bold.ttf")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/vorn-pre.js)
  # The page itself: copied beside the program.
  file(GLOB _page CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*.html ${CMAKE_SOURCE_DIR}/web/page/*)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy ${_page} ${VORN_WEB_SITE}
)
endfunction()

# vorn_node_test(TARGET): a test program that runs under node and reads the source tree directly. Its
# pool holds every thread a test starts at once (a search thread and up to 6 helpers), because the test's
# own thread waits without returning to node, which would have to start any further worker.
function(vorn_node_test target)
  target_link_options(${target} PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sPTHREAD_POOL_SIZE=12
    -sINITIAL_MEMORY=268435456 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)
endfunction()
