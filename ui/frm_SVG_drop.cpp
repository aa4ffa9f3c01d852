// The main window's part that takes what is dropped on the canvas and on the
// blend-layer box.
#include "ui/frm_SVG.h"

#include "browser/fMain.h"
#include "canvas/input/hit_tests.h"
#include "canvas/input/state_input.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/mod_Creation.h"
#include "document/mod_Fichier.h"
#include "document/mod_UndoRedo.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "filters/mask/mod_Fusion.h"
#include "i18n/mod_Caption.h"
#include "io/file_formats.h"
#include "io/mod_OuverturePhotoRetouche.h"
#include "io/state_io.h"
#include "pdf/mod_EPS.h"
#include "pdf/mod_PDF.h"
#include "platform/dialogs.h"
#include "text/mod_Texte.h"
#include "ui/frm_LTWH.h"
#include "ui/mod_Fill.h"
#include "ui/mod_Vignette.h"
#include "ui/state_ribbon.h"
#include "vector/mod_Shape.h"

#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace D = mod_Declaration;
using file_formats::Format;

namespace {

// Takes in files, web addresses and colours dropped on the canvas, and pictures dropped on the
// layer box. Drops from outside arrive as URLs and are handled one after the other; drags from
// inside the program carry only a source name, and the content comes from D::FichierCourant or the
// current fill colour. The file's extension decides the tool mode to switch to and the importer to
// call, and an undo state follows the import. In the retouch tool a dropped picture is opened for
// retouching instead.
file_formats::Format FormatDe(const QString& path) {
    return file_formats::FormatPourExtension(mod_Fichier::ExtensionFichier(path, false));
}

// A dropped local file, made absolute; empty for anything else.
QString CheminLocal(const QUrl& url) {
    if (!url.isLocalFile()) return QString();
    return QFileInfo(url.toLocalFile()).absoluteFilePath();
}

bool AdresseWeb(const QUrl& url) {
    // Other schemes fail this test and, unless they are local files, also give an empty path, so
    // such an item is passed over.
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

} // namespace

// Wraps plain paths as local URLs so that they take the same route as a real drop.
void frm_SVG::picDraw_OLEDragDrop(const QStringList& paths) {
    QList<QUrl> urls;
    for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
    QMimeData data;
    data.setUrls(urls);
    picDraw_OLEDragDrop(data);
}

void frm_SVG::picDraw_OLEDragDrop(const QMimeData& Data) {
    const QList<QUrl> urls = Data.hasUrls() ? Data.urls() : QList<QUrl>();
    if (urls.isEmpty() || D::Occupe) return;
    if (D::ModeOutil == tool_modes::OutilRetouche) {
        // In this retouch mode a picture is accepted only once D::Effet3DParAngles is set; until
        // then the user gets a message and nothing is opened.
        if (D::SousModeOutil == tool_modes::RetoucheEffet3D && D::Effet3DParAngles == vb::False) {
            vb::MsgBox(mod_Caption::CaptionOuVide(560), vb::vbOKOnly);
            return;
        }
        // In the picture mode only the first file counts, and only a plain picture.
        const QString premier = CheminLocal(urls.front());
        if (!premier.isEmpty() && FormatDe(premier) == Format::Image) mod_OuverturePhotoRetouche::OuvrirFichier(premier);
        return;
    }
    // Up for the whole batch, so a second drop arriving meanwhile is turned away by the test at
    // the top.
    D::Occupe = vb::True;
    auto versMode = [this](int32_t mode) {
        // Pictures keep the two selection modes; everything else goes to
        // the selection mode.
        if (D::ModeOutil == mode) return;
        // Example: a picture dropped in OutilSelection leaves that mode alone, while one dropped
        // in another drawing tool switches to OutilSelectionSimple. The bars are rebuilt only on a
        // real change.
        if (mode == tool_modes::OutilSelectionSimple && D::ModeOutil == tool_modes::OutilSelection) return;
        D::ModeOutil = mode;
        ChangeCommandBars(false, false);
    };
    for (const QUrl& url : urls) {
        // Cleared for each item, so a pending text operation does not carry over from one to the
        // next.
        D::OperationTexte = 0;
        if (AdresseWeb(url)) {
            // A web address becomes text in a new text frame; the clipboard
            // is left as the user had it.
            versMode(tool_modes::OutilSelection);
            // Only a frame the import made current receives it, never the
            // one that was current before.
            const int32_t avant = D::ObjetCourant;
            mod_Fichier::ImporterDocument(QString(), 0, true);
            if (D::ObjetCourant != avant) mod_Texte::InsererTexteBrut(D::ObjetCourant, url.toString());
            frm_LTWH::RafraichirSiOuvert();
            mod_Tracer::Redessiner(false);
        } else if (const QString path = CheminLocal(url); !path.isEmpty()) {
            const Format format = FormatDe(path);
            switch (format) {
            // An unknown format changes neither the mode nor the document; the next file is still
            // tried.
            case Format::Aucun: break;
            case Format::Image:
            case Format::ImageTIFF:
            case Format::ImageConvertie: versMode(tool_modes::OutilSelectionSimple); break;
            default: versMode(tool_modes::OutilSelection); break;
            }
            if (format != Format::Aucun) {
                mod_Fichier::OuvrirFichierParExtension(path);
                if (format != Format::PDF) frm_LTWH::RafraichirSiOuvert();
            }
        }
        mod_Vignette::ActualiserListeCalques();
    }
    mod_Vignette::DessinerCalques(0, 0, false, false);
    // Saved once after the loop: five files dropped together make one undo state.
    mod_UndoRedo::SauverEtat(true);
    D::Occupe = vb::False;
}

void frm_SVG::picCalque_OLEDragDrop(const QMimeData& Data) {
    const QList<QUrl> urls = Data.hasUrls() ? Data.urls() : QList<QUrl>();
    if (!urls.isEmpty()) {
        // Only the first item counts. If it is not a local file the path is empty and nothing is
        // handed on, but the canvas still gets the focus.
        const QString premier = CheminLocal(urls.front());
        const QString extension = mod_Fichier::ExtensionFichier(premier, false).toLower();
        static const QStringList acceptees = {"bmp", "gif", "png", "jpg", "ico"};
        if (!premier.isEmpty() && acceptees.contains(extension)) mod_Fusion::DeposerImageCalque(premier);
    }
    if (picDraw) picDraw->setFocus();
}

void frm_SVG::picDraw_DragDrop(const QString& Source, float x, float y) {
    using namespace tool_modes;
    // The transformation tool is left before anything else, since the tests below depend on the
    // mode in force.
    if (D::ModeOutil == OutilTransformation) {
        D::ModeOutil = OutilSelection;
        ChangeCommandBars(false, false);
    }
    if (D::ModeOutil == OutilRetouche && D::SousModeOutil == RetoucheEffet3D && D::Effet3DParAngles == vb::False) {
        vb::MsgBox(mod_Caption::CaptionOuVide(560), vb::vbOKOnly);
        return;
    }
    if (D::ModeOutil == OutilMainLevee || D::ModeOutil == OutilBezier) return;
    // Each mode change is followed by a hit test at the drop point, which the
    // rows below read.
    auto versMode = [&](int32_t mode) {
        // For OutilSelectionSimple either selection mode will do; for another target only that
        // very mode counts as already there. In both cases the bars and the hit test are left
        // alone.
        if (mode == OutilSelectionSimple ? (D::ModeOutil == OutilSelection || D::ModeOutil == OutilSelectionSimple)
                                         : D::ModeOutil == mode)
            return;
        D::ModeOutil = mode;
        ChangeCommandBars(false, false);
        hit_tests::WhatRegionOver(x, y, 0);
    };
    auto sansCombinaison = [] { D::ModeUnion = D::ModeIntersection = D::ModeExclusion = vb::False; };
    const auto fin = [this] {
        D::GlisserCouleurRemplissage = vb::False;
        if (picDraw) picDraw->setFocus();
    };
    if (Source != QLatin1String("pbxDrop")) {
        fin();
        return;
    }
    // Colour and file drags share the source name, so this flag, raised by lblFillColor_MouseDown,
    // tells them apart.
    if (D::GlisserCouleurRemplissage) {
        hit_tests::WhatRegionOver(x, y, 0);
        // The index comes from the hit test and is used as the current object, so it must lie
        // inside the list first. Index 0 passes but stands for no object: it becomes current and
        // no colour is applied.
        if (D::IndexSurvol < 0 || size_t(D::IndexSurvol) >= D::Objets.size()) return;
        D::ObjetCourant = D::IndexSurvol;
        if (D::TypePoignee == PoigneeObjet && D::ObjetCourant != 0) {
            mod_Fill::AffecterCouleurRemplissage(D::CouleurRemplissage, false);
            mod_Tracer::Redessiner(false);
            mod_Vignette::ActualiserListeCalques();
            mod_Vignette::DessinerCalques(0, 0, false, false);
        }
        fin();
        return;
    }
    // A copy, so the steps after the import still name the dropped file even if an importer
    // changes D::FichierCourant.
    const QString p = D::FichierCourant;
    if (D::ModeOutil == OutilRetouche) {
        // Retouching takes just the picture: the recent list, the object name and the undo state
        // belong to the other branch.
        mod_OuverturePhotoRetouche::OuvrirFichier(p);
    } else {
        const QString extension = mod_Fichier::ExtensionFichier(p, false);
        const QString clipArt = D::DossierDonnees + QStringLiteral("/Quillobant/Ressources/Bib/ClipArt/");
        if (extension == QLatin1String("qbt")) {
            versMode(OutilSelection);
            mod_Fichier::OuvrirProjet(p, false);
        } else if (extension == QLatin1String("vxs")) {
            // The union, intersection and exclusion modes are switched off before the shape goes
            // in, so none of them is in force for the insertion.
            sansCombinaison();
            mod_Shape::InsererForme(p);
            // Besides being inserted, the shape becomes the current one of the shape tool. The
            // mode is not changed for this format.
            D::FichierFormeCourant = p;
            mod_Shape::ChargerFormeOutil(p);
        } else if (extension == QLatin1String("svg")) {
            versMode(OutilSelection);
            sansCombinaison();
            fMain::InsererPhoto(false);
        } else if (extension == QLatin1String("pdf")) {
            versMode(OutilSelection);
            sansCombinaison();
            mod_PDF::OuvrirPDF(p);
        } else if (extension == QLatin1String("eps") || extension == QLatin1String("ai") ||
                   extension == QLatin1String("ps")) {
            versMode(OutilSelection);
            sansCombinaison();
            mod_EPS::ImporterEPS(p);
        } else if (D::TypePoignee == PoigneeObjet && D::ObjetCourant > 0 && !p.contains(clipArt)) {
            // A picture dropped on a shape fills it; a clip-art item is
            // always a new object.
            versMode(OutilSelectionSimple);
            mod_Creation::RemplirObjetImage(p);
            mod_Vignette::ActualiserListeCalques();
            mod_Vignette::DessinerCalques(0, 0, false, false);
        } else {
            versMode(OutilSelectionSimple);
            fMain::InsererPhoto(false);
        }
        frm_LTWH::RafraichirSiOuvert();
        ActuRecent(p);
        // The current object takes the file's name. The test covers an import that leaves no
        // current object (0) or an index beyond the list.
        if (D::ObjetCourant > 0 && size_t(D::ObjetCourant) < D::Objets.size())
            D::Objets[size_t(D::ObjetCourant)].Nom = mod_Fichier::NomFichier(p);
        mod_UndoRedo::SauverEtat(true);
    }
    ResetKeyDown();
    fin();
}

void frm_SVG::picCalque_DragDrop(const QString& Source) {
    // The source name is only a marker; the picture itself is the file held in D::FichierCourant.
    if (Source == QLatin1String("pbxDrop")) mod_Fusion::DeposerImageCalque(D::FichierCourant);
    if (picDraw) picDraw->setFocus();
}
