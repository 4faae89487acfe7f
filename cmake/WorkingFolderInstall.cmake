# `cmake --install <build> --prefix DIR` lays out a working folder in DIR: the programs
# side by side (they start each other by file name), beside the data folders ele, mix,
# mu_ele and mu_mix with the supplied element files. The programs are replaced by the
# built ones on every install: they are the product, not the user's. In the data folders
# only what is missing is added (see InstallSuppliedData.cmake), so that an existing
# working folder keeps the user's materials, name file and any element file they changed.
foreach(_program Quilbo_V7L Quilbo7L_sub1 Quilbo7L_sub2 Quilbo6_sub3)
  if(TARGET ${_program})
    install(TARGETS ${_program} RUNTIME DESTINATION .)
  endif()
endforeach()
install(CODE "set(QUILBO_DATA_DIR \"${PROJECT_SOURCE_DIR}/data\")")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/InstallSuppliedData.cmake)
