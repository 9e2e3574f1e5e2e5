# Makes the assets beside the program the same as the tree's: copies what is new or changed and removes what the tree
# no longer has, without emptying the folder first, so that a game or test running from the build keeps its files.
#     cmake -DSOURCE=<tree's assets> -DDESTINATION=<build's assets> -P sync_assets.cmake
file(GLOB_RECURSE copied RELATIVE ${DESTINATION} LIST_DIRECTORIES false ${DESTINATION}/*)
foreach(file IN LISTS copied)
    # The fonts come from the system, not the tree.
    if(NOT file MATCHES "^fonts/" AND NOT EXISTS ${SOURCE}/${file})
        file(REMOVE ${DESTINATION}/${file})
    endif()
endforeach()
file(COPY ${SOURCE}/ DESTINATION ${DESTINATION})
