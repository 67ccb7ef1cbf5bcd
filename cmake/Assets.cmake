# The target `assets` fills <build>/assets with the committed assets and with the system's fonts, under the names that
# the game asks for.

file(GLOB font_folders LIST_DIRECTORIES true /usr/share/fonts/* /usr/share/fonts/*/* /usr/share/fonts/*/*/*)
set(staged_fonts ${CMAKE_BINARY_DIR}/fonts)
file(MAKE_DIRECTORY ${staged_fonts})

function(stage_font asset_name system_name)
    find_file(FONT_${system_name} ${system_name} PATHS ${font_folders} NO_DEFAULT_PATH)
    if(NOT FONT_${system_name})
        message(FATAL_ERROR "The font ${system_name} is not installed; packages.txt lists what the game needs.")
    endif()
    configure_file(${FONT_${system_name}} ${staged_fonts}/${asset_name} COPYONLY)
endfunction()

stage_font(Roboto-Condensed.ttf RobotoCondensed-Regular.ttf)
stage_font(Roboto-BoldCondensed.ttf RobotoCondensed-Bold.ttf)
stage_font(ZavevudevaDavezud.ttf lobster.otf)
stage_font(NarrowLettering.otf YanoneKaffeesatz-Bold.otf)
stage_font(WenQuanYiMicroHei.ttc wqy-microhei.ttc)

add_custom_target(assets ALL
    COMMAND ${CMAKE_COMMAND} -DASSETS=${PROJECT_SOURCE_DIR}/assets -DFONTS=${staged_fonts}
            -DTARGET=${CMAKE_BINARY_DIR}/assets -P ${CMAKE_CURRENT_LIST_DIR}/SyncAssets.cmake
    COMMENT "Updating the assets")
