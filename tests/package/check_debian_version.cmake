# The Debian changelog's newest entry is the version project() sets:
#   cmake -DCHANGELOG=debian/changelog -DVERSION=x.y.z -P check_debian_version.cmake
file(STRINGS ${CHANGELOG} first LIMIT_COUNT 1)
if(NOT first MATCHES "^dactyra \\(([^)]+)\\) ")
  message(FATAL_ERROR "${CHANGELOG} does not start with an entry of dactyra: ${first}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "${CHANGELOG} is at ${CMAKE_MATCH_1}, the project at ${VERSION}")
endif()
