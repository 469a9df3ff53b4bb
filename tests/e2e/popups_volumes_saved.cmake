# Checks the saved game of popups_sound_saved: cmake -DFILE=.../LastGame.xml -P popups_volumes_saved.cmake
file(READ "${FILE}" _xml)
foreach(_want "SoundVolume=\"30\"" "MusicVolume=\"0\"")
  string(FIND "${_xml}" "${_want}" _at)
  if(_at EQUAL -1)
    message(FATAL_ERROR "${FILE} does not hold ${_want}")
  endif()
endforeach()
