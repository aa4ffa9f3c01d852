// The pressure profile editor: a small child window of the main window with a
// strip and four handles that shape the pressure of replayed strokes: how it
// rises from a start level over the first part of the points, stays at 1, and
// falls to an end level after a later fraction of them. The four values live
// in mod_Declaration (LongueurEntree, LongueurSortie, NiveauEntree,
// NiveauSortie) and outlive the window.
#ifndef BRUSHES_FRM_PRESSION_H
#define BRUSHES_FRM_PRESSION_H

#include <QImage>
#include <QWidget>

class QMouseEvent;

namespace frm_Pression {

class Fenetre : public QWidget {
public:
    explicit Fenetre(QWidget* parent = nullptr);

    // The strip (its top edge is pressure 1) and the four handles: the two
    // lengths on the strip's top edge, the two levels beside it.
    QWidget* picPression = nullptr;
    QWidget* picLenIn = nullptr;
    QWidget* picLenOut = nullptr;
    QWidget* picNivIn = nullptr;
    QWidget* picNivOut = nullptr;

    // Places the window and the handles from the stored values, captions it, draws.
    void Form_Load();
    // The rise and the fall drawn on the strip.
    void DrawPP();
    const QImage& Profil() const { return profil_; }

    // A handle's press (its own pixels), move and release; the move turns it
    // red and, with the button held, moves it by d / twips per pixel within
    // its limits; the release stores its value.
    void Poignee_MouseDown(QWidget* poignee, float X, float Y);
    void Poignee_MouseMove(QWidget* poignee, bool bouton, float X, float Y);
    void Poignee_MouseUp(QWidget* poignee);
    // The pointer back over the strip: every handle at rest.
    void picPression_MouseMove();

    // The handle's moving coordinate (left of a length handle, top of a
    // level handle), kept in fractions of a pixel.
    float Position(const QWidget* poignee) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int Indice(const QWidget* poignee) const;
    void Placer(int indice, float a);
    void Colorer(QWidget* poignee, bool survol);
    QWidget* poignees_[4] = {};
    float positions_[4] = {};
    QImage profil_;
};

// Opens the editor as a child of `owner` (again in front when open).
void AfficherEnfant(QWidget* owner);
// Closes it when open.
void Decharger();
// The editor while open, else null.
Fenetre* Instance();

} // namespace frm_Pression

#endif
