# Third-party headers that nearly every file reads, compiled once.
set(COMMON_HEADERS
    <algorithm> <any> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <ranges> <set> <span>
    <stdexcept> <string> <unordered_map> <unordered_set> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

add_library(ground INTERFACE)
target_include_directories(ground INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(ground INTERFACE fmt::fmt glm::glm)
set(TOP_FLOOR ground)

# Adds the library of src/<name>, or of several FOLDERS, on top of the floors added so far.
# An OPTIMISED floor stays fast under the sanitizers: whole-game tests spend their time there.
function(add_floor name)
    cmake_parse_arguments(FLOOR "OPTIMISED" "" "FOLDERS" ${ARGN})
    if(NOT FLOOR_FOLDERS)
        set(FLOOR_FOLDERS ${name})
    endif()
    list(TRANSFORM FLOOR_FOLDERS REPLACE ".+" "${PROJECT_SOURCE_DIR}/src/\\0/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${FLOOR_FOLDERS})
    if(NOT sources)
        return()
    endif()

    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${TOP_FLOOR})
    target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS})
    if(FLOOR_OPTIMISED AND RAVELMOOR_SANITIZE)
        target_compile_options(${name} PRIVATE -O1)
    endif()
    set(TOP_FLOOR ${name} PARENT_SCOPE)
endfunction()
