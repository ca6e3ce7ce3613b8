# Content generated at build time: the game's sound clips, synthesised from assets/audio/score.json.
set(SKYBAT_SYNTH_SRC ${CMAKE_SOURCE_DIR}/tools/synth/score.cpp ${CMAKE_SOURCE_DIR}/tools/synth/synth.cpp)
add_executable(skybat_synth ${CMAKE_SOURCE_DIR}/tools/synth/main.cpp ${SKYBAT_SYNTH_SRC}
  ${CMAKE_SOURCE_DIR}/src/platform/audio/wav_codec.cpp)
target_include_directories(skybat_synth PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tools/synth)
target_link_libraries(skybat_synth PRIVATE nlohmann_json::nlohmann_json)
# Always optimised and without sanitizers, so generation stays a matter of seconds.
set_property(TARGET skybat_synth PROPERTY COMPILE_OPTIONS ${SKYBAT_WARN} ${SKYBAT_FP} -O2)
set_property(TARGET skybat_synth PROPERTY LINK_OPTIONS "")

set(SKYBAT_SCORE ${CMAKE_SOURCE_DIR}/assets/audio/score.json)
add_custom_command(
  OUTPUT ${SKYBAT_GEN_ASSETS}/catalog_audio.json
  COMMAND skybat_synth ${SKYBAT_SCORE} ${SKYBAT_GEN_ASSETS}
  DEPENDS skybat_synth ${SKYBAT_SCORE}
  COMMENT "Synthesising the sound clips"
  VERBATIM)
add_custom_target(skybat_sounds ALL DEPENDS ${SKYBAT_GEN_ASSETS}/catalog_audio.json)
add_dependencies(game_audio skybat_sounds)
add_dependencies(skybat skybat_sounds)

# The synthesiser's pieces, for the sound tests (linked once the test programs exist).
add_library(skybat_synth_core STATIC EXCLUDE_FROM_ALL ${SKYBAT_SYNTH_SRC})
target_include_directories(skybat_synth_core PUBLIC ${CMAKE_SOURCE_DIR}/tools/synth)
target_compile_options(skybat_synth_core PRIVATE ${SKYBAT_WARN} PUBLIC ${SKYBAT_FP})
target_link_libraries(skybat_synth_core PUBLIC nlohmann_json::nlohmann_json)
function(skybat_link_synth_tests)
  if(TARGET t_audio)
    target_link_libraries(t_audio PRIVATE skybat_synth_core)
  endif()
endfunction()
cmake_language(DEFER CALL skybat_link_synth_tests)

# The match's actors: sprites, clips and templates of every stage, generated from the pitch table
# (speeds, timing windows) and the look table (parametric art).
file(GLOB SKYBAT_ACTORGEN_SRC CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/actorgen/*.cpp)
# Written in the content layout, by the formatter's own code (built here without sanitizers).
add_executable(skybat_actorgen ${SKYBAT_ACTORGEN_SRC}
  ${CMAKE_SOURCE_DIR}/tools/content_format/content_format.cpp)
target_include_directories(skybat_actorgen PRIVATE ${CMAKE_SOURCE_DIR}/tools/content_format)
target_link_libraries(skybat_actorgen PRIVATE nlohmann_json::nlohmann_json)
set_property(TARGET skybat_actorgen PROPERTY COMPILE_OPTIONS ${SKYBAT_WARN} ${SKYBAT_FP} -O2)
set_property(TARGET skybat_actorgen PROPERTY LINK_OPTIONS "")
set(SKYBAT_PITCH_TABLE ${CMAKE_SOURCE_DIR}/assets/clips/match/pitches.table)
set(SKYBAT_LOOK_TABLE ${CMAKE_SOURCE_DIR}/assets/sprites/match/looks.table)
add_custom_command(
  OUTPUT ${SKYBAT_GEN_ASSETS}/match_actors.stamp
  COMMAND skybat_actorgen ${SKYBAT_PITCH_TABLE} ${SKYBAT_LOOK_TABLE} ${SKYBAT_GEN_ASSETS}
  DEPENDS skybat_actorgen ${SKYBAT_PITCH_TABLE} ${SKYBAT_LOOK_TABLE}
  COMMENT "Generating the match's actors"
  VERBATIM)
add_custom_target(skybat_actors ALL DEPENDS ${SKYBAT_GEN_ASSETS}/match_actors.stamp)
add_dependencies(skybat_game skybat_actors)

# The balance table: every stage, difficulty and bat played headless on the shipped content
# (docs/balance.md). Built with the game; run by hand after a change to the master tables.
add_executable(skybat_balance ${CMAKE_SOURCE_DIR}/tools/balance/balance.cpp)
target_compile_options(skybat_balance PRIVATE ${SKYBAT_WARN})
target_compile_definitions(skybat_balance PRIVATE ${SKYBAT_PLATFORM_DEFS})
target_link_libraries(skybat_balance PRIVATE skybat_game)
