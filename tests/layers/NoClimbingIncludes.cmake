# Fails when a file of the program or of the class library includes a header by a path that
# climbs out of the file's folder ("../"): such a path reaches a layer past the include roots
# that hold the layers apart. Run as: cmake -DFILES=a;b;... -P NoClimbingIncludes.cmake
set(climbing "")
foreach(file IN LISTS FILES)
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*\\.\\./")
    foreach(line IN LISTS lines)
        string(STRIP "${line}" line)
        string(APPEND climbing "\n  ${file}: ${line}")
    endforeach()
endforeach()
if(climbing)
    message(FATAL_ERROR "An include climbs out of its folder; include it from its layer's root instead:${climbing}")
endif()
