# The content layout of scenes, templates and clips: `skybat_content_format PATH...` rewrites
# files, and the `content_format_check` target lists those that differ (and fails).
add_library(skybat_content_format_core STATIC ${CMAKE_SOURCE_DIR}/tools/content_format/content_format.cpp)
target_include_directories(skybat_content_format_core PUBLIC ${CMAKE_SOURCE_DIR}/tools/content_format)
target_compile_options(skybat_content_format_core PRIVATE ${SKYBAT_WARN})
target_link_libraries(skybat_content_format_core PUBLIC nlohmann_json::nlohmann_json)
add_executable(skybat_content_format ${CMAKE_SOURCE_DIR}/tools/content_format/main.cpp)
target_compile_options(skybat_content_format PRIVATE ${SKYBAT_WARN})
target_link_libraries(skybat_content_format PRIVATE skybat_content_format_core)
add_custom_target(content_format_check
  COMMAND skybat_content_format --check ${CMAKE_SOURCE_DIR}/assets/scenes ${CMAKE_SOURCE_DIR}/assets/clips
  DEPENDS skybat_content_format
  COMMENT "Checking the layout of scenes, templates and clips"
  VERBATIM)
function(skybat_link_format_tests)
  if(TARGET t_tools)
    target_link_libraries(t_tools PRIVATE skybat_content_format_core)
  endif()
endfunction()
cmake_language(DEFER CALL skybat_link_format_tests)
# The tests keep the layout too, so that a file written by hand out of it is caught.
function(skybat_add_format_test)
  if(SKYBAT_TESTS)
    add_test(NAME ContentFormat.ScenesTemplatesAndClipsKeepTheLayout
      COMMAND skybat_content_format --check ${CMAKE_SOURCE_DIR}/assets/scenes ${CMAKE_SOURCE_DIR}/assets/clips)
  endif()
endfunction()
cmake_language(DEFER CALL skybat_add_format_test)
