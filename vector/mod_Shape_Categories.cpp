// The shape library's categories: the folder of each entry of the pane's
// category combo, and the current category with its folder path.
#include "vector/mod_Shape.h"

#include "core/state_preferences.h"
#include "vector/shape_file.h"
#include "vector/state_shapes.h"

#include <QImage>
#include <QtEndian>
#include <array>

namespace mod_Shape {

namespace {

namespace D = mod_Declaration;

// In the combo's order: the user's folder, the brush shapes, the shipped
// categories by folder name, and the default shape's folder last. Stored
// libraries and downloaded collections use these folder names, in every
// interface language.
constexpr std::array<const char*, NombreCategories> NomsDossiersCategories = {{
    "MesFormes",
    "Forme-Pinceau",
    "Abecedaire",
    "Aliment",
    "Animal-Chat",
    "Animal-Cheval",
    "Animal-Chien",
    "Animal-Dessin",
    "Animal-Dino",
    "Animal-Ferme",
    "Animal-Insecte",
    "Animal-Oiseau",
    "Animal-Prehistoire",
    "Animal-Safari",
    "Batiment",
    "Cine",
    "Fantastique",
    "Fete",
    "Forme-3D",
    "Forme-Alien",
    "Forme-Bulle",
    "Forme-Cadre",
    "Forme-Calligraphie",
    "Forme-Carte",
    "Forme-Circulaire",
    "Forme-Coin",
    "Forme-Decoratif",
    "Forme-Etoile",
    "Forme-Fleche",
    "Forme-Motif",
    "Forme-Ornement",
    "Forme-Recompense",
    "Forme-Simple",
    "Forme-Sphere",
    "Forme-Tache",
    "Horreur",
    "Humain-Action",
    "Humain-Combat",
    "Humain-Divers",
    "Humain-Enfant",
    "Humain-Femme-Debout",
    "Humain-Groupe",
    "Humain-Homme-Debout",
    "Humain-Sport",
    "Humain-Yeux",
    "Illusion",
    "Jeux",
    "Musique",
    "Nature-Arbre",
    "Nature-Champignon",
    "Nature-Feuille",
    "Nature-Fleur",
    "Nature-Jardinier",
    "Objet-Bureau",
    "Objet-Clef",
    "Objet-Couteau",
    "Objet-Cuisine",
    "Objet-Divers",
    "Objet-Flacon",
    "Objet-Habit",
    "Objet-Livre",
    "Objet-Mobilier",
    "Objet-Outil",
    "Onomatopee",
    "Signe-Blason",
    "Signe-Croix",
    "Signe-Euro",
    "Signe-Panneau",
    "Signe-Smiley",
    "Signe-Symbole-Electrique",
    "Signe-Zodiaque",
    "Transport-Air",
    "Transport-Auto",
    "Transport-Cycle",
    "Transport-Mer",
    "Transport-Moto",
    "Transport-Train",
    "Defaut",
}};

} // namespace

QString DossierFormes() {
    AttendreFormesDepart();
    return D::DossierDonnees + QStringLiteral("/Quillobant/Ressources/Forme/");
}

QString NomDossierCategorie(int32_t index) {
    if (index < 0 || index >= NombreCategories) return QString();
    return QString::fromLatin1(NomsDossiersCategories[size_t(index)]);
}

void ChoisirCategorie(int32_t index) {
    D::IndexCategorie = index;
    // An index off the list keeps the folder already chosen.
    if (index >= 0 && index < NombreCategories) D::CategorieForme = NomDossierCategorie(index);
    D::CheminCategorie = DossierFormes() + D::CategorieForme + QLatin1Char('/');
}

QString DossierCategorieAffichee() {
    if (D::CategorieForme.isEmpty()) D::CategorieForme = NomDossierCategorie(CategorieDefaut);
    D::CheminCategorie = DossierFormes() + D::CategorieForme + QLatin1Char('/');
    return D::CheminCategorie;
}

QImage VignetteForme(const QString& path, int side) {
    const std::optional<shape_file::ApercuFichier> a = shape_file::LireApercu(path);
    if (!a || side <= 0) return QImage();
    // Each row holds width x 4 bytes, the pixels in its first half as
    // little-endian RGB 555 words.
    QImage image(a->Largeur, a->Hauteur, QImage::Format_RGB32);
    const auto* octets = reinterpret_cast<const uchar*>(a->Pixels.constData());
    const auto huit = [](uint32_t c) { return (c << 3) | (c >> 2); };
    for (int y = 0; y < a->Hauteur; ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < a->Largeur; ++x) {
            const uint32_t v = qFromLittleEndian<uint16_t>(octets + qsizetype(y) * a->Largeur * 4 + 2 * x);
            ligne[x] = qRgb(int(huit((v >> 10) & 31)), int(huit((v >> 5) & 31)), int(huit(v & 31)));
        }
    }
    return image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace mod_Shape
