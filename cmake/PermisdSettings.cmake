# Compile settings shared by every target of the project.
add_library(permisd_settings INTERFACE)
target_compile_features(permisd_settings INTERFACE cxx_std_20)
target_compile_definitions(permisd_settings INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_DISABLE_DEPRECATED_UP_TO=0x060000)
target_compile_options(permisd_settings INTERFACE -Wall -Wextra)
if(PERMISD_WERROR)
    target_compile_options(permisd_settings INTERFACE -Werror)
endif()
if(PERMISD_SANITIZE)
    target_compile_options(permisd_settings INTERFACE
        -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(permisd_settings INTERFACE -fsanitize=address,undefined)
    # GCC's flow analysis under the sanitizers flags libstdc++'s own <regex> as uninitialised.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(permisd_settings INTERFACE -Wno-maybe-uninitialized)
    endif()
endif()
if(PERMISD_SANITIZE_THREAD)
    target_compile_options(permisd_settings INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
    target_link_options(permisd_settings INTERFACE -fsanitize=thread)
    # As under the other sanitizers, GCC's flow analysis then flags std::optional as uninitialised.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(permisd_settings INTERFACE -Wno-maybe-uninitialized)
    endif()
endif()
if(PERMISD_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "PERMISD_FUZZ needs clang: configure with CC=clang CXX=clang++")
    endif()
    # Every target gets coverage and sanitizers; only the fuzzers link libFuzzer's main.
    target_compile_options(permisd_settings INTERFACE
        -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
        -fno-sanitize-recover=undefined)
    target_link_options(permisd_settings INTERFACE -fsanitize=address,undefined)
endif()
