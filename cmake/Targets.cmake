# How every library, program and test of the project is compiled.

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual
                    -Wno-missing-field-initializers -Werror)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    add_compile_options(-Wshadow=local)
    # GCC 12 reports these two inside std::string, std::optional and std::variant for sound code.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()
add_compile_definitions(QT_NO_KEYWORDS)

if(TOBUNA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()
if(TOBUNA_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Qt's headers take longer to parse than most of our files, so they are compiled once for all targets.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(tobuna_precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(tobuna_precompiled PRIVATE Qt6::Gui)
target_precompile_headers(tobuna_precompiled PRIVATE
    <QColor> <QHash> <QImage> <QJsonObject> <QRectF> <QString> <QStringList> <QTransform> <QUrl>
    <algorithm> <functional> <map> <memory> <optional> <vector>)

# tobuna_library(<name> <dependency>...)
# The library tobuna::<name>, made of every source in the current folder and below it.
function(tobuna_library name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    add_library(tobuna_${name} STATIC ${sources})
    add_library(tobuna::${name} ALIAS tobuna_${name})
    target_include_directories(tobuna_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(tobuna_${name} PUBLIC Qt6::Gui ${ARGN})
    target_precompile_headers(tobuna_${name} REUSE_FROM tobuna_precompiled)
endfunction()
