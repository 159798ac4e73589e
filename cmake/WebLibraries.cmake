# The browser build's libraries: the folders that scripts/web-deps built from Debian's
# source packages (WM_WEB_LIBRARIES, a ';'-list), searched instead of the machine's own,
# and the header-only libraries from the folder of links it makes to their Debian
# packages' headers.
set(WM_WEB_LIBRARIES "" CACHE STRING "The library folders that scripts/web-deps prints")
if(NOT WM_WEB_LIBRARIES)
    message(FATAL_ERROR "The browser build needs WM_WEB_LIBRARIES: build it with scripts/build-web")
endif()
list(APPEND CMAKE_PREFIX_PATH ${WM_WEB_LIBRARIES})
list(APPEND CMAKE_FIND_ROOT_PATH ${WM_WEB_LIBRARIES})
# Emscripten's own folders hold package files of its downloadable SDL ("ports"), which
# would win the search: each package of ours is named where it is.
foreach(folder ${WM_WEB_LIBRARIES})
    file(GLOB packages LIST_DIRECTORIES true ${folder}/lib/cmake/*)
    foreach(package ${packages})
        get_filename_component(name ${package} NAME)
        set(${name}_DIR ${package})
    endforeach()
endforeach()

foreach(folder ${WM_WEB_LIBRARIES})
    if(folder MATCHES "/headers-[^/]*$")
        set(WM_WEB_HEADERS ${folder}/include)
    endif()
endforeach()
foreach(target glm::glm nlohmann_json::nlohmann_json CLI11::CLI11)
    add_library(${target} INTERFACE IMPORTED)
    set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${WM_WEB_HEADERS})
endforeach()

# Debian's emcc calls clang 14 unless told where clang 16 is; the compile and link
# commands carry what scripts/web-deps --env says, so that the build also runs on its own.
set(WM_WEB_TOOL_ENV env "EM_LLVM_ROOT=$ENV{EM_LLVM_ROOT}" "NODE_PATH=$ENV{NODE_PATH}")
set(CMAKE_C_COMPILER_LAUNCHER ${WM_WEB_TOOL_ENV})
set(CMAKE_CXX_COMPILER_LAUNCHER ${WM_WEB_TOOL_ENV})
set(CMAKE_CXX_LINKER_LAUNCHER ${WM_WEB_TOOL_ENV})
# Exceptions are WebAssembly's own (the browser unwinds; nothing costs until one is
# thrown), for the game and the libraries alike.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# This standard library keeps the coroutine names under std::experimental, which clang 16
# still reads, with a warning that says so.
add_compile_options(-Wno-deprecated-experimental-coroutine)
