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
  set(VINTOR_SANITIZER_ENV
    "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=0"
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
