// Writing and reading the preferences record: encoding alone, and the whole
// Preference.txt round trip through the file system.
#include "app/mod_Ouverture.h"
#include "core/PreferencesFichier.h"
#include "core/state_preferences.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

PreferencesFichier SampleRecord(const QString& folder) {
    PreferencesFichier p;
    p.FichierLangue = "Français.txt";
    p.DossierPhotos = p.DossierProjets = folder;
    // Slots run from 1 to NombreFichiersRecents inclusive, and slot 0 keeps its default. For i = 1
    // the entry is the folder followed by "/projet 1.qbt".
    for (int i = 1; i <= PreferencesFichier::NombreFichiersRecents; ++i)
        p.FichiersRecents[i] = folder + QStringLiteral("/projet %1.qbt").arg(i);
    p.LargeurDocument = 2048;
    p.HauteurDocument = 1536;
    p.QualiteJPEG = p.QualiteJPEGLot = 85;
    return p;
}

void BM_EncodePreferences(benchmark::State& state) {
    // A fixed folder name keeps the record the same from run to run, unlike a temporary
    // directory's path.
    const PreferencesFichier p = SampleRecord("/home/utilisateur/Documents");
    for (auto _ : state) benchmark::DoNotOptimize(mod_Ouverture::EncodePreferences(p));
}
BENCHMARK(BM_EncodePreferences);

void BM_DecodePreferences(benchmark::State& state) {
    // Encoded once outside the loop, so only decoding is timed; every pass decodes into the same
    // p.
    const QByteArray bytes = mod_Ouverture::EncodePreferences(SampleRecord("/home/utilisateur/Documents"));
    PreferencesFichier p;
    for (auto _ : state) benchmark::DoNotOptimize(mod_Ouverture::DecodePreferences(bytes, p));
}
BENCHMARK(BM_DecodePreferences);

// The whole file: written through a temporary file and renamed, then read back
// with its checks.
void BM_WriteAndReadPreferenceFile(benchmark::State& state) {
    // Deletes its folder when it goes out of scope, so it has to outlive the loop.
    QTemporaryDir dir;
    mod_Declaration::DossierDonneesUtilisateur = dir.path();
    mod_Declaration::DossierDonnees = dir.path();
    QDir().mkpath(dir.path() + "/Quillobant");
    // The two timed calls take no arguments: the record and the folders are set in shared state
    // before the loop.
    mod_Declaration::Preferences = SampleRecord(dir.path());
    for (auto _ : state) {
        // Writing comes first, so that the read has a file to open from the first pass on.
        benchmark::DoNotOptimize(mod_Ouverture::EnregistrerPreferences());
        benchmark::DoNotOptimize(mod_Ouverture::ReadPreferences());
    }
    // Cleared because the temporary folder disappears on return, and a later benchmark would
    // otherwise inherit a path to nothing.
    mod_Declaration::DossierDonneesUtilisateur.clear();
    mod_Declaration::DossierDonnees.clear();
}
BENCHMARK(BM_WriteAndReadPreferenceFile);

} // namespace
