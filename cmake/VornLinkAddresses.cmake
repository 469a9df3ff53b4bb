# The addresses the program leads out to (support mailbox, web site, store pages, developer page):
# cache variables, so that a product build sets its own (-DVORN_WEB_URL=...). The defaults lie under
# the reserved documentation domain example.org. They become src/shell/LinkAddresses.h in the build
# folder, which the shell layer includes.
set(VORN_EMAIL_SUPPORT "support@vorn.example.org" CACHE STRING "Recipient of the support e-mail")
set(VORN_WEB_URL "https://vorn.example.org/" CACHE STRING "The maker's web site (web button)")
set(VORN_APP_URL_IOS "https://vorn.example.org/store/ios" CACHE STRING "The App Store page (rating, share text)")
set(VORN_APP_URL_ANDROID "https://vorn.example.org/store/android" CACHE STRING "The Google Play page (rating, share text)")
set(VORN_APP_URL_OTHER "https://vorn.example.org/" CACHE STRING "Rating and share address on other platforms")
set(VORN_DEVELOPER_URL "https://vorn.example.org/developer" CACHE STRING "The maker's developer page (developer button)")

# Each one becomes a C++ string literal and an address handed to the desktop's opener: printable
# characters only, no blanks, quotes or backslashes.
foreach(_address VORN_WEB_URL VORN_APP_URL_IOS VORN_APP_URL_ANDROID VORN_APP_URL_OTHER VORN_DEVELOPER_URL)
  if(NOT "${${_address}}" MATCHES "^https?://[!#-~]+$" OR "${${_address}}" MATCHES "[\\]")
    message(FATAL_ERROR "${_address} must be an http or https address of printable characters without blanks, quotes or backslashes: ${${_address}}")
  endif()
endforeach()
if(NOT VORN_EMAIL_SUPPORT MATCHES "^[!#-~]+@[!#-~]+$" OR VORN_EMAIL_SUPPORT MATCHES "[\\:?&/@].*@|@.*[\\:?&/@]")
  message(FATAL_ERROR "VORN_EMAIL_SUPPORT must be a plain mailbox (name@domain): ${VORN_EMAIL_SUPPORT}")
endif()

configure_file(${CMAKE_SOURCE_DIR}/src/shell/LinkAddresses.h.in ${CMAKE_BINARY_DIR}/generated/shell/LinkAddresses.h @ONLY)
if(TARGET vorn_shell)
  target_include_directories(vorn_shell PUBLIC ${CMAKE_BINARY_DIR}/generated)
endif()
