# The libraries of the browser edition: those built for WebAssembly by scripts/web-deps into its
# prefix (WEB_DEPS_PREFIX), and the desktop's header-only libraries named by their folders there. The
# targets carry the desktop's names, so that the layers link the same way in both editions.
if(NOT WEB_DEPS_PREFIX)
  message(FATAL_ERROR "WEB_DEPS_PREFIX names the folder scripts/web-deps built the libraries into")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${WEB_DEPS_PREFIX})
# SDL2, SDL2_mixer, SDL2_ttf and FreeType give static targets; SDL2 makes SDL2::SDL2 itself. The
# toolchain's own SDL2 config (for its download-on-build port) must not be the one found.
set(SDL2_DIR ${WEB_DEPS_PREFIX}/lib/cmake/SDL2)
find_package(SDL2 REQUIRED CONFIG)
find_package(freetype REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(fmt REQUIRED CONFIG)
add_library(SDL2_mixer::SDL2_mixer ALIAS SDL2_mixer::SDL2_mixer-static)
add_library(SDL2_ttf::SDL2_ttf ALIAS SDL2_ttf::SDL2_ttf-static)

add_library(SQLite::SQLite3 STATIC IMPORTED)
set_target_properties(SQLite::SQLite3 PROPERTIES IMPORTED_LOCATION ${WEB_DEPS_PREFIX}/lib/libsqlite3.a
  INTERFACE_INCLUDE_DIRECTORIES ${WEB_DEPS_PREFIX}/include)

# Only the collision world is built: the engine detects, it does not simulate.
add_library(stackrise_bullet INTERFACE)
target_include_directories(stackrise_bullet SYSTEM INTERFACE ${WEB_DEPS_PREFIX}/include/bullet)
target_link_libraries(stackrise_bullet INTERFACE ${WEB_DEPS_PREFIX}/lib/libBulletCollision.a
  ${WEB_DEPS_PREFIX}/lib/libLinearMath.a)

set(web_headers ${WEB_DEPS_PREFIX}/headers)
foreach(name glm::glm nlohmann_json::nlohmann_json spdlog::spdlog CLI11::CLI11 PkgConfig::STB)
  add_library(${name} INTERFACE IMPORTED)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${web_headers})
endforeach()
# spdlog has no compiled library here: it is used as headers only, over the compiled fmt.
set_target_properties(spdlog::spdlog PROPERTIES INTERFACE_LINK_LIBRARIES fmt::fmt)

include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_LIST_DIR}/compat)
# SDL 1 is the toolchain's built-in default: its headers and JavaScript would shadow SDL2's.
add_compile_options(-sUSE_SDL=0 -Wno-deprecated-experimental-coroutine)
add_link_options(-sUSE_SDL=0)
# The game catches what its JSON reader throws.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
