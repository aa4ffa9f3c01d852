/*
 * Keeps at most one translator installed, owned by installe, and stores a new one only once Qt has
 * accepted it.
 */
#include "i18n/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace qt_translations {

namespace {

std::unique_ptr<QTranslator> installe;

const char* CodeQt(int32_t langue) {
    switch (langue) {
    case 0: return "fr";
    case 2: return "es";
    case 3: return "de";
    default: return nullptr;
    }
}

} // namespace

bool InstallerTraductionsQt(int32_t langue) {
    if (installe) {
        // Qt holds only a pointer to the translator, so it is taken out before it is destroyed.
        QCoreApplication::removeTranslator(installe.get());
        installe.reset();
    }
    const char* code = CodeQt(langue);
    // English and unknown codes end here, with the former translator already gone.
    if (!code) return true;
    auto traducteur = std::make_unique<QTranslator>();
    // qtbase holds the texts of the widgets and dialogs the program shows.
    if (!traducteur->load(QStringLiteral("qtbase_") + QLatin1String(code),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    if (!QCoreApplication::installTranslator(traducteur.get())) return false;
    installe = std::move(traducteur);
    return true;
}

} // namespace qt_translations
