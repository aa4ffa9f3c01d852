// Saving objects as shape files of the library, their preview picture, and
// the library's default shape.
#include "vector/mod_Shape.h"

#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/busy_cursor.h"
#include "document/state_transformation.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Caption.h"
#include "platform/dialogs.h"
#include "vector/fenetres_Formes_AConstruire.h"
#include "vector/shape_file.h"
#include "vector/state_shapes.h"

#include <QBrush>
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <array>
#include <cstring>

namespace mod_Shape {

namespace {

namespace D = mod_Declaration;

constexpr int CaptionNomVide = 672;
constexpr int CaptionAucunObjet = 1028;
constexpr int CaptionTousFichiers = 1037;
constexpr int CaptionFichiersForme = 1032;
constexpr int CaptionTitreNomVide = 1041;
constexpr int CaptionNomForme = 1042;
constexpr int CaptionTitreNomForme = 1043;
constexpr int CaptionFormeExiste = 1044;
constexpr int CaptionPlusieursObjets = 1092;
constexpr int CaptionChacunUneForme = 1093;
constexpr int32_t PanneauFormes = 6;
// Pixels kept free on each side of the preview. A side must be over 20 pixels, as the scale in
// DessinerApercu is 0 at 20 and negative below.
constexpr int32_t Marge = 10;

QString C(int n) { return mod_Caption::CaptionOuVide(n); }

// The default shape: a five-pointed star, its points clockwise from the top.
constexpr std::array<PointF, 10> SommetsEtoileDefaut = {{{50.00f, 0.00f},
                                                         {61.23f, 34.55f},
                                                         {97.55f, 34.55f},
                                                         {68.17f, 55.90f},
                                                         {79.39f, 90.45f},
                                                         {50.00f, 69.10f},
                                                         {20.61f, 90.45f},
                                                         {31.83f, 55.90f},
                                                         {2.45f, 34.55f},
                                                         {38.77f, 34.55f}}};

std::vector<NoeudChemin> NoeudsEtoileDefaut() {
    return NoeudsPolygones({std::vector<PointF>(SommetsEtoileDefaut.begin(), SommetsEtoileDefaut.end())});
}

// Asks for the name of a new shape of the user's folder until one is free;
// an empty text when the user gives up.
QString DemanderCheminForme() {
    const QString dossier = DossierMesFormes();
    for (;;) {
        const std::optional<QString> reponse = vb::InputBox(C(CaptionNomForme), C(CaptionTitreNomForme), QString());
        if (!reponse) return QString();
        const QString nom = reponse->trimmed();
        if (nom.isEmpty()) {
            if (vb::MsgBox(C(CaptionNomVide), vb::vbYesNo | vb::vbQuestion, C(CaptionTitreNomVide)) == vb::vbYes)
                return QString();
            continue;
        }
        // The check comes before the disk is looked at, so a text such as "../Lune" is turned down
        // and asked again instead of reaching another folder.
        if (!NomAccepte(nom, dossier)) {
            vb::MsgBox(captions_propres::Texte(captions_propres::NomFormeRefuse).arg(nom), vb::vbExclamation);
            continue;
        }
        const QString chemin = dossier + nom + QStringLiteral(".vxs");
        if (!QFileInfo::exists(chemin)) return chemin;
        // An existing shape is never replaced: another name, or nothing.
        if (vb::MsgBox(C(CaptionFormeExiste), vb::vbYesNo | vb::vbQuestion) != vb::vbYes) return QString();
    }
}

// `raison` is the text of the write error, or the folder's path when the folder could not be made.
void MessageEchec(const QString& chemin, const QString& raison) {
    vb::MsgBox(captions_propres::Texte(captions_propres::EnregistrementFormeEchoue).arg(chemin, raison),
               vb::vbExclamation);
}

// Index 0 and indexes past the end stand for no object: with three entries in D::Objets only 1 and
// 2 are accepted. The pointer goes into the list itself, so EnregistrerForme asks again after its
// dialogs.
const ObjetDessin* ObjetCourant() {
    const int32_t k = D::ObjetCourant;
    if (k <= 0 || k >= static_cast<int32_t>(D::Objets.size())) return nullptr;
    return &D::Objets[size_t(k)];
}

} // namespace

bool NomAccepte(const QString& nom, const QString& dossier) {
    if (nom.contains(QLatin1Char('/')) || nom.contains(QLatin1Char('\\')) || nom.contains(QChar(0))) return false;
    if (nom == QLatin1String(".") || nom == QLatin1String("..")) return false;
    // The cleaned path must still lie directly in the folder: for "Lune" both sides give the
    // folder without its trailing "/". A relative `dossier` would match nothing, since
    // absolutePath is absolute.
    const QString chemin = QDir::cleanPath(dossier + nom + QStringLiteral(".vxs"));
    return QFileInfo(chemin).absolutePath() == QDir::cleanPath(dossier);
}

QByteArray DessinerApercu(const QPainterPath& contour, const QRectF& boite, const QColor& couleurBordure,
                          float epaisseur, const QBrush* brosse, int32_t largeur, int32_t hauteur) {
    QImage image(largeur, hauteur, QImage::Format_ARGB32);
    image.fill(Qt::white);
    const double W = boite.width(), H = boite.height();
    // An empty box or outline leaves the white ground as it is, and the divisions by W and H below
    // are never reached with 0.
    if (W > 0 && H > 0 && !contour.isEmpty()) {
        const double cote = largeur - 2 * Marge, haut = hauteur - 2 * Marge;
        float s = 0, dx = 0, dy = 0;
        // The longer side of the box fills the room and the other is centred. In a 120 x 120
        // picture the room is 100, so a box of 200 x 100 gives s = 0.5 and dy = (100 - 50) / 2 =
        // 25. The centring relies on a square picture.
        if (W > H) {
            s = vb::CSng(cote / W);
            dy = vb::CSng((haut - H * haut / W) / 2);
        } else {
            s = vb::CSng(haut / H);
            dx = vb::CSng((cote - W * cote / H) / 2);
        }
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // Qt applies the left factor first: the box's corner goes to the origin, then comes the
        // scale, and the margin last so that it stays in pixels. The pen is scaled too: at s = 0.5
        // a border of 4 is drawn 2 pixels wide.
        p.setWorldTransform(QTransform::fromTranslate(-boite.x(), -boite.y()) * QTransform::fromScale(s, s) *
                            QTransform::fromTranslate(Marge + dx, Marge + dy));
        QPen stylo(couleurBordure, epaisseur);
        stylo.setJoinStyle(Qt::MiterJoin);
        p.strokePath(contour, stylo);
        // The fill comes last and covers the inner half of the outline.
        if (brosse) p.fillPath(contour, *brosse);
    }
    // Two bytes per pixel from here on. QImage pads its rows to a multiple of 4 bytes (3 pixels
    // take 8 bytes, not 6), so they are copied one by one.
    const QImage pixels = image.convertToFormat(QImage::Format_RGB555);
    QByteArray bloc(shape_file::TailleApercu(largeur, hauteur), '\0');
    // Rows of largeur x 4 bytes of which the pixels fill the first half: the
    // library's thumbnails read the block with that stride.
    for (int32_t r = 0; r < hauteur; ++r)
        std::memcpy(bloc.data() + qsizetype(r) * largeur * 4, pixels.constScanLine(r), size_t(largeur) * 2);
    return bloc;
}

void CreerApercuForme(int32_t largeur, int32_t hauteur) {
    const ObjetDessin* objet = ObjetCourant();
    // Without an object or its path the buffer takes a blank picture, so it does not keep the
    // preview of an earlier object.
    if (!objet || !objet->Chemin) {
        D::ApercuForme = DessinerApercu(QPainterPath(), QRectF(), Qt::black, 0, nullptr, largeur, hauteur);
        return;
    }
    const QPainterPath contour = objet->Chemin->toQPainterPath();
    D::ApercuForme = DessinerApercu(contour, MesurerForme(objet->Noeuds, contour),
                                    QColor::fromRgba(static_cast<uint32_t>(objet->CouleurBordure)),
                                    objet->EpaisseurBordure, objet->Brosse.get(), largeur, hauteur);
}

void EnregistrerForme(const QString& path, bool rafraichir, bool plusieursPermis) {
    // Whatever the answer, the single save below is not reached, so refusing saves nothing.
    // EnregistrerFormesMultiples calls back with `plusieursPermis` false, which keeps the question
    // from coming again for each object.
    if (plusieursPermis && vb::IsTrue(D::MultiSelection)) {
        if (vb::MsgBox(C(CaptionPlusieursObjets) + QStringLiteral("\r\n") + C(CaptionChacunUneForme),
                       vb::vbYesNo | vb::vbQuestion) == vb::vbYes)
            EnregistrerFormesMultiples();
        return;
    }
    if (!ObjetCourant()) {
        vb::MsgBox(C(CaptionAucunObjet), vb::vbOKOnly);
        return;
    }
    // Only a name typed here goes through NomAccepte and the test for an existing file; a caller
    // that gives a path answers for both itself.
    const QString chemin = path.isEmpty() ? DemanderCheminForme() : path;
    if (chemin.isEmpty()) return;
    const QString dossier = QFileInfo(chemin).absolutePath();
    if (!QDir().mkpath(dossier)) {
        MessageEchec(chemin, dossier);
        return;
    }
    {
        busy_cursor::CurseurAttenteTemporaire curseur;
        // Ecrire takes the picture from D::ApercuForme, so it must be redrawn for this object
        // first; otherwise the file would carry an earlier picture.
        CreerApercuForme(shape_file::CoteApercu, shape_file::CoteApercu);
        const ObjetDessin& objet = *ObjetCourant();
        QString erreur;
        // The reserve value comes from shared state, where InsererForme puts that of the file it
        // reads; it is not part of the object.
        if (!shape_file::Ecrire(chemin, D::ApercuForme, objet.Noeuds, D::ReserveFichierForme,
                                vb::IsTrue(objet.Ferme), &erreur)) {
            MessageEchec(chemin, erreur);
            return;
        }
    }
    main_window::ShowRectangleSave();
    if (!rafraichir) return;
    main_window::SelectPane(PanneauFormes);
    frm_Shape::RafraichirShape();
}

void EnregistrerFormesMultiples() {
    const QString filtre = C(CaptionTousFichiers) + QStringLiteral("(*.*)|*.*|") + C(CaptionFichiersForme) +
                           QStringLiteral("(*.vxs)|*.vxs");
    const QString choisi =
        qb::AskSaveFileName(C(CaptionTitreNomForme), filtre, DossierMesFormes(), main_window::Fenetre());
    if (choisi.isEmpty()) return;
    // The extension comes off so that the number goes before it: "Lune.vxs" becomes "Lune_3.vxs"
    // for k = 3.
    const QString base = choisi.endsWith(QLatin1String(".vxs")) ? choisi.chopped(4) : choisi;
    auto nom = [&](int32_t k) { return base + QLatin1Char('_') + QString::number(k) + QStringLiteral(".vxs"); };
    // Each selected object takes its position in the page's list, raised past
    // names already taken; a raise carries over to the objects after it.
    int32_t decalage = 0;
    const int32_t n = static_cast<int32_t>(D::Objets.size()) - 1;
    for (int32_t i = 1; i <= n; ++i) {
        if (!vb::IsTrue(D::Objets[size_t(i)].Selectionne)) continue;
        // EnregistrerForme saves the current object, so each one is made current in turn and the
        // last stays so. With 2, 3 and 5 selected and number 3 already on disk, the files get 2, 4
        // and 6.
        D::ObjetCourant = i;
        while (QFileInfo::exists(nom(i + decalage))) ++decalage;
        EnregistrerForme(nom(i + decalage), true, false);
    }
}

void EcrireFormeDefaut() {
    if (D::DossierDonnees.isEmpty()) return;
    // CheminFormeDefaut waits for the starter shapes, except on the thread that writes them, which
    // LancerFormesDepart marks before calling here; without the mark that thread would wait for
    // itself.
    const QString chemin = CheminFormeDefaut();
    if (QFileInfo::exists(chemin) || !QDir().mkpath(QFileInfo(chemin).absolutePath())) return;
    // A failure leaves no file: the shape tool then says the default shape
    // cannot be read.
    EcrireFormeBibliotheque(chemin, NoeudsEtoileDefaut());
}

// Works from its arguments and leaves D::ApercuForme alone, unlike EnregistrerForme, because
// LancerFormesDepart runs it on a thread of its own.
bool EcrireFormeBibliotheque(const QString& path, const std::vector<NoeudChemin>& noeuds) {
    const QPainterPath contour = CheminNoeuds(noeuds, true, qb::FillMode::Winding).toQPainterPath();
    const QBrush gris(QColor(160, 160, 160));
    const QByteArray apercu = DessinerApercu(contour, MesurerForme(noeuds, contour), Qt::black, 1, &gris,
                                             shape_file::CoteApercu, shape_file::CoteApercu);
    return shape_file::Ecrire(path, apercu, noeuds, 0, true);
}

std::vector<NoeudChemin> NoeudsPolygones(const std::vector<std::vector<PointF>>& figures) {
    std::vector<NoeudChemin> noeuds;
    for (const std::vector<PointF>& coins : figures) {
        for (size_t i = 0; i < coins.size(); ++i) {
            // The modulo leads the last corner back to the first: three corners give the nodes
            // 0-1, 1-2 and 2-0. An empty list adds nothing.
            const PointF a = coins[i], b = coins[(i + 1) % coins.size()];
            NoeudChemin n;
            // Control points lying on the ends make the curve a straight side.
            n.Points = {a, a, b, b};
            n.DebutFigure = vb::ToBool16(i == 0);
            noeuds.push_back(n);
        }
    }
    return noeuds;
}

} // namespace mod_Shape
