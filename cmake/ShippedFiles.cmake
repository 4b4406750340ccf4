# The files the program ships, its data and its language packs, stand in
# share/vericasta beside the folder of its executable, where the program
# looks for them: a build folder gets a copy at build time (build/app and
# build/tests both find build/share/vericasta), and "cmake --install" puts
# them under <prefix>/share/vericasta beside <prefix>/bin. Tools of the
# source tree (*.py) do not ship.
function(vc_shipped_files target)
  set(dest ${CMAKE_BINARY_DIR}/share/vericasta)
  file(GLOB_RECURSE shipped CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}
       ${CMAKE_SOURCE_DIR}/data/* ${CMAKE_SOURCE_DIR}/lng/*)
  list(FILTER shipped EXCLUDE REGEX "\\.py$")
  set(copies)
  foreach(file IN LISTS shipped)
    get_filename_component(folder ${file} DIRECTORY)
    add_custom_command(OUTPUT ${dest}/${file}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dest}/${folder}
      COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/${file} ${dest}/${file}
      DEPENDS ${CMAKE_SOURCE_DIR}/${file}
      VERBATIM)
    list(APPEND copies ${dest}/${file})
    install(FILES ${dest}/${file} DESTINATION share/vericasta/${folder})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${copies})
endfunction()
