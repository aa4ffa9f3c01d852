#include "platform/not_built.h"

#include <QDebug>
#include <mutex>
#include <set>
#include <string>

namespace qb {

void NotBuiltReached(const char* function) {
    static std::mutex guard;
    static std::set<std::string> seen;
    std::lock_guard lock(guard);
    if (seen.insert(function).second)
        qDebug("not built yet: %s", function);
}

} // namespace qb
