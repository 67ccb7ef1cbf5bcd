# Makes the folder TARGET hold exactly the files of the folders ASSETS and FONTS. Unchanged files are not copied again.

file(GLOB_RECURSE stale RELATIVE ${TARGET} ${TARGET}/*)
foreach(folder ${ASSETS} ${FONTS})
    file(GLOB_RECURSE wanted RELATIVE ${folder} ${folder}/*)
    list(REMOVE_ITEM stale ${wanted})
    file(COPY ${folder}/ DESTINATION ${TARGET})
endforeach()
foreach(name ${stale})
    file(REMOVE ${TARGET}/${name})
endforeach()
