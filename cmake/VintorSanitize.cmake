# VINTOR_SANITIZE=address (AddressSanitizer with UndefinedBehaviorSanitizer) or thread
# (ThreadSanitizer) instruments every target of the project; scripts/test --sanitize
# builds such a tree in a folder of its own. Qt, omniORB and libcurl stay uninstrumented;
# what they are known to do is listed in cmake/sanitizers/*.supp, never project code.
set(VINTOR_SANITIZE "" CACHE STRING "address or thread: build with that sanitizer")
set(VINTOR_SANITIZER_ENV "")
# Build tools (programs run during the build) are instrumented too, but what Qt does inside
# them is not ours to report and must not stop the build.
set(VINTOR_TOOL_SANITIZER_ENV "")

if(VINTOR_SANITIZE STREQUAL "address")
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  set(supp "${CMAKE_SOURCE_DIR}/cmake/sanitizers")
  # Libraries that the system's audio and graphics stacks unload before exit would leave their
  # leaks unnamed; the test programs keep every module loaded (the preload comes before the
  # sanitizer's runtime, hence verify_asan_link_order=0).
  add_library(vintor_keep_modules SHARED ${supp}/KeepModules.cpp)
  set_target_properties(vintor_keep_modules PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  target_compile_options(vintor_keep_modules PRIVATE -fno-sanitize=all)
  target_link_options(vintor_keep_modules PRIVATE -fno-sanitize=all)
  set(VINTOR_ASAN_OPTIONS "detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=0:verify_asan_link_order=0")
  set(VINTOR_SANITIZER_ENV
    "ASAN_OPTIONS=${VINTOR_ASAN_OPTIONS}"
    "LD_PRELOAD=${CMAKE_BINARY_DIR}/libvintor_keep_modules.so"
    "LSAN_OPTIONS=suppressions=${supp}/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:suppressions=${supp}/ubsan.supp")
  set(VINTOR_TOOL_SANITIZER_ENV "ASAN_OPTIONS=detect_leaks=0")
elseif(VINTOR_SANITIZE STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
  set(supp "${CMAKE_SOURCE_DIR}/cmake/sanitizers")
  set(VINTOR_SANITIZER_ENV
    "TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=${supp}/tsan.supp")
  set(VINTOR_TOOL_SANITIZER_ENV "TSAN_OPTIONS=report_bugs=0")
elseif(NOT VINTOR_SANITIZE STREQUAL "")
  message(FATAL_ERROR "VINTOR_SANITIZE must be empty, address or thread, not '${VINTOR_SANITIZE}'")
endif()
