# Compiler and linker settings for every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

add_compile_options(-Wall -Wextra -Werror -g1)
# Calls inside the shared library are direct and may be inlined.
add_compile_options(-fno-semantic-interposition -fno-plt)
# Leaving the build folder out of the objects lets ccache share them between build folders.
add_compile_options(-fdebug-prefix-map=${CMAKE_BINARY_DIR}=.)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # Designated initialisers leave members at their defaults on purpose, and GCC 12 sees overlaps in `"a" + string`.
    add_compile_options(-Wno-missing-field-initializers -Wno-restrict)
else()
    add_compile_options(-Wno-missing-field-initializers)
endif()

if(BOSUNVALE_SANITIZE)
    # char is unsigned on phones.
    add_compile_options(-O1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
                        -funsigned-char)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
    if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
        # The instrumentation makes this warning fire inside the standard library.
        add_compile_options(-Wno-maybe-uninitialized)
    endif()
else()
    add_compile_options(-O2)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

include(CheckLinkerFlag)
foreach(linker mold lld gold)
    check_linker_flag(CXX -fuse-ld=${linker} HAVE_LINKER_${linker})
    if(HAVE_LINKER_${linker})
        add_link_options(-fuse-ld=${linker})
        break()
    endif()
endforeach()
