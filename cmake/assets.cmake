# Assembles the folder "assets" beside the programs: links to the data that is used as written, and the pictures and
# sounds that tools/art and tools/audio make from their sources.

set(KESTRELMOOR_ASSET_CACHE ${PROJECT_BINARY_DIR}/asset-cache CACHE PATH "Rendered art and sound, kept by content")
set(ASSET_DIR ${PROJECT_BINARY_DIR}/assets)
set(DATA_FOLDERS Animation AudioMixer Deck JsonData Particles Prefab Scenes Styles UIPopup)

file(MAKE_DIRECTORY ${ASSET_DIR})
foreach(folder IN LISTS DATA_FOLDERS)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${folder} ${ASSET_DIR}/${folder} SYMBOLIC)
endforeach()

add_custom_target(assets ALL)
foreach(kind art audio)
  if(NOT EXISTS ${PROJECT_SOURCE_DIR}/tools/${kind}/build.py)
    continue()
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/${kind}/* ${PROJECT_SOURCE_DIR}/assets/${kind}/*)
  add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/${kind}.stamp
    COMMAND ${PYTHON} -B ${PROJECT_SOURCE_DIR}/tools/${kind}/build.py --out ${ASSET_DIR} --cache ${KESTRELMOOR_ASSET_CACHE}/${kind}
    COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/${kind}.stamp
    DEPENDS ${sources}
    COMMENT "Making the ${kind}")
  add_custom_target(${kind} DEPENDS ${PROJECT_BINARY_DIR}/${kind}.stamp)
  add_dependencies(assets ${kind})
endforeach()

set(INSTALLED_ASSETS ${CMAKE_INSTALL_DATADIR}/kestrelmoor)
foreach(folder IN LISTS DATA_FOLDERS)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/${folder} DESTINATION ${INSTALLED_ASSETS})
endforeach()
foreach(folder Ages Atlas Bundles Ground Img Sound Texture)
  install(DIRECTORY ${ASSET_DIR}/${folder} DESTINATION ${INSTALLED_ASSETS})
endforeach()
