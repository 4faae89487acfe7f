# Runs at install time (`cmake --install`): makes the data folders of the working folder
# and copies in the supplied element files that are missing there. A file that is already
# there is never replaced, whatever it holds: it may be an element file the user changed
# on purpose, and the installer cannot tell that from an older copy of the supplied one.
# Expects QUILBO_DATA_DIR, the repository's data folder.

set(_work "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")

# The supplied element files, Z = 1 to 92: <name>.ele in data/ele, <name>.mut in data/mu_ele.
set(_elements
  01_H 02_He 03_Li 04_Be 05_B 06_C 07_N 08_O 09_F 10_Ne 11_Na 12_Mg 13_Al 14_Si 15_P 16_S
  17_Cl 18_Ar 19_K 20_Ca 21_Sc 22_Ti 23_V 24_Cr 25_Mn 26_Fe 27_Co 28_Ni 29_Cu 30_Zn 31_Ga
  32_Ge 33_As 34_Se 35_Br 36_Kr 37_Rb 38_Sr 39_Y 40_Zr 41_Nb 42_Mo 43_Tc 44_Ru 45_Rh 46_Pd
  47_Ag 48_Cd 49_In 50_Sn 51_Sb 52_Te 53_I 54_Xe 55_Cs 56_Ba 57_La 58_Ce 59_Pr 60_Nd 61_Pm
  62_Sm 63_Eu 64_Gd 65_Tb 66_Dy 67_Ho 68_Er 69_Tm 70_Yb 71_Lu 72_Hf 73_Ta 74_W 75_Re 76_Os
  77_Ir 78_Pt 79_Au 80_Hg 81_Tl 82_Pb 83_Bi 84_Po 85_At 86_Rn 87_Fr 88_Ra 89_Ac 90_Th 91_Pa
  92_U)

foreach(_folder ele mix mu_ele mu_mix)
  file(MAKE_DIRECTORY "${_work}/${_folder}")
endforeach()

set(_copied 0)
set(_kept 0)
foreach(_kind "ele;.ele" "mu_ele;.mut")
  list(GET _kind 0 _folder)
  list(GET _kind 1 _extension)
  foreach(_element ${_elements})
    set(_file "${_folder}/${_element}${_extension}")
    if(EXISTS "${_work}/${_file}" OR IS_SYMLINK "${_work}/${_file}")
      math(EXPR _kept "${_kept} + 1")
      continue()
    endif()
    if(NOT EXISTS "${QUILBO_DATA_DIR}/${_file}")
      message(FATAL_ERROR "The supplied element file data/${_file} is missing.")
    endif()
    file(COPY_FILE "${QUILBO_DATA_DIR}/${_file}" "${_work}/${_file}" RESULT _result)
    if(_result)
      message(FATAL_ERROR "Cannot copy data/${_file} into ${_work}: ${_result}")
    endif()
    math(EXPR _copied "${_copied} + 1")
  endforeach()
endforeach()
message(STATUS "Supplied element files: ${_copied} copied, ${_kept} already there and kept")
