#include "platform/library_modules.h"

#include <dlfcn.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>

namespace qb {

namespace {

std::atomic<bool>& Missing() {
    static std::atomic<bool> missing{false};
    return missing;
}

// dlopen() with a bare file name searches the run path of the object that
// calls it: the program's (or a test's) own, which holds libtarnwick.so's
// folder, so a moved installation still finds its modules. A module is never
// closed: the tables and objects it gave stay valid for the whole run.
const void* OpenTable(const std::string& name) {
    const std::string file = "libquillobant_" + name + ".so";
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return nullptr;
    using Entry = const void* (*)();
    const auto entry = reinterpret_cast<Entry>(dlsym(handle, "quillobant_module"));
    return entry ? entry() : nullptr;
}

} // namespace

const void* ModuleTable(const char* name) {
    if (Missing().load()) return nullptr;
    static std::mutex lock;
    static std::map<std::string, const void*> tables;
    const std::lock_guard<std::mutex> guard(lock);
    const auto found = tables.find(name);
    if (found != tables.end()) return found->second;
    const void* table = OpenTable(name);
    tables.emplace(name, table);
    return table;
}

void SetModulesMissing(bool missing) { Missing().store(missing); }

} // namespace qb
