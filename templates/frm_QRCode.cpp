/*
 * Turns typed text into a QR code and puts it on the page as a picture object. CreerQRCode drives
 * the work: it checks the text and the contrast, encodes, and saves the painted modules at
 * CheminBitmap; OuvrirQRCode then reads that file back, composes it over the chosen background and
 * fills a slot of D::Objets. The dialog holds the text, the level and the choice of options, while
 * the colours stay in D::CouleurRemplissage and D::CouleurFond and are read when the code is made.
 * D::FermetureQRCode is raised by both buttons and lowered by Refuser when the dialog has to stay
 * open.
 */
#include "templates/frm_QRCode.h"

#include "canvas/state_canvas.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/busy_cursor.h"
#include "document/mod_Creation.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/mod_UndoRedo.h"
#include "document/object_kinds.h"
#include "document/object_slots.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Caption.h"
#include "io/mod_OuverturePhotoRetouche.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/gdip_matrix.h"
#include "platform/image_io.h"
#include "platform/task_panel.h"
#include "platform/vb_numbers.h"
#include "platform/window_place.h"
#include "tarnwick/tarnwick.h"
#include "ui/frm_LTWH.h"
#include "ui/frm_SVG.h"
#include "ui/mod_Vignette.h"
#include "ui/state_shell.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTextCursor>
#include <QVBoxLayout>

#include <limits>

namespace {

namespace D = mod_Declaration;

QPointer<frm_QRCode> g_instance;

QString Caption(int n) { return mod_Caption::CaptionOuVide(n); }

constexpr int CaptionCreer = 956;
constexpr int CaptionNoir = 960;
constexpr int CaptionCouleurPremierPlan = 961;
constexpr int CaptionBlanc = 962;
constexpr int CaptionTransparent = 963;
constexpr int CaptionNiveau0 = 964;
constexpr int CaptionTitre = 968;
constexpr int CaptionPremierPlan = 969;
constexpr int CaptionArrierePlan = 970;
constexpr int CaptionGroupe1 = 971;
constexpr int CaptionGroupe2 = 972;
constexpr int CaptionGroupe3 = 973;
constexpr int CaptionCaracteres = 974;
constexpr int CaptionTexte = 975;
constexpr int CaptionTexteVide = 976;
constexpr int CaptionContraste = 977;
constexpr int CaptionAnnuler = 80;
constexpr int CaptionClicGauche = 1020;
constexpr int CaptionClicDroit = 1021;

constexpr uint32_t Blanc = 0x00FFFFFF;
constexpr int Marge = 130;
constexpr int CoteCode = 740;

// Sizes of the design in twips, at 15 twips per pixel.
int Px(int twips) { return twips / 15; }

// Colours carry red in the low byte, then green, then blue: 0x000000FF is red, not blue. QColor
// takes the channels one by one, so they are split here.
QColor Couleur(uint32_t rgb) { return QColor(int(rgb & 255), int((rgb >> 8) & 255), int((rgb >> 16) & 255)); }

void Peindre(QLabel* nuancier, uint32_t rgb) {
    nuancier->setStyleSheet(QStringLiteral("QLabel { background: %1; border: 1px solid black; }")
                                .arg(Couleur(rgb).name()));
}

// What a maximum-length box keeps of `nouveau`, `ancien` with text typed or
// pasted into it: the end of the inserted text that does not fit is dropped,
// the text around it stays; `curseur` ends after the kept insertion.
QString TexteLimite(const QString& ancien, const QString& nouveau, int& curseur) {
    // Needs an `ancien` within the limit, or the kept part could end before the insertion starts.
    // With a limit of 5, "abcd" turned into "abXYZcd" has 2 characters too many; 2 match before
    // and 2 after, so fin is 7 - 2 - 2 = 3, the result "abXcd" and the cursor 3.
    const qsizetype plus = nouveau.size() - frm_QRCode::LongueurMax;
    qsizetype debut = 0; // the characters before the insertion
    while (debut < ancien.size() && debut < nouveau.size() && ancien[debut] == nouveau[debut]) ++debut;
    qsizetype apres = 0; // the characters after it
    // Bounding the count by what the prefix left keeps the two from overlapping: when "aa" becomes
    // "aaa" the prefix takes both old characters, and none is counted again as following text.
    while (apres < ancien.size() - debut && apres < nouveau.size() - debut &&
           ancien[ancien.size() - 1 - apres] == nouveau[nouveau.size() - 1 - apres])
        ++apres;
    qsizetype fin = nouveau.size() - apres - plus;
    // Never half of a character outside the basic plane.
    if (fin > debut && nouveau[fin - 1].isHighSurrogate()) --fin;
    curseur = int(fin);
    return nouveau.left(fin) + nouveau.right(apres);
}

// Object indices are 16-bit: a page holds at most this many objects.
constexpr size_t IndexMaximum = size_t(std::numeric_limits<int16_t>::max());

} // namespace

// ---- The code's picture and its object -----------------------------------------

QString frm_QRCode::CheminBitmap() { return D::DossierDonneesUtilisateur + QStringLiteral("/Quillobant/QRCODE.bmp"); }

float frm_QRCode::Luminosite(uint32_t rgb) {
    // A plain mean of the three channels, from 0 to 255, with no weighting for the eye: pure red,
    // green and blue each give 85.
    const float somme = float(rgb & 255) + float((rgb >> 8) & 255) + float((rgb >> 16) & 255);
    return somme / 3.0f;
}

uint32_t frm_QRCode::CouleurModules(bool couleurChoisie, uint32_t couleurRemplissage) {
    if (!couleurChoisie) return 0;
    const uint32_t rgb = couleurRemplissage & Blanc;
    // Pure white is the colour of the light area, which QRCodeTransparent is meant to clear. White
    // modules therefore get a red of 254 instead of 255, which looks the same but keeps them
    // distinct from it.
    return rgb == Blanc ? uint32_t(254) | (255u << 8) | (255u << 16) : rgb;
}

QImage frm_QRCode::PeindreModules(const qb::QrModules& code, uint32_t couleur) {
    QImage image(TailleImage, TailleImage, QImage::Format_RGB32);
    image.fill(QColor(255, 255, 255));
    // An empty code gives a plain white picture and never reaches the division below.
    if (code.width <= 0) return image;
    // Whole pixels per module keep all modules the same size, and the remainder is split between
    // the two sides. On a side of 1000, a code of 21 modules gets 47 pixels each, 987 in all; of
    // the 13 left over, 6 go before the code and 7 after it.
    const int module = TailleImage / code.width;
    const int debut = (TailleImage - module * code.width) / 2;
    QPainter p(&image);
    const QColor teinte = Couleur(couleur);
    for (int y = 0; y < code.width; ++y)
        for (int x = 0; x < code.width; ++x)
            if (code.Dark(x, y)) p.fillRect(debut + x * module, debut + y * module, module, module, teinte);
    return image;
}

void frm_QRCode::QRCodeTransparent(QImage& image) {
    if (image.isNull()) return;
    // Four bytes per pixel leave no padding at the row ends, so the width and height are enough to
    // describe the buffer. bits() detaches it from any image sharing the data, so the const `code`
    // that ComposerImage copies stays unchanged.
    image = image.convertToFormat(QImage::Format_ARGB32);
    RE_White2Trans(image.bits(), image.width(), image.height());
}

QImage frm_QRCode::ComposerImage(const QImage& code, int fond, uint32_t couleurFond) {
    QImage transparent = code;
    QRCodeTransparent(transparent);
    QImage image(TailleImage, TailleImage, QImage::Format_ARGB32);
    // A QImage that could not get its memory is null; it goes back as it is, and OuvrirQRCode
    // reports the size it asked for.
    if (image.isNull()) return image;
    image.fill(Qt::transparent);
    // 0 fills with white and 1 with couleurFond; any other value, 2 in the dialog, leaves the
    // picture transparent. The margin takes the same fill, as the code is drawn only inside it.
    if (fond == 0) image.fill(QColor(255, 255, 255));
    else if (fond == 1) image.fill(Couleur(couleurFond));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!transparent.isNull()) p.drawImage(QRect(Marge, Marge, CoteCode, CoteCode), transparent);
    return image;
}

frm_QRCode::Placement frm_QRCode::PlacementCode(int32_t pageHauteur, int32_t refLargeur, int32_t refHauteur) {
    // The side is half the page height, and the square is centred in the reference view, then
    // raised by 10. A page height of 800 in a view of 1200 by 900 gives a side of 400, a top of
    // 250 - 10 = 240 and a left edge of 400.
    const int32_t S = vb::CLng(pageHauteur / 2.0);
    return {S, vb::CLng((refHauteur - S) / 2.0) - 10, vb::CLng((refLargeur - S) / 2.0)};
}

namespace {

PointF Point(double x, double y) { return PointF{vb::CSng(x), vb::CSng(y)}; }

// The fields of the new object that do not depend on its picture.
void RemplirObjet(ObjetDessin& o) {
    // PlacerObjet writes nodes 0 to 3 by index, so these four have to exist before it runs.
    o.Noeuds.assign(4, NoeudChemin{});
    o.TypeObjet = object_kinds::GenreImage;
    o.Utilise = vb::True;
    o.Ferme = vb::True;
    o.AvecBordure = vb::False;
    o.Nom = QStringLiteral("QR Code");
    o.Opacite = 255;
    o.TypeRemplissage = 8; // picture fill
    o.ModeTransparence = 0;
    o.Brillance = 0;
    o.Saturation = 255;
    o.Contraste = 255;
    o.EpaisseurBordure = D::EpaisseurBordure;
    mod_Creation::Couleurs(o);
}

// The square, its handles and the texture matrix that maps the picture onto it.
void PlacerObjet(ObjetDessin& o, const frm_QRCode::Placement& p) {
    const double l = p.L, t = p.T, s = p.S, r = l + s, b = t + s;
    const PointF hg = Point(l, t), hd = Point(r, t), bd = Point(r, b), bg = Point(l, b);
    // Each node holds one side, clockwise from the top left corner, and the last ends where the
    // first begins. Giving the start twice and the end twice puts the control points on the ends,
    // so a cubic curve through them is a straight line.
    o.Noeuds[0].Points = {hg, hg, hd, hd};
    o.Noeuds[1].Points = {hd, hd, bd, bd};
    o.Noeuds[2].Points = {bd, bd, bg, bg};
    o.Noeuds[3].Points = {bg, bg, hg, hg};
    const PointF droite = Point(r, t + s / 2), centre = Point(l + s / 2, t + s / 2), haut = Point(l + s / 2, t);
    o.CadreRemplissage = {droite, centre, haut};
    o.CadreTransparence = {droite, centre, haut};
    o.CentreTransparence = centre;
    o.CentreRemplissage = centre;
    o.PointsCadre[0] = hg;
    o.PointsCadre[1] = bd;
    QTransform m;
    // The scale comes first and the move second; the other way round, the offset would be scaled
    // too. With a side of 400, a left edge of 400 and a top of 240, the far corner of the picture
    // lands at 800, 640, the far corner of the square.
    qb::ScaleMatrix(m, s / frm_QRCode::TailleImage, s / frm_QRCode::TailleImage, qb::MatrixOrder::Append);
    qb::TranslateMatrix(m, l, t, qb::MatrixOrder::Append);
    o.MatriceTexture = std::make_shared<QTransform>(m);
    // The brush is used without a test, so the caller sets o.Brosse before it calls this function.
    o.Brosse->setTransform(m);
    o.ElementsMatriceTexture = qb::MatrixElements(m);
    o.Matrice = std::make_shared<QTransform>();
    o.ElementsMatrice = qb::MatrixElements(*o.Matrice);
}

// The composed picture in the next free temporary picture file, compressed:
// a code is small and compresses at once.
QString StockerImage(const QImage& image) {
    return mod_OuverturePhotoRetouche::Stocker([&](QFile& f) { return qb::WritePng(image, f); });
}

} // namespace

// On failure `erreur` names what could not be had: a path, a picture size or the object limit. The
// caller puts it into its own message. The steps that can fail come before the slot is taken, so a
// refusal leaves the list of objects as it was.
bool frm_QRCode::OuvrirQRCode(int fond, QString& erreur) {
    D::SourisEnfoncee = vb::False;
    busy_cursor::CurseurAttenteTemporaire curseur;
    const QImage code(CheminBitmap());
    if (code.isNull()) {
        erreur = CheminBitmap();
        return false;
    }
    const QImage image = ComposerImage(code, fond, D::CouleurFond);
    if (image.isNull()) {
        erreur = QStringLiteral("%1 x %1").arg(TailleImage);
        return false;
    }
    // A free last slot means that the list need not grow, so the limit counts only without one.
    // With 32767 entries the next index is 32767, the highest an int16_t holds; from 32768 entries
    // on, the index cast for CreerPath would no longer fit.
    const bool dernierLibre = D::Objets.size() > 1 && D::Objets.back().Utilise == 0;
    if (!dernierLibre && D::Objets.size() > IndexMaximum) {
        // The page holds as many objects as it can.
        erreur = QStringLiteral("%1 / %1").arg(IndexMaximum);
        return false;
    }
    const QString fichier = StockerImage(image);
    if (fichier.isEmpty()) {
        erreur = D::CheminImageTemp + QStringLiteral("n.png");
        return false;
    }
    // From here nothing can fail: the brush and the file are in hand.
    const int32_t k = object_slots::PrendreEmplacement(D::Objets);
    RemplirObjet(D::Objets[size_t(k)]);
    mod_Vignette::AjouterObjetAuCalque(k);
    // Taken only once the slot is in place, since growing the list could move its elements and
    // leave an earlier reference dangling.
    ObjetDessin& o = D::Objets[size_t(k)];
    o.Visible = vb::True;
    o.Verrouille = vb::False;
    o.Brosse = std::make_shared<QBrush>(image);
    D::ObjetCourantSauve = D::ObjetCourant;
    D::ObjetCourant = k;
    D::ImageLargeur = D::ImageHauteur = TailleImage;
    o.LargeurImage = o.HauteurImage = TailleImage;
    PlacerObjet(o, PlacementCode(D::PageHauteur, D::EcranRefLargeur, D::EcranRefHauteur));
    o.FichierImage = fichier;
    o.FichierSource = CheminBitmap();
    // The path and the region are built after PlacerObjet has set the corners, and the layers are
    // drawn last, when the object is complete.
    mod_CreerPathRegionBorder::CreerPath(int16_t(k));
    mod_CreerPathRegionBorder::CreerRegion();
    mod_Vignette::ActualiserListeCalques();
    mod_Vignette::DessinerCalques(0, 0, false, false);
    return true;
}

// ---- The dialog -----------------------------------------------------------------

void frm_QRCode::AfficherEnfant(QWidget* owner) {
    if (g_instance) {
        g_instance->raise();
        return;
    }
    auto* f = new frm_QRCode(owner);
    f->Form_Load();
    qb::MontrerActive(*f);
}

frm_QRCode* frm_QRCode::Instance() { return g_instance.data(); }

void frm_QRCode::Decharger() {
    if (g_instance) g_instance->Fermer();
}

void frm_QRCode::CouleurChoisie(int16_t bouton, uint32_t couleur) {
    // A colour picked while no dialog is open changes nothing here.
    frm_QRCode* f = Instance();
    if (!f) return;
    if (bouton == 1) {
        // setChecked does not emit clicked, so the click handler is called by hand to show the
        // hint. That handler paints the swatch from D::CouleurRemplissage; painting it again with
        // `couleur` makes it show the picked colour whether or not the shared value has been
        // updated yet.
        f->optCouleur[1]->setChecked(true);
        f->optCouleur_Click(1);
        Peindre(f->lblColor, couleur);
    } else if (bouton == 2) {
        f->optFond[1]->setChecked(true);
        f->optFond_Click(1);
        Peindre(f->lblFond, couleur);
    }
}

frm_QRCode::frm_QRCode(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frm_QRCode"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("QR Code"));
    setStyleSheet(QStringLiteral("frm_QRCode { background: rgb(192, 192, 192); }"));
    g_instance = this;
    CreerControles();
}

frm_QRCode::~frm_QRCode() {
    // The title bar button closes the dialog without passing through Fermer, so the open state is
    // dropped here as well.
    D::QRCodeOuvert = vb::False;
    if (g_instance == this) g_instance = nullptr;
}

void frm_QRCode::CreerControles() {
    // This container and the two like it start without a parent; CreateTaskPanel hands each one to
    // its group of the panel.
    cnrTexte = new QWidget;
    Text1 = new QPlainTextEdit(cnrTexte);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(10.2);
    Text1->setFont(arial);
    auto* disposition = new QVBoxLayout(cnrTexte);
    disposition->setContentsMargins(0, 0, 3, 0);
    disposition->addWidget(Text1);
    cnrTexte->setMinimumHeight(Px(3600));
    connect(Text1, &QPlainTextEdit::textChanged, this, [this] { Text1_Change(); });

    cnrCorrectionLevel = new QWidget;
    cnrCorrectionLevel->setMinimumHeight(Px(3800));
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(cnrCorrectionLevel);
        b->setCheckable(true);
        // The button is twice the design width of 96 pixels, and its left edge moves back by half
        // of that, from 144 to 96, so its centre stays at 192. The rows fall at 16, 56, 96 and
        // 136.
        b->setGeometry(Px(2160) - Px(1440) / 2, Px(1440 + 600 * i) - Px(1200), Px(1440) * 2, Px(360));
        connect(b, &QPushButton::clicked, this, [this, i] { pbCorrectionLevel_Click(i); });
        pbCorrectionLevel[size_t(i)] = b;
    }

    cnrCouleurs = new QWidget;
    cnrCouleurs->setMinimumHeight(Px(5800));
    lblTitreMotif = new QLabel(QStringLiteral("Premier plan"), cnrCouleurs);
    lblTitreMotif->move(Px(1920), Px(720) - Px(600));
    // Each set of options in its own box, so that each keeps its own choice.
    Picture1 = new QWidget(cnrCouleurs);
    Picture1->setGeometry(Px(840), Px(1320) - Px(600), Px(3000), Px(720));
    const char* couleurs[] = {"Noir", "Couleur de premier plan"};
    for (int i = 0; i < 2; ++i) {
        auto* o = new QRadioButton(QString::fromUtf8(couleurs[i]), Picture1);
        o->setGeometry(0, Px(360 * i), Px(3000), Px(360));
        connect(o, &QRadioButton::clicked, this, [this, i] { optCouleur_Click(i); });
        optCouleur[size_t(i)] = o;
    }
    lblClicGauche = new QLabel(QStringLiteral("(Clic gauche sur la barre de couleurs)"), cnrCouleurs);
    lblClicGauche->move(Px(1440) - Px(600), Px(2400) - Px(600));
    lblClicGauche->hide();
    lblColor = new QLabel(cnrCouleurs);
    lblColor->setGeometry(Px(4080), Px(1200) - Px(600), Px(732), Px(732));
    Peindre(lblColor, 0);
    lblTitreFond = new QLabel(QStringLiteral("Arrière plan"), cnrCouleurs);
    lblTitreFond->move(Px(1920), Px(3480) - Px(600));
    Picture2 = new QWidget(cnrCouleurs);
    Picture2->setGeometry(Px(840), Px(4080) - Px(600), Px(3000), Px(1080));
    const char* fonds[] = {"Blanc", "Couleur d'arrière plan", "Transparent"};
    for (int i = 0; i < 3; ++i) {
        auto* o = new QRadioButton(QString::fromUtf8(fonds[i]), Picture2);
        o->setGeometry(0, Px(360 * i), Px(3000), Px(360));
        connect(o, &QRadioButton::clicked, this, [this, i] { optFond_Click(i); });
        optFond[size_t(i)] = o;
    }
    // No click handler runs for this choice; the swatch painted white below and the hidden hatch
    // already match it.
    optFond[0]->setChecked(true);
    lblClicDroit = new QLabel(QStringLiteral("(Clic droit sur la barre de couleurs)"), cnrCouleurs);
    lblClicDroit->move(Px(1560) - Px(600), Px(5400) - Px(600));
    lblClicDroit->hide();
    lblFond = new QLabel(cnrCouleurs);
    lblFond->setGeometry(Px(4080), Px(3960) - Px(600), Px(732), Px(732));
    Peindre(lblFond, Blanc);
    shpTrans = new QLabel(cnrCouleurs);
    // The hatched square lies exactly over the background swatch, and optFond_Click shows one or
    // the other.
    shpTrans->setGeometry(lblFond->geometry());
    shpTrans->setStyleSheet(QStringLiteral("QLabel { border: 1px solid black; }"));
    {
        QPixmap hachure(shpTrans->size());
        hachure.fill(Qt::white);
        QPainter p(&hachure);
        p.setBrush(QBrush(Qt::black, Qt::DiagCrossPattern));
        p.setPen(Qt::black);
        p.drawRect(hachure.rect().adjusted(0, 0, -1, -1));
        shpTrans->setPixmap(hachure);
    }
    shpTrans->hide();

    CreateTaskPanel();
    pbCreer = new QPushButton(QStringLiteral("Créer"), this);
    pbCreer->setGeometry(Px(600), 0, Px(1812), Px(372));
    connect(pbCreer, &QPushButton::clicked, this, [this] { pbCreer_Click(); });
    pbAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    pbAnnuler->setGeometry(Px(3600), 0, Px(1572), Px(372));
    connect(pbAnnuler, &QPushButton::clicked, this, [this] { pbAnnuler_Click(); });
}

void frm_QRCode::CreateTaskPanel() {
    TaskPanel = new qb::TaskPanel(this);
    // The groups are added as 0, 1 and 2 but addressed afterwards as 1, 2 and 3, so the text group
    // is number 1 in SetExpanded, Expanded and SetCaption.
    TaskPanel->AddGroup(0, Caption(CaptionGroupe1), cnrTexte);
    TaskPanel->AddGroup(1, Caption(CaptionGroupe2), cnrCorrectionLevel);
    TaskPanel->AddGroup(2, Caption(CaptionGroupe3), cnrCouleurs);
    for (int g = 1; g <= 3; ++g) TaskPanel->SetExpanded(g, false);
    TaskPanel->SetExpanded(1, true);
}

void frm_QRCode::Form_Load() {
    resize(Px(6000), Px(8000));
    if (QScreen* ecran = screen()) move(ecran->availableGeometry().center() - rect().center());
    setWindowTitle(Caption(CaptionTitre));
    // The four level captions have to stay consecutive, 964 to 967; the message for a text that is
    // too long finds its level name in the same way.
    for (int i = 0; i < 4; ++i) pbCorrectionLevel[size_t(i)]->setText(Caption(CaptionNiveau0 + i));
    lblTitreMotif->setText(Caption(CaptionPremierPlan));
    lblTitreFond->setText(Caption(CaptionArrierePlan));
    optCouleur[0]->setText(Caption(CaptionNoir));
    optCouleur[1]->setText(Caption(CaptionCouleurPremierPlan));
    optFond[0]->setText(Caption(CaptionBlanc));
    optFond[1]->setText(captions_propres::Texte(captions_propres::FondQRCouleur));
    optFond[2]->setText(Caption(CaptionTransparent));
    pbCreer->setText(Caption(CaptionCreer));
    pbAnnuler->setText(Caption(CaptionAnnuler));
    lblClicGauche->setText(Caption(CaptionClicGauche));
    lblClicDroit->setText(Caption(CaptionClicDroit));
    // The labels were only moved when they were created, so each gets its size here, from its
    // final caption.
    for (QLabel* l : {lblTitreMotif, lblTitreFond, lblClicGauche, lblClicDroit}) l->adjustSize();
    CorrectionLevel = 1;
    ActuCorrectionLevel();
    optCouleur[0]->setChecked(true);
    // Called by hand because setChecked emits no clicked signal; it paints the swatch black and
    // hides the hint.
    optCouleur_Click(0);
    D::QRCodeOuvert = vb::True;
}

void frm_QRCode::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Form_Activate();
}

void frm_QRCode::Form_Activate() {
    // The text box can take the keyboard only while its group is unfolded.
    if (TaskPanel->Expanded(1)) Text1->setFocus();
}

void frm_QRCode::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    TaskPanel->setGeometry(0, 0, width(), std::max(0, height() - 60));
    pbCreer->move(pbCreer->x(), height() - 42);
    pbAnnuler->move(pbAnnuler->x(), height() - 42);
}

void frm_QRCode::Text1_Change() {
    QString texte = Text1->toPlainText();
    if (texte.size() > LongueurMax) {
        // The box holds at most LongueurMax characters, as a maximum-length
        // box does: a paste that goes past it keeps the characters that fit.
        int curseur = 0;
        texte = TexteLimite(texteAccepte_, texte, curseur);
        // Without the blocker, setPlainText would call this method again from inside itself. It
        // also sends the cursor to the start, so the place worked out by TexteLimite is put back
        // afterwards.
        const QSignalBlocker bloqueur(Text1);
        Text1->setPlainText(texte);
        QTextCursor c = Text1->textCursor();
        c.setPosition(curseur);
        Text1->setTextCursor(c);
    }
    // Kept after each change as the text the next one is compared with. It never exceeds
    // LongueurMax, which TexteLimite relies on.
    texteAccepte_ = texte;
    TaskPanel->SetCaption(1, Caption(CaptionTexte) + QString(20, QLatin1Char(' ')) + Caption(CaptionCaracteres) +
                                 QString::number(texte.size()) + QStringLiteral(" / ") + QString::number(LongueurMax));
}

int frm_QRCode::OptionCouleur() const { return optCouleur[1]->isChecked() ? 1 : 0; }

int frm_QRCode::OptionFond() const {
    for (int i = 0; i < 3; ++i)
        if (optFond[size_t(i)]->isChecked()) return i;
    return 0;
}

void frm_QRCode::optCouleur_Click(int index) {
    Peindre(lblColor, index == 0 ? 0 : D::CouleurRemplissage);
    lblClicGauche->setVisible(index == 1);
}

void frm_QRCode::optFond_Click(int index) {
    if (index == 2) {
        lblFond->hide();
        shpTrans->show();
    } else {
        Peindre(lblFond, index == 0 ? Blanc : D::CouleurFond);
        lblFond->show();
        shpTrans->hide();
    }
    lblClicDroit->setVisible(index == 1);
}

void frm_QRCode::pbCorrectionLevel_Click(int index) {
    CorrectionLevel = index;
    ActuCorrectionLevel();
}

void frm_QRCode::ActuCorrectionLevel() {
    // A click toggles a checkable button by itself, so clicking the current level would uncheck
    // it. Setting all four from CorrectionLevel puts it back and leaves exactly one checked.
    for (int i = 0; i < 4; ++i) pbCorrectionLevel[size_t(i)]->setChecked(i == CorrectionLevel);
}

void frm_QRCode::Refuser(const QString& message) {
    // The flag is lowered only after the message has been closed; pbCreer_Click raised it before
    // the attempt, and the dialog now stays open.
    vb::MsgBox(message, vb::vbOKOnly);
    D::FermetureQRCode = vb::False;
}

bool frm_QRCode::CreerQRCode() {
    const QString texte = Text1->toPlainText();
    if (texte.isEmpty()) {
        Refuser(Caption(CaptionTexteVide));
        return false;
    }
    const int fond = OptionFond();
    // Over a transparent background there is no known colour to compare with, so the test is left
    // out.
    if (OptionCouleur() == 1 && fond != 2) {
        // The background the code will have: white for "Blanc".
        const uint32_t arrierePlan = fond == 0 ? Blanc : D::CouleurFond;
        // The modules have to be darker than the background by at least 125. White leaves 255 -
        // 125 = 130: yellow, at 170, is refused, red, at 85, passes, and a colour at exactly 130
        // is still accepted.
        if (Luminosite(arrierePlan) - 125 < Luminosite(D::CouleurRemplissage)) {
            Refuser(Caption(CaptionContraste));
            return false;
        }
    }
    // OuvrirQRCode reads whatever stands at this path, so the previous code is removed before a
    // new one is tried.
    if (QFile::exists(CheminBitmap())) QFile::remove(CheminBitmap());
    // The capacity counts bytes, not characters, and "é" takes two in UTF-8. A text that fits the
    // box can thus still be too long for the chosen level, and the message gives the byte count
    // beside the capacity.
    const QByteArray octets = texte.toUtf8();
    const auto niveau = qb::QrLevel(CorrectionLevel);
    qb::QrModules code;
    const qb::QrResult resultat = qb::EncodeQr(octets, niveau, code);
    if (resultat == qb::QrResult::TooLong) {
        Refuser(captions_propres::Texte(captions_propres::TexteQRTropLong)
                    .arg(octets.size())
                    .arg(Caption(CaptionNiveau0 + CorrectionLevel))
                    .arg(qb::QrCapacityBytes(niveau)));
        return false;
    }
    const QString echec = captions_propres::Texte(captions_propres::QRCodeNonCree);
    if (resultat != qb::QrResult::Ok) {
        Refuser(echec.arg(QStringLiteral("libqrencode")));
        return false;
    }
    const QImage modules = PeindreModules(code, CouleurModules(OptionCouleur() == 1, D::CouleurRemplissage));
    qb::CreatePrivateFolder(QFileInfo(CheminBitmap()).absolutePath());
    // A save that stopped halfway can leave part of a file, which is removed before the refusal.
    if (!modules.save(CheminBitmap(), "BMP")) {
        QFile::remove(CheminBitmap());
        Refuser(echec.arg(CheminBitmap()));
        return false;
    }
    QString erreur;
    if (!OuvrirQRCode(fond, erreur)) {
        Refuser(echec.arg(erreur));
        return false;
    }
    // Reached only once the object is complete, so a refused code saves no state.
    mod_UndoRedo::SauverEtat(true);
    // The open position panel shows the new code, now the current object:
    // a typed X or Y then moves it from where it is.
    frm_LTWH::RafraichirSiOuvert();
    return true;
}

void frm_QRCode::pbCreer_Click() {
    // Raised before the attempt and left up on success; each refusal in CreerQRCode goes through
    // Refuser, which lowers it again.
    D::FermetureQRCode = vb::True;
    if (!CreerQRCode()) return;
    Fermer();
    // Fermer only marks the dialog for deletion, and this line uses none of its members. The timer
    // starts only if the main window exists.
    if (frm_SVG* principal = frm_SVG::Instance()) principal->TimerQRCode.start();
}

void frm_QRCode::pbAnnuler_Click() {
    D::FermetureQRCode = vb::True;
    Fermer();
    if (frm_SVG* principal = frm_SVG::Instance()) principal->TimerQRCode.start();
}

void frm_QRCode::Fermer() {
    // The shared state is cleared before the window closes, because the object itself is deleted
    // later, from the event loop. From here on CouleurChoisie finds no dialog, and AfficherEnfant
    // makes a new one.
    D::QRCodeOuvert = vb::False;
    if (g_instance == this) g_instance = nullptr;
    hide();
    close();
}
