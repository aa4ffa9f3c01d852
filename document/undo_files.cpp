#include "document/undo_files.h"

#include "platform/binary_io.h"
#include "platform/save_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdio>

namespace undo_files {

namespace {

Operations& Courantes() {
    static Operations operations;
    return operations;
}

void Supprimer(const QString& chemin) {
    if (QFileInfo::exists(chemin)) QFile::remove(chemin);
}

} // namespace

QString Chemin(const QString& dossier, int32_t n) {
    return dossier + QStringLiteral("SAVDAT") + QString::number(n) + QStringLiteral(".dat");
}

QString CheminIndex(const QString& dossier) { return dossier + QStringLiteral("EtatCourant.idx"); }

void DefinirOperations(Operations operations) { Courantes() = std::move(operations); }

bool Ecrire(const QString& chemin, const QByteArray& octets) {
    if (Courantes().Ecrire) return Courantes().Ecrire(chemin, octets);
    return qb::SaveFile(chemin, octets);
}

bool Renommer(const QString& de, const QString& vers) {
    if (Courantes().Renommer) return Courantes().Renommer(de, vers);
    // rename(2) replaces the target in one step.
    if (std::rename(QFile::encodeName(de).constData(), QFile::encodeName(vers).constData()) != 0) return false;
    qb::NoteDiskChange();
    return true;
}

bool Empiler(Anneau& a, const QByteArray& octets) {
    if (a.Dossier.isEmpty()) return false;
    if (a.Courant > a.Dernier) return true;
    if (a.Courant == a.Dernier) {
        if (a.Dernier + 1 > a.Max) {
            // Each rename replaces the file below it, so state 1 goes with the
            // first one. A rename k -> k - 1 that fails stops the rotation:
            // numbers 1 to k - 2 then hold states 2 to k - 1, in order, and the
            // files from k up are left over above the ring.
            for (int32_t k = 2; k <= a.Max; ++k) {
                if (!Renommer(Chemin(a.Dossier, k), Chemin(a.Dossier, k - 1))) {
                    // When the first one fails nothing has moved.
                    if (k > 2) a.Dernier = a.Courant = k - 2;
                    return false;
                }
            }
            Supprimer(Chemin(a.Dossier, a.Max));
            a.Dernier = a.Max - 1;
            a.Courant = a.Dernier;
        }
        // A failed write leaves the ring as it was.
        if (!Ecrire(Chemin(a.Dossier, a.Dernier + 1), octets)) return false;
        a.Courant = ++a.Dernier;
        return true;
    }
    // After undo steps: the new state replaces the first later one, and the
    // others are dropped. When it cannot be written they are dropped all the
    // same, since the document has moved away from them.
    const bool ecrit = Ecrire(Chemin(a.Dossier, a.Courant + 1), octets);
    for (int32_t k = a.Courant + (ecrit ? 2 : 1); k <= a.Dernier; ++k) Supprimer(Chemin(a.Dossier, k));
    if (ecrit) ++a.Courant;
    a.Dernier = a.Courant;
    return ecrit;
}

bool Remplacer(const QString& dossier, const QByteArray& octets) {
    if (dossier.isEmpty() || !Ecrire(Chemin(dossier, 1), octets)) return false;
    EcrireIndex(dossier, 1);
    qb::SyncFolder(dossier);
    const QStringList gardes = {QFileInfo(Chemin(dossier, 1)).fileName(), QFileInfo(CheminIndex(dossier)).fileName()};
    QDir folder(dossier);
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (!gardes.contains(name)) folder.remove(name);
    qb::SyncFolder(dossier);
    qb::NoteDiskChange();
    return true;
}

void Vider(const QString& dossier) {
    // An unknown folder must never turn into the working directory.
    if (dossier.isEmpty()) return;
    QDir folder(dossier);
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) folder.remove(name);
    qb::NoteDiskChange();
}

bool EcrireIndex(const QString& dossier, int32_t courant) {
    if (dossier.isEmpty()) return false;
    qb::BinaryWriter out;
    out.writeInt32(courant);
    return Ecrire(CheminIndex(dossier), out.bytes());
}

QString EtatARecuperer(const QString& dossier) {
    if (dossier.isEmpty()) return QString();
    QFile index(CheminIndex(dossier));
    if (QFileInfo(index).isFile() && index.size() == 4 && index.open(QIODevice::ReadOnly)) {
        qb::BinaryReader in(index.readAll());
        const int32_t n = in.readInt32();
        if (in.ok() && n >= 1 && QFileInfo(Chemin(dossier, n)).isFile()) return Chemin(dossier, n);
    }
    static const QRegularExpression nom(QStringLiteral("^SAVDAT([1-9][0-9]{0,8})\\.dat$"));
    int64_t plusGrand = 0;
    for (const QString& entree : QDir(dossier).entryList(QDir::Files)) {
        const QRegularExpressionMatch m = nom.match(entree);
        if (m.hasMatch()) plusGrand = std::max<int64_t>(plusGrand, m.captured(1).toLongLong());
    }
    return plusGrand > 0 ? Chemin(dossier, int32_t(plusGrand)) : QString();
}

} // namespace undo_files
