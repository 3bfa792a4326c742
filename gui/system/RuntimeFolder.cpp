#include "RuntimeFolder.h"

#include <cstdlib>
#include <string>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gui::system {

void giveRuntimeFolder()
{
    if (const char* given = std::getenv("XDG_RUNTIME_DIR"); given != nullptr && *given != '\0') return;
    const char* temporary = std::getenv("TMPDIR");
    std::string folder = temporary != nullptr && *temporary != '\0' ? temporary : "/tmp";
    // As the toolkit writes the temporary folder: without a closing slash.
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    const passwd* user = getpwuid(geteuid());
    folder += "/runtime-" + (user != nullptr ? std::string(user->pw_name) : std::to_string(geteuid()));
    mkdir(folder.c_str(), S_IRWXU);
    struct stat status {};
    if (lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != geteuid() ||
        (status.st_mode & 0777) != S_IRWXU)
        return;
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
}

}  // namespace gui::system
