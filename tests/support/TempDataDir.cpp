/*
 * Gives a test its own directory and settings store, and takes both away again.
 */
#include "support/TempDataDir.h"

#include "engine/store/SettingsStore.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace {
std::string MakeDir() {
    // mkdtemp overwrites the X characters in place, so it needs this writable copy.
    std::string tmpl = (std::filesystem::temp_directory_path() / "smashwall-test-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot create a temporary directory");
    return tmpl;
}
} // namespace

TempDataDir::TempDataDir(bool openStore) : path(MakeDir()) {
    if (openStore) SettingsStore::Open(path);
}

TempDataDir::~TempDataDir() {
    SettingsStore::Close();
    // Passing an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}
