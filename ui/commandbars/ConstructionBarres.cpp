#include "ui/commandbars/ConstructionBarres.h"

#include "i18n/mod_Caption.h"

namespace ConstructionBarres {

// The builders run while the main window loads, before the caption table is
// renumbered: the table still holds every line of the language file.
std::optional<QString> LireLegende(int64_t n) { return mod_Caption::TryCaption(n); }

std::optional<QString> Constructeur::Prendre(const Legende& legende) {
    using Source = Legende::Source;
    switch (legende.source) {
    case Source::Compteur: {
        std::optional<QString> texte = LireLegende(compteur_);
        ++compteur_;
        return texte;
    }
    case Source::Fixe:
        return LireLegende(legende.numero);
    case Source::Texte:
        return legende.numero > 0 ? QString(legende.numero, QLatin1Char(' ')) : QString::fromUtf8(legende.texte);
    case Source::Saut:
        compteur_ += legende.numero;
        return std::nullopt;
    }
    return std::nullopt;
}

qb::CommandBar* Constructeur::AjouterBarre(const std::optional<QString>& nom, int position) {
    return nom ? barres_.Add(*nom, position) : nullptr;
}

qb::CommandBarControl* Constructeur::Ajouter(qb::CommandBar* barre, qb::ControlType type, int32_t id,
                                             const std::optional<QString>& legende) {
    if (!barre || !legende) return nullptr;
    qb::CommandBarControl* control = barre->Add(type, id, *legende);
    // No pictures ship with the program: the caption says what the control does.
    if (type != qb::ControlType::Label) control->SetToolTip(legende->trimmed());
    return control;
}

qb::CommandBarControl* Constructeur::AjouterLignes(qb::CommandBar* barre, std::span<const Ligne> lignes) {
    qb::CommandBarControl* dernier = nullptr;
    for (const Ligne& ligne : lignes) {
        const std::optional<QString> legende = Prendre(ligne.legende);
        if (ligne.legende.source == Legende::Source::Saut) continue;
        dernier = Ajouter(barre, ligne.type, ligne.id, legende);
        if (dernier) {
            if (ligne.reglages & Groupe) dernier->SetBeginGroup(true);
            if (ligne.reglages & Style1) dernier->SetStyle(1);
            if (ligne.reglages & Masque) dernier->SetVisible(false);
        }
        // The entries of a missing pop-up are skipped, their captions still counted.
        if (!ligne.popup.empty()) AjouterLignes(dernier ? dernier->PopupBar() : nullptr, ligne.popup);
    }
    return dernier;
}

} // namespace ConstructionBarres
