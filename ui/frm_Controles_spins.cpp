// The holder's spin edits: the tools' whole-number parameters (calligraphy,
// freehand, stars, the pagination starts) and the filter and paint
// parameters, which the filters read when they next run. The spin edits are
// read and written as text; their arrows leave the stepping to the handlers
// here, which step within each control's arrow range. The Change handlers
// of the filter parameters keep them within their bounds.
#include "ui/frm_Controles.h"

#include "brushes/state_brushes.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/mod_Transformation_Poignees.h"
#include "document/object_kinds.h"
#include "document/state_editing.h"
#include "document/tool_modes.h"
#include "filters/mod_Filtre.h"
#include "filters/mask/mod_Fusion.h"
#include "filters/state_filters.h"
#include "pages/Mod_Publication.h"
#include "platform/spin_edit.h"
#include "platform/vb_numbers.h"
#include "ui/frm_Controles_holder.h"

#include <QLayout>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>

namespace D = mod_Declaration;

namespace {

constexpr double kPi = 3.14159265358979;
using F = frm_Controles;

// The text's number, or nothing when it holds none.
std::optional<double> Nombre(const QString& texte) {
    bool ok = false;
    const double v = texte.trimmed().toDouble(&ok);
    if (!ok) return std::nullopt;
    return v;
}

void Ecrire(qb::SpinEdit* spin, double v) { spin->SetText(QString::number(int64_t(v))); }

// The number at the start of a text (a point as decimal separator), 0 when
// the text does not begin with one.
double NombreEnTete(const QString& texte) {
    QString t = texte.trimmed();
    int n = 0;
    if (n < t.size() && (t[n] == QLatin1Char('-') || t[n] == QLatin1Char('+'))) ++n;
    while (n < t.size() && (t[n].isDigit() || t[n] == QLatin1Char('.'))) ++n;
    bool ok = false;
    const double v = t.left(n).toDouble(&ok);
    return ok ? v : 0;
}

// ---------------------------------------------------------------------------
// Filter and paint spin edits: the table
// ---------------------------------------------------------------------------

enum class Genre { Standard, SenseDepous, Contour, Peinture, Fusion };

struct MembreSpin {
    qb::SpinEdit* frm_Controles::*spin;
    QWidget* frm_Controles::*conteneur;
    const char* nom;
    const char* nomConteneur;
    std::atomic<int32_t>* parametre;
    Genre genre;
    int vide;         // written when the text is emptied (Standard)
    int min, max;     // kept by Change
    int flecheMin, flecheMax;
};

const MembreSpin kSpins[] = {
    {&F::SpinRayonFiltre, &F::cnrRayonFiltre, "SpinRayonFiltre", "cnrRayonFiltre", &D::RayonFiltre, Genre::Standard, 1,
     1, 5, 1, 5},
    {&F::SpinSenseFiltre, &F::cnrSenseFiltre, "SpinSenseFiltre", "cnrSenseFiltre", &D::SenseFiltre, Genre::Standard, 0,
     0, 50, 1, 50},
    {&F::SpinRayonNoise, &F::cnrRayonNoise, "SpinRayonNoise", "cnrRayonNoise", &D::RayonNoise, Genre::Standard, 1, 1,
     10, 1, 10},
    {&F::SpinSenseNoise, &F::cnrSenseNoise, "SpinSenseNoise", "cnrSenseNoise", &D::SenseNoise, Genre::Standard, 1, 1,
     100, 1, 100},
    {&F::SpinNiveauNet, &F::cnrNiveauNet, "SpinNiveauNet", "cnrNiveauNet", &D::NiveauNet, Genre::Standard, 0, 0, 100,
     0, 100},
    {&F::SpinRayonFlouHP, &F::cnrRayonFlouHP, "SpinRayonFlouHP", "cnrRayonFlouHP", &D::RayonFlouHP, Genre::Standard,
     0, 1, 50, 1, 50},
    {&F::SpinRayonFlouHPG, &F::cnrRayonFlouHPG, "SpinRayonFlouHPG", "cnrRayonFlouHPG", &D::RayonFlouHPG,
     Genre::Standard, 0, 1, 12, 1, 12},
    {&F::SpinNiveauHP, &F::cnrNiveauHP, "SpinNiveauHP", "cnrNiveauHP", &D::NiveauHP, Genre::Standard, 0, 0, 100, 0,
     100},
    {&F::SpinNiveauFusion, &F::cnrNiveauFusion, "SpinNiveauFusion", "cnrNiveauFusion", &D::NiveauFusion, Genre::Fusion,
     1, 1, 4, 1, 4},
    {&F::SpinNiveauPinceauFusion, &F::cnrNiveauPinceauFusion, "SpinNiveauPinceauFusion", "cnrNiveauPinceauFusion",
     &D::NiveauPinceauFusion, Genre::Standard, 1, 1, 255, 1, 255},
    {&F::spinRayonDepous, &F::cnrRayonDepous, "spinRayonDepous", "cnrRayonDepous", &D::RayonDepous, Genre::Standard, 1,
     1, 3, 1, 3},
    // The sensitivity is handed on as a byte.
    {&F::spinSenseDepous, &F::cnrSenseDepous, "spinSenseDepous", "cnrSenseDepous", &D::SenseDepous,
     Genre::SenseDepous, 0, 0, 255, 1, 12},
    {&F::SpinContourFiltre, &F::cnrContourFiltre, "SpinContourFiltre", "cnrContourFiltre", &D::SeuilContour,
     Genre::Contour, 0, 0, 255, 0, 254},
    {&F::spinPeintureSize, &F::cnrPeintureSize, "spinPeintureSize", "cnrPeintureSize", &D::PeintureSize,
     Genre::Peinture, 0, 2, 10, 2, 10},
    {&F::spinPeintureDoux, &F::cnrPeintureDoux, "spinPeintureDoux", "cnrPeintureDoux", &D::PeintureDoux,
     Genre::Peinture, 0, 2, 200, 2, 200},
};

// Empty text: the member's empty value; a text without a number or out of
// the bounds: the nearest bound. Each write raises Change again, nested.
void ChangeStandard(qb::SpinEdit* spin, const MembreSpin& m) {
    if (spin->Text().isEmpty()) Ecrire(spin, m.vide);
    const std::optional<double> v = Nombre(spin->Text());
    if (!v || *v < m.min) Ecrire(spin, m.min);
    else if (*v > m.max) Ecrire(spin, m.max);
    *m.parametre = vb::CLng(Nombre(spin->Text()).value_or(m.min));
}

// An empty text or one without a number keeps the value stored before.
void ChangeSenseDepous(qb::SpinEdit* spin, const MembreSpin& m) {
    const std::optional<double> v = Nombre(spin->Text());
    if (!v) return;
    if (*v < m.min || *v > m.max) {
        Ecrire(spin, std::clamp(*v, double(m.min), double(m.max)));
        return; // the nested run stored the bound
    }
    *m.parametre = vb::CLng(*v);
}

// The threshold is 255 minus the number the text begins with.
void ChangeContour(qb::SpinEdit* spin, const MembreSpin& m) {
    if (spin->Text().isEmpty()) return;
    double v = NombreEnTete(spin->Text());
    if (v < 0) {
        Ecrire(spin, 0);
        v = 0;
    } else if (v > 255) {
        Ecrire(spin, 255);
        v = 255;
    }
    *m.parametre = vb::CLng(255 - v);
}

// The arrows: an empty text counts as 0 (written, so that Change corrects
// it first); a text without a number steps nothing and stores nothing.
void SpinStandard(qb::SpinEdit* spin, const MembreSpin& m, int direction) {
    if (spin->Text().isEmpty()) Ecrire(spin, 0);
    const std::optional<double> v = Nombre(spin->Text());
    if (!v) return;
    if (direction == 0) {
        if (*v < m.flecheMax) Ecrire(spin, *v + 1);
    } else if (direction == 1) {
        if (*v > m.flecheMin) Ecrire(spin, *v - 1);
    }
    if (m.genre != Genre::Peinture) return;
    // The painting effect takes its parameters from the arrows only, as
    // they leave the text: a typed 12 stays 12 (the pixel routine bounds
    // its radius and levels itself).
    if (const std::optional<double> t = Nombre(spin->Text())) *m.parametre = vb::CLng(*t);
}

} // namespace

void controles_holder::FlechesBornees(qb::SpinEdit* spin, int min, int max) {
    spin->SetPasManuel(true);
    spin->SpinDemande_ = [spin, min, max](int direction) {
        if (spin->Text().isEmpty()) Ecrire(spin, 0);
        const std::optional<double> v = Nombre(spin->Text());
        if (!v) return;
        if (direction == 0 && *v < max) Ecrire(spin, *v + 1);
        else if (direction == 1 && *v > min) Ecrire(spin, *v - 1);
    };
}

void frm_Controles::CreerSpins() {
    using namespace controles_holder;
    for (const MembreSpin& m : kSpins) {
        QWidget* cnr = Conteneur(this, m.nomConteneur);
        this->*m.conteneur = cnr;
        qb::SpinEdit* spin = CreerSpin(cnr, m.nom);
        spin->SetPasManuel(true);
        this->*m.spin = spin;
        const MembreSpin* membre = &m;
        spin->SpinDemande_ = [spin, membre](int direction) { SpinStandard(spin, *membre, direction); };
        switch (m.genre) {
        case Genre::Standard:
            spin->Change_ = [spin, membre] { ChangeStandard(spin, *membre); };
            break;
        case Genre::Fusion:
            spin->Change_ = [spin, membre] {
                ChangeStandard(spin, *membre);
                if (D::ActionEnCours) return; // the blend pass under way picks the level up
                // The value set at start-up or outside the blend tool blends nothing.
                if (D::ModeOutil != tool_modes::OutilRetouche ||
                    D::SousModeOutil != tool_modes::RetoucheMasqueFusion)
                    return;
                D::ActionEnCours = true;
                mod_Fusion::AppliquerFusion();
                D::ActionEnCours = false;
            };
            break;
        case Genre::SenseDepous:
            spin->Change_ = [spin, membre] { ChangeSenseDepous(spin, *membre); };
            break;
        case Genre::Contour:
            spin->Change_ = [spin, membre] { ChangeContour(spin, *membre); };
            break;
        case Genre::Peinture:
            break;
        }
    }
    SpinContourFiltre->KeyPress_ = [this](int& key) { SpinContourFiltre_KeyPress(key); };

    // Tool spin edits: the arrows step within their range. The calligraphy
    // and freehand edits have no Change handler: what is typed stays as
    // typed, and the tools that read them guard a zero themselves.
    const struct {
        qb::SpinEdit* frm_Controles::*spin;
        QWidget* frm_Controles::*conteneur;
        const char* nom;
        const char* nomConteneur;
        int min, max;
    } outils[] = {
        {&F::spinCalliAngle, &F::cnrCalliAngle, "spinCalliAngle", "cnrCalliAngle", 0, 90},
        {&F::spinCalliTraine, &F::cnrCalliTraine, "spinCalliTraine", "cnrCalliTraine", 1, 20},
        {&F::spinFreeHand1, &F::cnrFreeHand1, "spinFreeHand1", "cnrFreeHand1", 1, 20},
        {&F::spinFreeHand2, &F::cnrFreeHand2, "spinFreeHand2", "cnrFreeHand2", 1, 10},
        {&F::spinFondDeb, &F::cnrFondDeb, "spinFondDeb", "cnrFondDeb", 1, 10},
        {&F::SpinPagineDeb, &F::cnrPagineDeb, "SpinPagineDeb", "cnrPagineDeb", 1, 10},
    };
    for (const auto& o : outils) {
        QWidget* cnr = Conteneur(this, o.nomConteneur);
        this->*o.conteneur = cnr;
        qb::SpinEdit* spin = CreerSpin(cnr, o.nom);
        this->*o.spin = spin;
        FlechesBornees(spin, o.min, o.max);
    }
    spinFreeHand2->SetValue(1);
    // The calligraphy values reach the tool with the arrows.
    for (qb::SpinEdit* spin : {spinCalliAngle, spinCalliTraine}) {
        auto pas = spin->SpinDemande_;
        spin->SpinDemande_ = [this, spin, pas](int direction) {
            pas(direction);
            const std::optional<double> v = Nombre(spin->Text());
            if (!v) return;
            if (spin == spinCalliAngle) D::AngleCalligraphie = float(*v * kPi / 180);
            else D::TraineCalligraphie = vb::CInt(*v);
        };
    }
    spinFondDeb->Change_ = [this] {
        if (spinFondDeb->Text().isEmpty()) Ecrire(spinFondDeb, 1);
        const std::optional<double> v = Nombre(spinFondDeb->Text());
        if (!v || *v < 1) Ecrire(spinFondDeb, 1);
        else if (*v > 10) Ecrire(spinFondDeb, 10);
        if (D::Objets.size() <= 1) return;
        D::Objets[1].PageDebutFond = float(Nombre(spinFondDeb->Text()).value_or(1) - 1);
    };
    // The numbering start has only a lower bound: a typed number above the
    // arrows' 10 is kept, whatever the page count.
    SpinPagineDeb->Change_ = [this] {
        if (SpinPagineDeb->Text().isEmpty()) Ecrire(SpinPagineDeb, 1);
        const std::optional<double> v = Nombre(SpinPagineDeb->Text());
        if (!v || *v < 1) Ecrire(SpinPagineDeb, 1);
        const int32_t n = D::IndexPagination;
        if (n <= 0 || n >= int32_t(D::Objets.size())) return;
        D::Objets[size_t(n)].NbColonnes = vb::CLng(Nombre(SpinPagineDeb->Text()).value_or(1)) - 1;
    };

    // Publication page size.
    const struct {
        qb::SpinEditReel* frm_Controles::*spin;
        QWidget* frm_Controles::*conteneur;
        const char* nom;
        const char* nomConteneur;
    } tailles[] = {
        {&F::spinWidth, &F::cnrWidth, "spinWidth", "cnrWidth"},
        {&F::spinHeight, &F::cnrHeight, "spinHeight", "cnrHeight"},
    };
    for (const auto& t : tailles) {
        QWidget* cnr = Conteneur(this, t.nomConteneur);
        this->*t.conteneur = cnr;
        auto* spin = new qb::SpinEditReel(cnr);
        spin->setObjectName(QString::fromLatin1(t.nom));
        cnr->layout()->addWidget(spin);
        this->*t.spin = spin;
    }
    spinWidth->Change_ = [this] { spinWidth_Change(); };
    spinHeight->Change_ = [this] { spinHeight_Change(); };
    spinWidth->SpinDemande_ = [this](int d) { spinWidth_Spin(d); };
    spinHeight->SpinDemande_ = [this](int d) { spinHeight_Spin(d); };
}

void frm_Controles::SpinContourFiltre_KeyPress(int& KeyAscii) {
    if (KeyAscii == 13) mod_Filtre::AppliquerFiltre();
}

// ---------------------------------------------------------------------------
// Publication page size: the two edits keep the page's proportions
// ---------------------------------------------------------------------------

void frm_Controles::spinWidth_Change() {
    if (D::MiseAJourEnCours) return;
    D::MiseAJourEnCours = vb::True;
    if (D::RapportLargeurHauteur != 0) spinHeight->SetValue(spinWidth->Value() / double(D::RapportLargeurHauteur));
    D::MiseAJourEnCours = vb::False;
    Mod_Publication::ConvertirDimensionsPixels();
}

void frm_Controles::spinHeight_Change() {
    if (!D::MiseAJourEnCours) {
        D::MiseAJourEnCours = vb::True;
        if (D::RapportLargeurHauteur != 0) spinWidth->SetValue(spinHeight->Value() * double(D::RapportLargeurHauteur));
    }
    D::MiseAJourEnCours = vb::False;
    Mod_Publication::ConvertirDimensionsPixels();
}

void frm_Controles::spinWidth_Spin(int direction) {
    if (spinWidth->Text().isEmpty()) spinWidth->SetValue(0);
    const double v = spinWidth->Value();
    if (direction == 0) {
        if (v < 5000) spinWidth->SetValue(v + 1);
    } else if (v > 16) {
        spinWidth->SetValue(v - 1);
    }
}

void frm_Controles::spinHeight_Spin(int direction) {
    D::MiseAJourEnCours = vb::False;
    if (spinHeight->Text().isEmpty()) spinHeight->SetValue(0);
    const double v = spinHeight->Value();
    if (direction == 0) {
        if (v < 5000) spinHeight->SetValue(v + 1);
    } else if (v > 16) {
        spinHeight->SetValue(v - 1);
    }
}

// ---------------------------------------------------------------------------
// Star spin edits: a change reshapes the current star
// ---------------------------------------------------------------------------

void frm_Controles::spinEtoile_Change(int i) {
    if (D::SourisEnfoncee) return;
    const int32_t n = D::ObjetCourant;
    if (n <= 0 || n >= int32_t(D::Objets.size())) return;
    ObjetDessin& o = D::Objets[size_t(n)];
    if (o.TypeObjet != object_kinds::GenreEtoile) return;
    qb::SpinEdit* spin = spinEtoileEdit[i];
    if (i == 0) {
        if (spin->Value() < 2) spin->SetValue(2);
        D::BranchesEtoile = spin->Value();
        o.NbBranches = int16_t(spin->Value());
    } else if (i == 1) {
        o.TorsionEtoile = float(spin->Value() * kPi / 100);
    } else {
        o.CourbureEtoile = int16_t(spin->Value());
    }
    mod_Transformation::ModifierEtoile(n, 0, i != 1, i == 1);
    mod_Tracer::Redessiner(false);
}
