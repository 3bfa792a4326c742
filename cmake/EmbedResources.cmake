# Writes a C++ source that links a program's resources into it, as gui::resources::find() reads
# them. Run as a script: cmake -DOUTPUT=file.cpp -DRESOURCES="NAME=path|NAME=path" -P EmbedResources.cmake
string(REPLACE "|" ";" RESOURCES "${RESOURCES}")
set(entries "")
set(arrays "")
set(index 0)
foreach(resource IN LISTS RESOURCES)
    string(FIND "${resource}" "=" split)
    string(SUBSTRING "${resource}" 0 ${split} name)
    math(EXPR pathStart "${split} + 1")
    string(SUBSTRING "${resource}" ${pathStart} -1 path)
    get_filename_component(fileName "${path}" NAME)
    file(READ "${path}" hex HEX)
    string(LENGTH "${hex}" hexLength)
    math(EXPR size "${hexLength} / 2")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
    string(APPEND arrays "const char data${index}[] = {${bytes} 0};\n")
    string(APPEND entries "    {\"${name}\", \"${fileName}\", {data${index}, ${size}}},\n")
    math(EXPR index "${index} + 1")
endforeach()
file(WRITE "${OUTPUT}.new" "// Made by EmbedResources.cmake from the program's resource files; not to be edited.
#include \"platform/Resources.h\"

namespace gui::resources {
namespace {
${arrays}
const Resource table[] = {
${entries}};
}  // namespace

Resource find(std::string_view name)
{
    for (const Resource& resource : table)
        if (resource.name == name) return resource;
    return {};
}

}  // namespace gui::resources
")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
