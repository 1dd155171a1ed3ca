# Lists the files that the game can't do without in baked/contents.txt, so that it can name a missing one as it starts.
# Sound clips aren't among them: a tone stands in for a missing clip.

block()
  file(GLOB_RECURSE texts CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}"
       "${PROJECT_SOURCE_DIR}/assets/*.csv" "${PROJECT_SOURCE_DIR}/assets/*.json" "${PROJECT_SOURCE_DIR}/assets/*.svg")
  set(baked ${texts})
  list(FILTER baked INCLUDE REGEX "^assets/sprites/.*\\.svg$")
  list(TRANSFORM baked REPLACE "^assets/(.*)\\.svg$" "baked/\\1.png")
  string(JOIN "\n" contents ${texts} ${baked})
  file(WRITE "${PROJECT_BINARY_DIR}/baked/contents.txt" "${contents}\n")
endblock()
