// The colour pane's window: its controls and layout, the colour model that
// every change of colour goes through, the painting of the field, the bar
// and their markers, the border toggle and the calls of the rest of the
// program.
#include "ui/frmColorPicker.h"

#include "core/main_window.h"
#include "core/mod_GDI.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "core/state_worker.h"
#include "document/state_editing.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Caption.h"
#include "platform/slider.h"
#include "platform/vb_numbers.h"
#include "ui/bascule_bordure.h"
#include "ui/ctxUpDown.h"
#include "ui/frm_Attributs.h"
#include "ui/mod_Couleur.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace D = mod_Declaration;

namespace {

// Holds the pane without owning it and turns null when Qt destroys the pane. The static entry
// points fetch it through Instance() and return quietly when there is no pane.
QPointer<frmColorPicker> g_instance;

// The pane selects the whole text of each box it rewrites without the focus,
// so that a click or Tab into the box types over the value; but a box
// without the focus hides its selection, as the desktop's boxes do. Its
// selection is drawn in its own colours until the box takes the focus.
class SelectionAuFocus : public QObject {
public:
    // The filter is a child of its box and is destroyed with it, so callers create it and keep no
    // pointer. The first Montrer gives the right look before any focus event has come.
    explicit SelectionAuFocus(QLineEdit& boite) : QObject(&boite) {
        boite.installEventFilter(this);
        Montrer(boite, boite.hasFocus());
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::FocusIn || type == QEvent::FocusOut)
            Montrer(*static_cast<QLineEdit*>(watched), type == QEvent::FocusIn);
        // False lets the box go on to handle the focus change itself; the filter changes colours
        // and nothing else.
        return false;
    }

private:
    // Without the focus, the selection takes the box's own Base and Text colours and so looks like
    // plain text. With it, the application's highlight colours come back. Base is read from the
    // box, not from the application, so a box with a background of its own hides its selection in
    // that background.
    static void Montrer(QLineEdit& boite, bool montree) {
        const QPalette systeme = QApplication::palette(&boite);
        QPalette p = boite.palette();
        for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
            const QColor fond = montree ? systeme.color(g, QPalette::Highlight) : p.color(g, QPalette::Base);
            const QColor texte = montree ? systeme.color(g, QPalette::HighlightedText) : p.color(g, QPalette::Text);
            p.setColor(g, QPalette::Highlight, fond);
            p.setColor(g, QPalette::HighlightedText, texte);
        }
        boite.setPalette(p);
    }
};

} // namespace

frmColorPicker* frmColorPicker::Instance() { return g_instance.data(); }

// The controls must exist before Form_Load, which translates, places and fills them.
frmColorPicker::frmColorPicker(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmColorPicker"));
    g_instance = this;
    CreerControles();
    Form_Load();
}

frmColorPicker::~frmColorPicker() {
    // Form_Unload: the worker ends before the members it may call go.
    if (MTC) MTC->EndThread();
    MTC.reset();
}

// ---------------------------------------------------------------------------
// Controls
// ---------------------------------------------------------------------------

void frmColorPicker::CreerControles() {
    // These two labels mark out the field and the bar and receive the mouse. The colours and
    // markers are painted on the pane itself by DessinerSelecteur, at the labels' positions.
    imgRect = new QLabel(this);
    imgRect->setObjectName(QStringLiteral("imgRect"));
    imgBar = new QLabel(this);
    imgBar->setObjectName(QStringLiteral("imgBar"));
    for (QLabel* l : {imgRect, imgBar}) {
        l->setMouseTracking(true);
        l->installEventFilter(this);
    }

    fraColors = new QGroupBox(QStringLiteral("Référence"), this);
    fraColors->setObjectName(QStringLiteral("fraColors"));
    fraColors->resize(173, 61);
    picReference = new QWidget(fraColors);
    picReference->setObjectName(QStringLiteral("picReference"));
    picReference->setGeometry(48, 16, 57, 37);
    labOld = new QLabel(picReference);
    labOld->setObjectName(QStringLiteral("labOld"));
    labNew = new QLabel(picReference);
    labNew->setObjectName(QStringLiteral("labNew"));
    picReferenceBordure = new QWidget(fraColors);
    picReferenceBordure->setObjectName(QStringLiteral("picReferenceBordure"));
    picReferenceBordure->setGeometry(48, 19, 57, 29);
    picReferenceBordure->hide();
    lblBordure = new QLabel(picReferenceBordure);
    lblBordure->setObjectName(QStringLiteral("lblBordure"));
    lblBordure->setGeometry(0, 8, 53, 17);
    for (QLabel* l : {labOld, labNew, lblBordure}) l->setAutoFillBackground(true);
    labOld->installEventFilter(this);
    cnrBorderColor = new QLabel(fraColors);
    cnrBorderColor->setObjectName(QStringLiteral("cnrBorderColor"));
    cnrBorderColor->move(8, 20);
    imgBorderColor = new BasculeBordure(cnrBorderColor);
    imgBorderColor->Click_ = [this](int k) { imgBorderColor_Click(k); };
    imgBorderColor->MouseMove_ = [this](int k) { imgBorderColor_MouseMove(k); };
    cmdPicker = new QPushButton(fraColors);
    cmdPicker->setObjectName(QStringLiteral("cmdPicker"));
    cmdPicker->setGeometry(112, 20, 25, 25);
    QObject::connect(cmdPicker, &QPushButton::clicked, this, [this] { cmdPicker_Click(); });

    // The design texts are no entry of the user's.
    MiseAJourTextes = true;
    CreerNumerique();
    MiseAJourTextes = false;

    SliderTransparence = new qb::Slider(this);
    SliderTransparence->setObjectName(QStringLiteral("SliderTransparence"));
    SliderTransparence->SetRange(0, 255);
    SliderTransparence->SetPosition(255);
    SliderTransparence->resize(173, 25);
    // The handlers are attached after the range and the starting position are set, so that setup
    // does not run them.
    SliderTransparence->MouseDown_ = [this] { SliderTransparence_OnMouseDown(); };
    SliderTransparence->PositionChange_ = [this] { SliderTransparence_OnPositionChange(); };
    SliderTransparence->MouseUp_ = [this] { SliderTransparence_OnMouseUp(); };

    // The group boxes and Picture1 cover much of the pane, so moves over them are caught by
    // eventFilter and handed to Form_MouseMove. Tracking is needed for moves to arrive with no
    // button held.
    for (QWidget* w : {static_cast<QWidget*>(fraColors), static_cast<QWidget*>(fraNumeric), Picture1}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    setMouseTracking(true);

    tmrKeyboard.setInterval(500);
    QObject::connect(&tmrKeyboard, &QTimer::timeout, this, [this] { tmrKeyboard_Timer(); });
    tmrKeyboard.start();
}

// Builds an entry box whose changes go to TexteChange together with its tag, "rgb", "hsb" or
// "hex", which tells the handler the kind of value. Six characters are enough for a full RRGGBB
// entry.
QLineEdit* frmColorPicker::CreerBoite(const char* nom, QPoint position, const QString& tag) {
    auto* box = new QLineEdit(Picture1);
    box->setObjectName(QString::fromLatin1(nom));
    box->setGeometry(position.x(), position.y(), 29, 18);
    box->setAlignment(Qt::AlignRight);
    box->setMaxLength(6);
    new SelectionAuFocus(*box);
    // textChanged is emitted for texts set by code as well as for typed ones, which is why the
    // pane raises MiseAJourTextes round its own writes.
    QObject::connect(box, &QLineEdit::textChanged, this, [this, tag, box] { TexteChange(tag, box); });
    return box;
}

// The box must already exist, because its pointer is captured here by value along with the largest
// value it may reach. At x 80 the arrows stand just right of a box that ends at 48 + 29 = 77.
ctxUpDown* frmColorPicker::CreerSpin(const char* nom, int32_t y, QLineEdit* boite, double maximum) {
    auto* spin = new ctxUpDown(Picture1);
    spin->setObjectName(QString::fromLatin1(nom));
    spin->setGeometry(80, y, 13, 18);
    spin->Spin_ = [this, boite, maximum](int32_t pas) { Spin(boite, maximum, pas); };
    return spin;
}

void frmColorPicker::CreerNumerique() {
    fraNumeric = new QGroupBox(QStringLiteral("Composantes"), this);
    fraNumeric->setObjectName(QStringLiteral("fraNumeric"));
    fraNumeric->resize(173, 257);
    Picture1 = new QWidget(fraNumeric);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(8, 16, 153, 233);
    // One row of the numeric pane. The pointer-to-pointer members are the addresses of the pane's
    // own fields, so the loop below can create each control and store it in its field.
    struct Ligne {
        const char* option;
        const char* texte;
        QRadioButton** opt;
        const char* boite;
        QLineEdit** txt;
        const char* spin;
        ctxUpDown** upd;
        double maximum;
        const char* tag;
    };
    const Ligne lignes[] = {
        {"optRed", "&R", &optRed, "txtRed", &txtRed, "updRed", &updRed, 255, "rgb"},
        {"optGreen", "&G", &optGreen, "txtGreen", &txtGreen, "updGreen", &updGreen, 255, "rgb"},
        {"optBlue", "&B", &optBlue, "txtBlue", &txtBlue, "updBlue", &updBlue, 255, "rgb"},
        {"optHue", "&H", &optHue, "txtHue", &txtHue, "updHue", &updHue, 359, "hsb"},
        {"optSat", "&S", &optSat, "txtSat", &txtSat, "updSat", &updSat, 100, "hsb"},
        {"optBri", "&B", &optBri, "txtBri", &txtBri, "updBri", &updBri, 100, "hsb"},
    };
    // Rows are 24 pixels apart, with 32 between 56 and 88 to set the RGB group off from the HSB
    // group.
    const int32_t rangs[] = {8, 32, 56, 88, 112, 136};
    for (size_t i = 0; i < std::size(lignes); ++i) {
        // The six options share Picture1 as parent, so Qt makes them exclusive across both groups
        // and checking one clears the other five.
        const Ligne& l = lignes[i];
        *l.opt = new QRadioButton(QString::fromUtf8(l.texte), Picture1);
        (*l.opt)->setObjectName(QString::fromLatin1(l.option));
        (*l.opt)->setGeometry(8, rangs[i], 40, 18);
        // clicked comes from the user and not from setChecked, so choosing the hue option below
        // does not start a refresh while the pane is still being built.
        QObject::connect(*l.opt, &QRadioButton::clicked, this, [this] { OptionMode_Click(); });
        *l.txt = CreerBoite(l.boite, QPoint(48, rangs[i]), QString::fromLatin1(l.tag));
        *l.upd = CreerSpin(l.spin, rangs[i], *l.txt, l.maximum);
    }
    optHue->setChecked(true);
    const char* unites[] = {"°", "%", "%"};
    for (int i = 0; i < 3; ++i) {
        auto* unite = new QLabel(QString::fromUtf8(unites[i]), Picture1);
        // The units belong to the last three rows, hence 3 + i; x 96 clears the arrows, which end
        // at 80 + 13 = 93.
        unite->move(96, rangs[3 + i]);
    }
    auto* diese = new QLabel(QStringLiteral("#"), Picture1);
    diese->move(36, 170);
    txtNewColor = CreerBoite("txtNewColor", QPoint(48, 168), QStringLiteral("hex"));
    // CreerBoite gives every box a width of 29, too narrow for six hexadecimal digits.
    txtNewColor->resize(56, 18);
    txtNewColor->setText(QStringLiteral("000000"));
    // Adds the pane as a second filter beside SelectionAuFocus, so that eventFilter can refuse a
    // key before the box receives it.
    txtNewColor->installEventFilter(this);
    Label7 = new QLabel(QStringLiteral("CMJN :"), Picture1);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->move(8, 196);
    QLineEdit** cmjn[] = {&txtCyan, &txtMagenta, &txtYellow, &txtBlack};
    const char* noms[] = {"txtCyan", "txtMagenta", "txtYellow", "txtBlack"};
    // These boxes are not linked to TexteChange: they show figures that SetColor computes and have
    // no way back into the colour. Three characters hold the largest value, 100.
    for (int i = 0; i < 4; ++i) {
        auto* box = new QLineEdit(Picture1);
        box->setObjectName(QString::fromLatin1(noms[i]));
        box->setGeometry(16 + 32 * i, 216, 29, 16);
        box->setReadOnly(true);
        box->setFrame(false);
        box->setMaxLength(3);
        box->setAlignment(Qt::AlignRight);
        // Grey as the pane: figures to read, not to type. A sheet of their
        // own keeps them so once the pane takes the window's look (a style
        // sheet, under which its controls take the application's colours).
        QPalette p = box->palette();
        p.setBrush(QPalette::Base, p.brush(QPalette::Window));
        box->setPalette(p);
        box->setStyleSheet(QStringLiteral("QLineEdit { background: palette(window); }"));
        // Must follow the palette change: the filter copies the box's Base into the hidden
        // selection as soon as it is built, and would otherwise pick up the colour from before the
        // grey.
        new SelectionAuFocus(*box);
        *cmjn[i] = box;
    }
}

// ---------------------------------------------------------------------------
// Load, resize, close
// ---------------------------------------------------------------------------

void frmColorPicker::Form_Load() {
    mod_Caption::TraduireForm(*this);
    // Set after TraduireForm so that this text has the last word on the label.
    Label7->setText(captions_propres::Texte(captions_propres::EnteteCMJN));
    cnrBorderColor->resize(40, 40);
    for (int k = 0; k < 3; ++k) imgBorderColor->Image(k)->resize(31, 31);
    // The language files hold no texts for the hue, saturation and
    // brightness options: their design texts stand.
    MTC = std::make_unique<MTConnector>(*this);
    // The connector is created in both cases; with SansThread set, its thread is just not started.
    if (!D::SansThread) MTC->StartThread();
    // With the 57 x 37 frame, h2 is 18: the old colour takes rows 2 to 17 and the new one rows 18
    // to 34. Two pixels stay free on every side for the edge that DessinerCadreReference draws.
    const int32_t w = picReference->width(), h = picReference->height(), h2 = h / 2;
    labOld->setGeometry(2, 2, w - 4, h2 - 2);
    labNew->setGeometry(2, h2, w - 4, h - h2 - 2);
    DessinerCadreReference();
    CreerImageFleches();
    Form_Resize();
    // Qt's linear gradients are always there: the fields are drawn as bands.
    Accelere = true;
    // The tooltips are borrowed from the main window's three images, looked up by object name.
    // Without a window, or where an image is not found, the toggle's image is left as it is.
    if (QWidget* fenetre = main_window::Fenetre())
        for (int k = 0; k < 3; ++k)
            if (auto* image = fenetre->findChild<QLabel*>(QStringLiteral("picImageBordureColor_img%1").arg(k)))
                imgBorderColor->Image(k)->setToolTip(image->toolTip());
    imgBorderColor->Disposer();
}

// The sunken edge and black frame round the old and new swatches.
void frmColorPicker::DessinerCadreReference() {
    const int32_t w = picReference->width(), h = picReference->height();
    // At least one pixel each way, since a QImage of zero size is null and could not be filled or
    // drawn on.
    QImage fond(std::max(w, 1), std::max(h, 1), QImage::Format_RGB32);
    fond.fill(palette().color(QPalette::Window));
    cMemDC dc;
    dc.Init(w, h, nullptr, &fond);
    dc.DrawEdge(0, 0, -1, -1, 2, 15);
    dc.FrameRect(1, 1, w - 1, h - 1, 0);
    dc.Destroy();
    QPalette p = picReference->palette();
    // The drawing becomes the widget's background brush. A textured brush repeats, but the picture
    // has the widget's size and so shows once; resizing picReference would call for a new picture.
    p.setBrush(QPalette::Window, QBrush(fond));
    picReference->setPalette(p);
    picReference->setAutoFillBackground(true);
}

// Two small black triangles at the ends of a 29 x 7 icon, pointing inwards,
// the middle transparent (keyed on magenta).
void frmColorPicker::CreerImageFleches() {
    cMemDC dc;
    dc.Init(29, 7);
    // The same key colour must go to Cls and to ExtractIcon. Magenta also reads the same whichever
    // end of the value red is stored in.
    dc.Cls(0xFF00FF);
    for (int32_t i = 0; i <= 3; ++i) {
        // The lines shorten towards the middle: for i = 0 from (0, 0) to (0, 7), for i = 3 from
        // (3, 3) to (3, 4). The second line mirrors the first about the icon's centre, column 14.
        dc.DrawLine(i, i, i, 7 - i, 0);
        dc.DrawLine(28 - i, i, 28 - i, 7 - i, 0);
    }
    ImageFleches = dc.ExtractIcon(0xFF00FF);
}

// A move that would give a negative size is refused: the control stays.
void frmColorPicker::Deplacer(QWidget* w, int32_t left, int32_t top, int32_t width, int32_t height) {
    if (width < 0 || height < 0) return;
    w->setGeometry(left, top, width, height);
}

void frmColorPicker::Form_Resize() {
    const int32_t W = width(), H = height();
    // The field is made a multiple of six wide so that each sixth of the hue circle gets a whole
    // number of pixels. For W = 195, (195 - 51) / 6 = 24, so the field is 144 wide and the bar's
    // label starts at 166 and ends at 192.
    LargeurSextant = vb::IntDiv(W - 51, 6);
    LargeurChamp = LargeurSextant * 6;
    // The 130 is everything in the column except the field and the numeric group: 12 above, 10 +
    // 61 for the reference group, 5, 5 + 25 for the slider and 12 below. For H = 600 the field is
    // 213 high. Below H = 387 the result is negative; Deplacer then leaves the labels alone and
    // DessinerSelecteur draws no field.
    HauteurChamp = H - fraNumeric->height() - 130;
    HauteurBarre = HauteurChamp;
    Deplacer(imgRect, 12, 12, LargeurChamp, HauteurChamp);
    Deplacer(imgBar, LargeurChamp + 22, 12, 26, HauteurBarre);
    // Each control is placed from the real geometry of the one above, not from HauteurChamp, so
    // the column stays together even when Deplacer has refused a size.
    fraColors->move(12, imgRect->y() + imgRect->height() + 10);
    fraNumeric->move(12, fraColors->y() + fraColors->height() + 5);
    SliderTransparence->move(12, fraNumeric->y() + fraNumeric->height() + 5);
    // The pictures depend on the field's size, so they are prepared again although the colour is
    // the same.
    ActualiserSelecteur();
}

void frmColorPicker::resizeEvent(QResizeEvent*) {
    // MTC is set in Form_Load after the controls are built, so it also tells whether there is
    // anything to lay out. An earlier resize can be ignored because Form_Load calls Form_Resize
    // itself.
    if (MTC) Form_Resize();
}

// The user's close only hides the pane: colour, mode and worker stay.
void frmColorPicker::closeEvent(QCloseEvent* event) {
    event->ignore();
    hide();
}

void frmColorPicker::Form_MouseDown() { cmdPicker->setEnabled(true); }

void frmColorPicker::mousePressEvent(QMouseEvent*) { Form_MouseDown(); }

// The toggle's rest look comes back when the pointer leaves it, in fill
// mode only.
void frmColorPicker::Form_MouseMove() {
    if (imgBorderColor->Visible(1)) imgBorderColor->Montrer(0, true);
}

void frmColorPicker::mouseMoveEvent(QMouseEvent*) { Form_MouseMove(); }

// Serves all the children that the pane watches. Two things are consumed: a key refused for the
// hexadecimal box, and the press, move and release events of the field and the bar. Everything
// else goes on to its control.
bool frmColorPicker::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == txtNewColor && type == QEvent::KeyPress) {
        const auto* e = static_cast<QKeyEvent*>(event);
        const QString t = e->text();
        int32_t code = t.isEmpty() ? 0 : int32_t(t.at(0).unicode());
        // Backspace is set to 8 by its key, whatever text the platform attaches to it.
        if (e->key() == Qt::Key_Backspace) code = 8;
        // Keys that type no character (arrows, Tab, Delete) pass.
        if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab || e->key() == Qt::Key_Delete) code = 0;
        if (code != 0 && !txtNewColor_KeyPress(code)) return true;
        return false;
    }
    if (watched == labOld && type == QEvent::MouseButtonRelease) {
        labOld_Click();
        return false;
    }
    if (watched == fraColors || watched == fraNumeric || watched == Picture1) {
        if (type != QEvent::MouseMove) return false;
        if (watched == Picture1 && D::CurseurFleche) Picture1->setCursor(*D::CurseurFleche);
        Form_MouseMove();
        return false;
    }
    if (watched != imgRect && watched != imgBar) return false;
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    const auto* e = static_cast<QMouseEvent*>(event);
    // The position is relative to the label, whose top left corner is also where the field's
    // picture is painted, so it can be used directly as a pixel of the field. For the bar this
    // holds vertically.
    const QPointF p = e->position();
    int16_t bouton = 0;
    // In a move event button() is empty, so the held buttons are read instead; in a press or
    // release, button() is the one that changed. Below, left wins when both are held, and 0 means
    // neither left nor right.
    const Qt::MouseButton b = type == QEvent::MouseMove ? Qt::MouseButton(int(e->buttons())) : e->button();
    if (b & Qt::LeftButton) bouton = 1;
    else if (b & Qt::RightButton) bouton = 2;
    const bool champ = watched == imgRect;
    if (type == QEvent::MouseButtonPress) {
        champ ? imgRect_MouseDown(bouton, p.x(), p.y()) : imgBar_MouseDown(bouton, p.x(), p.y());
    } else if (type == QEvent::MouseMove) {
        champ ? imgRect_MouseMove(bouton, p.x(), p.y()) : imgBar_MouseMove(bouton, p.x(), p.y());
    } else {
        champ ? imgRect_MouseUp(bouton) : imgBar_MouseUp(bouton);
    }
    // Consumed so that the event does not travel up to the pane, whose own press and move handlers
    // would also run.
    return true;
}

// ---------------------------------------------------------------------------
// Modes, swatches, border toggle
// ---------------------------------------------------------------------------

frmColorPicker::Mode frmColorPicker::ModeCourant() const {
    // The mode is not stored anywhere: it is read from the options on each call, so it cannot
    // drift from what the user sees. The options exclude each other, so the order of the tests
    // does not matter.
    if (optHue->isChecked()) return ModeH;
    if (optSat->isChecked()) return ModeS;
    if (optBri->isChecked()) return ModeB;
    if (optRed->isChecked()) return ModeR;
    if (optGreen->isChecked()) return ModeG;
    if (optBlue->isChecked()) return ModeBleu;
    return Aucun;
}

// The colour does not change with the mode, and SetColor may return early for an unchanged colour.
// ActualiserSelecteur clears the stored colour first, so the pictures are prepared for the new
// mode.
void frmColorPicker::OptionMode_Click() { ActualiserSelecteur(); }

void frmColorPicker::labOld_Click() {
    // SetColor keeps the current hue, saturation and brightness unless the hue is negative. The
    // ActualiserSelecteur that follows forces them to be worked out again from the restored
    // colour.
    SetColor(CouleurAncienne);
    ActualiserSelecteur();
}

void frmColorPicker::imgBorderColor_MouseMove(int32_t Index) {
    if (Index == 0) imgBorderColor->Montrer(0, false);
}

void frmColorPicker::imgBorderColor_Click(int32_t Index) {
    // Image 1 shown means fill mode: clicking it switches to the border, and clicking image 2
    // switches back. A click on image 0 changes nothing here, and the mode is then read back from
    // image 1.
    if (Index == 1) imgBorderColor->Montrer(1, false);
    else if (Index == 2) imgBorderColor->Montrer(1, true);
    const bool remplissage = imgBorderColor->Visible(1);
    // Stored before the calls below, because SetColor and SetColorPicker read it to choose the
    // swatch and the colour.
    D::ModeCouleurBordure = vb::ToBool16(!remplissage);
    const bool serie15 = vb::IsTrue(D::VarianteRuban15);
    frm_Attributs::MontrerBasculeBordure(serie15, remplissage);
    // The main window's images of the same set follow, then its swatches,
    // strips and this pane's colour for the mode.
    main_window::AfficherModeCouleurBordure(serie15);
    picReferenceBordure->setVisible(!remplissage);
    picReference->setVisible(remplissage);
}

// For a mode decided elsewhere: it brings the toggle and the swatches into line and leaves
// ModeCouleurBordure to the caller. Image 1 is set only while the toggle is visible, after
// MontrerTout has dealt with all the images.
void frmColorPicker::SuivreBordure(bool basculeVisible, bool modeBordure) {
    frmColorPicker* pane = Instance();
    if (!pane) return;
    pane->imgBorderColor->MontrerTout(basculeVisible);
    if (basculeVisible) pane->imgBorderColor->Montrer(1, !modeBordure);
    pane->picReferenceBordure->setVisible(modeBordure);
    pane->picReference->setVisible(!modeBordure);
}

// ---------------------------------------------------------------------------
// Calls of the rest of the program
// ---------------------------------------------------------------------------

void frmColorPicker::SetColorPicker() {
    frmColorPicker* pane = Instance();
    if (!pane) return;
    pane->SetColor(vb::IsTrue(D::ModeCouleurBordure) ? D::CouleurBordure : D::CouleurRemplissage);
    pane->ActualiserSelecteur();
}

void frmColorPicker::ActuColorPicker(uint32_t couleur) {
    frmColorPicker* pane = Instance();
    if (!pane) return;
    // 0xFFFFFFFF is passed on as -1, which the 64-bit type keeps apart from every 32-bit colour;
    // the member overload turns it into black.
    int64_t c = couleur == 0xFFFFFFFFu ? -1 : int64_t(couleur);
    pane->ActuColorPicker(c);
}

// The parameter is also a result: the caller gets back the resolved colour, or 0 for -1. Unlike
// ModifierCouleur, this call moves the reference too, so a later click on the old swatch returns
// to this colour.
void frmColorPicker::ActuColorPicker(int64_t& couleur) {
    couleur = couleur == -1 ? 0 : int64_t(mod_GDI::ResolveColour(uint32_t(couleur)));
    // A negative hue is the sign for SetColor to derive hue, saturation and brightness from the
    // colour instead of keeping the current ones.
    HSBCourant.Teinte = -1;
    const uint32_t c = uint32_t(couleur);
    mod_Couleur::TeinterPastille(labOld, c);
    CouleurAncienne = c;
    SetColor(c);
    ActualiserSelecteur();
}

// Leaves the old swatch and CouleurAncienne alone, so the user can still go back to the reference
// colour.
void frmColorPicker::ModifierCouleur(uint32_t couleur) {
    frmColorPicker* pane = Instance();
    if (!pane) return;
    pane->SetColor(mod_GDI::ResolveColour(couleur));
    pane->ActualiserSelecteur();
}

void frmColorPicker::FinirPipette() {
    if (frmColorPicker* pane = Instance()) pane->cmdPicker->setEnabled(true);
}

void frmColorPicker::ReglerTransparence(double position) {
    if (frmColorPicker* pane = Instance()) pane->SliderTransparence->SetPosition(position);
}

// ---------------------------------------------------------------------------
// Colour model
// ---------------------------------------------------------------------------

void frmColorPicker::ActualiserSelecteur() {
    // Refreshes everything for the same colour. It has to be saved first, because CouleurActuelle
    // is then set to -1, a value no 32-bit colour can equal, so SetColor cannot take its early
    // return. The hue of -1 makes it convert the colour afresh.
    const int64_t gardee = CouleurActuelle;
    HSBCourant.Teinte = -1;
    CouleurActuelle = -1;
    SetColor(uint32_t(gardee));
    // update() only schedules a paint, so several refreshes in a row are drawn once, after
    // SetColor has finished.
    InvaliderSelecteur();
}

void frmColorPicker::EcrireTexte(QLineEdit* box, const QString& text) {
    box->setText(text);
    // A box the user is typing in keeps the caret and selection.
    if (!box->hasFocus()) box->setSelection(0, int(text.size()));
}

// The meeting point of every colour change: it stores the colour, tints the swatch, rewrites the
// boxes and has the pictures prepared. A caller that knows the exact hue, saturation and
// brightness sets HSBCourant first; one that does not sets the hue negative. It does not ask for a
// repaint.
void frmColorPicker::SetColor(uint32_t c) {
    // The colour alone is not enough to tell that nothing changed. At brightness 0, hues 120 and
    // 200 both give black, yet the marker has to move.
    if (ComparerHSB(HSBPrecedent, HSBCourant) && int64_t(c) == CouleurActuelle) return;
    CouleurActuelle = int64_t(c);
    HSBPrecedent = HSBCourant;
    if (!vb::IsTrue(D::ActuPickerEnCours))
        mod_Couleur::TeinterPastille(vb::IsTrue(D::ModeCouleurBordure) ? lblBordure : labNew, c);
    // Raised while the boxes are rewritten, because each setText calls TexteChange and the flag
    // marks these texts as the pane's own. The early return lies above, so the flag cannot be left
    // set by it.
    MiseAJourTextes = true;
    // Red is in the low byte and blue in the third: 0x3366CC is red 204, green 102, blue 51, and
    // the hexadecimal box shows it as CC6633.
    const uint32_t r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
    EcrireTexte(txtRed, QString::number(r));
    EcrireTexte(txtGreen, QString::number(g));
    EcrireTexte(txtBlue, QString::number(b));
    // Converts only on request. Values picked in HSB are kept as they are, since a trip through
    // 8-bit channels would round them and would lose the hue of a grey.
    if (HSBCourant.Teinte < 0) HSBCourant = ConvertirRGBEnHSB(c);
    EcrireTexte(txtHue, QString::number(vb::CLng(HSBCourant.Teinte)));
    EcrireTexte(txtSat, QString::number(vb::CLng(HSBCourant.Saturation)));
    EcrireTexte(txtBri, QString::number(vb::CLng(HSBCourant.Brillance)));
    const std::array<uint8_t, 4> cmjn = ConvertirRGBEnCMJN(c);
    QLineEdit* boites[] = {txtCyan, txtMagenta, txtYellow, txtBlack};
    for (int i = 0; i < 4; ++i) EcrireTexte(boites[i], QString::number(cmjn[size_t(i)]));
    // Skipped while the user types in this box, where rewriting would replace a half-finished
    // entry.
    if (!SaisieHexa) EcrireTexte(txtNewColor, FormaterHexa(r, 2) + FormaterHexa(g, 2) + FormaterHexa(b, 2));
    MiseAJourTextes = false;
    // Comes after the conversion, so that the pictures are not asked for with the negative hue
    // that only marks a request.
    PreparerImages(ModeCourant(), HSBCourant, c);
}

uint32_t frmColorPicker::ConvertirHSBEnRGB(const ValeursHSB& hsb) {
    return mod_GDI::ConvertirHSBEnRGB({hsb.Teinte, hsb.Saturation, hsb.Brillance});
}

// Hue 0 is red here (the main window's strips measure from blue).
frmColorPicker::ValeursHSB frmColorPicker::ConvertirRGBEnHSB(uint32_t couleur) {
    // For red 204, green 102, blue 51 the maximum is 204 and delta 153: brightness 80, saturation
    // 75, hue (102 - 51) / 153 x 60 = 20. Black skips the divisions by max and delta, and a grey
    // the one by delta; the fields not reached keep the defaults of ValeursHSB.
    const uint32_t c = mod_GDI::ResolveColour(couleur);
    const double r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
    const double max = std::max({r, g, b}), min = std::min({r, g, b}), delta = max - min;
    ValeursHSB hsb;
    hsb.Brillance = max * 100 / 255;
    if (max > 0) {
        hsb.Saturation = delta / max * 100;
        if (delta > 0) {
            double h = 0;
            if (max == r) h = (g - b) / delta;
            else if (max == g) h = (b - r) / delta + 2;
            else h = (r - g) / delta + 4;
            hsb.Teinte = h * 60;
            // Reds that lean to blue come out negative: red 255, green 0, blue 64 gives about -15,
            // which becomes 345.
            if (hsb.Teinte < 0) hsb.Teinte += 360;
        }
    }
    return hsb;
}

// Whole percents; cyan, magenta and yellow are not rescaled by the black.
std::array<uint8_t, 4> frmColorPicker::ConvertirRGBEnCMJN(uint32_t couleur) {
    const uint32_t c = mod_GDI::ResolveColour(couleur);
    // Integer division drops the fraction. Red 204, green 102, blue 51 gives 20, 60 and 80; the
    // smallest, 20, becomes the black and is taken from each, leaving 0, 40, 60 and 20. The
    // results stay within 0 to 100 and fit a byte.
    const int32_t cp = int32_t(255 - (c & 0xFF)) * 100 / 255;
    const int32_t mp = int32_t(255 - ((c >> 8) & 0xFF)) * 100 / 255;
    const int32_t yp = int32_t(255 - ((c >> 16) & 0xFF)) * 100 / 255;
    const int32_t k = std::min({cp, mp, yp});
    return {uint8_t(cp - k), uint8_t(mp - k), uint8_t(yp - k), uint8_t(k)};
}

// Puts zeros in front and keeps the last digits: 10 at width 2 becomes "00A", then "0A". A value
// too large for the width loses its leading digits.
QString frmColorPicker::FormaterHexa(uint32_t valeur, int32_t largeur) {
    const QString t = QString(largeur, QLatin1Char('0')) + QString::number(valeur, 16).toUpper();
    return t.right(largeur);
}

double frmColorPicker::Borner(double valeur, double minimum, double maximum) {
    if (valeur < minimum) return minimum;
    if (valeur > maximum) return maximum;
    return valeur;
}

// Exact comparison of doubles works here because HSBPrecedent is a plain copy of HSBCourant, not a
// value computed again.
bool frmColorPicker::ComparerHSB(const ValeursHSB& a, const ValeursHSB& b) {
    return a.Teinte == b.Teinte && a.Saturation == b.Saturation && a.Brillance == b.Brillance;
}

frmColorPicker::ValeursHSB frmColorPicker::CreerHSB(double teinte, double saturation, double brillance) {
    return {teinte, saturation, brillance};
}

// Reads the number a text starts with and ignores the rest: "50%" gives 50, "1.2.3" gives 1.2 and
// "1e3" gives 1. An empty text, a lone sign or point, or a leading space gives 0. The decimal sign
// is the point, whatever the user's locale.
double frmColorPicker::NombreTexte(const QString& texte) {
    qsizetype n = 0;
    const qsizetype taille = texte.size();
    if (n < taille && (texte[n] == QLatin1Char('+') || texte[n] == QLatin1Char('-'))) ++n;
    bool chiffres = false, point = false;
    while (n < taille) {
        const QChar c = texte[n];
        // isDigit also accepts the digits of other scripts; the limit of 128 keeps to 0 to 9.
        if (c.isDigit() && c.unicode() < 128) chiffres = true;
        else if (c == QLatin1Char('.') && !point) point = true;
        else break;
        ++n;
    }
    if (!chiffres) return 0;
    bool ok = false;
    const double v = texte.left(n).toDouble(&ok);
    return ok ? v : 0;
}

// ---------------------------------------------------------------------------
// Painting
// ---------------------------------------------------------------------------

void frmColorPicker::InvaliderSelecteur() { update(); }

void frmColorPicker::paintEvent(QPaintEvent*) {
    // The whole pane is composed off screen and then copied in one go, so half-drawn stages do not
    // show.
    DessinerSelecteur();
    QPainter p(this);
    p.drawImage(0, 0, imagePersistante_);
}

void frmColorPicker::DessinerSelecteur() {
    // The picture is kept from one paint to the next and allocated again only when the pane
    // changes size. A pane without area gives a null picture, and drawing stops there.
    if (imagePersistante_.size() != size()) imagePersistante_ = QImage(size(), QImage::Format_RGB32);
    if (imagePersistante_.isNull()) return;
    const int32_t W = LargeurChamp, H = HauteurChamp, Hb = HauteurBarre;
    cMemDC dc;
    dc.Init(width(), height(), this, &imagePersistante_);
    dc.Cls(dc.BackColor());
    // The background is already cleared, so a pane too small for the field shows plain. This also
    // catches the negative heights that Form_Resize can compute.
    if (W < 2 || H < 2 || Hb < 2) return;
    // The frame lies two pixels outside the label, so the picture at x0 + 2 starts exactly at the
    // label's corner and mouse positions match its pixels.
    const int32_t x0 = imgRect->x() - 2, y0 = imgRect->y() - 2;
    dc.DrawEdge(x0, y0, x0 + W + 4, y0 + H + 4, 2, 15);
    dc.FrameRect(x0 + 1, y0 + 1, x0 + W + 3, y0 + H + 3, 0);
    dc.PaintPicture(ImageChampCourante, x0 + 2, y0 + 2);
    // The bar's frame is 20 wide and starts 3 pixels into the label, which leaves 16 for the
    // colours and room on both sides for the arrows.
    const int32_t x1 = imgBar->x() + 3, y1 = imgBar->y() - 2;
    dc.DrawEdge(x1, y1, x1 + 20, y1 + Hb + 4, 2, 15);
    dc.FrameRect(x1 + 1, y1 + 1, x1 + 19, y1 + Hb + 3, 0);
    dc.PaintPicture(ImageBarreCourante, x1 + 2, y1 + 2);

    const uint32_t c = uint32_t(CouleurActuelle);
    const int32_t R = int32_t(c & 0xFF), G = int32_t((c >> 8) & 0xFF), B = int32_t((c >> 16) & 0xFF);
    const ValeursHSB& v = HSBCourant;
    auto rnd = [](double x) { return vb::CLng(x); };
    int32_t dx = 0, dy = 0, ay = 0;
    switch (ModeCourant()) {
    case ModeH:
        // Turns the colour back into offsets: saturation runs left to right, brightness bottom to
        // top, and the bar has hue 359 at its top. The product is rounded first and the division
        // then drops the fraction: for W = 144 and saturation 75, 143 x 75 = 10725, so dx is 107.
        dx = rnd((W - 1) * v.Saturation) / 100;
        dy = rnd((100 - v.Brillance) * (H - 1)) / 100;
        ay = rnd((359 - v.Teinte) * (Hb - 1)) / 359;
        break;
    case ModeS:
        dx = rnd((W - 1) * v.Teinte) / 359;
        dy = rnd((100 - v.Brillance) * (H - 1)) / 100;
        ay = rnd((100 - v.Saturation) * (Hb - 1)) / 100;
        break;
    case ModeB:
        dx = rnd((W - 1) * v.Teinte) / 359;
        dy = rnd((100 - v.Saturation) * (H - 1)) / 100;
        ay = rnd((100 - v.Brillance) * (Hb - 1)) / 100;
        break;
    case ModeR:
        // The bar carries the channel that names the mode; the other two span the field, the
        // larger values being to the right and at the top. Green 102 with W = 144 gives 143 x 102
        // / 255 = 57.
        dx = ((W - 1) * G) / 255, dy = ((255 - B) * (H - 1)) / 255, ay = ((255 - R) * (Hb - 1)) / 255;
        break;
    case ModeG:
        dx = ((W - 1) * R) / 255, dy = ((255 - B) * (H - 1)) / 255, ay = ((255 - G) * (Hb - 1)) / 255;
        break;
    case ModeBleu:
        dx = ((W - 1) * R) / 255, dy = ((255 - G) * (H - 1)) / 255, ay = ((255 - B) * (Hb - 1)) / 255;
        break;
    case Aucun:
        // With no option checked the offsets stay 0, so the marker sits in the field's top left
        // corner and the arrows at the top of the bar.
        break;
    }
    const int32_t mx = imgRect->x() + dx, my = imgRect->y() + dy;
    const double luminance = 0.299 * R + 0.587 * G + 0.114 * B;
    // The middle ring is black on light colours and white on dark ones. Red 204, green 102, blue
    // 51 has luminance 126.7, just under the limit, and gets a white ring.
    const int32_t anneau = luminance > 127 ? 0 : 0xFFFFFF;
    const int32_t contraste = 0xFFFFFF - anneau;
    // Three rings share a centre, the inner and outer ones in the opposite shade, so the marker
    // stands out even where the field around it is close to the middle ring's colour.
    dc.DrawEllipse(mx - 3, my - 3, mx + 3, my + 3, contraste);
    dc.DrawEllipse(mx - 4, my - 4, mx + 4, my + 4, anneau);
    dc.DrawEllipse(mx - 5, my - 5, mx + 5, my + 5, contraste);
    // The icon is seven rows high, so moving it up by 3 puts the tips on row ay. Its 29 columns
    // start 2 left of the label: the left arrow ends just before the bar's frame and the right one
    // begins just after it.
    dc.PaintPicture(ImageFleches, imgBar->x() - 2, imgBar->y() + ay - 3);
}
