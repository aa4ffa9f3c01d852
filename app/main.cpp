#include "app/mod_Ouverture.h"
#include "ui/frm_Debug.h"
#include "core/state_startup.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/single_instance.h"
#include "platform/tool_bar_style.h"

#include <QApplication>
#include <QFontDatabase>
#include <cstdio>
#include <optional>
#include <thread>

int main(int argc, char** argv) {
    // A second start ends at once, before any window or even the application
    // object exists.
    qb::SingleInstanceGuard instance;
    if (!instance.acquire()) return 0;

    QApplication app(argc, argv);
    // The font database is read from fontconfig when the first text is
    // measured, the splash's: it is read on a thread of its own meanwhile,
    // while the style and the folders are set up and the splash is made.
    // The thread is joined before the application, and its fonts, go.
    const std::jthread polices([] { QFontDatabase::families(); });
    QApplication::setApplicationName(QStringLiteral("Quillobant"));
    // The style chosen (by Qt or by -style), with tool bars that leave the
    // image-format plug-ins unloaded until a picture needs them.
    QApplication::setStyle(new qb::ToolBarStyle(QApplication::style()->name()));

    // QB_QUIT_AFTER_START=1 checks an installation without anyone at the
    // screen: the program prints the folder it takes its resources from, runs
    // its whole start-up, then closes its main window as a user would. No
    // dialog is shown: each question takes its cancelling answer and is
    // printed, and the exit status is then 1 (a missing language file, say).
    const bool quitAfterStart = qEnvironmentVariableIntValue("QB_QUIT_AFTER_START") == 1;
    std::optional<qb::DialogScript> unattended;
    if (quitAfterStart) {
        unattended.emplace();
        mod_Ouverture::QuitterApresOuverture(true);
        std::printf("program folder: %s\n", qPrintable(qb::ProgramFolder()));
        std::fflush(stdout);
    }

    mod_Declaration::LigneCommande = mod_Ouverture::LigneCommandeDepuisArguments(app.arguments().mid(1));
    mod_Ouverture::Main();
    frm_Debug::OuvrirSiDemande();
    int status = mod_Ouverture::ProgrammeTermine() ? 0 : app.exec();
    mod_Ouverture::LibererFenetres();
    if (unattended && !unattended->asked().empty()) {
        for (const qb::ScriptedDialog& asked : unattended->asked())
            std::fprintf(stderr, "start-up asked: %s\n", qPrintable(asked.text));
        status = 1;
    }
    return status;
}
