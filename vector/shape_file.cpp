#include "vector/shape_file.h"

#include "document/record_codecs.h"
#include "platform/binary_io.h"
#include "platform/read_file.h"
#include "platform/save_file.h"

#include <QFile>

namespace shape_file {

namespace {

// Width, height, n, the reserved value and the open flag.
constexpr qint64 TailleChamps = 4 + 4 + 4 + 4 + 2;

bool CoteValide(int32_t cote) { return cote >= 1 && cote <= CoteApercuMax; }

// What a reader keeps of a stored node: its points and whether it starts a
// figure. The handle, flag and mark fields hold whatever the writing process
// had in memory; an object built from the file starts with them all 0.
NoeudChemin NoeudUtile(const NoeudChemin& lu) {
    NoeudChemin noeud;
    noeud.Points = lu.Points;
    noeud.DebutFigure = lu.DebutFigure;
    return noeud;
}

} // namespace

qint64 TailleApercu(int32_t largeur, int32_t hauteur) { return qint64(largeur) * hauteur * 4 + 1; }

qint64 TailleFichier(int32_t largeur, int32_t hauteur, qint64 nombreNoeuds) {
    return TailleChamps + TailleApercu(largeur, hauteur) + record_codecs::TailleNoeudChemin * nombreNoeuds;
}

std::optional<FichierForme> Decoder(const QByteArray& bytes) {
    qb::BinaryReader in(bytes);
    FichierForme f;
    f.Apercu.Largeur = in.readInt32();
    f.Apercu.Hauteur = in.readInt32();
    if (!in.ok() || !CoteValide(f.Apercu.Largeur) || !CoteValide(f.Apercu.Hauteur)) return std::nullopt;
    const qint64 apercu = TailleApercu(f.Apercu.Largeur, f.Apercu.Hauteur);
    if (in.remaining() < apercu + 4) return std::nullopt;
    f.Apercu.Pixels = in.readBytes(apercu);
    const int32_t n = in.readInt32();
    // The length must be exactly the announced one before anything is sized
    // from n: a damaged count could otherwise ask for gigabytes.
    if (!in.ok() || n < 0 || bytes.size() != TailleFichier(f.Apercu.Largeur, f.Apercu.Hauteur, qint64(n) + 1))
        return std::nullopt;
    f.Noeuds.reserve(size_t(n) + 1);
    for (int32_t i = 0; i <= n; ++i) {
        NoeudChemin lu;
        if (!record_codecs::ReadNoeudChemin(in, lu)) return std::nullopt;
        f.Noeuds.push_back(NoeudUtile(lu));
    }
    f.Reserve = in.readInt32();
    f.Ouvert = in.readInt16();
    if (!in.ok()) return std::nullopt;
    return f;
}

std::optional<FichierForme> Lire(const QString& path) {
    QByteArray bytes;
    if (!qb::LireFichierOrdinaire(path, TailleFichierMax, bytes)) return std::nullopt;
    return Decoder(bytes);
}

std::optional<ApercuFichier> LireApercu(const QString& path) {
    auto fichier = qb::OuvrirFichierOrdinaire(path, TailleFichierMax);
    if (!fichier) return std::nullopt;
    qb::BinaryReader tete(fichier->read(8));
    ApercuFichier a;
    a.Largeur = tete.readInt32();
    a.Hauteur = tete.readInt32();
    if (!tete.ok() || !CoteValide(a.Largeur) || !CoteValide(a.Hauteur)) return std::nullopt;
    const qint64 taille = TailleApercu(a.Largeur, a.Hauteur);
    a.Pixels = fichier->read(taille);
    if (a.Pixels.size() != taille) return std::nullopt;
    return a;
}

QByteArray Encoder(const QByteArray& apercu, const std::vector<NoeudChemin>& noeuds, int32_t reserve, bool ferme) {
    qb::BinaryWriter out;
    out.writeInt32(CoteApercu);
    out.writeInt32(CoteApercu);
    QByteArray bloc = apercu;
    bloc.resize(TailleApercu(CoteApercu, CoteApercu), '\0');
    out.writeBytes(bloc);
    const std::vector<NoeudChemin> un(1);
    const std::vector<NoeudChemin>& ecrits = noeuds.empty() ? un : noeuds;
    out.writeInt32(int32_t(ecrits.size()) - 1);
    for (const NoeudChemin& noeud : ecrits) record_codecs::WriteNoeudChemin(out, noeud);
    out.writeInt32(reserve);
    out.writeInt16(ferme ? 0 : -1);
    return out.bytes();
}

bool Ecrire(const QString& path, const QByteArray& apercu, const std::vector<NoeudChemin>& noeuds, int32_t reserve,
            bool ferme, QString* erreur) {
    qb::SaveFileWriter fichier(path);
    const bool ecrit = fichier.open() && fichier.write(Encoder(apercu, noeuds, reserve, ferme)) && fichier.commit();
    if (!ecrit) {
        fichier.cancel();
        if (erreur) *erreur = fichier.errorString();
    }
    return ecrit;
}

} // namespace shape_file
