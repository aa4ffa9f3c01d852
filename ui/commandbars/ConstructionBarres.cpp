/*
 * Turns tables of rows into command bar controls whose captions are found by number through a
 * shared counter. AjouterLignes walks the rows: Prendre resolves the caption, Ajouter adds the
 * control, Regler applies the flags, RemplirListe fills a list, and pop-up entries go through
 * AjouterLignes again. The counter is a reference to the caller's variable, so its position
 * carries over to whatever is built next. Captions must therefore be taken in table order, even
 * for controls that cannot be added, or later controls would get the wrong text.
 */
#include "ui/commandbars/ConstructionBarres.h"

#include "i18n/mod_Caption.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

namespace ConstructionBarres {

// The builders run while the main window loads, before the caption table is
// renumbered: the table still holds every line of the language file.
std::optional<QString> LireLegende(int64_t n) { return mod_Caption::TryCaption(n); }

namespace {

// A missing caption is passed on as missing instead of becoming bare blanks and a suffix, which
// would get a control added. Two blanks, the caption "Zoom", one blank after and the suffix "%"
// give "  Zoom %".
std::optional<QString> Composer(const Legende& legende, std::optional<QString> texte) {
    if (!texte) return texte;
    QString compose = QString(legende.blancs, QLatin1Char(' ')) + *texte;
    if (legende.suffixe || legende.blancsApres > 0)
        compose += QString(legende.blancsApres, QLatin1Char(' ')) + QString::fromUtf8(legende.suffixe ? legende.suffixe : "");
    return compose;
}

bool SansControle(const Ligne& ligne) {
    using Source = Legende::Source;
    return ligne.legende.source == Source::Saut || ligne.legende.source == Source::Placer ||
           (ligne.reglages & (InfoBulle | TexteFenetre));
}

} // namespace

std::optional<QString> Constructeur::Prendre(const Legende& legende) {
    using Source = Legende::Source;
    switch (legende.source) {
    case Source::Compteur: {
        std::optional<QString> texte = LireLegende(compteur_);
        ++compteur_;
        return Composer(legende, std::move(texte));
    }
    case Source::Fixe:
        return Composer(legende, LireLegende(legende.numero));
    case Source::Texte:
        // Literal text is never missing: a null text becomes an empty string, and the control is
        // still added.
        return Composer(legende, legende.numero > 0 ? QString(legende.numero, QLatin1Char(' '))
                                                    : QString::fromUtf8(legende.texte ? legende.texte : ""));
    case Source::Saut:
        compteur_ += legende.numero;
        return std::nullopt;
    case Source::Courante:
        // The sum is made in 64 bits so that it cannot overflow. With the counter at 120,
        // Courante(-1) reads caption 119 and the counter stays at 120.
        return Composer(legende, LireLegende(int64_t(compteur_) + legende.numero));
    case Source::Placer:
        compteur_ = legende.numero;
        return std::nullopt;
    case Source::Calculee:
        return Composer(legende, legende.calcul ? legende.calcul(*this) : std::nullopt);
    case Source::Aucune:
        return std::nullopt;
    }
    return std::nullopt;
}

QWidget* Constructeur::Fenetre(const char* nom) const {
    // The two-argument constructor leaves this function empty, and calling an empty std::function
    // throws, hence the test.
    return nom && contexte_.fenetre ? contexte_.fenetre(nom) : nullptr;
}

qb::CommandBar* Constructeur::AjouterBarre(const std::optional<QString>& nom, int position) {
    return nom ? barres_.Add(*nom, position) : nullptr;
}

qb::CommandBarControl* Constructeur::Ajouter(qb::CommandBar* barre, qb::ControlType type, int32_t id,
                                             const std::optional<QString>& legende) {
    if (!barre || !legende) return nullptr;
    qb::CommandBarControl* control = barre->Add(type, id, *legende);
    // No pictures ship with the program: the caption says what the control does.
    if (type != qb::ControlType::Label && !legende->trimmed().isEmpty()) control->SetToolTip(legende->trimmed());
    return control;
}

void Constructeur::RemplirListe(qb::CommandBarControl& control, const Liste& liste) {
    if (liste.vider) control.Clear();
    if (liste.texte.source != Legende::Source::Aucune)
        if (const std::optional<QString> texte = Prendre(liste.texte)) control.SetText(*texte);
    if (liste.remplir) liste.remplir();
    for (const Legende& element : liste.elements)
        if (const std::optional<QString> texte = Prendre(element)) control.AddItem(*texte);
    if (liste.propriete17) control.SetSetting(17, 1);
    if (liste.listeSeule) control.SetDropDownListStyle(true);
    // An index past the items the list holds chooses nothing.
    if (liste.index > 0 && liste.index <= control.ListCount()) control.SetListIndex(liste.index);
    // With largeur 120 and largeurAutre 90 the width is 120 at 15 twips per pixel and 90
    // otherwise; with largeurAutre 0 it is 120 at both.
    const int16_t largeur = contexte_.echelle15 || liste.largeurAutre == 0 ? liste.largeur : liste.largeurAutre;
    if (largeur > 0) control.SetWidth(largeur);
}

void Constructeur::Regler(qb::CommandBarControl& control, const Ligne& ligne) {
    if (ligne.reglages & Groupe) control.SetBeginGroup(true);
    if (ligne.reglages & Style1) control.SetStyle(1);
    if (ligne.reglages & Masque) control.SetVisible(false);
    if (ligne.reglages & Desactive) control.SetEnabled(false);
    if (ligne.reglages & Coche) control.SetChecked(true);
    if (ligne.reglages & ADroite) control.SetSetting(ProprieteDrapeaux, 1);
}

qb::CommandBarControl* Constructeur::AjouterLignes(qb::CommandBar* barre, std::span<const Ligne> lignes) {
    qb::CommandBarControl* dernier = nullptr;
    qb::CommandBarControl* reference = nullptr;
    for (const Ligne& ligne : lignes) {
        // The flag is a member, so a stop inside a pop-up also ends the loops around it before
        // they take another caption.
        if (arrete_) break;
        const std::optional<QString> legende = Prendre(ligne.legende);
        // This comes before the test for a missing caption: Saut and Placer return nothing by
        // design and would otherwise stop a builder that ends at the first gap.
        if (SansControle(ligne)) {
            QWidget* fenetre = legende ? Fenetre(ligne.fenetre) : nullptr;
            if (fenetre && (ligne.reglages & InfoBulle)) fenetre->setToolTip(*legende);
            if (auto* bouton = qobject_cast<QAbstractButton*>(fenetre); bouton && (ligne.reglages & TexteFenetre))
                bouton->setText(*legende);
            if (auto* etiquette = qobject_cast<QLabel*>(fenetre); etiquette && (ligne.reglages & TexteFenetre))
                etiquette->setText(*legende);
            continue;
        }
        if (arret_ && !legende) {
            arrete_ = true;
            break;
        }
        dernier = Ajouter(barre, ligne.type, ligne.id, legende);
        // A kept row whose control is missing sets this to null, so the GardeReference rows after
        // it change nothing instead of reaching an older control.
        if (!(ligne.reglages & GardeReference)) reference = dernier;
        if (qb::CommandBarControl* cible = (ligne.reglages & GardeReference) ? reference : dernier)
            Regler(*cible, ligne);
        if (dernier) {
            if (ligne.liste) RemplirListe(*dernier, *ligne.liste);
            if (ligne.type == qb::ControlType::HostedWindow) {
                const char* nom = contexte_.variante15 && ligne.fenetre15 ? ligne.fenetre15 : ligne.fenetre;
                // The maker can run after this call has returned, so it holds its own copy of the
                // function. The name is copied as a pointer, so its text must outlive the maker.
                if (ligne.reglages & FenetreAuPremierAffichage)
                    dernier->SetHostedWindowMaker(
                        [fenetre = contexte_.fenetre, nom] { return nom && fenetre ? fenetre(nom) : nullptr; });
                else if (QWidget* fenetre = Fenetre(nom))
                    dernier->SetHostedWindow(fenetre);
            }
        } else if (ligne.liste) {
            // The items of a missing list are not added, their captions still counted.
            if (ligne.liste->texte.source != Legende::Source::Aucune) Prendre(ligne.liste->texte);
            // Taken after the list's text, as in RemplirListe, so that the counter passes through
            // the same values.
            for (const Legende& element : ligne.liste->elements) Prendre(element);
        }
        // The entries of a missing pop-up are skipped, their captions still counted.
        if (!ligne.popup.empty()) AjouterLignes(dernier ? dernier->PopupBar() : nullptr, ligne.popup);
    }
    return dernier;
}

} // namespace ConstructionBarres
