// One running program per user: a second start finds the lock held and ends
// at once, before any window.
#ifndef PLATFORM_SINGLE_INSTANCE_H
#define PLATFORM_SINGLE_INSTANCE_H

#include <QString>
#include <memory>

class QLockFile;

namespace qb {

class SingleInstanceGuard {
public:
    // `name` names the lock; the program uses its default.
    explicit SingleInstanceGuard(const QString& name = QStringLiteral("quillobant"));
    ~SingleInstanceGuard();

    // True when this process is now the only instance. A lock left by a
    // process that no longer runs is taken over.
    bool acquire();
    QString lockPath() const { return path_; }

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};

} // namespace qb

#endif
