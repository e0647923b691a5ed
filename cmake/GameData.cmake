# The game's install directory: everything it reads but never writes. The build tree has it at the same
# place relative to the program as an installed tree has.

set(TOBUNA_DATA_SUBDIR share/tobuna)
set(TOBUNA_DATA_DIR ${PROJECT_BINARY_DIR}/${TOBUNA_DATA_SUBDIR})

file(MAKE_DIRECTORY ${TOBUNA_DATA_DIR})
foreach(folder assets textfile)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${TOBUNA_DATA_DIR}/${folder} SYMBOLIC)
    install(DIRECTORY ${folder} DESTINATION ${TOBUNA_DATA_SUBDIR} PATTERN scores EXCLUDE)
endforeach()

# Nothing is read from the master database; it only has to be there and to open.
find_program(SQLITE3_SHELL sqlite3 REQUIRED)
set(master ${TOBUNA_DATA_DIR}/vimuDB_Master.db)
add_custom_command(OUTPUT ${master}
    COMMAND ${SQLITE3_SHELL} ${master} "PRAGMA user_version = 1"
    COMMENT "Making the master database"
    VERBATIM)
add_custom_target(tobuna_data ALL DEPENDS ${master})
install(FILES ${master} DESTINATION ${TOBUNA_DATA_SUBDIR})
