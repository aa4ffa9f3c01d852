// Colour-balance presets: named files of three deltas that the preset list
// of the tool-options bar loads into the colour-balance filter.
#include "filters/mod_Balance.h"

#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "document/busy_cursor.h"
#include "filters/mod_AccepterAnnulerAffecter.h"
#include "filters/mod_Filtre.h"
#include "filters/state_filters.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Caption.h"
#include "platform/dialogs.h"
#include "platform/save_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace mod_Balance {

namespace D = mod_Declaration;

namespace {

// Far more than three numbers and their line ends: a bigger file is no preset.
constexpr qint64 kTailleMaxFichier = 4096;
// Number of the caption shown in the preset list when no preset is named, after a reset as after a
// deletion.
constexpr int32_t kTexteDefaut = 257;

// In the order of Deltas: the index that picks a name here picks its value there.
const char* const kCurseurs[3] = {"DeltaL", "DeltaA", "DeltaB"};

// The folder is read again at each call, so n counts in what it holds now, not in what the list
// was filled with. A position of 0 or past the last file gives an empty path, which the callers
// test for.
QString CheminPreset(int32_t n) {
    const QStringList fichiers = FichiersBalance();
    if (n < 1 || n > fichiers.size()) return {};
    return DossierBalance() + fichiers[n - 1];
}

void MontrerTexte(const QString& texte) { main_window::ModifierTexteCommande(BarreBalance, ListeBalance, texte); }

// The name the list shows for a preset file.
QString NomListe(const QString& fichier) { return fichier.left(std::max<qsizetype>(0, fichier.size() - 4)); }

void RegleCurseurs(const Deltas& d) {
    D::ReglageEnCours = vb::True;
    for (int i = 0; i < 3; ++i) main_window::PlacerCurseurCouleur(QLatin1String(kCurseurs[i]), d[i]);
    for (int i = 0; i < 3; ++i) main_window::EcrireBoiteCouleur(QLatin1String(kCurseurs[i]), d[i]);
}

// One preview pass on the reduced picture, then the commit on the full one,
// as typing the values and accepting would.
void AppliquerEtValider() {
    busy_cursor::CurseurAttente();
    // Raised just before the reset, which then only lowers it and returns: the list keeps its
    // selected preset.
    D::GarderNomBalance = vb::True;
    ReinitialiserListeBalance();
    // Must be lowered again before Accepter, whose pass is the full-size one. Accepter picks its
    // routine from the current filter family and filter, and may leave the pass to the worker or
    // the filter timer, so the picture can still be unfinished on return.
    D::ApercuRapide = vb::True;
    mod_Filtre::AppliquerFiltre();
    mod_Filtre::DessinerApercuFiltre(false, false);
    D::ApercuRapide = vb::False;
    mod_AccepterAnnulerAffecter::Accepter();
}

} // namespace

QString DossierBalance() { return D::DossierDonnees + QStringLiteral("/Quillobant/Ressources/Balance/"); }

QStringList FichiersBalance() {
    return QDir(DossierBalance()).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
}

// {-12, 0, 7} gives "-12 \r\n 0 \r\n 7 \r\n".
QByteArray TexteBalance(const Deltas& d) {
    QByteArray texte;
    for (const int32_t v : d) texte += (v < 0 ? QByteArray() : QByteArray(" ")) + QByteArray::number(v) + " \r\n";
    return texte;
}

// Words after the third are ignored, and a word such as "3.5" rejects the whole text. "-80 0 12"
// gives {-50, 0, 12} with bornee true; bornee is left untouched when nothing is returned.
std::optional<Deltas> LireTexteBalance(const QByteArray& texte, bool* bornee) {
    const QList<QByteArray> mots = texte.simplified().split(' ');
    if (mots.size() < 3) return std::nullopt;
    Deltas d{};
    bool hors = false;
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        // Read on 64 bits so that a number too big for int32_t, such as 5000000000, is still
        // brought to 50 instead of wrapping.
        const qlonglong v = mots[i].toLongLong(&ok);
        if (!ok) return std::nullopt;
        d[i] = int32_t(std::clamp<qlonglong>(v, DeltaMin, DeltaMax));
        hors = hors || d[i] != v;
    }
    if (bornee) *bornee = hors;
    return d;
}

// "a/b " becomes "a_b"; a name of blanks alone comes back empty.
QString NettoyerNomBalance(const QString& nom) {
    static const QString kInterdits = QStringLiteral("/\\*><=:!;,?");
    QString propre = nom;
    for (QChar& c : propre)
        if (kInterdits.contains(c)) c = QLatin1Char('_');
    return propre.trimmed();
}

void RemplirListeBalance() {
    QStringList noms;
    for (const QString& fichier : FichiersBalance()) noms << NomListe(fichier);
    main_window::RemplirListeCommande(BarreBalance, ListeBalance, noms, 0);
}

void ReinitialiserListeBalance() {
    if (vb::IsTrue(D::GarderNomBalance)) {
        D::GarderNomBalance = vb::False;
        return;
    }
    main_window::ModifierListIndexCommande(BarreBalance, ListeBalance, 0);
    MontrerTexte(mod_Caption::CaptionOuVide(kTexteDefaut));
}

// A file gone since the list was filled is passed over without a message.
void AppliquerBalance(int32_t n) {
    const QString chemin = CheminPreset(n);
    if (!chemin.isEmpty() && QFileInfo(chemin).isFile()) LireBalance(chemin);
}

bool LireBalance(const QString& chemin) {
    QFile fichier(chemin);
    std::optional<Deltas> d;
    bool bornee = false;
    // A file that can't be opened, is too big or doesn't parse leaves d empty, and all three end
    // in the same message.
    if (fichier.open(QIODevice::ReadOnly) && fichier.size() <= kTailleMaxFichier)
        d = LireTexteBalance(fichier.read(kTailleMaxFichier), &bornee);
    const QString nom = NomListe(QFileInfo(chemin).fileName());
    if (!d) {
        vb::MsgBox(captions_propres::Texte(captions_propres::BalanceIllisible).arg(nom), vb::vbExclamation);
        return false;
    }
    if (bornee) vb::MsgBox(captions_propres::Texte(captions_propres::BalanceBornee).arg(nom), vb::vbInformation);
    // Set before the filter runs, since its routines take no arguments; EnregistrerBalance writes
    // these same variables.
    D::DeltaL = (*d)[0];
    D::DeltaA = (*d)[1];
    D::DeltaB = (*d)[2];
    RegleCurseurs(*d);
    AppliquerEtValider();
    return true;
}

bool EnregistrerBalance(const QString& chemin) {
    QDir().mkpath(DossierBalance());
    qb::SaveFileWriter fichier(chemin);
    // The commit is reached only once opening and writing have both succeeded.
    const bool ecrit = fichier.open() && fichier.write(TexteBalance({D::DeltaL, D::DeltaA, D::DeltaB})) &&
                       fichier.commit();
    RemplirListeBalance();
    const QString nom = QFileInfo(chemin).fileName();
    if (!ecrit) {
        vb::MsgBox(captions_propres::Texte(captions_propres::BalanceNonEnregistree).arg(NomListe(nom)),
                   vb::vbExclamation);
        return false;
    }
    // Comes after the refill, which passes position 0 to the list.
    MontrerTexte(QString(nom).remove(QStringLiteral(".txt")));
    return true;
}

// With no item chosen nothing is deleted. The removal's result isn't tested: the refill shows the
// file again if it is still there.
void SupprimerBalance() {
    const QString chemin = CheminPreset(main_window::ListIndexCommande(BarreBalance, ListeBalance));
    if (!chemin.isEmpty() && QFileInfo(chemin).isFile()) QFile::remove(chemin);
    RemplirListeBalance();
    MontrerTexte(mod_Caption::CaptionOuVide(kTexteDefaut));
}

} // namespace mod_Balance
