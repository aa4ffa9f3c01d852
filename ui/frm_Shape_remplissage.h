// The fill of one thumbnail view of the shape library pane: every file of the
// folder becomes an item at once, by name, then the thumbnails are attached a
// few at a time from a zero-time timer. The pane never waits for thumbnails
// and no event loop runs nested inside a fill; a new fill, a stop or the
// main window's close ends the one running.
#ifndef UI_FRM_SHAPE_REMPLISSAGE_H
#define UI_FRM_SHAPE_REMPLISSAGE_H

#include <QImage>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <cstddef>
#include <functional>

namespace qb {
class ThumbnailList;
}

namespace frm_Shape {

// The main window is closing, or waits for the fills to stop before it closes.
bool FermetureAttendue();

class Remplissage {
public:
    // The thumbnail of a file at the given side; a null picture leaves the tile empty.
    using Lecteur = std::function<QImage(const QString& chemin, int cote)>;

    // `filtres` are the name patterns of the listed files; `chargeur` is the
    // entry of ChargementVignettes, the busy flags the main window's close
    // waits on, that is set while the fill runs.
    Remplissage(qb::ThumbnailList& vue, QStringList filtres, Lecteur lecteur, size_t chargeur);

    // Empties the view and lists the folder's files into it by name (a
    // missing folder gives an empty list); the thumbnails follow in slices.
    void Demarrer(const QString& dossier);
    // Drops the thumbnails still to come.
    void Arreter();
    bool EnCours() const { return minuteur_.isActive(); }
    // Attaches the thumbnails still to come at once.
    void Finir();

private:
    void Tranche();
    bool AttacherSuivante();

    qb::ThumbnailList& vue_;
    QStringList filtres_;
    Lecteur lecteur_;
    size_t chargeur_;
    QString dossier_;
    int suivante_ = 0;
    QTimer minuteur_;
};

} // namespace frm_Shape

#endif
