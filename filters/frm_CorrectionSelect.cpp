/*
 * Ties four sliders to shared atomic correction values: a move stores the slider's position, shows
 * it in the box beside it and runs the correction again. A press raises ApercuRapide, and the
 * release lowers it before one more run. A single instance is tracked through g_instance, made at
 * the first AfficherEnfant and reused until it is deleted.
 */
#include "filters/frm_CorrectionSelect.h"

#include "canvas/state_view.h"
#include "core/main_window.h"
#include "filters/mod_Filtre.h"
#include "filters/state_filters.h"
#include "platform/slider.h"
#include "platform/vb_numbers.h"

#include <QLineEdit>
#include <QPointer>

namespace {

namespace D = mod_Declaration;

QPointer<frm_CorrectionSelect> g_instance;

// The mask keeps the index within the four entries: 4 would wrap to the red value.
std::atomic<int32_t>& Valeur(int32_t i) {
    static std::atomic<int32_t>* const v[4] = {&D::CorrectionRouge, &D::CorrectionVert, &D::CorrectionBleu,
                                              &D::NiveauCorrection};
    return *v[i & 3];
}

} // namespace

frm_CorrectionSelect* frm_CorrectionSelect::Instance() { return g_instance.data(); }

void frm_CorrectionSelect::AfficherEnfant() {
    frm_CorrectionSelect* d = Instance();
    if (!d) d = new frm_CorrectionSelect(main_window::Fenetre());
    d->show();
    d->raise();
}

void frm_CorrectionSelect::Decharger() {
    if (frm_CorrectionSelect* d = Instance()) {
        // Cleared before the delete, so that Instance() gives null while the destructor runs.
        g_instance.clear();
        delete d;
    }
}

frm_CorrectionSelect::frm_CorrectionSelect(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName(QStringLiteral("frm_CorrectionSelect"));
    g_instance = this;
    setWindowTitle(QStringLiteral("Form1"));
    setFixedSize(357, 246);
    setStyleSheet(QStringLiteral("frm_CorrectionSelect, QLineEdit { background: rgb(224, 224, 224); border: none; }"));
    static const int hauts[4] = {24, 56, 88, 128};
    for (int32_t i = 0; i < 4; ++i) {
        auto* s = new qb::Slider(this);
        // Range and position are set before PositionChange_ is attached below, so building the
        // dialog runs no correction.
        s->SetRange(i < 3 ? -50 : 0, i < 3 ? 50 : 100);
        s->SetPosition(i < 3 ? 0 : 10);
        s->setGeometry(56, hauts[i], 129, 20);
        auto* t = new QLineEdit(QStringLiteral("0"), this);
        t->setReadOnly(true);
        t->setAlignment(Qt::AlignCenter);
        t->setGeometry(192, hauts[i], 25, 19);
        Curseur[size_t(i)] = s;
        Texte[size_t(i)] = t;
        s->MouseDown_ = [this] { Slider_OnMouseDown(); };
        s->PositionChange_ = [this, i] { Slider_OnPositionChange(i); };
        s->MouseUp_ = [this] { Slider_OnMouseUp(); };
    }
    Form_Load();
}

frm_CorrectionSelect::~frm_CorrectionSelect() {
    if (g_instance.data() == this) g_instance.clear();
}

void frm_CorrectionSelect::Form_Load() {
    for (int32_t i = 0; i < 4; ++i) {
        // The values outlive the dialog, so each opening puts them back to the sliders' starting
        // positions: 0, 0, 0 and 10.
        Valeur(i) = i < 3 ? 0 : 10;
        Texte[size_t(i)]->setText(QString::number(Valeur(i).load()));
    }
}

void frm_CorrectionSelect::Slider_OnMouseDown() { D::ApercuRapide = vb::True; }

void frm_CorrectionSelect::Slider_OnPositionChange(int32_t i) {
    const int32_t v = vb::CLng(Curseur[size_t(i)]->Position());
    Valeur(i) = v;
    Texte[size_t(i)]->setText(QString::number(v));
    mod_Filtre::AppliquerCorrectionSelective();
}

void frm_CorrectionSelect::Slider_OnMouseUp() {
    // Lowered first, because the run below must already see the flag down.
    D::ApercuRapide = vb::False;
    mod_Filtre::AppliquerCorrectionSelective();
}
