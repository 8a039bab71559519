# The platform for the browser build: one static library (the programs and the
# control library are linked into one WebAssembly module), the web backend in
# place of SDL and headless, text from the glyph file instead of FreeType, and
# built-in modules in place of shared objects.
set(platform_root ${CMAKE_CURRENT_SOURCE_DIR})
file(GLOB_RECURSE platform_sources CONFIGURE_DEPENDS
  ${platform_root}/user/*.cpp
  ${platform_root}/gdi/*.cpp
  ${platform_root}/kernel/*.cpp
  ${platform_root}/controls/*.cpp
  ${platform_root}/commdlg/*.cpp
  ${platform_root}/backend/*.cpp)
# What needs the desktop's libraries or a second thread stays out.
list(FILTER platform_sources EXCLUDE REGEX "/backend/(sdl|sdl_x11|png_save|headless|end_signals|sound_sdl|program_icon)\\.cpp$")
list(FILTER platform_sources EXCLUDE REGEX "/gdi/font\\.cpp$")
list(FILTER platform_sources EXCLUDE REGEX "/backend/web/")

add_library(platform STATIC ${platform_sources}
  ${platform_root}/backend/web/web_backend.cpp
  ${platform_root}/backend/web/glyph_font.cpp
  ${platform_root}/backend/web/screen_png_unavailable.cpp
  ${platform_root}/backend/web/sound_unavailable.cpp)
target_include_directories(platform
  PUBLIC ${platform_root}/include
  PRIVATE ${platform_root})
target_link_libraries(platform PRIVATE lumira_files)

# The process entry of the web pages.
add_library(platform_main STATIC ${platform_root}/backend/web/web_entry.cpp)
target_link_libraries(platform_main PUBLIC platform)
target_include_directories(platform_main PRIVATE ${platform_root})
