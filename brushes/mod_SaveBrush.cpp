/*
 * Brush presets are written to and read from small text files, one setting per line, and offered
 * in a list of names. Saving turns the current global settings into text. Loading parses the whole
 * file into a Preset, checks that the texture and pattern files it needs exist, and only then
 * changes the settings, so a refused file leaves the brush as it was. The table of fields drives
 * both directions, and a line's position, not its key, decides its meaning. The name list is
 * rebuilt after a save or a deletion, and list positions refer to it.
 */
#include "brushes/mod_SaveBrush.h"

#include "brushes/brush_libraries.h"
#include "brushes/mod_BrosseSub.h"
#include "brushes/mod_Curseur.h"
#include "brushes/state_brushes.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/mod_PreparationFinir.h"
#include "document/state_retouche.h"
#include "filters/mod_Balance.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Caption.h"
#include "platform/ansi_codec.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/save_file.h"
#include "platform/slider.h"
#include "platform/vb_numbers.h"
#include "ui/frm_Brush.h"
#include "ui/frm_Controles.h"
#include "ui/frm_Curseur.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"
#include "ui/state_tool_options.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace mod_SaveBrush {

namespace D = mod_Declaration;
using brush_libraries::DossierMotifs;
using brush_libraries::DossierTextures;

namespace {

constexpr int32_t kBarre = 3;
constexpr int32_t kListe = 10200;
constexpr int32_t kBarreMotif = 4;
constexpr int32_t kListeModeMotif = 3103;
// Far more than 42 short lines: a bigger file is no preset.
constexpr qint64 kTailleMaxFichier = 16384;
// The tip buffers are allocated from the diameter: a larger one is refused,
// not shrunk, so that no file makes the brush that large.
constexpr int32_t kDiametreMax = 1000;

// The kind decides how a line's text is checked and converted. The min and max bounds serve the
// Entier kind alone; the other kinds carry their limits in LireChamp.
enum class Sorte { Octet, Entier, Booleen, Angle, Texture, Motif, Matrice };
struct Champ {
    const char* cle;
    Sorte sorte;
    int32_t min = 0, max = 0;
};

// Lines 0 to 41 of the file, in their order.
constexpr Champ kChamps[kLignesPreset] = {
    {"Rouge", Sorte::Octet},
    {"Vert", Sorte::Octet},
    {"Bleu", Sorte::Octet},
    {"Rouge Fond", Sorte::Octet},
    {"Vert Fond", Sorte::Octet},
    {"Bleu Fond", Sorte::Octet},
    {"intCouleur", Sorte::Entier, 0, 6},
    {"CurSeurSize", Sorte::Entier, 2, kDiametreMax},
    {"Roundness", Sorte::Entier, 2, 100},
    {"CurseurAngle", Sorte::Angle},
    {"NiveauDur", Sorte::Entier, 0, 100},
    {"NiveauOpacite", Sorte::Octet},
    {"NiveauDispersion", Sorte::Entier, 0, 100},
    {"NiveauRotation", Sorte::Entier, 0, 100},
    {"IsPinceauRotationAleatoire", Sorte::Booleen},
    {"IsPinceauRotationPinceau", Sorte::Booleen},
    {"NiveauTaille", Sorte::Entier, 0, 100},
    {"IsPinceauTailleAleatoire", Sorte::Booleen},
    {"IsPinceauFlipX", Sorte::Booleen},
    {"IsPinceauFlipY", Sorte::Booleen},
    {"IsPinceauAqua", Sorte::Booleen},
    {"NiveauBrosse", Sorte::Octet},
    {"NiveauGrain", Sorte::Entier, 0, 100},
    {"NombreDents", Sorte::Entier, 1, 100},
    {"IsGrainTransparent", Sorte::Booleen},
    {"IsGrainCouleur", Sorte::Booleen},
    {"CurseurChemin", Sorte::Texture},
    {"intPinceau", Sorte::Entier, 0, 11},
    {"intMotif", Sorte::Entier, 0, 2},
    {"intMotifMode", Sorte::Entier, 0, 4},
    {"MotifChemin", Sorte::Motif},
    {"IsMotifModeInverser", Sorte::Booleen},
    {"IsMotifModeMoins", Sorte::Booleen},
    {"IsMotifModeMoinsPlus", Sorte::Booleen},
    {"IsMotifModePlus", Sorte::Booleen},
    {"MatrixPts(0)", Sorte::Matrice},
    {"MatrixPts(1)", Sorte::Matrice},
    {"MatrixPts(2)", Sorte::Matrice},
    {"MatrixPts(3)", Sorte::Matrice},
    {"MatrixPts(4)", Sorte::Matrice},
    {"MatrixPts(5)", Sorte::Matrice},
    {"NiveauAqua", Sorte::Entier, 0, 50},
};

// Indices into kChamps and Preset::valeurs, so the order must follow the table exactly. LMatrice
// is 35 and stands for six lines, 35 to 40, which is why LPasses is given its number explicitly.
enum Ligne : int {
    LRouge = 0, LVert, LBleu, LRougeFond, LVertFond, LBleuFond, LType, LDiametre, LRondeur, LAngle, LDurete,
    LOpacite, LDispersion, LRotation, LRotationAleatoire, LRotationPinceau, LTaille, LTailleAleatoire, LFlipX,
    LFlipY, LAqua, LNiveauBrosse, LGrain, LDents, LGrainTransparent, LGrainCouleur, LTexture, LMode, LTypeMotif,
    LModeMotif, LMotif, LMotifInverser, LMotifMoins, LMotifMoinsPlus, LMotifPlus, LMatrice, LPasses = 41
};

// Fixed words, whatever the interface language, so that a preset reads back
// the same on every system; files of older versions may hold -1 and 0.
const QString kVrai = QStringLiteral("Vrai");
const QString kFaux = QStringLiteral("Faux");
const QString kSansFichier = QStringLiteral("NA");

QString Booleen(vb::Bool16 b) { return vb::IsTrue(b) ? kVrai : kFaux; }

// Accepts both kinds of slash. Without a slash the index is -1 and the whole text is returned.
QString NomFichier(const QString& chemin) {
    const qsizetype i = std::max(chemin.lastIndexOf(QLatin1Char('/')), chemin.lastIndexOf(QLatin1Char('\\')));
    return chemin.mid(i + 1);
}

// Tells whether the brush depends on a tip file. Saving uses it to choose between the name and
// "NA", loading to decide whether the file must exist, so both sides have to share the same rule.
bool TextureNommee(int32_t type, int32_t mode, int32_t typeMotif) { return type == 5 || (mode == 1 && typeMotif == 1); }

std::array<QString, kLignesPreset> ValeursCourantes() {
    // With no matrix set, six zeros are written; on loading, their zero determinant makes
    // AppliquerReglages choose the identity.
    std::array<float, 6> m{};
    if (D::MatricePreset) {
        const QTransform& t = *D::MatricePreset;
        m = {float(t.m11()), float(t.m12()), float(t.m21()), float(t.m22()), float(t.dx()), float(t.dy())};
    }
    auto n = [](int64_t v) { return QString::number(v); };
    std::array<QString, kLignesPreset> v = {
        n(D::RougeRemplissage), n(D::VertRemplissage), n(D::BleuRemplissage), n(D::RougeFond), n(D::VertFond),
        n(D::BleuFond), n(D::TypePinceau), n(D::TaillePinceau), n(D::RapportEllipsePinceau),
        n(int64_t(std::floor(double(D::AnglePinceau) * 1000))), n(D::DuretePinceau), n(D::OpacitePinceau),
        n(D::NiveauDispersion), n(D::NiveauRotation), Booleen(D::RotationAleatoire), Booleen(D::RotationPinceau),
        n(D::NiveauTaille), Booleen(D::TailleAleatoire), Booleen(D::PinceauFlipX), Booleen(D::PinceauFlipY),
        Booleen(D::Option3148), n(D::NiveauBrosse), n(D::Grain), n(D::NiveauPeigne.load()),
        Booleen(D::Option3612), Booleen(D::Option3613),
        TextureNommee(D::TypePinceau, D::ModePinceau, D::VariantePinceau1) ? NomFichier(D::FichierPinceau)
                                                                            : kSansFichier,
        n(D::ModePinceau), n(D::VariantePinceau1), n(D::ModeMotif),
        D::ModePinceau == 1 ? NomFichier(D::CheminMotif) : kSansFichier, Booleen(D::MotifInverser),
        Booleen(D::MotifMoins), Booleen(D::MotifMoinsPlus), Booleen(D::MotifPlus), {}, {}, {}, {}, {}, {},
        n(D::PassesAquarelle)};
    // Fills the six places left empty above, in millionths with the rest cut off: 0.5 becomes
    // 500000. LireChamp divides by the same factor.
    for (int i = 0; i < 6; ++i) v[size_t(LMatrice + i)] = n(int64_t(double(m[size_t(i)]) * 1000000));
    return v;
}

// The C locale keeps the decimal point the same on every system. Infinite and not-a-number values
// are refused here, before any rounding or clamping sees them.
std::optional<double> Nombre(const QString& texte) {
    bool ok = false;
    const double v = QLocale::c().toDouble(texte, &ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Anything but the four accepted spellings gives no value, which makes LireTexte refuse the whole
// file.
std::optional<int32_t> Booleen(const QString& texte) {
    if (texte == kVrai || texte == QLatin1String("-1")) return -1;
    if (texte == kFaux || texte == QLatin1String("0")) return 0;
    return std::nullopt;
}

// A bare name that stays in its folder; "NA" is no file.
std::optional<QString> NomDansDossier(const QString& texte) {
    // An empty name is a valid result here; LirePinceau decides later whether the brush can do
    // without the file.
    if (texte == kSansFichier) return QString();
    // The name is appended to a folder path, so slashes and the dot names, which could lead out of
    // that folder, are refused.
    if (texte.isEmpty() || texte == QLatin1String(".") || texte == QLatin1String("..") ||
        texte.contains(QLatin1Char('/')) || texte.contains(QLatin1Char('\\')) || texte.contains(QChar(0)))
        return std::nullopt;
    return texte;
}

// One field; false when its text is malformed or out of range.
bool LireChamp(int i, const QString& texte, Preset& p) {
    const Champ& c = kChamps[i];
    int32_t& v = p.valeurs[size_t(i)];
    if (c.sorte == Sorte::Texture || c.sorte == Sorte::Motif) {
        const std::optional<QString> nom = NomDansDossier(texte);
        if (!nom) return false;
        (c.sorte == Sorte::Texture ? p.texture : p.motif) = *nom;
        return true;
    }
    if (c.sorte == Sorte::Booleen) {
        const std::optional<int32_t> b = Booleen(texte);
        if (b) v = *b;
        return b.has_value();
    }
    const std::optional<double> x = Nombre(texte);
    if (!x) return false;
    // Whole-number fields accept decimals and round them, halves to the even neighbour: 2.5
    // becomes 2 and 3.5 becomes 4.
    const double r = vb::RoundHalfEven(*x);
    switch (c.sorte) {
    case Sorte::Octet:
        // A byte out of range does not refuse the file: -1 marks it, and AppliquerOctet then keeps
        // the current setting.
        v = (r >= 0 && r <= 255) ? int32_t(r) : -1;
        return true;
    case Sorte::Angle:
        // The upper bound in thousandths lies just above a full turn, which is about 6283.2.
        v = int32_t(std::clamp(r, 0.0, 6284.0));
        return true;
    case Sorte::Matrice:
        // Uses the unrounded number. The limit keeps each element within a billion once divided.
        if (std::fabs(*x) > 1e15) return false;
        p.matrice[size_t(i - LMatrice)] = float(*x / 1000000);
        return true;
    default:
        // Only the upper bound refuses the file; a diameter of 1 is raised to 2 by the clamp
        // below.
        if (i == LDiametre && r > kDiametreMax) return false;
        // Clamping comes before the conversion, since a number too large for 32 bits could not be
        // converted.
        v = int32_t(std::clamp(r, double(c.min), double(c.max)));
        return true;
    }
}

void Refuser(const QString& chemin) {
    vb::MsgBox(captions_propres::Texte(captions_propres::PresetIllisible).arg(QFileInfo(chemin).completeBaseName()),
               vb::vbExclamation);
}

void SignalerAbsent(int32_t caption, const QString& chemin) {
    vb::MsgBox(mod_Caption::CaptionOuVide(caption) + QStringLiteral(", \r\n\"") + chemin + QStringLiteral("\",\r\n") +
                   mod_Caption::CaptionOuVide(216),
               vb::vbOKOnly);
}

// A negative value is LireChamp's mark for a byte out of range, and the target keeps what it
// holds.
void AppliquerOctet(int32_t v, int32_t& cible) {
    if (v >= 0) cible = v;
}
void AppliquerOctet(int32_t v, uint8_t& cible) {
    if (v >= 0) cible = uint8_t(v);
}

// The brush pane's control takes the value just set, so that the pane shows
// the preset and its reset finds something to undo; its handler writes the
// same setting again. Without the pane the setting alone is enough.
void Glisser(qb::Slider* frm_Brush::*curseur, int32_t position) {
    if (frm_Brush* volet = frm_Brush::Instance()) (volet->*curseur)->SetPosition(position);
}
void Cocher(QCheckBox* frm_Brush::*boite, vb::Bool16 coche) {
    if (frm_Brush* volet = frm_Brush::Instance()) (volet->*boite)->setChecked(vb::IsTrue(coche));
}

// Expects a preset that LirePinceau has already checked. Plain settings are copied first, then the
// values derived from them are computed, and the calls that rebuild the brush and redraw the panes
// come last, when the new values are all in place.
void AppliquerReglages(const Preset& p) {
    const auto& v = p.valeurs;
    auto b = [&](int i) { return vb::ToBool16(v[size_t(i)] != 0); };
    // A preset without a texture leaves the current tip file selected.
    if (!p.texture.isEmpty()) D::FichierPinceau = DossierTextures() + p.texture;
    D::ModePinceau = v[LMode];
    AppliquerOctet(v[LRouge], D::RougeRemplissage);
    AppliquerOctet(v[LVert], D::VertRemplissage);
    AppliquerOctet(v[LBleu], D::BleuRemplissage);
    AppliquerOctet(v[LRougeFond], D::RougeFond);
    AppliquerOctet(v[LVertFond], D::VertFond);
    AppliquerOctet(v[LBleuFond], D::BleuFond);
    D::TypePinceau = v[LType];
    D::TaillePinceau = v[LDiametre];
    D::RapportEllipsePinceau = v[LRondeur];
    D::AnglePinceau = float(v[LAngle]) / 1000;
    D::DuretePinceau = v[LDurete];
    frm_Curseur::ReglerDurete(D::DuretePinceau);
    frm_Curseur::AfficherDurete(D::DuretePinceau);
    AppliquerOctet(v[LOpacite], D::OpacitePinceau);
    // The opacity reaches its slider through Preparer below.
    D::NiveauDispersion = v[LDispersion];
    Glisser(&frm_Brush::SliderDispersion, D::NiveauDispersion);
    D::NiveauRotation = v[LRotation];
    Glisser(&frm_Brush::SliderRotation, D::NiveauRotation);
    D::RotationAleatoire = b(LRotationAleatoire);
    Cocher(&frm_Brush::chkRotationAleatoire, D::RotationAleatoire);
    D::RotationPinceau = b(LRotationPinceau);
    Cocher(&frm_Brush::chkRotationPinceau, D::RotationPinceau);
    D::NiveauTaille = v[LTaille];
    Glisser(&frm_Brush::SliderTaille, D::NiveauTaille);
    D::TailleAleatoire = b(LTailleAleatoire);
    Cocher(&frm_Brush::chkTailleAleatoire, D::TailleAleatoire);
    D::PinceauFlipX = b(LFlipX);
    Cocher(&frm_Brush::chkFlipX, D::PinceauFlipX);
    D::PinceauFlipY = b(LFlipY);
    Cocher(&frm_Brush::chkFlipY, D::PinceauFlipY);
    D::Option3148 = b(LAqua);
    Cocher(&frm_Brush::chkAqua, D::Option3148);
    AppliquerOctet(v[LNiveauBrosse], D::NiveauBrosse);
    D::Grain = v[LGrain];
    main_window::PlacerCurseurCouleur(QStringLiteral("Grain"), D::Grain);
    main_window::EcrireBoiteCouleur(QStringLiteral("Grain"), D::Grain);
    D::NiveauPeigne = v[LDents];
    if (frm_Controles* controles = frm_Controles::Instance(); controles && controles->SliderPeigne)
        controles->SliderPeigne->SetPosition(D::NiveauPeigne);
    D::Option3612 = b(LGrainTransparent);
    D::Option3613 = b(LGrainCouleur);
    // The pattern's path, type and mode are taken only by brush kind 1; with another kind the
    // current ones stay, even if the file holds different values.
    if (D::ModePinceau == 1) {
        D::CheminMotif = DossierMotifs() + p.motif;
        D::VariantePinceau1 = v[LTypeMotif];
        D::ModeMotif = v[LModeMotif];
    }
    D::MotifInverser = b(LMotifInverser);
    D::MotifMoins = b(LMotifMoins);
    D::MotifMoinsPlus = b(LMotifMoinsPlus);
    D::MotifPlus = b(LMotifPlus);
    // A quarter turn has a zero first element: only a singular matrix falls
    // back to the identity.
    const auto& m = p.matrice;
    const QTransform t(m[0], m[1], m[2], m[3], m[4], m[5]);
    D::MatricePreset = std::make_shared<QTransform>(t.determinant() != 0 && std::isfinite(t.determinant()) ? t
                                                                                                          : QTransform());
    // Zero, which is also what a file lacking this last line gives, keeps the current number of
    // passes.
    if (v[LPasses] != 0) {
        D::PassesAquarelle = v[LPasses];
        Glisser(&frm_Brush::SliderAqua, D::PassesAquarelle);
    }
    // Leaves exactly one of the three pattern modes on. With none set, MotifMoins is chosen; with
    // several, the first in the order MotifMoins, MotifMoinsPlus, MotifPlus wins, so a file
    // setting the last two ends with MotifMoinsPlus.
    if (!vb::IsTrue(D::MotifMoins) && !vb::IsTrue(D::MotifMoinsPlus) && !vb::IsTrue(D::MotifPlus))
        D::MotifMoins = vb::True;
    if (vb::IsTrue(D::MotifMoins)) D::MotifMoinsPlus = D::MotifPlus = vb::False;
    if (vb::IsTrue(D::MotifMoinsPlus)) D::MotifMoins = D::MotifPlus = vb::False;
    if (vb::IsTrue(D::MotifPlus)) D::MotifMoins = D::MotifMoinsPlus = vb::False;
    // Red sits in the lowest byte: red 255, green 128 and blue 0 give 0x0080FF. The packed colours
    // must follow the separate components, so they are computed after all six are set.
    D::CouleurRemplissage = uint32_t(D::RougeRemplissage) | uint32_t(D::VertRemplissage) << 8 |
                            uint32_t(D::BleuRemplissage) << 16;
    D::CouleurFond = uint32_t(D::RougeFond) | uint32_t(D::VertFond) << 8 | uint32_t(D::BleuFond) << 16;
    main_window::ActuCouleurs(false);
    // These switches are not stored in the file; a level above zero turns its effect on.
    D::DispersionActive = vb::ToBool16(D::NiveauDispersion > 0);
    D::RotationActive = vb::ToBool16(D::NiveauRotation > 0);
    D::TailleActive = vb::ToBool16(D::NiveauTaille > 0);
    // The list counts from 1 while the mode counts from 0, so modes 0 to 4 select entries 1 to 5.
    main_window::ModifierListIndexCommande(kBarreMotif, kListeModeMotif, D::ModeMotif + 1);
    mod_Curseur::ChangerDiametre();
    mod_PreparationFinir::Preparer();
    mod_BrosseSub::CreerBrosseMotif(true);
    main_window::ModifierTitrePinceau();
    frm_Curseur::CreerPoigneesCurseur();
    frm_Curseur::TracerPicCurseur();
}

// The names as last read from the folder, without their extension, in the order given to the
// command list. Positions from the list are only meaningful against this copy.
QStringList& Noms() {
    static QStringList noms;
    return noms;
}

QString FichierDuNom(const QString& nom) { return DossierPresets() + nom + QStringLiteral(".txt"); }

// The file of the list's entry at 0-based position, or empty.
QString FichierALaPosition(int32_t position) {
    if (position < 0 || position >= Noms().size()) return {};
    const QString fichier = FichierDuNom(Noms()[position]);
    // The file may have gone since the list was filled; the empty result makes the callers do
    // nothing.
    return QFileInfo(fichier).isFile() ? fichier : QString();
}

} // namespace

QString DossierPresets() { return D::DossierDonnees + QStringLiteral("/Quillobant/Ressources/Save/"); }

// Writes the 42 lines as key, colon, space and value, each ended by CR LF, then converts the text
// to the ANSI code page that LireTexte decodes.
QByteArray TexteCourant() {
    const std::array<QString, kLignesPreset> valeurs = ValeursCourantes();
    QString texte;
    for (int i = 0; i < kLignesPreset; ++i)
        texte += QLatin1String(kChamps[i].cle) + QStringLiteral(": ") + valeurs[size_t(i)] + QStringLiteral("\r\n");
    return qb::ToAnsi(texte);
}

// Returns no preset as soon as one line is malformed, so a partly read one never gets out. Keys
// are not compared with the table, and lines past the 42nd are ignored.
std::optional<Preset> LireTexte(const QByteArray& texte) {
    QStringList lignes = qb::FromAnsi(texte).split(QLatin1Char('\n'));
    // The final line break leaves an empty piece after the split. In a file shorter than 42 lines
    // it would be taken for a line without a colon and refuse the file.
    if (!lignes.isEmpty() && lignes.back().isEmpty()) lignes.removeLast();
    Preset p;
    // Missing last lines read as those of an older, shorter file: 0, False, no file.
    for (int i = 0; i < kLignesPreset; ++i) {
        QString valeur;
        if (i < lignes.size()) {
            QString ligne = lignes[i];
            if (ligne.endsWith(QLatin1Char('\r'))) ligne.chop(1);
            // Only the first colon separates, so a value may contain others.
            const qsizetype deuxPoints = ligne.indexOf(QLatin1Char(':'));
            if (deuxPoints < 0) return std::nullopt;
            valeur = ligne.mid(deuxPoints + 1).trimmed();
        } else {
            const Sorte s = kChamps[i].sorte;
            valeur = s == Sorte::Booleen ? kFaux : (s == Sorte::Texture || s == Sorte::Motif) ? kSansFichier
                                                                                               : QStringLiteral("0");
        }
        // Default values pass through the same limits as written ones: a missing NombreDents reads
        // as 0 and becomes 1.
        if (!LireChamp(i, valeur, p)) return std::nullopt;
    }
    return p;
}

// The folder is created first because it may not exist yet. The write is committed only if opening
// and writing succeeded, and the list is refreshed even after a failure, while the result tells
// the caller which it was.
bool EnregistrerPinceau(const QString& chemin) {
    qb::CreatePrivateFolder(QFileInfo(chemin).absolutePath());
    qb::SaveFileWriter ecrivain(chemin);
    const bool ecrit = ecrivain.open() && ecrivain.write(TexteCourant()) && ecrivain.commit();
    ActualiserListePinceaux();
    return ecrit;
}

bool LirePinceau(const QString& chemin) {
    QFile fichier(chemin);
    std::optional<Preset> p;
    // A file that cannot be opened, is too big or does not parse leaves p empty, and all three
    // cases end in the same message.
    if (fichier.open(QIODevice::ReadOnly) && fichier.size() <= kTailleMaxFichier)
        p = LireTexte(fichier.read(kTailleMaxFichier));
    if (!p) {
        Refuser(chemin);
        return false;
    }
    const auto& v = p->valeurs;
    const QString texture = DossierTextures() + p->texture;
    // The texture matters only to brushes that use one, so for the others a missing file does not
    // stop the loading.
    if (TextureNommee(v[LType], v[LMode], v[LTypeMotif]) && (p->texture.isEmpty() || !QFileInfo(texture).isFile())) {
        SignalerAbsent(215, texture);
        return false;
    }
    const QString motif = DossierMotifs() + p->motif;
    if (v[LMode] == 1 && (p->motif.isEmpty() || !QFileInfo(motif).isFile())) {
        SignalerAbsent(755, motif);
        return false;
    }
    AppliquerReglages(*p);
    return true;
}

void ActualiserListePinceaux() {
    QStringList& noms = Noms();
    noms.clear();
    const QStringList fichiers =
        QDir(DossierPresets()).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    // The folder filter ignores case, but FichierDuNom adds a lower-case extension; a file ending
    // in ".TXT" is left out because its name might not lead back to it.
    for (const QString& f : fichiers)
        if (f.endsWith(QLatin1String(".txt"))) noms << f.left(f.size() - 4);
    main_window::RemplirListeCommande(kBarre, kListe, noms, 0);
}

// The position counts from 0. The result of LirePinceau can be dropped, since it has already told
// the user about a failure.
void ChargerPinceauSauve(int32_t position) {
    const QString fichier = FichierALaPosition(position);
    if (!fichier.isEmpty()) LirePinceau(fichier);
}

void SupprimerPinceauSauve() {
    const int32_t index = main_window::ListIndexCommande(kBarre, kListe);
    // The list index counts from 1; with 0 the position becomes -1, the path comes back empty and
    // nothing is deleted.
    const QString fichier = FichierALaPosition(index - 1);
    if (fichier.isEmpty()) return;
    // A copy, because the refresh below clears the list.
    const QString nom = Noms()[index - 1];
    if (vb::MsgBox(captions_propres::Texte(captions_propres::SupprimerPresetQuestion).arg(nom),
                   vb::vbYesNo | vb::vbQuestion) != vb::vbYes)
        return;
    // The file goes to the trash when possible and is removed for good only if that fails; the
    // message appears when both fail.
    if (!QFile::moveToTrash(fichier) && !QFile::remove(fichier)) {
        vb::MsgBox(captions_propres::Texte(captions_propres::PresetNonSupprime).arg(nom), vb::vbExclamation);
        return;
    }
    ActualiserListePinceaux();
    main_window::ModifierTexteCommande(kBarre, kListe, QStringLiteral("Modèles"));
}

} // namespace mod_SaveBrush
