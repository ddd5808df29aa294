# The `content` target lays Game/Content beside the executables: pictures rendered from SVG, the rest copied, and the
# fonts added from their packages.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_file(MAIN_FONT Comfortaa-Bold.ttf PATHS /usr/share/fonts/truetype/comfortaa REQUIRED)
find_file(FALLBACK_FONT DejaVuSans-Bold.ttf PATHS /usr/share/fonts/truetype/dejavu REQUIRED)

set(content_source ${PROJECT_SOURCE_DIR}/Game/Content)
set(content_folder ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/content)

function(add_content_file source name)
    set(output ${content_folder}/${name})
    if(source MATCHES "\\.svg$")
        cmake_path(REPLACE_EXTENSION output LAST_ONLY .png)
        set(command ${RSVG_CONVERT} ${source} --output ${output})
    else()
        set(command cp ${source} ${output})
    endif()
    add_custom_command(OUTPUT ${output} COMMAND ${command} DEPENDS ${source} COMMENT "Content ${name}" VERBATIM)
    set(content_files ${content_files} ${output} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE ${content_source} ${content_source}/*)
list(FILTER names EXCLUDE REGEX "\\.md$")
foreach(name IN LISTS names)
    add_content_file(${content_source}/${name} ${name})
endforeach()
add_content_file(${MAIN_FONT} Fonts/Main.ttf)
add_content_file(${FALLBACK_FONT} Fonts/Fallback.ttf)
add_custom_target(content DEPENDS ${content_files})

# A file that was renamed or deleted must not live on in the build.
file(GLOB_RECURSE stale_files ${content_folder}/*)
list(REMOVE_ITEM stale_files ${content_files})
if(stale_files)
    file(REMOVE ${stale_files})
endif()
