# Bakes assets/sounds/*.sound into baked/sounds/CLIP.wav, one job for each recipe file.
find_program(SOX sox REQUIRED)

zephyrun_sources(baker_sources tools/sound_baker)
add_executable(zephyrun-bake-sounds ${baker_sources})
target_link_libraries(zephyrun-bake-sounds PRIVATE fmt::fmt)

set(sounds ${PROJECT_BINARY_DIR}/baked/sounds)
set(instruments ${PROJECT_SOURCE_DIR}/assets/sounds/instruments.sound)
file(GLOB recipes CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/sounds/*.sound)
list(REMOVE_ITEM recipes ${instruments})

set(sound_stamps)
foreach(recipe IN LISTS recipes)
  cmake_path(GET recipe STEM name)
  add_custom_command(
    OUTPUT ${sounds}/${name}.stamp
    COMMAND zephyrun-bake-sounds ${sounds} ${instruments} ${recipe}
    COMMAND ${CMAKE_COMMAND} -E touch ${sounds}/${name}.stamp
    DEPENDS zephyrun-bake-sounds ${instruments} ${recipe}
    COMMENT "Baking sounds: ${name}"
    VERBATIM)
  list(APPEND sound_stamps ${sounds}/${name}.stamp)
endforeach()
add_custom_target(bake_sounds DEPENDS ${sound_stamps})
add_dependencies(bake bake_sounds)
