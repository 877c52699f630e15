# One INTERFACE target carries the warning flags, the strict Qt defines and the sanitizer
# switches; every target of our own links it, so no target can forget them.
add_library(evenmarch_options INTERFACE)

target_compile_options(evenmarch_options INTERFACE
    $<$<CXX_COMPILER_ID:GNU,Clang,AppleClang>:-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wcast-qual -Werror>
    $<$<CXX_COMPILER_ID:MSVC>:/W4 /WX>)

target_compile_definitions(evenmarch_options INTERFACE
    EVENMARCH_VERSION="${PROJECT_VERSION}"
    EVENMARCH_AUTHOR="${EVENMARCH_AUTHOR}"
    EVENMARCH_CONTACT="${EVENMARCH_CONTACT}"
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_NO_URL_CAST_FROM_STRING
    QT_USE_QSTRINGBUILDER)

if(EVENMARCH_SANITIZE)
    set(_sanitizers -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_compile_options(evenmarch_options INTERFACE ${_sanitizers})
    target_link_options(evenmarch_options INTERFACE ${_sanitizers})
endif()

# The fuzzers need every reader compiled with libFuzzer's coverage hooks, not just their own files.
if(EVENMARCH_BUILD_FUZZERS)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "EVENMARCH_BUILD_FUZZERS needs clang (libFuzzer)")
    endif()
    target_compile_options(evenmarch_options INTERFACE -fsanitize=fuzzer-no-link)
endif()
