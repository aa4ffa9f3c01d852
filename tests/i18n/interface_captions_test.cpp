// Every caption that the built interface reads holds a text in each shipped
// language. The program is started with a numbered language file (line n
// reads "#n"), so every text of its bars, menus, context menus, panes and
// widgets names the captions it came from; each shipped file must hold a
// non-blank text at every one of those numbers.
#include "app/mod_Ouverture.h"
#include "core/state_preferences.h"
#include "document/ObjetDessin.h"
#include "document/object_kinds.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "i18n/mod_Caption.h"
#include "i18n/mod_Chargement.h"
#include "i18n/mod_Commentaires.h"
#include "i18n/state_captions.h"
#include "platform/ansi_codec.h"
#include "platform/command_bars.h"
#include "platform/docking_panes.h"
#include "platform/task_panel.h"
#include "support/window_fixture.h"
#include "ui/context_menus.h"
#include "brushes/frm_Palette.h"
#include "brushes/frm_Pression.h"
#include "brushes/frm_SaveBrush.h"
#include "filters/frm_Chance.h"
#include "filters/frm_Curves.h"
#include "filters/frm_Lab.h"
#include "filters/frm_Niveaux.h"
#include "filters/seamcarving/frm_SeamCarving.h"
#include "filters/state_filter_tables.h"
#include "filters/state_filters.h"
#include "templates/frm_Modele.h"
#include "templates/frm_QRCode.h"
#include "text/frm_RechercherTexte.h"
#include "text/frm_Spell.h"
#include "ui/frm_Aide.h"
#include "ui/frm_Alignement.h"
#include "ui/frm_CarSpe.h"
#include "ui/frm_Curseur.h"
#include "ui/frm_LTWH.h"
#include "ui/frm_Profile.h"
#include "ui/frm_SVG.h"
#include "ui/frm_Tip.h"
#include "ui/frm_TipMasque.h"
#include "vector/frm_Trace.h"
#include "vector/state_tracing.h"
#include "canvas/input/state_input.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_system.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QStatusBar>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>

namespace {

namespace D = mod_Declaration;

// One text of the interface that shows caption `numero` of the language file.
struct Lecture {
    int numero;
    QString lieu; // the bar, menu, pane or window
    int32_t id;   // the control's command id (0 for none)
    bool deuxPoints = false; // the place writes a colon after the caption
};

// Line n of the file reads "#n", up to past the program's own messages
// (numbered from 2051); CR LF line ends.
QByteArray FichierNumerote(int dernier = 2900) {
    QByteArray octets;
    for (int n = 0; n <= dernier; ++n) octets += "#" + QByteArray::number(n) + "\r\n";
    return octets;
}

class Collecte {
public:
    void Texte(const QString& texte, const QString& lieu, int32_t id) {
        static const QRegularExpression numero(QStringLiteral("#(\\d+)( ?:)?"));
        for (auto it = numero.globalMatch(texte); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            lectures_.push_back({m.captured(1).toInt(), lieu, id, !m.captured(2).isEmpty()});
        }
    }
    void Controle(const qb::CommandBarControl& c, const QString& lieu) {
        Texte(c.Caption(), lieu, c.Id());
        Texte(c.ToolTip(), lieu, c.Id());
        Texte(c.Category(), lieu, c.Id());
        Texte(c.Text(), lieu, c.Id());
        for (int i = 1; i <= c.ListCount(); ++i) Texte(c.List(i), lieu, c.Id());
    }
    void Barre(const qb::CommandBar& barre, const QString& lieu) {
        Texte(barre.Title(), lieu, 0);
        for (int t = 0; t < barre.TabCount(); ++t) Texte(barre.TabCaption(t), lieu, 0);
        barre.ForEachControl([&](qb::CommandBarControl& c) {
            Controle(c, lieu);
            // A window the bar hosts keeps the tooltips its rows gave it and
            // its own controls' (the parameter sliders, the colour strip).
            if (const QWidget* fenetre = c.HostedWindow()) {
                Texte(fenetre->toolTip(), lieu, c.Id());
                for (const QWidget* w : fenetre->findChildren<QWidget*>()) Texte(w->toolTip(), lieu, c.Id());
            }
        });
    }
    void Menu(const std::vector<context_menus::Entree>& entrees, const QString& lieu) {
        for (const auto& e : entrees) {
            Texte(e.Caption, lieu, e.Id);
            Menu(e.Enfants, lieu);
        }
    }
    std::vector<Lecture> Lectures() const { return lectures_; }

private:
    std::vector<Lecture> lectures_;
};

// The ribbon, bars 2 to 13 and the status bar.
void CollecterBarres(qb::CommandBars& barres, Collecte& c) {
    c.Texte(barres.RibbonCaption(), "ribbon", 0);
    for (int t = 0; t < barres.TabCount(); ++t) {
        const qb::RibbonTab* onglet = barres.Tab(t);
        c.Texte(onglet->Caption(), "ribbon", onglet->Id());
        for (int g = 1; g <= onglet->GroupCount(); ++g) c.Barre(*onglet->Group(g), "ribbon");
    }
    if (barres.SystemMenu()) c.Barre(*barres.SystemMenu(), "file menu");
    for (int n = 2; n <= barres.Count(); ++n)
        if (const qb::CommandBar* barre = barres.Bar(n)) c.Barre(*barre, QStringLiteral("bar %1").arg(n));
    qb::StatusBarPanes& etat = barres.StatusBar();
    for (int p = 1; p <= etat.PaneCount(); ++p) {
        c.Texte(etat.PaneCaption(p), "status bar", 0);
        // The message pane shows the current tool's hint.
        c.Texte(etat.PaneText(p), p == etat.FindPane(2) ? "status-bar hints" : "status bar", 0);
    }
    for (int32_t bouton : {51, 52}) c.Texte(etat.SwitchButtonText(bouton), "status bar", bouton);
}

// The state the context menus and the hints read, put back afterwards.
class EtatOutil {
public:
    EtatOutil()
        : mode_(D::ModeOutil), sous_(D::SousModeOutil), courant_(D::ObjetCourant), objets_(D::Objets),
          multi_(D::MultiSelection), calligraphie_(D::ModeCalligraphie), detourage_(D::ModeDetourage),
          masque_(D::FiltreMasqueOuvert), cellules_(D::MultiCellules) {}
    ~EtatOutil() {
        D::ModeOutil = mode_;
        D::SousModeOutil = sous_;
        D::ObjetCourant = courant_;
        D::Objets = objets_;
        D::MultiSelection = multi_;
        D::ModeCalligraphie = calligraphie_;
        D::ModeDetourage = detourage_;
        D::FiltreMasqueOuvert = masque_;
        D::MultiCellules = cellules_;
    }
    EtatOutil(const EtatOutil&) = delete;
    EtatOutil& operator=(const EtatOutil&) = delete;

private:
    int32_t mode_, sous_, courant_;
    decltype(D::Objets) objets_;
    vb::Bool16 multi_;
    int32_t calligraphie_, detourage_;
    vb::Bool16 masque_, cellules_;
};

// Every canvas context menu: tool modes 0 to 20, the picture's sub-modes 0
// to 11, with an empty current object of each kind that changes a menu (a
// picture, an empty text frame).
void CollecterMenus(const frm_SVG& fenetre, Collecte& c) {
    const EtatOutil garde;
    const auto libelle = [&fenetre](int32_t id) {
        bool trouve = false;
        const QString caption = fenetre.LibelleMenu(id, trouve);
        return trouve ? std::optional<QString>(caption) : std::nullopt;
    };
    D::MultiSelection = D::FiltreMasqueOuvert = D::MultiCellules = vb::False;
    D::ModeCalligraphie = 0;
    D::ModeDetourage = 2;
    D::Objets.resize(2);
    D::ObjetCourant = 1;
    for (int32_t genre : {object_kinds::GenreImage, object_kinds::GenreTexte}) {
        D::Objets[1] = ObjetDessin();
        D::Objets[1].TypeObjet = genre;
        for (int32_t mode = 0; mode <= 20; ++mode) {
            for (int32_t sous = 0; sous <= (mode == tool_modes::OutilRetouche ? 11 : 0); ++sous) {
                D::ModeOutil = mode;
                D::SousModeOutil = sous;
                const QString lieu = QStringLiteral("context menu of mode %1.%2").arg(mode).arg(sous);
                if (const auto menu = context_menus::Construire(libelle)) c.Menu(menu->Entrees, lieu);
            }
        }
    }
}

// Variables of the program's state, put back when the scope ends.
class Gardes {
public:
    template <class... T>
    explicit Gardes(T&... variables) {
        (retours_.push_back([&variables, valeur = variables] { variables = valeur; }), ...);
    }
    ~Gardes() {
        for (const auto& retour : retours_) retour();
    }
    Gardes(const Gardes&) = delete;
    Gardes& operator=(const Gardes&) = delete;

private:
    std::vector<std::function<void()>> retours_;
};

// Every status-bar hint: each tool mode and picture sub-mode under each
// option the hints read (combination modes, tablet and pressure, selection
// limit, brush type, cut-out modes, 3D steering), and the shape-size text of
// the three shape tools on each page-format family.
void CollecterAstuces(Collecte& c) {
    // The options the hints read, put back afterwards.
    const Gardes garde(D::ModeOutil, D::SousModeOutil, D::ModeUnion, D::ModeIntersection, D::ModeExclusion,
                       D::TabletteConnectee, D::Option6510, D::Option3001, D::Option3002, D::ModePinceau,
                       D::ModeDetourage, D::ModePinceauSelection, D::Effet3DParAngles, D::GenrePage,
                       D::FormatPapier, D::IndexUnite, D::FormatGenre5);
    const auto oui = [](bool b) { return b ? vb::True : vb::False; };
    std::vector<std::function<void()>> options = {
        [&] { D::ModeUnion = D::ModeIntersection = D::ModeExclusion = oui(true); },
        [&] { D::TabletteConnectee = oui(false); },
        [&] { D::TabletteConnectee = oui(true); D::Option6510 = oui(false); },
        [&] { D::TabletteConnectee = oui(true); D::Option6510 = oui(true); },
        [&] { D::Option3001 = oui(false); },
        [&] { D::Option3001 = oui(true); D::Option3002 = oui(false); },
        [&] { D::Option3001 = oui(true); D::Option3002 = oui(true); },
        [&] { D::Effet3DParAngles = oui(true); },
        [&] { D::Effet3DParAngles = oui(false); },
    };
    for (int32_t type = 0; type <= 7; ++type) options.push_back([type] { D::ModePinceau = type; });
    for (int32_t mode = 0; mode <= 2; ++mode)
        for (int32_t pinceau = 0; pinceau <= 2; ++pinceau)
            options.push_back([mode, pinceau] {
                D::ModeDetourage = mode;
                D::ModePinceauSelection = pinceau;
            });
    for (int32_t mode = 0; mode <= 20; ++mode) {
        for (int32_t sous = 0; sous <= (mode == tool_modes::OutilRetouche ? 11 : 0); ++sous) {
            for (const auto& option : options) {
                D::ModeOutil = mode;
                D::SousModeOutil = sous;
                option();
                if (const auto astuce = mod_Commentaires::TexteCommentaire(0)) c.Texte(*astuce, "status-bar hints", mode);
            }
        }
    }
    // Families 0 (in each unit), 1 and 2 to 5; families 2 to 4 take their
    // first format, family 5 Letter and Legal.
    for (int32_t mode : {tool_modes::OutilRectangle, tool_modes::OutilCercle, tool_modes::OutilEtoile}) {
        D::ModeOutil = mode;
        for (int32_t famille = 0; famille <= 5; ++famille) {
            for (int32_t variante = 0; variante <= 2; ++variante) {
                D::GenrePage = famille;
                D::IndexUnite = variante;
                D::FormatPapier = D::FormatGenre2 = D::FormatGenre3 = D::FormatGenre4 = 0;
                D::FormatGenre5 = variante % 2;
                if (const auto texte = mod_Commentaires::TexteTailleForme())
                    c.Texte(*texte, "status-bar hints", mode);
            }
        }
    }
}

// The texts and tooltips of the main window's widgets and actions, the
// docking panes' titles and the texts of the windows the program translates.
// Whether a widget shows a command bar's control or a status-bar pane: those
// are collected with their bars.
bool DansUneBarre(const QObject* o, const std::set<const QObject*>& barres) {
    for (; o; o = o->parent())
        if (barres.count(o) || qobject_cast<const QStatusBar*>(o)) return true;
    return false;
}

void CollecterFenetres(const frm_SVG& fenetre, Collecte& c) {
    std::set<const QObject*> barres;
    const qb::CommandBars& cb = *fenetre.CommandBars;
    for (int n = 2; n <= cb.Count(); ++n)
        if (cb.Bar(n) && cb.Bar(n)->Widget()) barres.insert(cb.Bar(n)->Widget());
    for (int t = 0; t < cb.TabCount(); ++t)
        for (int g = 1; g <= cb.Tab(t)->GroupCount(); ++g)
            if (cb.Tab(t)->Group(g)->Widget()) barres.insert(cb.Tab(t)->Group(g)->Widget());
    for (const QWidget* w : fenetre.findChildren<QWidget*>()) {
        if (DansUneBarre(w, barres)) continue;
        const QString lieu = QStringLiteral("main window");
        if (const auto* b = qobject_cast<const QAbstractButton*>(w)) c.Texte(b->text(), lieu, 0);
        if (const auto* l = qobject_cast<const QLabel*>(w)) c.Texte(l->text(), lieu, 0);
        if (const auto* g = qobject_cast<const QGroupBox*>(w)) c.Texte(g->title(), lieu, 0);
        c.Texte(w->toolTip(), "main-window tooltips", 0);
    }
    for (const QAction* a : fenetre.findChildren<QAction*>()) {
        if (DansUneBarre(a, barres)) continue;
        c.Texte(a->text(), "main window", 0);
        c.Texte(a->toolTip(), "main-window tooltips", 0);
    }
    if (fenetre.DockingPaneManager)
        for (int p = 1; p <= fenetre.DockingPaneManager->Count(); ++p)
            c.Texte(fenetre.DockingPaneManager->Pane(p)->Title(), "docking panes", 0);
    for (const QString& nom : mod_Caption::FenetresTraduites())
        for (const mod_Caption::TexteFenetre& t : mod_Caption::TextesFenetre(nom)) {
            // A window reads its texts after start-up: captions 900 to 1150
            // are then the file's 1700 to 1950.
            const bool deplace = t.caption >= mod_Chargement::MovedCaptionsStart &&
                                 t.caption < mod_Chargement::CaptionCountAfterLoad;
            c.Texte(QStringLiteral("#%1").arg(t.caption + (deplace ? mod_Chargement::MovedCaptionsOffset : 0)),
                    "window " + nom, 0);
        }
}

// The texts and tooltips of a window the program builds itself, with its
// own command bars.
void CollecterFenetre(const QWidget& fenetre, const QString& lieu, const qb::CommandBars* barres, Collecte& c) {
    c.Texte(fenetre.windowTitle(), lieu, 0);
    for (const QWidget* w : fenetre.findChildren<QWidget*>()) {
        if (const auto* b = qobject_cast<const QAbstractButton*>(w)) c.Texte(b->text(), lieu, 0);
        if (const auto* l = qobject_cast<const QLabel*>(w)) c.Texte(l->text(), lieu, 0);
        if (const auto* g = qobject_cast<const QGroupBox*>(w)) c.Texte(g->title(), lieu, 0);
        if (const auto* l = qobject_cast<const QComboBox*>(w))
            for (int i = 0; i < l->count(); ++i) c.Texte(l->itemText(i), lieu, 0);
        c.Texte(w->toolTip(), lieu, 0);
    }
    // The window's own menus (a menu's title is its action's text).
    for (const QAction* a : fenetre.findChildren<QAction*>()) {
        c.Texte(a->text(), lieu, 0);
        c.Texte(a->toolTip(), lieu, 0);
    }
    if (!barres) return;
    for (int n = 1; n <= barres->Count(); ++n)
        if (const qb::CommandBar* barre = barres->Bar(n)) c.Barre(*barre, lieu);
}

// The panels and dialogs opened over the main window: the position and
// alignment panels, the seam-carving dialog, every tip, and the windows that
// take their texts from the caption table as they are built or loaded. Those
// are built and loaded as the program does, never shown, and ended; what they
// change of the program's state is put back.
void CollecterPanneaux(frm_SVG& principale, qb::DialogScript& script, Collecte& c) {
    frm_LTWH::AfficherEnfant(&principale);
    if (frm_LTWH* f = frm_LTWH::Instance()) CollecterFenetre(*f, "window frm_LTWH", f->CommandBars.get(), c);
    frm_LTWH::Decharger();
    frm_Alignement::AfficherEnfant(&principale);
    if (frm_Alignement* f = frm_Alignement::Instance())
        CollecterFenetre(*f, "window frm_Alignement", f->CommandBars.get(), c);
    frm_Alignement::Decharger();
    D::ImageLargeur = D::ImageHauteur = 40;
    frm_SeamCarving::Afficher();
    if (frm_SeamCarving* f = frm_SeamCarving::Instance())
        CollecterFenetre(*f, "window frm_SeamCarving", nullptr, c);
    frm_SeamCarving::Decharger();
    D::ImageLargeur = D::ImageHauteur = 0;
    frm_CarSpe::AfficherEnfant(&principale, 800, 600);
    if (frm_CarSpe* f = frm_CarSpe::Instance()) CollecterFenetre(*f, "window frm_CarSpe", nullptr, c);
    frm_CarSpe::Decharger();
    for (int f = 0; f <= int(frm_Tip::Fenetre::TraceDefColor); ++f) {
        frm_Tip tip(frm_Tip::LigneDe(frm_Tip::Fenetre(f)));
        CollecterFenetre(tip, "window " + tip.objectName(), nullptr, c);
    }
    D::PipetteTrace = vb::False;

    // Windows whose construction or load sets every text.
    const auto collecter = [&c](auto&& fenetre, const QString& nom) {
        CollecterFenetre(*fenetre, "window " + nom, nullptr, c);
    };
    collecter(std::make_unique<frm_Aide>(&principale), "frm_Aide");
    collecter(std::make_unique<frm_Curseur>(), "frm_Curseur");
    collecter(std::make_unique<frm_TipMasque>(&principale), "frm_TipMasque");
    collecter(std::make_unique<frm_Lab>(&principale), "frm_Lab");
    collecter(std::make_unique<frm_Chance>(&principale), "frm_Chance");
    collecter(std::make_unique<frm_Pression::Fenetre>(&principale), "frm_Pression");
    collecter(std::make_unique<frm_Spell>(&principale), "frm_Spell");
    collecter(std::make_unique<frm_SaveBrush>(&principale), "frm_SaveBrush");
    {
        const Gardes garde(D::GaucheFenetreGlissante);
        collecter(std::make_unique<frm_Profile>(&principale), "frm_Profile");
    }
    {
        // The tone dialogs set the channel shown and the levels, and the
        // curves load their power table.
        const Gardes garde(D::CoucheCourante, D::ModeCIELAB, D::ApercuDesactive, D::TablePuissanceCourbe,
                           D::DataRoot, D::NiveauRGB, D::NiveauRouge, D::NiveauVert, D::NiveauBleu);
        collecter(std::make_unique<frm_Curves>(&principale), "frm_Curves");
        collecter(std::make_unique<frm_Niveaux>(&principale), "frm_Niveaux");
    }
    {
        // The palette takes the brush as its tool and is saved as it ends.
        const Gardes garde(D::OutilPalettePinceau, D::OutilPaletteCouteau, D::OutilPalettePipette,
                           D::PaletteOuverte, D::Peigne, D::TracePeigne);
        collecter(std::make_unique<frm_Palette>(&principale), "frm_Palette");
    }
    {
        auto rechercher = std::make_unique<frm_RechercherTexte>(&principale);
        rechercher->Form_Load();
        collecter(rechercher, "frm_RechercherTexte");
        auto remplacer = std::make_unique<frm_RemplacerTexte>(&principale);
        remplacer->Form_Load();
        collecter(remplacer, "frm_RemplacerTexte");
    }
    {
        auto modeles = std::make_unique<frm_Modele>(&principale);
        modeles->Form_Load();
        collecter(modeles, "frm_Modele");
    }
    {
        // Once the text changes, the text group's caption counts its
        // characters; the count, right after a caption, is left out.
        const Gardes garde(D::QRCodeOuvert);
        auto code = std::make_unique<frm_QRCode>(&principale);
        code->Form_Load();
        collecter(code, "frm_QRCode");
        code->Text1_Change();
        const QString compte = QStringLiteral("0 / %1").arg(frm_QRCode::LongueurMax);
        QString titre = code->TaskPanel->Caption(1);
        if (titre.endsWith(compte)) titre.chop(compte.size());
        c.Texte(titre, "window frm_QRCode", 0);
    }
    {
        // With no picture chosen the window says so as it opens.
        const Gardes garde(D::ObjetCourant, D::SeuilTrace, D::MiniPointsTrace, D::PipetteTrace);
        D::ObjetCourant = 0;
        const size_t avant = script.asked().size();
        script.answerMessage(vb::vbOK);
        collecter(std::make_unique<frm_Trace>(&principale), "frm_Trace");
        for (size_t i = avant; i < script.asked().size(); ++i) c.Texte(script.asked()[i].text, "window frm_Trace", 0);
    }
}

// The blank captions of a language, one line each: the number, then every
// place and control that reads it.
QStringList CaptionsVides(const std::vector<QString>& captions, const std::vector<Lecture>& lectures) {
    std::map<int, QStringList> vides;
    for (const Lecture& l : lectures) {
        const bool blanc = l.numero >= int(captions.size()) || captions[size_t(l.numero)].trimmed().isEmpty();
        if (blanc) vides[l.numero] << QStringLiteral("%1, control %2").arg(l.lieu).arg(l.id);
    }
    QStringList lignes;
    for (auto& [numero, lieux] : vides) {
        lieux.removeDuplicates();
        lignes << QStringLiteral("caption %1 (%2)").arg(numero).arg(lieux.join(QStringLiteral("; ")));
    }
    return lignes;
}

struct Langue {
    const char16_t* nom;
};
const Langue kLangues[] = {{u"Français"}, {u"English"}, {u"Spanish"}, {u"Deutsch"}};

// The main window started on the numbered language file, and what it reads.
class InterfaceCaptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStartupState();
        ASSERT_TRUE(WriteTestFile(home.programFolder() + "/Langue/Français.txt", FichierNumerote()));
        qputenv("QB_PROGRAM_FOLDER", home.programFolder().toLocal8Bit());
        mod_Ouverture::Main();
        fenetre = mod_Ouverture::FenetrePrincipale();
        ASSERT_NE(fenetre, nullptr);
        ASSERT_TRUE(WaitFor([] { return D::OuvertureTerminee; }));
        D::DelaiOuvertureEcoule = true;
        ASSERT_NE(fenetre->CommandBars, nullptr);
    }
    void TearDown() override {
        mod_Ouverture::LibererFenetres();
        ResetStartupState();
    }

    std::vector<Lecture> Collecter() {
        Collecte c;
        CollecterBarres(*fenetre->CommandBars, c);
        CollecterMenus(*fenetre, c);
        CollecterAstuces(c);
        CollecterFenetres(*fenetre, c);
        CollecterPanneaux(*fenetre, script, c);
        return c.Lectures();
    }
    // A language file read as the program reads it, from a program folder
    // holding it under its name.
    std::vector<QString> Lire(const QString& nom, const QByteArray& octets) {
        const TempHome dossier;
        EXPECT_TRUE(WriteTestFile(dossier.programFolder() + "/Langue/" + nom + ".txt", octets));
        qputenv("QB_PROGRAM_FOLDER", dossier.programFolder().toLocal8Bit());
        const int32_t langue = D::Langue;
        std::vector<QString> captions = mod_Chargement::CaptionsFromText(mod_Chargement::LireFichierLangue(nom));
        D::Langue = langue;
        qputenv("QB_PROGRAM_FOLDER", home.programFolder().toLocal8Bit());
        return captions;
    }
    static QByteArray Livre(const Langue& l) {
        return ReadTestFile(QStringLiteral(QB_SOURCE_RESOURCES) + "/Langue/" + QString::fromUtf16(l.nom) + ".txt");
    }

    TempHome home;
    qb::DialogScript script;
    frm_SVG* fenetre = nullptr;
};

TEST_F(InterfaceCaptionsTest, EveryCaptionTheInterfaceReadsHasATextInEveryLanguage) {
    const std::vector<Lecture> lectures = Collecter();
    EXPECT_EQ(script.unexpected(), 0) << "a window asked something unforeseen as it opened";
    // The bars, menus and panes are all there: a collection that found
    // nothing would pass any language file.
    std::set<QString> lieux;
    for (const Lecture& l : lectures) lieux.insert(l.lieu);
    for (const char* attendu : {"ribbon", "file menu", "bar 2", "bar 3", "bar 4", "bar 8", "bar 10", "bar 12",
                                "bar 13", "status bar", "status-bar hints", "main-window tooltips",
                                "docking panes", "main window",
                                "context menu of mode 0.0", "context menu of mode 11.0", "window frm_Langue",
                                "window frm_LTWH", "window frm_Alignement", "window frm_SeamCarving",
                                "window frm_TipEtoile", "window frm_Aide", "window frm_Curseur", "window frm_Lab",
                                "window frm_Chance", "window frm_Pression", "window frm_Spell", "window frm_Profile",
                                "window frm_Curves", "window frm_Niveaux", "window frm_Palette",
                                "window frm_RechercherTexte", "window frm_RemplacerTexte", "window frm_Modele",
                                "window frm_QRCode", "window frm_Trace", "window frm_TipMasque",
                                "window frm_CarSpe", "window frm_SaveBrush"})
        EXPECT_TRUE(lieux.count(attendu)) << attendu;

    for (const Langue& l : kLangues) {
        const QString nom = QString::fromUtf16(l.nom);
        const std::vector<QString> captions = Lire(nom, Livre(l));
        ASSERT_GE(captions.size(), size_t(mod_Chargement::RequiredCaptionCount)) << nom.toStdString();
        const QStringList vides = CaptionsVides(captions, lectures);
        EXPECT_TRUE(vides.isEmpty()) << nom.toStdString() << ": " << vides.size() << " blank captions\n"
                                     << vides.join('\n').toStdString();
    }
}

// A place that writes a colon after a caption reads a caption without one:
// "Diamètre : :" is read nowhere.
TEST_F(InterfaceCaptionsTest, NoCaptionThatEndsWithAColonIsGivenASecondOne) {
    const std::vector<Lecture> lectures = Collecter();
    size_t suivies = 0;
    for (const Lecture& l : lectures) suivies += l.deuxPoints ? 1 : 0;
    ASSERT_GT(suivies, 0u) << "the collection found the places that add a colon";
    for (const Langue& l : kLangues) {
        const std::vector<QString> captions = Lire(QString::fromUtf16(l.nom), Livre(l));
        QStringList doubles;
        for (const Lecture& lu : lectures)
            if (lu.deuxPoints && lu.numero < int(captions.size()) &&
                captions[size_t(lu.numero)].trimmed().endsWith(QLatin1Char(':')))
                doubles << QStringLiteral("caption %1 (%2, control %3)").arg(lu.numero).arg(lu.lieu).arg(lu.id);
        doubles.removeDuplicates();
        EXPECT_TRUE(doubles.isEmpty()) << QString::fromUtf16(l.nom).toStdString() << ":\n"
                                       << doubles.join('\n').toStdString();
    }
}

// The six publication tabs are told apart by their captions, which are also
// the categories of their controls: two alike would show each other's controls.
TEST_F(InterfaceCaptionsTest, ThePublicationTabsReadDifferentlyInEveryLanguage) {
    const qb::CommandBar* onglets = fenetre->CommandBars->Bar(8);
    ASSERT_NE(onglets, nullptr);
    ASSERT_EQ(onglets->TabCount(), 6);
    std::vector<int> numeros;
    for (int t = 0; t < 6; ++t) numeros.push_back(onglets->TabCaption(t).mid(1).toInt());
    EXPECT_EQ(numeros, (std::vector<int>{1467, 1646, 1466, 1465, 1464, 1463}));
    for (const Langue& l : kLangues) {
        const std::vector<QString> captions = Lire(QString::fromUtf16(l.nom), Livre(l));
        std::set<QString> textes;
        for (int n : numeros) textes.insert(captions.at(size_t(n)));
        EXPECT_EQ(textes.size(), 6u) << QString::fromUtf16(l.nom).toStdString();
        EXPECT_EQ(captions.at(1463), captions.at(1477)) << "the print tab and its controls' category";
    }
}

// The check itself: captions blanked in a copy of a language file are all
// reported, each with the place and control that reads it.
TEST_F(InterfaceCaptionsTest, TheCheckReportsEveryBlankCaptionAtOnce) {
    const std::vector<Lecture> lectures = Collecter();
    std::vector<QString> captions = Lire("Deutsch", Livre(kLangues[3]));
    ASSERT_TRUE(CaptionsVides(captions, lectures).isEmpty());
    // 1464 the mail tab (bar 8), 984 copy (bar 2 and the context menus),
    // 1901 replace (read at start-up at its file line), 17 the calligraphy
    // hint, 1130 the rounded-corner switch of bar 4.
    for (int n : {1464, 984, 1901, 17, 1130}) captions[size_t(n)] = QStringLiteral(" ");
    QByteArray fichier;
    for (const QString& c : captions) fichier += c.isEmpty() ? QByteArray("\r\n\r\n") : qb::ToAnsi(c) + "\r\n";
    const QStringList vides = CaptionsVides(Lire("Deutsch", fichier), lectures);
    ASSERT_EQ(vides.size(), 5) << vides.join('\n').toStdString();
    EXPECT_EQ(vides[0], QStringLiteral("caption 17 (status-bar hints, control 9)"));
    EXPECT_TRUE(vides[1].startsWith("caption 984 (bar 2, control 1104")) << vides[1].toStdString();
    EXPECT_TRUE(vides[1].contains("context menu of mode 0.0, control 1104")) << vides[1].toStdString();
    EXPECT_EQ(vides[2], QStringLiteral("caption 1130 (bar 4, control 5200)"));
    EXPECT_TRUE(vides[3].startsWith("caption 1464 (bar 8, control 0; bar 8, control 25101")) << vides[3].toStdString();
    EXPECT_TRUE(vides[4].startsWith("caption 1901 (bar 2, control 1113")) << vides[4].toStdString();
}

} // namespace
