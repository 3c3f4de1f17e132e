# Shared build helpers. Every module is a folder whose .cpp files form one static library.

set(CASEWORK_WARNINGS -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Wno-missing-field-initializers)

function(casework_flags target)
  target_compile_options(${target} PRIVATE ${CASEWORK_WARNINGS})
  if(CASEWORK_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(CASEWORK_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# casework_module(NAME DIR dir DEPS a b c)
# Components register themselves from static initialisers, so modules are linked whole
# (see casework_link): otherwise the linker drops every file nothing calls by name.
function(casework_module name)
  cmake_parse_arguments(M "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${M_DIR}/*.cpp)
  if(NOT srcs)
    # A module folder that has no code yet still links.
    set(stub ${PROJECT_BINARY_DIR}/generated/stub_${name}.cpp)
    file(WRITE ${stub} "// empty module\n")
    set(srcs ${stub})
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
  target_link_libraries(${name} PUBLIC ${M_DEPS})
  casework_flags(${name})
  set_property(GLOBAL APPEND PROPERTY CASEWORK_MODULES ${name})
endfunction()

# Link modules whole so their self-registering components survive.
function(casework_link target)
  foreach(lib ${ARGN})
    target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
  endforeach()
endfunction()

# casework_tests(NAME DIR dir LIBS a b)   one GoogleTest executable per test folder
function(casework_tests name)
  cmake_parse_arguments(T "" "DIR" "LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${T_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  casework_link(${name} ${T_LIBS})
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE CASEWORK_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                             CASEWORK_DATA_DIR="${PROJECT_SOURCE_DIR}/data"
                                             CASEWORK_TEST_DIR="${PROJECT_SOURCE_DIR}/tests")
  casework_flags(${name})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
                       PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()
