# Include folders that make the compiler keep the walls between the engine, the game and SDL.
set(WALLS_DIR ${CMAKE_BINARY_DIR}/walls)

# The engine's include folder holds the engine and nothing else of src/, so it cannot reach a game header.
file(MAKE_DIRECTORY ${WALLS_DIR}/engine)
if(NOT EXISTS ${WALLS_DIR}/engine/engine)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/engine ${WALLS_DIR}/engine/engine SYMBOLIC)
endif()

# The game's include folder holds an SDL2 folder in which every header of SDL and its libraries stops the build,
# so that <SDL2/SDL.h> fails as <SDL.h> does.
foreach(folder ${SDL_INCLUDE_DIRS} ${SDL_MEDIA_INCLUDE_DIRS})
    file(GLOB headers RELATIVE ${folder} ${folder}/*.h)
    foreach(header ${headers})
        set(fence ${WALLS_DIR}/game/SDL2/${header})
        if(NOT EXISTS ${fence})
            file(WRITE ${fence} "#error \"The game reaches SDL only through the engine.\"\n")
        endif()
    endforeach()
endforeach()
