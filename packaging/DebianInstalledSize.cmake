# Run by CPack after it has written the .deb (CPACK_POST_BUILD_SCRIPTS): puts
# the true Installed-Size into the package's control file. CPack's own figure
# follows the link bin/olio and so counts the program twice, and counts each
# folder as 4 KiB. The true one, as Debian's own tools reckon it: each file's
# size in KiB rounded up, and 1 KiB for each folder and link.

# The size in KiB that the files of `deb` take once installed.
function(installed_size_of deb out)
  execute_process(COMMAND dpkg-deb --contents ${deb} OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "dpkg-deb cannot list ${deb}")
  endif()
  set(kib 0)
  string(REPLACE "\n" ";" entries "${listing}")
  foreach(entry IN LISTS entries)
    # -rw-r--r-- root/root      1048 2027-01-01 20:26 ./usr/share/doc/olio/copyright
    if(entry MATCHES "^-[^ ]+ +[^ ]+ +([0-9]+) ")
      math(EXPR kib "${kib} + (${CMAKE_MATCH_1} + 1023) / 1024")
    elseif(entry MATCHES "^[dl]")
      math(EXPR kib "${kib} + 1")
    endif()
  endforeach()
  set(${out} ${kib} PARENT_SCOPE)
endfunction()

# Writes `kib` into the control file of `deb`, in place: only the control
# member changes, made again as CPack makes it (owned by root, no names or
# times of this machine), in the same place in the archive.
function(state_installed_size deb kib)
  get_filename_component(name ${deb} NAME_WE)
  set(work ${CPACK_TOPLEVEL_DIRECTORY}/installed-size/${name})
  file(REMOVE_RECURSE ${work})
  file(MAKE_DIRECTORY ${work}/control)
  execute_process(COMMAND dpkg-deb --control ${deb} ${work}/control RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "dpkg-deb cannot read the control files of ${deb}")
  endif()
  file(READ ${work}/control/control control)
  string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${kib}\n" control "${control}")
  file(WRITE ${work}/control/control "${control}")
  execute_process(
    COMMAND tar --create --gzip --file ${work}/control.tar.gz --directory ${work}/control
            --owner=0 --group=0 --numeric-owner --mode=u=rw,go=r --mtime=@0 --sort=name ./control ./md5sums
    RESULT_VARIABLE failed)
  if(NOT failed)
    execute_process(COMMAND ar rD ${deb} control.tar.gz WORKING_DIRECTORY ${work} RESULT_VARIABLE failed)
  endif()
  if(failed)
    message(FATAL_ERROR "the control files of ${deb} cannot be written again")
  endif()
  file(REMOVE_RECURSE ${work})
endfunction()

foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  if(deb MATCHES "\\.deb$")
    installed_size_of(${deb} kib)
    state_installed_size(${deb} ${kib})
    message(STATUS "Installed-Size of ${deb}: ${kib} KiB")
  endif()
endforeach()
