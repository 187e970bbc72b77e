# In the sanitize build, every program carries the sanitizers' settings and exports them to the run-time libraries.
if(CMAKE_BUILD_TYPE STREQUAL "Sanitize")
  set(is_program $<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>)
  add_library(sanitizer_setup INTERFACE)
  target_sources(sanitizer_setup INTERFACE $<${is_program}:${PROJECT_SOURCE_DIR}/tools/sanitize/SanitizerSetup.cpp>)
  target_link_options(sanitizer_setup INTERFACE $<${is_program}:-rdynamic>)
  link_libraries(sanitizer_setup)
  add_compile_options($<$<CXX_COMPILER_ID:Clang,AppleClang>:-fsanitize-ignorelist=${PROJECT_SOURCE_DIR}/tools/sanitize/ignored.txt>)
endif()
