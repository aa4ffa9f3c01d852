// The about box: one painted face with the version line, a fixed line and
// the contact line, and a close button. A child of the main window, shown
// without waiting; any mouse press on the face closes it. The contact line
// is a link only when addresses.ini gives a mail address (key "contact"):
// hovering shows it in white and a click opens a new message to it.
#ifndef UI_FRM_ABOUT_H
#define UI_FRM_ABOUT_H

#include <QWidget>

class QLabel;
class QToolButton;

class frm_About : public QWidget {
public:
    // Loads the box for a screen of twipsParPixel (1440 / its logical dots
    // per inch): the designed twips are scaled by twipsParPixel / 15, so the
    // box keeps its size in pixels whatever the screen.
    frm_About(QWidget* parent, double twipsParPixel);

    // Makes the box a child of owner, centred on it, and shows it; a box
    // already open is replaced.
    static void AfficherEnfant(QWidget* owner);
    // The box on show, or null.
    static frm_About* Instance();
    // The contact address, when it is one a message can be written to.
    static bool EstAdresseMail(const QString& adresse);

    QWidget* Picture1 = nullptr;
    QToolButton* cmdFermer = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblTexte = nullptr;
    QLabel* lblContact = nullptr;
    QLabel* lblContactHot = nullptr;

    // The size in twips of the box or a control, as scaled at load.
    QRect EnTwips(const QWidget* w) const;

    void cmdFermer_Click();
    void lblContactHot_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Placer(QWidget* w, int x, int y, int largeur, int hauteur);
    QLabel* Etiquette(const char* nom, const QColor& couleur);
    double twipsParPixel_;
    double echelle_;
};

#endif
