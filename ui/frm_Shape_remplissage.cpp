#include "ui/frm_Shape_remplissage.h"

#include "canvas/state_canvas.h"
#include "platform/thumbnail_list.h"
#include "platform/vb_numbers.h"
#include "ui/state_shell.h"

#include <QDir>
#include <QElapsedTimer>
#include <QIcon>
#include <QListWidgetItem>
#include <QPixmap>

namespace frm_Shape {

namespace {

namespace D = mod_Declaration;

// Thumbnails attached by one slice at most for this long, so that a click or
// a key waits no longer behind a fill.
constexpr qint64 DureeTrancheMs = 12;

} // namespace

bool FermetureAttendue() { return vb::IsTrue(D::FermetureDemandee) || vb::IsTrue(D::DechargementEnCours); }

Remplissage::Remplissage(qb::ThumbnailList& vue, QStringList filtres, Lecteur lecteur, size_t chargeur)
    : vue_(vue), filtres_(std::move(filtres)), lecteur_(std::move(lecteur)), chargeur_(chargeur) {
    minuteur_.setInterval(0);
    QObject::connect(&minuteur_, &QTimer::timeout, &vue_, [this] { Tranche(); });
}

void Remplissage::Demarrer(const QString& dossier) {
    Arreter();
    dossier_ = dossier;
    suivante_ = 0;
    vue_.Clear();
    const QStringList fichiers = QDir(dossier).entryList(filtres_, QDir::Files, QDir::Name | QDir::IgnoreCase);
    // Listing is not a choice of the user: no item click.
    const QSignalBlocker silence(&vue_);
    vue_.setUpdatesEnabled(false);
    for (const QString& nom : fichiers) vue_.AddName(nom);
    vue_.setUpdatesEnabled(true);
    if (vue_.Count() == 0) return;
    D::ChargementVignettes[chargeur_] = vb::True;
    minuteur_.start();
}

void Remplissage::Arreter() {
    minuteur_.stop();
    D::ChargementVignettes[chargeur_] = vb::False;
}

void Remplissage::Finir() {
    while (EnCours() && AttacherSuivante()) {}
    Arreter();
}

void Remplissage::Tranche() {
    // A close asked for meanwhile ends the fill, so that the window can go.
    if (FermetureAttendue()) {
        Arreter();
        return;
    }
    QElapsedTimer horloge;
    horloge.start();
    while (horloge.elapsed() < DureeTrancheMs) {
        if (!AttacherSuivante()) {
            Arreter();
            return;
        }
    }
}

bool Remplissage::AttacherSuivante() {
    QListWidgetItem* item = vue_.item(suivante_);
    if (!item) return false;
    ++suivante_;
    const QImage vignette = lecteur_(QDir(dossier_).filePath(item->text()), vue_.ThumbnailSize());
    if (!vignette.isNull()) item->setIcon(QIcon(QPixmap::fromImage(vignette)));
    return true;
}

} // namespace frm_Shape
