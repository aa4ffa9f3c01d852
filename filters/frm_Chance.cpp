/*
 * Shows the original photo beside one of several computed variants, lets the user browse them by
 * dots, arrows or keys, and applies the chosen one. Form_Load must succeed first: it prepares the
 * reduced picture, its pixel array, the histogram and the points the levels variants need. Showing
 * the window then computes every variant into its own label, all stacked in one place, so browsing
 * only changes which label is visible. The computing goes through the shared mod_Declaration
 * pictures and arrays, one variant at a time. Whatever the outcome, AfficherModal ends by emptying
 * the working picture and its arrays.
 */
#include "filters/frm_Chance.h"

#include "canvas/mod_Tracer.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/busy_cursor.h"
#include "document/mod_PreparationFinir.h"
#include "document/mod_UndoRedoImage.h"
#include "document/state_clipboard.h"
#include "document/state_retouche.h"
#include "document/state_undo.h"
#include "i18n/mod_Caption.h"
#include "platform/dialogs.h"
#include "platform/window_place.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

namespace D = mod_Declaration;
namespace C = mod_Chance;

namespace {

constexpr int32_t kEcart = 20, kLargeurPuces = 318, kHauteurPuces = 33, kLargeurBoutons = 350;
constexpr int32_t kTaillePuce = 8, kTailleFleche = 16;

QString Caption(int32_t n) { return mod_Caption::CaptionOuVide(n); }

// Without a screen the height is 0, which makes TaillePhoto use its smaller limit.
int32_t HauteurEcran() {
    const QScreen* ecran = QGuiApplication::primaryScreen();
    return ecran ? ecran->geometry().height() : 0;
}

QString StylePuce(bool choisie) {
    return choisie ? QStringLiteral("QToolButton{background:#E0E0E0;border:none;border-radius:4px;}")
                   : QStringLiteral("QToolButton{background:#808080;border:none;border-radius:4px;}");
}

// A photo stretched over its box: the preview is mostly enlarged (to a width
// of 400 at least) or shrunk to the screen, and a copy of nearest pixels
// would show the edges of the photo as stair steps.
QPixmap Etiree(const QImage& image, QSize taille) {
    return QPixmap::fromImage(mod_PreparationFinir::Reechantillonner(image, taille.width(), taille.height()));
}

} // namespace

// Brings the longer side between 400 and the limit s, and the other side follows the proportions,
// rounded down. On a screen 1080 high, 3000 x 2000 becomes 800 x 533 and 300 x 200 becomes 400 x
// 266. A square photo takes the second branch, with the same result either way. The 64-bit product
// keeps large sizes from overflowing.
QSize frm_Chance::TaillePhoto(int32_t w, int32_t h, int32_t hauteurEcran) {
    if (w <= 0 || h <= 0) return {};
    const int32_t s = hauteurEcran > 980 ? 800 : 600;
    auto cote = [s](int32_t v) { return v > s ? s : (v <= 400 ? 400 : v); };
    if (w > h) {
        const int32_t l = cote(w);
        return {l, int32_t(int64_t(l) * h / w)};
    }
    const int32_t ht = cote(h);
    return {int32_t(int64_t(ht) * w / h), ht};
}

// CustomizeWindowHint with only the title hint leaves out the close button, so the window is left
// through its own buttons and keys. Photo[0] holds the original and the following labels hold the
// variants under their own numbers.
frm_Chance::frm_Chance(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setModal(true);
    setWindowTitle(Caption(898));
    setAutoFillBackground(true);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, QColor(64, 64, 64));
    setPalette(fond);
    for (auto& photo : Photo) {
        photo = new QLabel(this);
        photo->hide();
    }
    Photo[0]->show();
    picCompare = new QLabel(this);
    picCompare->hide();
    lblOrigine = new QLabel(QStringLiteral("Photo d'origine"), this);
    lblOrigine->setAlignment(Qt::AlignCenter);
    lblOrigine->setStyleSheet(QStringLiteral("color:#E0E0E0;"));
    QFont police(QStringLiteral("Arial"));
    police.setPointSizeF(13.8);
    lblOrigine->setFont(police);
    lblOrigine->hide();
    puces_ = new QWidget(this);
    puces_->resize(kLargeurPuces, kHauteurPuces);
    puces_->hide();
    // Dots are numbered from 1 like the variants, so slot 0 is not filled here. Dot i sits at x =
    // 50 + 30 i, the first at 80, and each handler captures its own i by value.
    for (int32_t i = 1; i <= C::NombreVariantes; ++i) {
        QToolButton* puce = new QToolButton(puces_);
        puce->setFixedSize(kTaillePuce, kTaillePuce);
        puce->move(50 + 30 * i, (kHauteurPuces - kTaillePuce) / 2);
        connect(puce, &QToolButton::clicked, this, [this, i] { shpChoix15_Click(i); });
        shpChoix15[size_t(i)] = puce;
    }
    FlecheG15 = new QToolButton(puces_);
    FlecheD15 = new QToolButton(puces_);
    for (QToolButton* fleche : {FlecheG15, FlecheD15}) {
        fleche->setAutoRaise(true); // highlighted while the pointer is over it
        fleche->setFixedSize(kTailleFleche, kTailleFleche);
    }
    FlecheG15->setArrowType(Qt::LeftArrow);
    FlecheD15->setArrowType(Qt::RightArrow);
    const int32_t yFleche = (kHauteurPuces - kTailleFleche) / 2;
    FlecheG15->move(0, yFleche);
    FlecheD15->move(kLargeurPuces - kTailleFleche, yFleche);
    connect(FlecheG15, &QToolButton::clicked, this, [this] { Precedent(); });
    connect(FlecheD15, &QToolButton::clicked, this, [this] { Suivant(); });
    cmdComparer = new QPushButton(QStringLiteral("\u25D1"), this);
    cmdComparer->setToolTip(Caption(324));
    cmdConfirmer = new QPushButton(Caption(919), this);
    cmdAnnuler = new QPushButton(Caption(920), this);
    cmdConfirmer->hide();
    cmdAnnuler->hide();
    connect(cmdComparer, &QPushButton::clicked, this, [this] { cmdComparer_Click(); });
    connect(cmdConfirmer, &QPushButton::clicked, this, [this] { cmdConfirmer_Click(); });
    connect(cmdAnnuler, &QPushButton::clicked, this, [this] { cmdAnnuler_Click(); });
    // Every control hands the chooser's keys to the window.
    for (QWidget* enfant : findChildren<QWidget*>()) enfant->installEventFilter(this);
}

// The order matters: the sizes are read after the preview is loaded, the pixel array is filled
// before Compter reads it, and the points are drawn from the finished histogram. On false,
// AfficherModal opens no dialog.
bool frm_Chance::Form_Load() {
    if (!C::ChargerApercuChance()) return false;
    const int32_t w = D::LargeurApercu, h = D::HauteurApercu;
    if (w <= 0 || h <= 0) return false;
    const QSize taille = TaillePhoto(w, h, HauteurEcran());
    Photo[0]->resize(taille);
    picCompare->resize(taille);
    choix_ = 1;
    Choisir(1);
    puces_->show();
    C::PreparerTables();
    D::sDataRoot = mod_UndoRedoImage::PixelsImage(D::sImageRoot);
    // Four bytes a pixel and one spare, all zero: a 400 x 300 preview gives 480001 bytes.
    D::sPixelSelected.assign(size_t(w) * 4 * size_t(h) + 1, 0);
    histo_ = C::Compter(D::sDataRoot, w, h);
    points_ = C::AnalyserHistogramme(histo_);
    return true;
}

// Centres two boxes of width w with a gap of 20 and keeps 160 pixels of height for the caption and
// buttons. In a 1920 x 1080 window with an 800 x 533 photo, the left box is at x = (1920 - 1600 -
// 20) / 2 = 150, the right one at 970, and both at y = 193.
void frm_Chance::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int32_t w = Photo[0]->width(), h = Photo[0]->height();
    const int32_t gauche = (width() - 2 * w - kEcart) / 2, haut = (height() - 160 - h) / 2;
    Photo[0]->move(gauche, haut);
    const int32_t gauche1 = gauche + w + kEcart;
    // Variants and comparison picture share one rectangle, so showing the comparison covers the
    // variant exactly.
    for (size_t k = 1; k < Photo.size(); ++k) Photo[k]->setGeometry(gauche1, haut, w, h);
    picCompare->setGeometry(gauche1, haut, w, h);
    lblOrigine->setGeometry(gauche, haut + h + kEcart, w, lblOrigine->sizeHint().height());
    puces_->move(gauche1 + (w - kLargeurPuces) / 2, lblOrigine->y());
    const int32_t largeur = kLargeurBoutons / 2 - 5, hautBoutons = lblOrigine->y() + lblOrigine->height() + 10 + kEcart;
    cmdConfirmer->setGeometry(gauche1 + (w - kLargeurBoutons) / 2, hautBoutons, largeur, cmdConfirmer->sizeHint().height());
    cmdAnnuler->setGeometry(cmdConfirmer->x() + largeur + 10, hautBoutons, largeur, cmdAnnuler->sizeHint().height());
    cmdComparer->move(puces_->x() + kLargeurPuces + 40, puces_->y());
    // These controls were hidden by the constructor and appear only now that they have a place.
    for (QWidget* c : {static_cast<QWidget*>(lblOrigine), static_cast<QWidget*>(cmdAnnuler),
                       static_cast<QWidget*>(cmdConfirmer)})
        c->show();
    picCompare->raise();
}

// The original and all variants are computed again each time the window is shown. The focus goes
// to the window itself and not to one of its buttons.
void frm_Chance::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Form_Activate();
    activateWindow();
    setFocus();
}

void frm_Chance::Form_Activate() {
    SetOriginalChance();
    for (int32_t k = 1; k <= C::NombreVariantes; ++k) SetVariante(k);
}

// Both labels get the same pixmap: one stays on the left, the other can be laid over the variant
// for a comparison in place.
void frm_Chance::SetOriginalChance() {
    if (D::sImageRoot.isNull()) return;
    const QPixmap photo = Etiree(D::sImageRoot, Photo[0]->size());
    Photo[0]->setPixmap(photo);
    picCompare->setPixmap(photo);
}

// The height is worked out again from the label's width and the preview's proportions: for a 600 x
// 400 preview in a label 800 wide, 800 x 400 / 600 = 533. The test keeps a zero width out of the
// division.
void frm_Chance::DrawPhoto(const QImage& image, int32_t k) {
    QLabel* photo = Photo[size_t(k)];
    if (D::LargeurApercu > 0) photo->resize(photo->width(), photo->width() * D::HauteurApercu / D::LargeurApercu);
    photo->setPixmap(Etiree(image, photo->size()));
}

// One variant on the preview: the levels records follow the variant.
void frm_Chance::SetVariante(int32_t k) {
    const int32_t w = D::LargeurApercu, h = D::HauteurApercu;
    if (D::sImageRoot.isNull()) return;
    // Variants from 5 up are the levels ones; their records must be set before CalculerVariante
    // runs.
    if (k >= 5) C::DefinirNiveaux(points_, k);
    // Each variant starts from a fresh copy of the original pixels, otherwise it would build on
    // the one computed before it.
    D::sData = D::sDataRoot;
    C::CalculerVariante(k, D::sData, D::sDataRoot, D::sPixelSelected, w, h, histo_);
    D::sImage = mod_UndoRedoImage::ImagePixels(D::sData, w, h);
    DrawPhoto(D::sImage, k);
    // The label now holds its own pixmap, so the shared picture is given up before the next
    // variant.
    D::sImage = QImage();
}

// Computes nothing, it only swaps visibility. The callers keep choix between 1 and
// NombreVariantes; another value would hide every variant.
void frm_Chance::Choisir(int32_t choix) {
    choix_ = choix;
    for (int32_t i = 1; i <= C::NombreVariantes; ++i) Photo[size_t(i)]->setVisible(i == choix_);
    SetChoixPuces();
}

void frm_Chance::SetChoixPuces() {
    for (int32_t i = 1; i <= C::NombreVariantes; ++i) shpChoix15[size_t(i)]->setStyleSheet(StylePuce(i == choix_));
}

// Moving past the last variant returns to the first, and Precedent wraps the other way.
void frm_Chance::Suivant() { Choisir(choix_ == C::NombreVariantes ? 1 : choix_ + 1); }
void frm_Chance::Precedent() { Choisir(choix_ == 1 ? C::NombreVariantes : choix_ - 1); }
void frm_Chance::shpChoix15_Click(int32_t i) {
    if (i >= 1 && i <= C::NombreVariantes) Choisir(i);
}

void frm_Chance::cmdComparer_Click() {
    picCompare->setVisible(!picCompare->isVisible());
    picCompare->raise();
}

// isVisibleTo(this) tells whether the comparison would show if the window did, so the answer also
// holds while the window itself is hidden.
bool frm_Chance::ComparaisonVisible() const { return picCompare->isVisibleTo(this); }

// Takes the codes CodeTouche gives. Moving left or right also hides the comparison, which would
// otherwise cover the variant just chosen.
void frm_Chance::Form_KeyDown(int32_t touche) {
    switch (touche) {
    case 39: Suivant(); picCompare->hide(); break;
    case 37: Precedent(); picCompare->hide(); break;
    case 38: picCompare->show(); picCompare->raise(); break;
    case 40: picCompare->hide(); break;
    case 13: cmdConfirmer_Click(); break;
    case 27: cmdAnnuler_Click(); break;
    default: break;
    }
}

// Variant 1 is the stretch, 2 to 4 use weights chosen by number, and the rest use levels. The
// reduced pictures are released first, so the final computation cannot count on them. The window
// closes whether or not the call succeeded; only the return value tells.
bool frm_Chance::cmdConfirmer_Click() {
    D::sImage = D::sImageRoot = QImage();
    bool ecrit = false;
    if (choix_ == 1) {
        ecrit = C::AppliquerStretchChance();
    } else if (choix_ <= 4) {
        const C::Poids p = C::PoidsLunettes(choix_);
        ecrit = C::AppliquerLunettesChance(C::LigneGamma, p.rouge, p.vert, p.bleu);
    } else {
        // The levels records are shared, and Form_Activate left them set for the last variant it
        // drew, so they must be set again for the chosen one. The points come from the reduced
        // picture's histogram.
        C::DefinirNiveaux(points_, choix_);
        ecrit = C::AppliquerNiveauChance();
    }
    accept();
    return ecrit;
}

void frm_Chance::cmdAnnuler_Click() { reject(); }

namespace {

// The chooser's keys by their codes; 0 for the others.
int32_t CodeTouche(const QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    default: return 0;
    }
}

} // namespace

// A chooser key stops here, so QDialog does not apply its own handling of Enter and Escape. Other
// keys go on to it.
void frm_Chance::keyPressEvent(QKeyEvent* event) {
    if (const int32_t code = CodeTouche(event)) {
        Form_KeyDown(code);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The chooser's keys act the same whichever control has the focus.
bool frm_Chance::eventFilter(QObject* objet, QEvent* event) {
    // Returning true keeps the key from the focused control: Enter confirms the choice instead of
    // pressing that button, and the arrows change variant instead of moving the focus. Space has
    // code 0 and still presses the focused button.
    if (event->type() == QEvent::KeyPress) {
        if (const int32_t code = CodeTouche(static_cast<QKeyEvent*>(event))) {
            Form_KeyDown(code);
            return true;
        }
    }
    return QDialog::eventFilter(objet, event);
}

// Also runs after a cancel or a failed load, so it must not expect the pictures or the arrays to
// be filled. A confirmed variant has to be delivered before this point, since the current picture
// is emptied here.
void frm_Chance::Decharger() {
    if (QProgressBar* barre = main_window::BarreProgression()) barre->hide();
    D::curImageRoot = QImage();
    mod_PreparationFinir::RemplacerImageCourante(QImage());
    // Swapping with an empty temporary gives the memory back, whereas clear() would keep the
    // capacity.
    for (auto* h : {&D::DataHR, &D::DataHG, &D::DataHB}) std::vector<int32_t>().swap(*h);
    for (auto* v : {&D::PixelSelected, &D::data, &D::DataRoot}) std::vector<uint8_t>().swap(*v);
    D::ActionEnCours = false;
    busy_cursor::CurseurFleche();
    mod_Tracer::Redessiner(false);
}

void frm_Chance::AfficherModal(QWidget* owner) {
    {
        // The inner block destroys the form, with its labels and pixmaps, before Decharger empties
        // the shared data.
        frm_Chance form(owner);
        if (form.Form_Load()) {
            if (qb::DialogScript* script = qb::DialogScript::current()) {
                qb::ScriptedDialog question;
                question.kind = qb::ScriptedDialog::Kind::Text;
                question.text = question.title = form.windowTitle();
                const std::optional<QString> reponse = script->takeText(question);
                // No answer or one that is not a number gives 0, which confirms nothing and so
                // acts as a cancel; "3" selects variant 3 and confirms it. The window is not shown
                // on this route, so no variant is drawn and the confirmation works from what
                // Form_Load prepared.
                const int32_t choix = reponse ? reponse->toInt() : 0;
                if (choix >= 1 && choix <= C::NombreVariantes) {
                    form.shpChoix15_Click(choix);
                    form.cmdConfirmer_Click();
                }
            } else {
                qb::Maximiser(form);
                form.exec();
            }
        }
    }
    Decharger();
}
