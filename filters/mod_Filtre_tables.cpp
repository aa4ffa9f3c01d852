// The filters' look-up tables and their cache files.
#include "filters/filter_tables.h"
#include "filters/mod_Filtre.h"

#include "canvas/mod_Tracer.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_startup.h"
#include "filters/filter_frame.h"
#include "filters/frm_Lab.h"
#include "filters/state_filter_tables.h"
#include "i18n/captions_propres.h"
#include "platform/large_tables.h"
#include "platform/save_file.h"
#include "platform/vb_numbers.h"
#include "tarnwick/tarnwick.h"
#include "ui/state_shell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>

#include <atomic>
#include <bit>
#include <mutex>
#include <vector>

namespace filter_tables {

namespace D = mod_Declaration;

// Lire and Ecrire move raw bytes between disk and float vectors. With the other byte order a file
// would still pass the size test and yield wrong numbers.
static_assert(std::endian::native == std::endian::little, "the cache files hold the tables' bytes as they are");

namespace {

// Each size serves twice: Lire accepts a file of exactly that length, and Dimensionner derives the
// element count from it. DataS.dat has 523268 bytes, so 130817 floats, one more than the 511 * 256
// the vibrance filter asks for.
constexpr FichierTable kFichiers[] = {
    {"DataL.dat", 67108868},     {"DataA.dat", 67108868},     {"DataB.dat", 67108868},
    {"DataRed.dat", 31712227},   {"DataGreen.dat", 31712227}, {"DataBlue.dat", 31712227},
    {"DataC.dat", 65537},        {"DataS.dat", 523268},       {"DataG.dat", 103428},
    {"DataGS.dat", 103428},      {"DataGF06.dat", 40004},     {"DataGF1.dat", 40004},
    {"DataGF2.dat", 40004},      {"DataGF5.dat", 40004},      {"DataCloche.dat", 1024},
};
// The values are positions in kFichiers, so both lists must keep the same order. L, A, B and
// Rouge, Vert, Bleu must also stay adjacent, because ChargerJeu takes three entries from the first
// one.
enum Indice { L, A, B, Rouge, Vert, Bleu, Courbe, Saturation, Gamma, GammaSimple, GF06, GF1, GF2, GF5, Cloche };

std::mutex verrouRemplisseur;
// Built on first use, so a call made during static initialisation already finds it constructed.
// While it is empty, Remplir falls back to RemplirParDefaut.
Remplisseur& RemplisseurEssai() {
    static Remplisseur r;
    return r;
}

std::atomic<bool> averti{false};

// The pixel engine's routine of a file. The CIELAB and RGB routines fill
// their three tables at once: they run for the first file of their set.
void RemplirParDefaut(const FichierTable& f, void* t, int32_t* progression) {
    // The index comes from the entry's address, so f must refer to an element of kFichiers itself.
    // A copy of an entry would make the subtraction meaningless.
    const auto i = static_cast<Indice>(&f - kFichiers);
    float* r = static_cast<float*>(t);
    switch (i) {
    // This writes into the three global vectors and ignores t, so they must already have their
    // full size. ChargerJeu sees to that before filling.
    case L: FA_SetDataLab(D::TableL.data(), D::TableA.data(), D::TableB.data(), progression); break;
    case Rouge: {
        // Its progress counts L* steps 0 to 545: the bar shows it as a
        // percentage.
        int32_t etape = 0;
        FA_SetDataRGB(D::TableRouge.data(), D::TableVert.data(), D::TableBleu.data(), &etape);
        // The routine counts in the local etape, and the caller's counter, which may be null, is
        // written once after it returns.
        if (progression) *progression = PourcentEtapesRGB(etape);
        break;
    }
    case Courbe: FA_SetDataCourbe(static_cast<uint8_t*>(t), progression); break;
    case Saturation: FA_SetDataSaturation(r, progression); break;
    case Gamma: FA_SetDataGamma(r, progression); break;
    case GammaSimple: FA_SetDataGammaSimple(r, progression); break;
    case GF06: FA_SetDataGammaFixe(r, 0.6f, progression); break;
    case GF1: FA_SetDataGammaFixe(r, 1.0f, progression); break;
    case GF2: FA_SetDataGammaFixe(r, 2.0f, progression); break;
    case GF5: FA_SetDataGammaFixe(r, 5.0f, progression); break;
    case Cloche: FA_SetDataCloche(r, progression); break;
    // A, B, Vert and Bleu end here with nothing to do, since the case of their set's first file
    // fills them.
    default: break;
    }
}

void Remplir(const FichierTable& f, void* table) {
    Remplisseur r;
    {
        // The function is copied under the lock and called outside it. A long computation then
        // does not block DefinirRemplisseur, and a replacement made meanwhile cannot destroy the
        // function being run.
        std::lock_guard lock(verrouRemplisseur);
        r = RemplisseurEssai();
    }
    if (r) r(f, table, filter_frame::Progression());
    else RemplirParDefaut(f, table, filter_frame::Progression());
}

QString Chemin(const FichierTable& f) { return Dossier() + QString::fromLatin1(f.nom); }

bool Lire(const FichierTable& f, void* table) {
    QFile fichier(Chemin(f));
    // A missing file reports size 0, which matches no entry, so absence and truncation take the
    // same path. After a failed read the buffer may be partly filled; the callers then recompute
    // the table.
    if (fichier.size() != f.octets || !fichier.open(QIODevice::ReadOnly)) return false;
    return fichier.read(static_cast<char*>(table), f.octets) == f.octets;
}

// The tables may be computed on the worker: the status line is the
// user-interface thread's.
void Avertir() {
    // The exchange lets one caller through even if two threads fail to write at the same moment.
    if (averti.exchange(true)) return;
    const QString texte =
        captions_propres::Texte(captions_propres::TablesFiltresNonEnregistrees).arg(QDir::toNativeSeparators(Dossier()));
    filter_frame::SurInterfaceFaire([texte] { main_window::AfficherTexteEtat(texte); });
}

// A table that cannot be written stays in memory for this run; the next run
// computes it again.
void Ecrire(const FichierTable& f, const void* table) {
    QDir().mkpath(Dossier());
    qb::SaveFileWriter ecrivain(Chemin(f));
    // The chain stops at the first step that fails, and any failure leads to the cancel and the
    // warning below.
    if (ecrivain.open() && ecrivain.write(static_cast<const char*>(table), f.octets) && ecrivain.commit()) return;
    ecrivain.cancel();
    Avertir();
}

template <class T>
void Dimensionner(std::vector<T>& table, const FichierTable& f) {
    qb::DimensionnerGrandeTable(table, size_t(f.octets) / sizeof(T));
}

template <class T>
void Charger(std::vector<T>& table, Indice i) {
    // For the single tables only. An index inside the Lab or RGB set would make RemplirParDefaut
    // fill the set's global vectors, which are not sized here, or do nothing at all.
    const FichierTable& f = kFichiers[i];
    Dimensionner(table, f);
    if (Lire(f, table.data())) return;
    Remplir(f, table.data());
    Ecrire(f, table.data());
}

// A set is read whole or rebuilt whole: a missing or short member would
// pair the others with a table of another computation.
template <class T>
void ChargerJeu(std::vector<T>* tables[3], Indice premier) {
    const std::span<const FichierTable> jeu(&kFichiers[premier], 3);
    // The whole set is sized before anything else, because one fill routine writes to the three
    // vectors.
    for (int k = 0; k < 3; ++k) Dimensionner(*tables[k], jeu[size_t(k)]);
    // Checking the three sizes first avoids reading two large files just to find the third
    // missing. A read that still fails stops the loop and falls through to the rebuild.
    if (JeuValide(jeu)) {
        bool lus = true;
        for (int k = 0; k < 3 && lus; ++k) lus = Lire(jeu[size_t(k)], tables[k]->data());
        if (lus) return;
    }
    // The old files go before the new ones are written. If a write then fails, the set lacks a
    // member and JeuValide rejects it next time, rather than accepting old and new files together.
    for (const FichierTable& f : jeu) QFile::remove(Chemin(f));
    // Named so that it lives to the end of the function, through the fill and the three writes.
    const frm_Lab::Attente attente;
    Remplir(jeu[0], tables[0]->data());
    for (int k = 0; k < 3; ++k) Ecrire(jeu[size_t(k)], tables[k]->data());
}

template <class T>
void Liberer(std::vector<T>& table) {
    // Swapping with an empty temporary gives the memory back, whereas clear() would keep the
    // capacity.
    std::vector<T>().swap(table);
}

} // namespace

std::span<const FichierTable> Fichiers() { return kFichiers; }
std::span<const FichierTable> JeuLab() { return {&kFichiers[L], 3}; }
std::span<const FichierTable> JeuRGB() { return {&kFichiers[Rouge], 3}; }

// Step 273 gives 27300 / 545, about 50.09, so 50; step 545 gives 100.
int32_t PourcentEtapesRGB(int32_t etape) { return vb::CLng(double(etape) * 100.0 / 545.0); }

// The trailing slash is needed: Chemin appends the file name directly.
QString Dossier() { return D::DossierDonnees + QStringLiteral("/Quillobant/Data/"); }

// Compares lengths, not contents. An empty list counts as valid.
bool JeuValide(std::span<const FichierTable> jeu) {
    for (const FichierTable& f : jeu)
        if (QFileInfo(Chemin(f)).size() != f.octets) return false;
    return true;
}

// Takes effect at the next Remplir, as a fill already running keeps its own copy. An empty
// function brings the default routines back.
void DefinirRemplisseur(Remplisseur remplisseur) {
    std::lock_guard lock(verrouRemplisseur);
    RemplisseurEssai() = std::move(remplisseur);
}

void OublierAvertissement() { averti = false; }

namespace {

// The loaders of mod_Filtre, below.
void ChargerCloche() { Charger(D::TableCloche, Cloche); }
void ChargerGamma() { Charger(D::TableCourbesGamma, Gamma); }
void ChargerCourbe() { Charger(D::TablePuissanceCourbe, Courbe); }
void ChargerSaturation() { Charger(D::TableSaturation, Saturation); }
void ChargerGammaSimple() { Charger(D::TableGammaSimple, GammaSimple); }
// The argument is a selector, not the gamma: 0 stands for 0.6, and anything other than 0, 1 or 2
// loads the table for 5.
void ChargerGammaFixe(int32_t n) {
    switch (n) {
    case 0: Charger(D::TableGammaFixe06, GF06); break;
    case 1: Charger(D::TableGammaFixe1, GF1); break;
    case 2: Charger(D::TableGammaFixe2, GF2); break;
    default: Charger(D::TableGammaFixe5, GF5); break;
    }
}
void ChargerLab() {
    std::vector<float>* tables[3] = {&D::TableL, &D::TableA, &D::TableB};
    ChargerJeu(tables, L);
}
void ChargerRGB() {
    std::vector<uint8_t>* tables[3] = {&D::TableRouge, &D::TableVert, &D::TableBleu};
    ChargerJeu(tables, Rouge);
}
// The ten big tables, and with the bell its table too.
void LibererGrandes(bool cloche) {
    Liberer(D::TableL), Liberer(D::TableA), Liberer(D::TableB);
    Liberer(D::TableRouge), Liberer(D::TableVert), Liberer(D::TableBleu);
    Liberer(D::TablePuissanceCourbe), Liberer(D::TableSaturation), Liberer(D::TableCourbesGamma);
    Liberer(D::TableGammaSimple);
    if (cloche) Liberer(D::TableCloche);
}
// The 0.6 table is not released here; LibererImagesFiltre drops it.
void LibererFixes() { Liberer(D::TableGammaFixe1), Liberer(D::TableGammaFixe2), Liberer(D::TableGammaFixe5); }

} // namespace

} // namespace filter_tables

namespace mod_Filtre {

namespace D = mod_Declaration;
namespace T = filter_tables;

void DefinirDonneesCloche() { T::ChargerCloche(); }
void DefinirDonneesGamma() { T::ChargerGamma(); }
void DefinirDonneesCourbe() { T::ChargerCourbe(); }
void DefinirDonneesSaturation() { T::ChargerSaturation(); }
void DefinirDonneesGammaSimple() { T::ChargerGammaSimple(); }
void DefinirGammaFixe06() { T::ChargerGammaFixe(0); }
void DefinirGammaFixe1() { T::ChargerGammaFixe(1); }
void DefinirGammaFixe2() { T::ChargerGammaFixe(2); }
void DefinirGammaFixe5() { T::ChargerGammaFixe(5); }
void DefinirDonneesLab() { T::ChargerLab(); }

void DefinirDonneesRGB() {
    T::ChargerRGB();
    TerminerChargementTables();
}

void DefinirGammasFixes() {
    DefinirGammaFixe1();
    DefinirGammaFixe2();
    DefinirGammaFixe5();
}

void LibererGammasFixes() { T::LibererFixes(); }

void TerminerChargementTables() {
    filter_frame::SurInterfaceFaire([] {
        main_window::CacherProgression();
        main_window::FigerCanevas(false);
        main_window::RedessinAutomatiqueCanevas(false);
    });
}

void TerminerDonneesLab() {
    frm_Lab::Decharger();
    TerminerChargementTables();
    filter_frame::SurInterfaceFaire([] { D::ActionEnCours = false; });
}

void ChargerTablesFiltre() {
    // Released first so that the old tables do not occupy memory beside the new ones. The bell
    // table is kept because nothing below reloads it.
    T::LibererGrandes(false);
    DefinirDonneesCourbe();
    DefinirDonneesSaturation();
    DefinirDonneesGamma();
    DefinirDonneesGammaSimple();
    DefinirDonneesLab();
    DefinirDonneesRGB();
    frm_Lab::Decharger();
    // Raised after the last loader has returned, since PreparerTablesFiltre takes it as proof that
    // there is nothing left to load.
    D::TablesFiltreChargees = vb::True;
    TerminerChargementTables();
}

// The canvas stays frozen on the picture as it was, with the bar, while the
// tables load.
void PreparerTablesFiltre() {
    if (vb::IsTrue(D::TablesFiltreChargees)) return;
    main_window::RedessinAutomatiqueCanevas(true);
    mod_Tracer::RedessinerImage();
    if (QProgressBar* barre = main_window::BarreProgression()) {
        barre->setValue(0);
        barre->show();
    }
    main_window::ActiverTimerProgression(true);
    main_window::FigerCanevas(true);
    ChargerTablesFiltre();
}

void LibererTablesFiltre() {
    if (!vb::IsTrue(D::TablesFiltreChargees)) return;
    // This drops the bell table too, which ChargerTablesFiltre does not restore;
    // PreparerClairFonce loads it again.
    T::LibererGrandes(true);
    D::TablesFiltreChargees = vb::False;
}

} // namespace mod_Filtre
