# Bakes assets/sprites/**/x.svg into baked/sprites/**/x.png as part of the `bake` target.
#
# Included by the build, this file adds one rule for each sprite; each rule runs it again as a script, which reads the
# sprite's scale (the root's data-scale, 2 by default) and renders it.

if(CMAKE_SCRIPT_MODE_FILE)
  file(READ "${SOURCE}" svg)
  set(scale 2)
  if(svg MATCHES "<svg[^>]*data-scale=[\"']([0-9.]+)[\"']")
    set(scale ${CMAKE_MATCH_1})
  endif()
  get_filename_component(folder "${BAKED}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  execute_process(COMMAND "${RSVG_CONVERT}" --zoom ${scale} --output "${BAKED}" "${SOURCE}" COMMAND_ERROR_IS_FATAL ANY)
  return()
endif()

find_program(RSVG_CONVERT rsvg-convert REQUIRED)

block()
  set(sprite_folder "${PROJECT_SOURCE_DIR}/assets/sprites")
  file(GLOB_RECURSE sprites CONFIGURE_DEPENDS RELATIVE "${sprite_folder}" "${sprite_folder}/*.svg")
  set(baked_sprites "")
  foreach(sprite IN LISTS sprites)
    string(REGEX REPLACE "\\.svg$" ".png" baked "${PROJECT_BINARY_DIR}/baked/sprites/${sprite}")
    add_custom_command(
      OUTPUT "${baked}"
      COMMAND "${CMAKE_COMMAND}" "-DRSVG_CONVERT=${RSVG_CONVERT}" "-DSOURCE=${sprite_folder}/${sprite}"
              "-DBAKED=${baked}" -P "${CMAKE_CURRENT_LIST_FILE}"
      DEPENDS "${sprite_folder}/${sprite}"
      COMMENT "Baking ${sprite}"
      VERBATIM)
    list(APPEND baked_sprites "${baked}")
  endforeach()
  add_custom_target(baked_sprites DEPENDS ${baked_sprites})
  add_dependencies(bake baked_sprites)
endblock()
