/*
 * Counts by name how often a service that is not built yet is reached, and copies each reach to a
 * journal while one is set; the functions share one record and take its mutex, so calls from
 * several threads take turns.
 */
#include "platform/not_built.h"

#include <QDebug>
#include <mutex>
#include <map>
#include <string>

namespace qb {

namespace {

struct Releve {
    std::mutex guard;
    std::map<std::string, int> reached;
    // Not owned: it must stay alive until another journal or null is set.
    std::vector<std::string>* journal = nullptr;
};

// Built on first use, never destroyed: a marker may be reached while the
// program ends.
Releve& LeReleve() {
    static Releve* releve = new Releve;
    return *releve;
}

} // namespace

void NotBuiltReached(const char* function) {
    Releve& r = LeReleve();
    std::lock_guard lock(r.guard);
    if (r.journal) r.journal->push_back(function);
    // A new entry starts at 0, so the message appears on the first reach only.
    if (++r.reached[function] == 1) qDebug("not built yet: %s", function);
}

void SetNotBuiltJournal(std::vector<std::string>* journal) {
    Releve& r = LeReleve();
    std::lock_guard lock(r.guard);
    r.journal = journal;
}

void JournalNotBuilt(const std::string& entry) {
    Releve& r = LeReleve();
    std::lock_guard lock(r.guard);
    if (r.journal) r.journal->push_back(entry);
}

int NotBuiltCount(const char* function) {
    Releve& r = LeReleve();
    std::lock_guard lock(r.guard);
    // Looks up without operator[], so that asking adds no entry.
    const auto found = r.reached.find(function);
    return found == r.reached.end() ? 0 : found->second;
}

} // namespace qb
