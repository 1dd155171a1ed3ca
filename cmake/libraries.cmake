find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET
  sdl2 SDL2_mixer glesv2 egl bullet freetype2 fontconfig stb libcurl nlohmann_json libcrypto libsecret-1 libsodium)
pkg_check_modules(BACKEND REQUIRED IMPORTED_TARGET cpp-httplib sqlite3 libsodium nlohmann_json)

# All that the game's folders may see.
add_library(zephyrun_vocabulary INTERFACE)
target_include_directories(zephyrun_vocabulary INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(zephyrun_vocabulary INTERFACE fmt::fmt glm::glm)

add_library(zephyrun_platform_libraries INTERFACE)
target_link_libraries(zephyrun_platform_libraries INTERFACE PkgConfig::PLATFORM)

add_library(zephyrun_backend_libraries INTERFACE)
target_link_libraries(zephyrun_backend_libraries INTERFACE PkgConfig::BACKEND fmt::fmt Threads::Threads)
