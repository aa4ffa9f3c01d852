// The colour pane's typed entry: the component and hexadecimal boxes arm
// the keyboard timer, which applies the group of boxes named by its tag 500
// ms after the last change; the spin buttons step a box and apply at once.
#include "ui/frmColorPicker.h"

#include "brushes/mod_Curseur.h"
#include "core/main_window.h"
#include "core/mod_GDI.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/state_editing.h"
#include "document/tool_modes.h"
#include "platform/vb_numbers.h"
#include "ui/mod_Couleur.h"
#include "ui/mod_Fill.h"
#include "ui/state_shell.h"

#include <QApplication>
#include <QLineEdit>

namespace D = mod_Declaration;
using namespace tool_modes;

namespace {

uint32_t Octet(double v) { return vb::CByteClamped(frmColorPicker::Borner(v, 0, 255)); }

// A pair of hexadecimal digits read up to the first character that is not
// one; a pair that starts with another character gives 0.
uint32_t PaireHexa(const QString& paire) {
    uint32_t v = 0;
    for (const QChar c : paire) {
        const char16_t u = c.unicode();
        uint32_t d = 0;
        if (u >= '0' && u <= '9') d = u - '0';
        else if (u >= 'a' && u <= 'f') d = u - 'a' + 10;
        else if (u >= 'A' && u <= 'F') d = u - 'A' + 10;
        else break;
        v = v * 16 + d;
    }
    return v;
}

} // namespace

void frmColorPicker::TexteChange(const QString& tag, QLineEdit* box) {
    if (MiseAJourTextes) return;
    boiteSaisie_ = box;
    DemarrerMinuterieClavier(tag);
}

// Digits, A to F in either case, backspace, Ctrl+C and Ctrl+V pass; pasted
// text is not filtered.
bool frmColorPicker::txtNewColor_KeyPress(int32_t KeyAscii) {
    if (KeyAscii == 8 || KeyAscii == 3 || KeyAscii == 22) return true;
    return KeyAscii > 0 && KeyAscii < 128 &&
           QByteArrayLiteral("1234567890ABCDEFabcdef").contains(char(KeyAscii));
}

void frmColorPicker::DemarrerMinuterieClavier(const QString& tag) {
    if (!tmrKeyboardTag.isEmpty() && tmrKeyboardTag != tag) {
        // The other group's entry is applied first, the box being typed in
        // keeping its text.
        auto* active = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (!active || !isAncestorOf(active)) active = boiteSaisie_;
        const QString texte = active ? active->text() : QString();
        tmrKeyboard_Timer();
        if (active) {
            const bool avant = MiseAJourTextes;
            MiseAJourTextes = true;
            active->setText(texte);
            MiseAJourTextes = avant;
        }
    }
    tmrKeyboardTag = tag;
    tmrKeyboard.stop();
    tmrKeyboard.start();
}

void frmColorPicker::Spin(QLineEdit* box, double maximum, int32_t pas) {
    const double v = Borner(NombreTexte(box->text()) + pas, 0, maximum);
    box->setText(QString::number(v, 'g', 15));
    tmrKeyboard_Timer();
}

// The fill (or, in border mode, the border) colour takes the typed colour.
void frmColorPicker::AppliquerSaisieRGB(uint32_t rgb) {
    if (vb::IsTrue(D::ModeCouleurBordure)) {
        D::CouleurBordure = rgb;
        return;
    }
    D::CouleurRemplissage = rgb;
    mod_GDI::DecomposerRGB(rgb, D::RougeRemplissage, D::VertRemplissage, D::BleuRemplissage);
}

void frmColorPicker::tmrKeyboard_Timer() {
    const QString tag = tmrKeyboardTag;
    bool saisie = true;
    if (tag == QLatin1String("rgb")) {
        const uint32_t haut = Color() & 0xFF000000u;
        const uint32_t c = haut | Rgb(Octet(NombreTexte(txtRed->text())), Octet(NombreTexte(txtGreen->text())),
                                      Octet(NombreTexte(txtBlue->text())));
        HSBCourant.Teinte = -1;
        SetColor(c);
        ActualiserSelecteur();
        AppliquerSaisieRGB(c & 0xFFFFFF);
    } else if (tag == QLatin1String("hsb")) {
        HSBCourant = CreerHSB(Borner(NombreTexte(txtHue->text()), 0, 359), Borner(NombreTexte(txtSat->text()), 0, 100),
                              Borner(NombreTexte(txtBri->text()), 0, 100));
        SetColor(ConvertirHSBEnRGB(HSBCourant));
        AppliquerSaisieRGB(Color());
        InvaliderSelecteur();
    } else if (tag == QLatin1String("hex")) {
        SaisieHexa = true;
        const QString t = (QStringLiteral("000000") + txtNewColor->text()).right(6);
        const uint32_t c = Rgb(PaireHexa(t.mid(0, 2)), PaireHexa(t.mid(2, 2)), PaireHexa(t.mid(4, 2)));
        HSBCourant.Teinte = -1;
        SetColor(c);
        AppliquerSaisieRGB(c);
        ActualiserSelecteur();
        SaisieHexa = false;
    } else {
        // Nothing pending (the first tick after the pane loads): nothing is
        // applied, so no object changes colour unasked.
        saisie = false;
    }
    if (saisie) {
        if (D::ModeOutil == OutilTexte) mod_Fill::CreerBrushRemplissage();
        else if (D::ModeOutil != OutilRetouche) Appliquer(vb::IsTrue(D::ModeCouleurBordure) ? 3 : 0);
        // As after a pick: the main window's swatch shows the typed colour,
        // and in picture editing the brush's tip, which the brush paints
        // with, is made again in it.
        mod_Couleur::AfficherCouleurRemplissage(vb::IsTrue(D::ModeCouleurBordure) ? D::CouleurBordure
                                                                                  : D::CouleurRemplissage);
        mod_Curseur::CreerBitmapCurseur();
    }
    tmrKeyboard.stop();
    tmrKeyboardTag.clear();
    main_window::ActuCouleurs(false);
}

void frmColorPicker::StoptmrKeyboard() {
    frmColorPicker* pane = Instance();
    if (!pane) return;
    pane->tmrKeyboard.stop();
    pane->tmrKeyboardTag.clear();
}
