#include "ui/frm_Brush.h"

#include "i18n/mod_Caption.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace {

QPointer<frm_Brush> g_instance;

// The grey of the dynamics container, its groups and their boxes.
const QColor kFondDynamique(128, 128, 128);

void Colorer(QWidget* widget) {
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, kFondDynamique);
    widget->setPalette(palette);
}

QCheckBox* CaseDansGroupe(QGroupBox* groupe, const char* nom) {
    auto* caseACocher = new QCheckBox(groupe);
    caseACocher->setObjectName(QLatin1String(nom));
    Colorer(caseACocher);
    auto* rangee = new QHBoxLayout(groupe);
    rangee->addWidget(caseACocher);
    rangee->addStretch(1);
    return caseACocher;
}

} // namespace

frm_Brush* frm_Brush::Instance() { return g_instance.data(); }

frm_Brush& frm_Brush::Charger() {
    if (!g_instance) new frm_Brush;
    return *g_instance;
}

void frm_Brush::ActiverOptionsPression(bool actives) {
    frm_Brush& volet = Charger();
    for (QCheckBox* caseACocher :
         {volet.chkDispersionPression, volet.chkRotationPression, volet.chkTaillePression, volet.chkOpacitePression})
        caseACocher->setEnabled(actives);
}

frm_Brush::frm_Brush(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frm_Brush"));
    g_instance = this;
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);

    cnrDynamique = new QWidget(this);
    cnrDynamique->setObjectName(QStringLiteral("cnrDynamique"));
    Colorer(cnrDynamique);
    disposition->addWidget(cnrDynamique);
    disposition->addStretch(1);
    auto* groupes = new QVBoxLayout(cnrDynamique);

    auto groupe = [&](const char* nom) {
        auto* g = new QGroupBox(cnrDynamique);
        g->setObjectName(QLatin1String(nom));
        Colorer(g);
        groupes->addWidget(g);
        return g;
    };
    cnrDispersion = groupe("cnrDispersion");
    chkDispersionPression = CaseDansGroupe(cnrDispersion, "chkDispersionPression");
    cnrRotation = groupe("cnrRotation");
    chkRotationPression = CaseDansGroupe(cnrRotation, "chkRotationPression");
    cnrTaille = groupe("cnrTaille");
    chkTaillePression = CaseDansGroupe(cnrTaille, "chkTaillePression");
    cnrOpacite = groupe("cnrOpacite");
    chkOpacitePression = CaseDansGroupe(cnrOpacite, "chkOpacitePression");

    mod_Caption::TraduireForm(*this);
}

frm_Brush::~frm_Brush() {
    if (g_instance.data() == this) g_instance.clear();
}
