# The browser build (emcmake cmake, from scripts/web.sh): the executable becomes the page's wasm module and
# its loader; the page, its glue and the fonts go beside it into site/.
set(SMASHWALL_WEB_PREFIX "" CACHE PATH "Where scripts/web.sh installed the browser build's libraries")
set(SMASHWALL_WEB_SITE ${CMAKE_BINARY_DIR}/site)
set(SMASHWALL_FONTS /usr/share/fonts/truetype/dejavu)

# The game's services catch the failures of what they call. A timed sequence hands over to the one that
# waits for it by a tail call (a feature of every browser the game aims at). This libc++'s coroutine header
# is the experimental one, which clang 14 warns about.
foreach(t smashwall_engine smashwall_game smashwall_scenes smashwall_app smashwall)
  target_compile_options(${t} PRIVATE -fexceptions -mtail-call -Wno-deprecated-experimental-coroutine)
endforeach()

# What SDL's audio and timers call in emscripten's JavaScript library (the file keeps the `$` from make).
file(WRITE ${CMAKE_BINARY_DIR}/sdl-library-funcs.json "[\"$autoResumeAudioContext\", \"$dynCall\"]")
# SDL2_ttf is static here, so its FreeType is linked by name.
target_link_libraries(smashwall PRIVATE ${SMASHWALL_WEB_PREFIX}/lib/libfreetype.a)
set(preload)
foreach(f DejaVuSans.ttf DejaVuSans-Bold.ttf DejaVuSans-Oblique.ttf DejaVuSans-BoldOblique.ttf)
  list(APPEND preload "SHELL:--preload-file ${SMASHWALL_FONTS}/${f}@${SMASHWALL_FONTS}/${f}")
endforeach()
target_link_options(smashwall PRIVATE -fexceptions -mtail-call -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
  -sFORCE_FILESYSTEM=1 -lidbfs.js "SHELL:-s EXPORTED_RUNTIME_METHODS=[FS,UTF8ToString,allocateUTF8]"
  "SHELL:-s EXPORTED_FUNCTIONS=[_main,_malloc,_free]" -sMODULARIZE=0
  "SHELL:-s DEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/sdl-library-funcs.json"
  -sMIN_WEBGL_VERSION=1 ${preload})
set_target_properties(smashwall PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${SMASHWALL_WEB_SITE})

# The page and its glue; the CJK fallback font is only fetched when a name needs it.
set(page_files ${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_SOURCE_DIR}/web/smashwall-page.js)
add_custom_target(smashwall_web ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${SMASHWALL_WEB_SITE}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${page_files} ${SMASHWALL_WEB_SITE}/
  DEPENDS smashwall ${page_files} VERBATIM)
add_custom_command(TARGET smashwall_web POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different /usr/share/fonts/truetype/wqy/wqy-microhei.ttc
    ${SMASHWALL_WEB_SITE}/fonts/wqy-microhei.ttc VERBATIM)
