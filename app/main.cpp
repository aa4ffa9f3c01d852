#include "app/mod_Ouverture.h"
#include "core/state_startup.h"
#include "platform/single_instance.h"

#include <QApplication>

int main(int argc, char** argv) {
    // A second start ends at once, before any window or even the application
    // object exists.
    qb::SingleInstanceGuard instance;
    if (!instance.acquire()) return 0;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillobant"));
    mod_Declaration::LigneCommande = mod_Ouverture::LigneCommandeDepuisArguments(app.arguments().mid(1));
    mod_Ouverture::Main();
    const int status = mod_Ouverture::ProgrammeTermine() ? 0 : app.exec();
    mod_Ouverture::LibererFenetres();
    return status;
}
