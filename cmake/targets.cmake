# Warnings, arithmetic and the precompiled standard headers that every target shares.
function(kestrelmoor_configure target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-missing-field-initializers -Werror -ffp-contract=off)
  # g++ 12 reports overlaps and overflows inside std::string that cannot happen.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict -Wno-maybe-uninitialized>)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
    <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
  target_link_libraries(${target} PUBLIC fmt::fmt glm::glm)
endfunction()

# The sources below the given folders of the current directory.
function(kestrelmoor_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# kestrelmoor_library(NAME FOLDERS folder... [PUBLIC library...] [PRIVATE library...])
#
# Makes the target km::NAME. It is linked whole, because components register themselves for the scene files and no
# code need name them.
function(kestrelmoor_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
  kestrelmoor_sources(sources ${ARG_FOLDERS})
  if(NOT sources)
    add_library(km_${name} INTERFACE)
    target_link_libraries(km_${name} INTERFACE ${ARG_PUBLIC})
    add_library(km::${name} ALIAS km_${name})
    return()
  endif()
  add_library(km_${name} STATIC ${sources})
  kestrelmoor_configure(km_${name})
  target_link_libraries(km_${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  add_library(km_${name}_whole INTERFACE)
  target_link_libraries(km_${name}_whole INTERFACE $<LINK_LIBRARY:WHOLE_ARCHIVE,km_${name}>)
  add_library(km::${name} ALIAS km_${name}_whole)
endfunction()

# kestrelmoor_program(NAME main.cpp library...)
function(kestrelmoor_program name main)
  if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${main})
    return()
  endif()
  add_executable(${name} ${main})
  kestrelmoor_configure(${name})
  set_target_properties(${name} PROPERTIES DISABLE_PRECOMPILE_HEADERS ON)
  target_compile_definitions(${name} PRIVATE KESTRELMOOR_VERSION="${PROJECT_VERSION}")
  target_link_libraries(${name} PRIVATE CLI11::CLI11 ${ARGN})
endfunction()
