# Copies the report's page templates and fixed figures (SOURCE) into the
# folder "templates" (DESTINATION) as the install makes them: the folder
# 0755, the files 0644, whatever the mask of whoever builds (a clone made
# under the mask 002 has files the group may write, which the program and
# its PDF tool refuse to read). Run as cmake -DSOURCE=... -DDESTINATION=...
# -P CopyTemplates.cmake.
file(REMOVE_RECURSE ${DESTINATION})
file(MAKE_DIRECTORY ${DESTINATION})
file(CHMOD ${DESTINATION} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
     WORLD_READ WORLD_EXECUTE)
file(GLOB _templates LIST_DIRECTORIES false ${SOURCE}/*)
if(_templates)
  file(COPY ${_templates} DESTINATION ${DESTINATION}
       FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endif()
