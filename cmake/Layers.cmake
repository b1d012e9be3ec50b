# Each layer of the house is a library that sees its own folder and,
# through the libraries it links, the folders below it; nothing else. Its
# headers are reached through a folder of the build tree that holds only a
# link to its own source folder. So an include of a layer above it, or of
# one it does not link, finds no file and fails to build.
#   pintu_layer(TARGET FOLDER...)   FOLDER relative to the source root
function(pintu_layer target)
  set(root ${PROJECT_BINARY_DIR}/layers/${target})
  file(REMOVE_RECURSE ${root})  # no link a layer no longer has stays behind
  foreach(folder ${ARGN})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
