// The main window's tool-option sliders: what their three events do. Each
// copies its position into the parameter the tools and filters read,
// restarts the worker at the start of a drag and runs or posts its preview
// job (ui/worker_jobs.h) on every change.
//
// A slider's value is its position rounded to the nearest whole number,
// halves to even. The change event also fires when code sets the position:
// the start positions IniControles sets reach the comb brush's values that
// way, while the opacity slider's is held back by DemarrageTermine.
#include "ui/frm_SVG.h"

#include "brushes/mod_Brosse.h"
#include "brushes/mod_Curseur.h"
#include "brushes/state_brushes.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "core/state_worker.h"
#include "document/object_kinds.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/tool_modes.h"
#include "filters/mod_AccepterAnnulerAffecter.h"
#include "filters/mod_Balance.h"
#include "filters/mod_Filtre.h"
#include "filters/state_filters.h"
#include "i18n/mod_Caption.h"
#include "platform/dialogs.h"
#include "platform/slider.h"
#include "platform/vb_numbers.h"
#include "canvas/input/state_input.h"
#include "ui/fenetres_AConstruire.h"
#include "ui/frm_Attributs.h"
#include "ui/state_shell.h"
#include "ui/state_tool_options.h"
#include "ui/frm_SVG_strips.h"
#include "ui/worker_jobs.h"

#include <QLineEdit>
#include <QSlider>

namespace {

namespace D = mod_Declaration;
using F = frm_SVG;

// Width and height of a slider in its container.
constexpr int kLargeurCurseur = 200;
constexpr int kHauteurCurseur = 26;

// The docking pane of the object attributes.
constexpr int32_t PanneauAttributs = 3;

int32_t Valeur(const qb::Slider* s) { return vb::CLng(s->Position()); }


// The fill tool's four sliders: each stores its value; in the fill
// sub-mode (and, but for the opacity, with a fill mode chosen) the fill
// runs again with it.
void RemplissageChange(bool toutMode) {
    if (D::SousModeOutil != tool_modes::RetoucheMotif) return;
    if (!toutMode && D::ModeRemplissage <= 0) return;
    worker_jobs::Lancer(2);
}

void Seuil_Appui(F&) {
    if (D::SousModeOutil == tool_modes::RetoucheMotif && D::ModeRemplissage > 0) worker_jobs::RedemarrerTravailleur();
}
void RemplissageOpacite_Appui(F&) {
    if (D::SousModeOutil == tool_modes::RetoucheMotif) worker_jobs::RedemarrerTravailleur();
}
void Redemarrer(F&) { worker_jobs::RedemarrerTravailleur(); }
void Rien(F&) {}

void Seuil_Change(F& w) {
    D::Seuil = vb::CInt(w.SliderSeuil->Position());
    RemplissageChange(false);
}
void RemplissageOpacite_Change(F& w) {
    D::RemplissageOpacite = uint8_t(Valeur(w.SliderRemplissageOpacite));
    RemplissageChange(true);
}
void NombreMarches_Change(F& w) {
    D::NombreMarches = uint8_t(Valeur(w.SliderNombreMarches));
    RemplissageChange(false);
}
void Decontaminer_Change(F& w) {
    D::Decontamination = uint8_t(Valeur(w.SliderDecontaminer));
    RemplissageChange(false);
}

// The raster brush: the level is stored at the release only, as a byte.
void NiveauBrosse_Relache(F& w) {
    D::NiveauBrosse = uint8_t(Valeur(w.SliderNiveauBrosse));
    mod_Curseur::CalculerBordsCurseur();
    mod_Curseur::CreerBitmapCurseur();
    w.cnrNiveauBrosse->hide();
}
void Grain_Change(F& w) { D::Grain = Valeur(w.SliderGrain); }
void Grain_Relache(F&) { mod_Curseur::CreerBitmapCurseur(); }
// The warp strength: each step reads it; the release rebuilds the tables.
void Warper_Change(F& w) { D::ForceWarp = Valeur(w.SliderWarper); }
void Warper_Relache(F& w) {
    Warper_Change(w);
    mod_Brosse::PreparerTampon(false);
}

void AjoutPeigne_Change(F& w) { D::AjoutPeigne = Valeur(w.SliderAjoutPeigne); }
void MelangePeigne_Change(F& w) {
    D::MelangePeigne = vb::CLng(w.SliderMelangePeigne->PositionMax() - w.SliderMelangePeigne->Position());
}

// The fade of the last stroke: an opacity in percent, 100 at the left end.
void Attenuation_Appui(F&) {
    D::CacheFondValide = false;
    worker_jobs::RedemarrerTravailleur();
}
void Attenuation_Change(F& w) {
    D::Attenuation = vb::CLng(w.SliderAttenuation->PositionMax() - w.SliderAttenuation->Position());
    if (D::SynchroAttenuation) return;
    worker_jobs::Lancer(20);
}
// Released below 100, the fade waits for its validation (command 3152, or
// the question at the next stroke start).
void Attenuation_Relache(F&) { D::AttenuationEnAttente = vb::ToBool16(D::Attenuation.load() < 100); }

// The colour conversion previews nothing while dragged; the filter timer
// accepts it after the release.
void ConvertTo_Appui(F& w) {
    if (w.TimerFiltre.isActive() || D::ActionEnCours) return;
    D::NiveauConversion = Valeur(w.SliderConvertTo);
}
void ConvertTo_Change(F& w) {
    if (w.TimerFiltre.isActive()) return;
    const int32_t v = std::max(3, Valeur(w.SliderConvertTo));
    D::NiveauConversion = v;
    w.txtConvertTo->setText(QString::number(v));
}
void ConvertTo_Relache(F& w) {
    if (w.picDraw && D::CurseurAttente) w.picDraw->setCursor(*D::CurseurAttente);
    w.SliderConvertTo->setEnabled(false);
    w.TimerFiltre.start();
}

bool ObjetCourantValide() { return D::ObjetCourant > 0 && size_t(D::ObjetCourant) < D::Objets.size(); }

// The opacity of the current object. A picture takes its opacity in the
// attributes pane, which the press opens after saying so.
void TransColor_Appui(F& w) {
    if (w.TimerAttributs.isActive() || D::ActionEnCours) return;
    D::Opacite = Valeur(w.SliderTransColor);
    if (!ObjetCourantValide()) return;
    if (D::Objets[size_t(D::ObjetCourant)].TypeObjet == object_kinds::GenreImage) {
        vb::MsgBox(mod_Caption::GetCaption178(46) + QStringLiteral("\r\n") + mod_Caption::GetCaption178(47),
                   vb::vbOKOnly);
        w.SelectPane(PanneauAttributs);
        return;
    }
    mod_AccepterAnnulerAffecter::PreparerImageObjet();
    D::ReglageEnCours = vb::True;
    worker_jobs::RedemarrerTravailleur();
}
void TransColor_Change(F& w) {
    if (w.TimerAttributs.isActive() || D::AffichageAttributsEnCours || D::IgnorerCurseurs || !D::DemarrageTermine)
        return;
    D::Opacite = Valeur(w.SliderTransColor);
    if (!ObjetCourantValide() || !D::ReglageEnCours) return;
    D::Objets[size_t(D::ObjetCourant)].Opacite = int16_t(D::Opacite);
    worker_jobs::Lancer(100);
}
void TransColor_Relache(F& w) {
    D::ReglageEnCours = vb::False;
    w.TimerAttributs.start();
    // The attributes pane's opacity slider follows, without acting on it.
    D::IgnorerCurseurs = vb::True;
    frm_Attributs::ReglerOpacite(w.SliderTransColor->Position());
    D::IgnorerCurseurs = vb::False;
}

// The ten colour adjustments: the press stores the value and runs one
// filter pass here; the strips drive the drag and the filter timer accepts.
template <std::atomic<int32_t>& Global, qb::Slider* F::*Curseur>
void Couleur_Appui(F& w) {
    qb::Slider* s = w.*Curseur;
    const bool gamma = s == w.SliderGamma;
    if (s == w.SliderBrillance || s == w.SliderContraste) numeric_strip::MettreAZero(w, w.SliderGamma);
    if (gamma) D::GammaEnCours = true;
    D::ReglageFiltreEnCours = vb::True;
    Global = Valeur(s);
    mod_Filtre::AppliquerFiltre();
    worker_jobs::RedemarrerTravailleur();
    if (gamma) {
        numeric_strip::MettreAZero(w, w.SliderContraste);
        numeric_strip::MettreAZero(w, w.SliderBrillance);
    }
}

// A delta moved by hand no longer matches the preset the list names.
template <std::atomic<int32_t>& Global, qb::Slider* F::*Curseur>
void Balance_Appui(F& w) {
    mod_Balance::ReinitialiserListeBalance();
    Couleur_Appui<Global, Curseur>(w);
}

struct CurseurOutil {
    qb::Slider* F::*curseur;
    QWidget* F::*conteneur;
    const char* suffixe;
    double min, max, creation;
    // Its three events; null where it has none.
    void (*appui)(F&);
    void (*change)(F&);
    void (*relache)(F&);
};

const CurseurOutil kCurseurs[] = {
    {&F::SliderSeuil, &F::cnrSeuil, "Seuil", 0, 100, 18, Seuil_Appui, Seuil_Change, Rien},
    {&F::SliderRemplissageOpacite, &F::cnrRemplissageOpacite, "RemplissageOpacite", 0, 255, 0,
     RemplissageOpacite_Appui, RemplissageOpacite_Change, Rien},
    {&F::SliderNombreMarches, &F::cnrNombreMarches, "NombreMarches", 0, 100, 0, Redemarrer, NombreMarches_Change,
     Rien},
    {&F::SliderDecontaminer, &F::cnrDecontaminer, "Decontaminer", 0, 255, 0, Redemarrer, Decontaminer_Change, Rien},
    {&F::SliderNiveauBrosse, &F::cnrNiveauBrosse, "NiveauBrosse", 1, 255, 100, nullptr, nullptr,
     NiveauBrosse_Relache},
    {&F::SliderGrain, &F::cnrGrain, "Grain", 0, 100, 50, nullptr, Grain_Change, Grain_Relache},
    {&F::SliderWarper, &F::cnrWarper, "Warper", 0, 10, 3, nullptr, Warper_Change, Warper_Relache},
    {&F::SliderAjoutPeigne, &F::cnrAjoutPeigne, "AjoutPeigne", 0, 200, 100, nullptr, AjoutPeigne_Change, nullptr},
    {&F::SliderMelangePeigne, &F::cnrMelangePeigne, "MelangePeigne", 0, 100, 0, nullptr, MelangePeigne_Change,
     nullptr},
    {&F::SliderAttenuation, &F::cnrAttenuation, "Attenuation", 0, 100, 0, Attenuation_Appui, Attenuation_Change,
     Attenuation_Relache},
    {&F::SliderConvertTo, &F::cnrConvertTo, "ConvertTo", 3, 256, 20, ConvertTo_Appui, ConvertTo_Change,
     ConvertTo_Relache},
    {&F::SliderTransColor, &F::cnrSliderTransColor, "TransColor", 0, 255, 100, TransColor_Appui, TransColor_Change,
     TransColor_Relache},
    {&F::SliderBrillance, &F::cnrBrillance, "Brillance", -200, 200, 0,
     Couleur_Appui<D::Brillance, &F::SliderBrillance>, nullptr, nullptr},
    {&F::SliderContraste, &F::cnrContraste, "Contraste", -100, 100, 0,
     Couleur_Appui<D::Contraste, &F::SliderContraste>, nullptr, nullptr},
    {&F::SliderGamma, &F::cnrGamma, "Gamma", -50, 50, 0, Couleur_Appui<D::Gamma, &F::SliderGamma>, nullptr, nullptr},
    {&F::SliderSaturation, &F::cnrSaturation, "Saturation", -100, 100, 0,
     Couleur_Appui<D::Saturation, &F::SliderSaturation>, nullptr, nullptr},
    {&F::SliderRed, &F::cnrRed, "Red", -50, 50, 0, Couleur_Appui<D::CorrectionRouge, &F::SliderRed>, nullptr, nullptr},
    {&F::SliderGreen, &F::cnrGreen, "Green", -50, 50, 0, Couleur_Appui<D::CorrectionVert, &F::SliderGreen>, nullptr,
     nullptr},
    {&F::SliderBlue, &F::cnrBlue, "Blue", -50, 50, 0, Couleur_Appui<D::CorrectionBleu, &F::SliderBlue>, nullptr,
     nullptr},
    {&F::SliderDeltaL, &F::cnrDeltaL, "DeltaL", -50, 50, 0, Balance_Appui<D::DeltaL, &F::SliderDeltaL>, nullptr,
     nullptr},
    {&F::SliderDeltaA, &F::cnrDeltaA, "DeltaA", -50, 50, 0, Balance_Appui<D::DeltaA, &F::SliderDeltaA>, nullptr,
     nullptr},
    {&F::SliderDeltaB, &F::cnrDeltaB, "DeltaB", -50, 50, 0, Balance_Appui<D::DeltaB, &F::SliderDeltaB>, nullptr,
     nullptr},
};

} // namespace

void frm_SVG::CreerCurseursOutils() {
    // Made first, then wired: a design position set while making them stores nothing.
    for (const CurseurOutil& c : kCurseurs) {
        QWidget*& cnr = this->*c.conteneur;
        qb::Slider*& s = this->*c.curseur;
        if (!cnr) {
            cnr = new QWidget(this);
            cnr->setObjectName(QStringLiteral("cnr") + QLatin1String(c.suffixe));
            cnr->resize(kLargeurCurseur, kHauteurCurseur);
            cnr->hide();
        }
        if (!s) {
            s = new qb::Slider(cnr);
            s->setObjectName(QStringLiteral("Slider") + QLatin1String(c.suffixe));
            s->setGeometry(0, 0, cnr->width(), kHauteurCurseur);
        }
        s->SetRange(c.min, c.max);
        s->SetPosition(c.creation);
    }
    txtConvertTo = new QLineEdit(cnrConvertTo);
    txtConvertTo->setObjectName(QStringLiteral("txtConvertTo"));
    cnrConvertTo->resize(kLargeurCurseur + 40, kHauteurCurseur);
    txtConvertTo->setGeometry(kLargeurCurseur + 2, 0, 38, kHauteurCurseur);
    txtConvertTo->setText(QStringLiteral("20"));
    for (const CurseurOutil& c : kCurseurs) {
        qb::Slider* s = this->*c.curseur;
        if (c.appui) s->MouseDown_ = [this, f = c.appui] { f(*this); };
        if (c.change) s->PositionChange_ = [this, f = c.change] { f(*this); };
        if (c.relache) s->MouseUp_ = [this, f = c.relache] { f(*this); };
    }
}

// The start positions, through the change events as the values rely on.
void frm_SVG::IniCurseursOutils() {
    SliderTransColor->SetPosition(255);
    SliderNiveauBrosse->SetPosition(255);
    SliderMelangePeigne->SetPosition(50);
    SliderAjoutPeigne->SetPosition(0);
}
