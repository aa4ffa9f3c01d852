#include "document/mod_Fichier.h"

#include "canvas/input/object_frames.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/mod_Api.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/state_retouche.h"
#include "core/state_startup.h"
#include "document/LigneCalque.h"
#include "document/ObjetDessin.h"
#include "document/ReglagesDocument.h"
#include "document/Repere.h"
#include "core/mod_Api.h"
#include "document/busy_cursor.h"
#include "core/busy_flag.h"
#include "document/mod_CouperCopierColler.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/mod_Pages.h"
#include "document/mod_PreparationFinir.h"
#include "document/mod_UndoRedo.h"
#include "document/object_kinds.h"
#include "document/page_objects.h"
#include "document/project_codecs.h"
#include "document/recent_files.h"
#include "document/record_codecs.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_project.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "i18n/captions_propres.h"
#include "filters/mod_Ombre.h"
#include "i18n/mod_Caption.h"
#include "io/file_formats.h"
#include "io/mod_OuverturePhotoRetouche.h"
#include "io/mod_PSD.h"
#include "pdf/mod_EPS.h"
#include "pdf/mod_PDF.h"
#include "svg/mod_SVG.h"
#include "vector/mod_Shape.h"
#include "pages/mod_Pagines.h"
#include "platform/dialogs.h"
#include "platform/fast_png.h"
#include "platform/held_pictures.h"
#include "platform/image_io.h"
#include "platform/not_built.h"
#include "platform/read_file.h"
#include "platform/save_file.h"
#include "platform/vb_numbers.h"
#include "tables/mod_TableauTexte.h"
#include "text/mod_Texte.h"
#include "ui/mod_Fill.h"
#include "ui/mod_Repere.h"
#include "ui/mod_Vignette.h"
#include "ui/state_dialogs.h"
#include "vector/mod_DetourageSelection.h"
#include "vector/mod_Texture.h"

#include <QBrush>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QProgressBar>
#include <QTransform>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <thread>

using namespace tool_modes;

namespace mod_Fichier {

namespace D = mod_Declaration;
using project_codecs::BlocPage;
using project_codecs::OrdreTableCalques;

namespace {


QString Caption(int n) { return mod_Caption::CaptionOuVide(n); }

QString FiltreProjets() {
    return Caption(1037) + QStringLiteral("(*.*)|*.*|") + Caption(1031) + QStringLiteral("(*.qbt)|*.qbt");
}

// Saving offers the project filter first, so that a name typed without an
// ending is saved as a project file (name.qbt).
QString FiltreEnregistrementProjet() {
    return Caption(1031) + QStringLiteral("(*.qbt)|*.qbt|") + Caption(1037) + QStringLiteral("(*.*)|*.*");
}

void SetTitreFeuille() {
    main_window::Appeler(main_window::Services().SetTitreFeuille, "frm_SVG::SetTitreFeuille");
}

// The busy cursor for the length of a save or an open.
using CurseurAttente = busy_cursor::CurseurAttenteTemporaire;

// The main window's progress bar while a project opens; hidden on every way out.
class BarreProgression {
public:
    BarreProgression() {
        if (QProgressBar* barre = Barre()) {
            barre->setValue(0);
            barre->show();
        }
    }
    ~BarreProgression() {
        if (QProgressBar* barre = Barre()) barre->hide();
    }
    BarreProgression(const BarreProgression&) = delete;
    BarreProgression& operator=(const BarreProgression&) = delete;
    static void Avancer(int pourcent) {
        if (QProgressBar* barre = Barre()) barre->setValue(pourcent);
    }

private:
    static QProgressBar* Barre() {
        return main_window::BarreProgression();
    }
};

void MontrerSauvegarde() {
    main_window::ShowRectangleSave();
}

MatrixHandle MatriceDepuis(const std::array<float, 6>& e) {
    return std::make_shared<QTransform>(e[0], e[1], e[2], e[3], e[4], e[5]);
}

std::array<float, 6> ElementsDe(const QTransform& m) {
    return {float(m.m11()), float(m.m12()), float(m.m21()), float(m.m22()), float(m.dx()), float(m.dy())};
}

// A working setting narrowed to its Byte field; false when it does not fit.
bool VersOctet(int32_t valeur, uint8_t& octet, const char* nom, QString& erreur) {
    if (valeur < 0 || valeur > 255) {
        erreur = captions_propres::Texte(captions_propres::ReglageHorsLimites).arg(QLatin1String(nom)).arg(valeur);
        return false;
    }
    octet = uint8_t(valeur);
    return true;
}

// The document settings from the working settings; the reserved fields stay.
bool RafraichirReglages(QString& erreur) {
    ReglagesDocument r = D::ReglagesDocument;
    if (!VersOctet(D::GenrePage, r.CategorieFormat, "CategorieFormat", erreur) ||
        !VersOctet(D::FormatPapier, r.FormatPapier, "FormatPapier", erreur) ||
        !VersOctet(D::FormatGenre2, r.FormatTirage, "FormatTirage", erreur) ||
        !VersOctet(D::FormatGenre3, r.FormatTirage43, "FormatTirage43", erreur) ||
        !VersOctet(D::FormatGenre4, r.FormatPixels, "FormatPixels", erreur) ||
        !VersOctet(D::IndexUnite, r.IndexUnite, "IndexUnite", erreur) ||
        !VersOctet(D::FormatGenre5, r.FormatLettre, "FormatLettre", erreur) ||
        !VersOctet(D::IndexDPI, r.IndexDPI, "IndexDPI", erreur))
        return false;
    r.Portrait = D::OrientationPage;
    r.Largeur = D::DocLargeur;
    r.Hauteur = D::DocHauteur;
    r.CadreRepere = D::RepereCadre ? -1 : 0;
    r.ProportionsRepere = D::RepereProportions;
    r.GouttiereRepere = D::RepereGouttiere;
    r.LignesRepereH = D::RepereLignesH;
    r.LignesRepereV = D::RepereLignesV;
    D::ReglagesDocument = r;
    return true;
}

void CopierReglagesVersTravail(const ReglagesDocument& r) {
    D::GenrePage = r.CategorieFormat;
    D::FormatPapier = r.FormatPapier;
    D::FormatGenre2 = r.FormatTirage;
    D::FormatGenre3 = r.FormatTirage43;
    D::FormatGenre4 = r.FormatPixels;
    D::IndexUnite = r.IndexUnite;
    D::FormatGenre5 = r.FormatLettre;
    D::IndexDPI = r.IndexDPI;
    D::OrientationPage = r.Portrait;
    D::DocLargeur = r.Largeur;
    D::DocHauteur = r.Hauteur;
    D::RepereProportions = r.ProportionsRepere;
    D::RepereGouttiere = r.GouttiereRepere;
    D::RepereCadre = r.CadreRepere != 0;
    D::RepereLignesH = r.LignesRepereH;
    D::RepereLignesV = r.LignesRepereV;
}

bool Ecrire(qb::SaveFileWriter& fichier, const char* data, qsizetype taille) {
    return fichier.write(data, taille);
}

bool Ecrire(qb::SaveFileWriter& fichier, const qb::BinaryWriter& out) {
    return Ecrire(fichier, out.bytes().constData(), out.bytes().size());
}

// An empty picture block read from a project is held as an empty file (see
// EcrireImageTemporaire) and saves as the same empty block.
bool ImageVideGardee(const QString& fichier) {
    if (fichier.isEmpty()) return false;
    const QFileInfo info(fichier);
    return info.isFile() && info.size() == 0;
}

// The pixels the program holds for a picture file: the display copy in the
// texture brush of a picture object of the page in memory. Null when none.
QImage ImageEnMemoire(const QString& fichier) {
    if (fichier.isEmpty()) return QImage();
    for (size_t i = 1; i < D::Objets.size(); ++i) {
        const ObjetDessin& o = D::Objets[i];
        if (o.TypeObjet != 10 || o.FichierImage != fichier || !o.Brosse) continue;
        const QImage copie = o.Brosse->textureImage();
        if (!copie.isNull()) return copie.convertToFormat(QImage::Format_ARGB32);
    }
    return QImage();
}

// The names, in the temporary folder `dossier`, of the picture files the
// object clipboard still names: a picture copied or cut in the project being
// closed is pasted into the next one from its file.
QStringList ImagesDuPressePapier(const QDir& dossier) {
    QStringList noms;
    for (size_t v = 1; v < D::ObjetsCopies.size(); ++v) {
        const ObjetDessin& o = D::ObjetsCopies[v];
        if (o.TypeObjet != object_kinds::GenreImage || o.FichierImage.isEmpty()) continue;
        const QFileInfo fichier(o.FichierImage);
        if (QDir(fichier.absolutePath()) == dossier) noms << fichier.fileName();
    }
    return noms;
}

// The picture block of one picture object: its file loaded at full size, else
// the pixels held in memory, else (when the user agreed) one transparent pixel.
bool EcrireImage(qb::SaveFileWriter& fichier, const ObjetDessin& objet, int32_t page, const QStringList& imagesVides,
                 QString& erreur) {
    QImage image = qb::ReadPicture(objet.FichierImage).convertToFormat(QImage::Format_ARGB32);
    if (image.isNull() && ImageVideGardee(objet.FichierImage)) {
        qb::BinaryWriter vide;
        vide.writeInt32(0);
        vide.writeInt32(0);
        vide.writeByte(0);
        if (Ecrire(fichier, vide)) return true;
        erreur = fichier.errorString();
        return false;
    }
    if (image.isNull()) image = ImageEnMemoire(objet.FichierImage);
    if (image.isNull() && imagesVides.contains(objet.FichierImage)) {
        image = QImage(1, 1, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
    }
    if (image.isNull()) {
        erreur = captions_propres::Texte(captions_propres::ImageIllisible).arg(objet.FichierImage).arg(page);
        return false;
    }
    qb::BinaryWriter entete;
    entete.writeInt32(image.width());
    entete.writeInt32(image.height());
    bool ok = Ecrire(fichier, entete);
    const qsizetype ligne = qsizetype(image.width()) * 4;
    if (image.bytesPerLine() == ligne) {
        ok = ok && Ecrire(fichier, reinterpret_cast<const char*>(image.constBits()), ligne * image.height());
    } else {
        for (int y = 0; ok && y < image.height(); ++y)
            ok = Ecrire(fichier, reinterpret_cast<const char*>(image.constScanLine(y)), ligne);
    }
    const char zero = 0;
    ok = ok && Ecrire(fichier, &zero, 1);
    if (!ok) erreur = fichier.errorString();
    return ok;
}

bool EcrirePage(qb::SaveFileWriter& fichier, int32_t p, const QStringList& imagesVides, QString& erreur) {
    BlocPage bloc;
    if (!mod_Pages::LireFichierPage(mod_Pages::CheminPage(p), bloc)) {
        erreur = captions_propres::Texte(captions_propres::PageManquante).arg(p);
        return false;
    }
    const bool premiere = p == 1;
    if (premiere) mod_Pagines::AjouterObjetsPagination(bloc.Objets);
    int32_t images = 0;
    for (size_t i = 1; i < bloc.Objets.size(); ++i)
        if (project_codecs::PorteImage(bloc.Objets[i], premiere)) ++images;
    qb::BinaryWriter out;
    project_codecs::WriteBlocPage(out, bloc, OrdreTableCalques::ParColonne);
    out.writeInt32(images);
    if (!Ecrire(fichier, out)) {
        erreur = fichier.errorString();
        return false;
    }
    for (size_t i = 1; i < bloc.Objets.size(); ++i)
        if (project_codecs::PorteImage(bloc.Objets[i], premiere) &&
            !EcrireImage(fichier, bloc.Objets[i], p, imagesVides, erreur))
            return false;
    return true;
}

void SignalerEchecEnregistrement(const QString& chemin, const QString& erreur) {
    // Shown when a project could not be written; the reason follows.
    vb::MsgBox(captions_propres::Texte(captions_propres::ProjetNonEnregistre) + QStringLiteral("\r\n") + chemin + QStringLiteral("\r\n") + erreur,
               vb::vbOKOnly | vb::vbExclamation);
}

// Writes one picture of a project file into the next free temporary picture
// and returns its path; empty when it cannot be written. A picture block with
// no pixels (a width or height of 0) gets an empty file: the object keeps a
// picture that saves again as an empty block, never one that fails every save.
QString EcrireImageTemporaire(const QByteArray& octets, const project_codecs::ImageProjet& image) {
    if (D::CheminImageTemp.isEmpty()) return QString();
    QDir().mkpath(QFileInfo(D::CheminImageTemp).absolutePath());
    if (image.Largeur == 0 || image.Hauteur == 0) {
        QString nom;
        std::unique_ptr<QFile> vide = qb::CreateNumberedFile(D::CheminImageTemp, QStringLiteral(".png"), nom);
        return vide ? nom : QString();
    }
    const QImage vue(reinterpret_cast<const uchar*>(octets.constData() + image.Debut), image.Largeur, image.Hauteur,
                     qsizetype(image.Largeur) * 4, QImage::Format_ARGB32);
    QString nom;
    std::unique_ptr<QFile> fichier = qb::CreateNumberedFile(D::CheminImageTemp, QStringLiteral(".png"), nom);
    if (!fichier) return QString();
    // A scratch file read back at once: written uncompressed, at the speed of
    // a copy, and its pixels held so that neither the page's textures nor the
    // next save decode it again.
    QImage copie;
    if (!qb::WriteStoredPng(vue, *fichier, &copie)) {
        fichier->remove();
        return QString();
    }
    fichier->close();
    qb::HoldPicture(nom, copie);
    return nom;
}

// Writes the pictures of one page to temporary pictures and names them in
// their objects; `tailles` (when given) receives each picture's size.
void EcrireImagesPage(const QByteArray& octets, project_codecs::PageProjet& page, bool premiere,
                      std::vector<std::array<float, 4>>* tailles) {
    size_t j = 0;
    for (size_t i = 1; i < page.Bloc.Objets.size(); ++i) {
        if (!project_codecs::PorteImage(page.Bloc.Objets[i], premiere) || j >= page.Images.size()) continue;
        const project_codecs::ImageProjet& image = page.Images[j++];
        if (tailles) (*tailles)[i] = {0, 0, float(image.Largeur), float(image.Hauteur)};
        page.Bloc.Objets[i].FichierImage = EcrireImageTemporaire(octets, image);
    }
}

// Keeps the first L + 1 layer flags and a table of zeros after the layers
// were renumbered.
void AjusterCalques(std::vector<vb::Bool16>& etats, std::array<std::vector<int32_t>, 2>& table, int32_t calques) {
    etats.resize(size_t(calques) + 1, vb::False);
    for (auto& colonne : table) colonne.assign(size_t(calques) + 1, 0);
}

// True when the page store can take page p's file: nothing but a file in its
// place, in a folder that can be written (or that does not exist yet).
bool PageInscriptible(int32_t p) {
    const QString chemin = mod_Pages::CheminPage(p);
    if (chemin.isEmpty()) return true; // no page store: nothing is written
    const QFileInfo info(chemin);
    if ((info.exists() || info.isSymLink()) && !info.isFile()) return false;
    const QFileInfo dossier(info.absolutePath());
    return !dossier.exists() || (dossier.isDir() && dossier.isWritable());
}

// Replaces the document by the project read; the file's bytes hold the pixels.
// Returns the first page whose file the page store did not take, 0 when all went.
int32_t RemplacerDocument(const QByteArray& octets, project_codecs::ContenuProjet& contenu) {
    int32_t pageEchouee = 0;
    D::GuidesRegleH = std::move(contenu.GuidesH);
    D::GuidesRegleV = std::move(contenu.GuidesV);
    D::NombrePages = contenu.NombrePages;
    D::Pages = std::move(contenu.Pages);
    D::ReglagesDocument = contenu.Reglages;
    D::ValeursReservees = contenu.Reserves;

    project_codecs::PageProjet& premiere = contenu.PagesProjet[0];
    std::vector<std::array<float, 4>> tailles(premiere.Bloc.Objets.size(), std::array<float, 4>{});
    EcrireImagesPage(octets, premiere, true, &tailles);
    D::EtatsCalques = std::move(premiere.Bloc.EtatsCalques);
    D::TableCalques = std::move(premiere.Bloc.TableCalques);
    D::Objets = std::move(premiere.Bloc.Objets);
    mod_Pagines::ExtraireObjetsPagination(D::Objets, tailles);
    AjusterCalques(D::EtatsCalques, D::TableCalques, mod_Vignette::CompacterNumerosCalques());
    if (!mod_Pages::EnregistrerPage(1, true)) pageEchouee = 1;

    for (size_t p = 1; p < contenu.PagesProjet.size(); ++p) {
        BarreProgression::Avancer(int(p * 100 / contenu.PagesProjet.size()));
        project_codecs::PageProjet& page = contenu.PagesProjet[p];
        EcrireImagesPage(octets, page, false, nullptr);
        // The layers are renumbered on the page's own list, then it goes
        // straight to its page file.
        std::swap(D::Objets, page.Bloc.Objets);
        const int32_t calques = mod_Vignette::CompacterNumerosCalques();
        std::swap(D::Objets, page.Bloc.Objets);
        AjusterCalques(page.Bloc.EtatsCalques, page.Bloc.TableCalques, calques);
    }
    // The page files are independent files, each synced to the disk: they
    // are written side by side, so that the syncs overlap.
    std::vector<QString> chemins(contenu.PagesProjet.size());
    for (size_t p = 1; p < contenu.PagesProjet.size(); ++p) chemins[p] = mod_Pages::CheminPage(int32_t(p) + 1);
    std::vector<char> ecrites(contenu.PagesProjet.size(), 1);
    std::atomic<size_t> suivante{1};
    auto ecrire = [&] {
        for (size_t p = suivante++; p < contenu.PagesProjet.size(); p = suivante++) {
            ecrites[p] = mod_Pages::EcrireFichierPage(chemins[p], contenu.PagesProjet[p].Bloc) ? 1 : 0;
            contenu.PagesProjet[p].Bloc = BlocPage{};
        }
    };
    std::vector<std::thread> aides;
    const size_t nombreAides = std::min<size_t>(7, contenu.PagesProjet.size() > 2 ? contenu.PagesProjet.size() - 2 : 0);
    for (size_t k = 0; k < nombreAides; ++k) aides.emplace_back(ecrire);
    ecrire();
    for (std::thread& t : aides) t.join();
    for (size_t p = 1; p < contenu.PagesProjet.size() && pageEchouee == 0; ++p)
        if (!ecrites[p]) pageEchouee = int32_t(p) + 1;

    CopierReglagesVersTravail(D::ReglagesDocument);
    AjusterCadrePage();
    SetTitreFeuille();

    ViderHandlesObjet(0);
    for (size_t i = 1; i < D::Objets.size(); ++i)
        ReconstruireObjet(int32_t(i), i < tailles.size() ? tailles[i] : std::array<float, 4>{});
    return pageEchouee;
}

void FinirOuverture() {
    for (Repere& g : D::GuidesRegleV) g.Chemin.reset();
    for (Repere& g : D::GuidesRegleH) g.Chemin.reset();
    mod_Repere::CreerCheminsReperes();
    mod_Pages::ActualiserNumeroPage();
    mod_CreerPathRegionBorder::CreerRegion();
    D::ObjetCourant = 0;
    D::MultiSelection = vb::False;
    D::TexteNumeroPage = mod_Pagines::ActualiserTexteNumeroPage();
    mod_Tracer::Redessiner(false);
    mod_Vignette::ActualiserListeCalques();
    mod_Vignette::DessinerCalques(0, 0, false, true);
    mod_Pages::TracerListePages(0, 0, true);
    // The page store holds the opened document alone: the undo ring restarts
    // from its first page, so that no undo brings back a page of the
    // document closed, whose pages are gone from the store.
    mod_UndoRedo::InitialiserEtats();
}

// The choices offered when the open document is not empty. False when the
// open must stop here (the file was inserted, only its every-page objects
// were taken, or the user cancelled or the save before it failed).
bool DemanderRemplacement(QString& chemin) {
    const int32_t premier = mod_Pagines::PremierObjetPagination(chemin);
    if (premier == 1) {
        mod_Pagines::ChargerPagination(chemin);
        return false;
    }
    // For a file that starts with every-page objects the choice between the
    // whole file and those objects alone belongs to a window not built yet;
    // the whole file is taken.
    if (vb::MsgBox(Caption(708), vb::vbYesNo, Caption(707)) == vb::vbNo) {
        InsererProjet(chemin);
        return false;
    }
    return EnregistrerAvantRemplacement();
}

// Writes pages 2 .. k of an inserted file (their pictures to temporary
// files) and then its page 1, already prepared, as page files N + 1 ..
// N + k. On a failure the files written are removed and false is returned
// (with one message): the document then has no page it cannot read.
bool AjouterPagesInserees(const QByteArray& octets, project_codecs::ContenuProjet& contenu, int32_t N) {
    const int32_t k = int32_t(contenu.PagesProjet.size());
    auto echec = [N](int32_t page) {
        for (int32_t p = N + 1; p <= page; ++p) QFile::remove(mod_Pages::CheminPage(p));
        vb::MsgBox(captions_propres::Texte(captions_propres::DossierPagesInutilisable).arg(page), vb::vbExclamation);
        return false;
    };
    for (int32_t p = 2; p <= k; ++p) {
        BarreProgression::Avancer((p * 100 - 100) / k);
        project_codecs::PageProjet& page = contenu.PagesProjet[size_t(p - 1)];
        EcrireImagesPage(octets, page, false, nullptr);
        std::swap(D::Objets, page.Bloc.Objets);
        const int32_t calques = mod_Vignette::CompacterNumerosCalques();
        std::swap(D::Objets, page.Bloc.Objets);
        AjusterCalques(page.Bloc.EtatsCalques, page.Bloc.TableCalques, calques);
        if (!mod_Pages::EcrireFichierPage(mod_Pages::CheminPage(N + p), page.Bloc)) return echec(N + p);
        page.Bloc = BlocPage{};
    }
    if (!mod_Pages::EcrireFichierPage(mod_Pages::CheminPage(N + 1), contenu.PagesProjet[0].Bloc)) return echec(N + k);
    return true;
}

// Merges the one page of an inserted file into the current page: its layers
// after the page's layers, its objects after the page's objects.
void InsererDansPage(BlocPage& bloc, const std::vector<std::array<float, 4>>& tailles, int32_t Lc, int32_t Oc) {
    const int32_t nL = int32_t(bloc.EtatsCalques.size()) - 1;
    const int32_t m = int32_t(bloc.Objets.size()) - 1;
    D::EtatsCalques.resize(size_t(Lc + nL) + 1, vb::False);
    for (auto& colonne : D::TableCalques) colonne.resize(size_t(Lc + nL) + 1, 0);
    for (int32_t l = 1; l <= nL; ++l) {
        D::EtatsCalques[size_t(Lc + l)] = bloc.EtatsCalques[size_t(l)];
        for (size_t c = 0; c < 2; ++c)
            if (size_t(l) < bloc.TableCalques[c].size()) D::TableCalques[c][size_t(Lc + l)] = bloc.TableCalques[c][size_t(l)];
    }
    D::Objets.resize(size_t(Oc + m) + 1);
    ViderHandlesObjet(0);
    for (int32_t i = 1; i <= m; ++i) {
        const int32_t j = Oc + i;
        D::Objets[size_t(j)] = std::move(bloc.Objets[size_t(i)]);
        D::Objets[size_t(j)].Calque = int16_t(D::Objets[size_t(j)].Calque + Lc);
        D::Objets[size_t(j)].Rang = int16_t(D::Objets[size_t(j)].Rang + Oc);
        ReconstruireObjet(j, size_t(i) < tailles.size() ? tailles[size_t(i)] : std::array<float, 4>{});
    }
    for (Repere& g : D::GuidesRegleV) g.Chemin.reset();
    for (Repere& g : D::GuidesRegleH) g.Chemin.reset();
    mod_Repere::CreerCheminsReperes();
    mod_CreerPathRegionBorder::CreerRegion();
    D::MultiSelection = vb::False;
    D::ObjetCourant = 0;
    mod_Tracer::Redessiner(false);
    mod_Vignette::ActualiserListeCalques();
    mod_Vignette::DessinerCalques(0, 0, false, false);
    mod_Pages::EnregistrerPage(D::PageCourante, false);
    mod_UndoRedo::SauverEtat(true);
}

bool DocumentVide() { return D::Objets.size() <= 1 && D::NombrePages == 1; }

// The largest stacking or layer number the 16-bit fields hold.
constexpr int32_t kNumeroMax = std::numeric_limits<int16_t>::max();

// The path of the project to open, asked for when empty; false when cancelled.
// The dialog opens on the project files, the second filter.
bool ChoisirProjet(QString& chemin) {
    if (!chemin.isEmpty()) return true;
    chemin = qb::AskOpenFileName(QString(), FiltreProjets(), D::DossierProjets, nullptr, 1);
    if (chemin.isEmpty()) return false;
    D::DossierProjets = DossierFichier(chemin);
    return true;
}

} // namespace

QString NettoyerChaineFixe(const QString& texte) {
    if (texte.size() <= 3) return QString();
    const qsizetype blanks = texte.indexOf(QLatin1String("   "));
    if (blanks >= 0) return texte.left(blanks);
    if (texte.at(0) == QChar(0)) return QString();
    return texte;
}

QString ExtensionFichier(const QString& path, bool keepCase) {
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot < 0 ? path : path.mid(dot + 1);
    return keepCase ? extension : extension.toLower();
}

QString NomFichier(const QString& path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

QString DossierFichier(const QString& path) { return path.left(path.lastIndexOf(QLatin1Char('/')) + 1); }

void OuvrirFichierParExtension(const QString& path) {
    using file_formats::Format;
    busy_cursor::CurseurAttente();
    switch (file_formats::FormatRecent(ExtensionFichier(path, false))) {
    case Format::Aucun: break;
    case Format::Image: InsererImage(path, false); break;
    case Format::ImageTIFF: InsererImageTIFF(path, false); break;
    case Format::PSD: mod_PSD::ImporterPSD(path); break;
    case Format::ImageConvertie: InsererImageConvertie(path, false); break;
    case Format::PDF: mod_PDF::OuvrirPDF(path); break;
    case Format::Texte: ImporterDocument(path, 0, false); break;
    case Format::RTF: ImporterDocument(path, 3, false); break;
    case Format::OpenOffice: ImporterDocument(path, 1, false); break;
    case Format::Word: ImporterDocument(path, 2, false); break;
    case Format::Projet: OuvrirProjet(path, false); break;
    case Format::Forme: mod_Shape::InsererForme(path); break;
    case Format::SVG: mod_SVG::ImporterSVG(path); break;
    case Format::EPS: mod_EPS::ImporterEPS(path); break;
    }
    busy_cursor::CurseurFleche();
}

void ViderHandlesObjet(int32_t index) {
    if (ObjetDessin* objet = page_objects::ObjetAt(index)) ViderHandlesObjet(*objet);
}

void ViderHandlesObjet(ObjetDessin& o) {
    auto viderRun = [](RunTexte& run) {
        run.Brosse.reset();
        run.Police.reset();
        run.Format.reset();
    };
    if (o.TypeObjet == object_kinds::GenreTexte)
        for (RunTexte& run : o.Runs) viderRun(run);
    if (o.TypeObjet == object_kinds::GenreTableau) {
        for (PathHandle& h : o.CheminsColonnes) h.reset();
        for (PathHandle& h : o.CheminsLignes) h.reset();
        for (CelluleTableau& cellule : o.Cellules) {
            cellule.RegionCellule.reset();
            for (RunTexte& run : cellule.Caracteres) viderRun(run);
            cellule.RegionsCaracteres.assign(1, RegionHandle{});
        }
    }
    o.Brosse.reset();
    for (RegionHandle* h : {&o.RegionCadreTexte, &o.RegionPoignee1, &o.RegionPoignee3, &o.RegionPoignee2}) h->reset();
    for (RegionHandle& h : o.RegionsCadreRemplissage) h.reset();
    for (RegionHandle& h : o.RegionsCadreTransparence) h.reset();
    o.Chemin.reset();
    o.Chemin2.reset();
    o.Region.reset();
    o.RegionsCaracteres.assign(1, RegionHandle{});
    for (NoeudChemin& noeud : o.Noeuds) {
        noeud.Reserve = 0; // the node's transient mark
        for (size_t k = 0; k < 4; ++k) {
            noeud.RegionsPoignees[k].reset();
            noeud.PoigneesVisibles[k] = vb::False;
        }
        noeud.CheminSegment.reset();
    }
    o.MatriceTexture.reset();
    o.Matrice.reset();
    o.BrosseOmbre.reset();
}

void ReconstruireObjet(int32_t i, const std::array<float, 4>& taille) {
    if (!page_objects::ObjetDeLaPage(i)) return;
    auto objet = [i]() -> ObjetDessin& { return D::Objets[size_t(i)]; };
    ViderHandlesObjet(i);
    mod_CreerPathRegionBorder::CreerPath(int16_t(i));
    if (objet().ModeOmbre != 0) mod_Ombre::TracerOmbreForme(i);

    const uint8_t genre = objet().TypeObjet;
    if (genre == object_kinds::GenreTexte) {
        for (size_t j = 0; j < objet().Runs.size(); ++j) {
            D::OperationTexte = 8;
            mod_Texte::CreerPolicesTexte(i, int32_t(j), false);
        }
        objet().Matrice = MatriceDepuis(objet().ElementsMatrice);
        mod_Texte::CalculerRegionsCaracteres(i);
    } else if (genre == object_kinds::GenreTableau) {
        mod_Texte::CalculerRegionsCaracteres(i);
        objet().Matrice = MatriceDepuis(objet().ElementsMatrice);
        for (size_t c = 0; c < objet().Cellules.size(); ++c) {
            D::CelluleCourante = int32_t(c);
            for (size_t r = 0; r < objet().Cellules[c].Caracteres.size(); ++r)
                mod_TableauTexte::AppliquerFormatCaracteres(i, int32_t(r), false);
            mod_TableauTexte::PreparerTexteCellule(i);
            mod_TableauTexte::MettreEnPageTexteTableau(i);
        }
        D::CelluleCourante = 0;
        D::ObjetCourant = i;
        mod_TableauTexte::MettreEnPageToutesCellules();
    } else if (genre == object_kinds::GenreImage) {
        objet().Matrice = MatriceDepuis(objet().ElementsMatrice);
        const double w = taille[2];
        const double h = taille[3];
        const double diagonale = std::sqrt(w * w + h * h);
        if (diagonale > 0) {
            const float s = float(D::DiagonaleTravail / diagonale * (0.7 + 0.3 * D::ResolutionAffichage));
            objet().FacteurAffichage = s;
            const double t = s > 1 ? 1.0 : double(s);
            const double plus = s > 10 ? 1.0 : 0.0;
            D::ImageLargeur = vb::CLng(t * w + plus);
            D::ImageHauteur = vb::CLng(t * h + plus);
        }
        bool inversible = false;
        const QTransform inverse = objet().Matrice->inverted(&inversible);
        D::MatriceInverse = std::make_shared<QTransform>(inverse);
        const QPointF a = inverse.map(QPointF(objet().PointsCadre[0].X, objet().PointsCadre[0].Y));
        const QPointF b = inverse.map(QPointF(objet().PointsCadre[1].X, objet().PointsCadre[1].Y));
        D::ImageAffLargeur = vb::CLng(b.x() - a.x());
        D::ImageAffHauteur = vb::CLng(b.y() - a.y());
        D::ImagePositionX = vb::CLng(a.x());
        D::ImagePositionY = vb::CLng(a.y());
        if (D::ImageLargeur != 0 && D::ImageHauteur != 0) {
            const QTransform texture =
                QTransform::fromScale((b.x() - a.x()) / D::ImageLargeur, (b.y() - a.y()) / D::ImageHauteur) *
                QTransform::fromTranslate(a.x(), a.y()) * *objet().Matrice;
            objet().MatriceTexture = std::make_shared<QTransform>(texture);
            objet().ElementsMatriceTexture = ElementsDe(texture);
        }
    }
    // Texts made from a text file name it here, glyph shapes their character;
    // a glyph, like every shape, may hold no matrix (see below).
    if (genre != object_kinds::GenreImage && !objet().FichierSource.isEmpty())
        objet().Matrice = record_codecs::MatriceStockee(objet().ElementsMatrice);

    D::ObjetCourant = i;
    if (genre == object_kinds::GenreImage) {
        if (objet().ModeTransparence == 1 || objet().ModeTransparence == 2) {
            // The transparency modes draw from a working copy at the working size.
            const QImage image = qb::ReadPicture(objet().FichierImage);
            D::LargeurImageComplete = D::ImageLargeur;
            D::HauteurImageComplete = D::ImageHauteur;
            D::sImage = QImage();
            D::sImageRoot = QImage();
            if (!image.isNull() && D::ImageLargeur > 0 && D::ImageHauteur > 0) {
                QImage travail(D::ImageLargeur, D::ImageHauteur, QImage::Format_ARGB32);
                travail.fill(Qt::transparent);
                QPainter peintre(&travail);
                peintre.setRenderHint(QPainter::SmoothPixmapTransform, D::QualiteComposition == 1);
                peintre.drawImage(QRectF(0, 0, D::ImageLargeur, D::ImageHauteur), image);
                peintre.end();
                D::sImage = travail;
                D::sImageRoot = travail.copy();
            }
            mod_Texture::CreerTextureObjet(i, objet().FichierImage, false, false);
            D::sImage = QImage();
            D::sImageRoot = QImage();
        } else {
            mod_Texture::CreerTextureObjet(i, objet().FichierImage, false, false);
        }
        if (objet().Brosse && objet().MatriceTexture) objet().Brosse->setTransform(*objet().MatriceTexture);
    } else {
        mod_Fill::CreerBrushRemplissage();
    }
    if (!objet().MatriceTexture) objet().MatriceTexture = MatriceDepuis(objet().ElementsMatriceTexture);
    // A shape saved without a matrix comes back without one (six zeros stored).
    if (!objet().Matrice) objet().Matrice = record_codecs::MatriceStockee(objet().ElementsMatrice);
    objet().Selectionne = vb::False;
}

void ForcerRedessin() { main_window::Redessiner(false); }

void NouveauProjet(bool GarderReglages) {
    D::EditionMasque = vb::False;
    D::ModeOutil = OutilSelection;
    // Leaving picture mode for a new project commits nothing.
    D::NouveauProjetEnCours = vb::True;
    main_window::ChangeCommandBars(false, false);
    D::NouveauProjetEnCours = vb::False;

    D::NombrePages = 1;
    D::PageCourante = 1;
    mod_Pages::ActualiserNumeroPage();

    for (size_t i = 1; i < D::Objets.size(); ++i) mod_CouperCopierColler::DetruireObjet(D::Objets[i], vb::True);
    D::Objets.assign(1, mod_Pages::EmplacementVide());

    D::Pages.assign(2, EntreePage{});
    for (EntreePage& entree : D::Pages) entree.PixelsVignette.assign(1, 0);

    D::TableCalques = {std::vector<int32_t>(2, 0), std::vector<int32_t>(2, 0)};
    D::EtatsCalques = {vb::False, vb::True};
    D::ListeCalques.assign(2, LigneCalque{});
    D::ListeCalques[1].EstCalque = vb::True;
    D::ListeCalques[1].Calque = 1;
    D::CalqueCourant = 1;
    D::ObjetCourant = 0;
    D::CelluleCourante = 0;

    if (!GarderReglages) {
        D::RepereLignesH = 0;
        D::RepereLignesV = 0;
        D::RepereCadre = false;
        D::GrilleImprimer = vb::False;
        D::RepereGouttiere = 0;
    }
    D::ConstructionEnCours = vb::False;
    D::SourisEnfoncee = vb::False;

    mod_Tracer::Redessiner(false);
    mod_Vignette::ActualiserListeCalques();
    mod_Vignette::DessinerCalques(0, 0, false, false);

    D::CheminProjet.clear();
    D::NomProjet.clear();
    SetTitreFeuille();

    for (QImage* image : {&D::curImage, &D::curImageRoot, &D::AncCurImageRoot, &D::sImage, &D::sImageRoot,
                          &D::VueEnCache, &D::mImagePartielle})
        *image = QImage();
    // The pixels held for the pictures of the document just closed.
    qb::ReleaseAllPictures();
    mod_DetourageSelection::LibererMasque();

    if (!D::DossierDonnees.isEmpty()) {
        const QString racine = D::DossierDonnees + QStringLiteral("/Quillobant/");
        QFile::remove(racine + QStringLiteral("Sauvegarde/PhotoTemp1.png"));
        main_window::RafraichirListeProjets();
        QDir temporaire(racine + QStringLiteral("ProjetTemporaire"));
        const QStringList copiees = ImagesDuPressePapier(temporaire);
        for (const QString& nom : temporaire.entryList(QDir::Files | QDir::Hidden | QDir::System))
            if (!copiees.contains(nom)) temporaire.remove(nom);
    }
    mod_Pages::ViderDossierPages();

    D::IndexSurvol = 0;
    D::MultiSelection = vb::False;
    D::OptionsTransformation = {true, true};
    main_window::ModifierCaptionCommande(4, 4022, Caption(54));
    main_window::ModifierCaptionCommande(4, 4023, Caption(58));
    D::ReductionFaite = vb::False;
    D::NombreImages = 0;
    D::SelectionRectangleEnCours = vb::False;
    D::PageModifiee = vb::False;

    mod_Pages::TracerListePages(0, 0, false);
    // The page store was emptied: the undo ring restarts from the new page,
    // so that no undo brings back a page of the document closed.
    mod_UndoRedo::InitialiserEtats();
    D::Occupe = false;
}

void OuvrirProjet(const QString& Chemin, bool ConserverNom) {
    QString chemin = Chemin;
    OuvrirProjet(chemin, ConserverNom);
}

void OuvrirProjet(QString& Chemin, bool ConserverNom) {
    if (D::ModeOutil == OutilRetouche && D::SousModeOutil == RetoucheEffet3D && D::Effet3DParAngles == vb::False) {
        vb::MsgBox(Caption(560));
        return;
    }
    // Occupe for the length of an open, cleared on every way out.
    busy_flag::OccupationSauvee occupation(busy_flag::OccupationSauvee::Sortie::Libre);
    if (!ChoisirProjet(Chemin)) return;
    if (!mod_Api::FichierExiste(Chemin)) {
        vb::MsgBox(Caption(198));
        return;
    }
    if (!DocumentVide() && !DemanderRemplacement(Chemin)) return;

    // The whole file is read and checked before anything of the open
    // document changes. Its pixels are used in place from the mapped file.
    QString raison;
    const std::unique_ptr<QFile> ouvert = qb::OuvrirFichierOrdinaire(Chemin, qb::kTailleMaxProjet, &raison);
    if (!ouvert) {
        vb::MsgBox(Caption(199) + QStringLiteral("\r\n") + raison);
        return;
    }
    QFile& fichier = *ouvert;
    const qint64 taille = fichier.size();
    const uchar* carte = taille > 0 ? fichier.map(0, taille) : nullptr;
    const QByteArray octets = carte ? QByteArray::fromRawData(reinterpret_cast<const char*>(carte), taille)
                                    : fichier.readAll();
    CurseurAttente curseur;
    project_codecs::ContenuProjet contenu;
    switch (project_codecs::LireProjet(octets, contenu)) {
    case project_codecs::LectureProjet::VersionRefusee:
        vb::MsgBox(Caption(199) + QStringLiteral("\r\nV ") + QString::number(contenu.Version) + QStringLiteral("/") +
                   QString::number(project_codecs::VersionFormat));
        return;
    case project_codecs::LectureProjet::Endommagee:
        vb::MsgBox(Caption(199) + QStringLiteral("\r\n") + NomFichier(Chemin));
        return;
    case project_codecs::LectureProjet::Reussie: break;
    }
    // Every page goes to the page store: a page file it cannot take stops the
    // open here, before anything of the open document changes.
    for (int32_t p = 1; p <= contenu.NombrePages; ++p) {
        if (!PageInscriptible(p)) {
            vb::MsgBox(captions_propres::Texte(captions_propres::DossierPagesInutilisable).arg(p), vb::vbExclamation);
            return;
        }
    }

    BarreProgression progression;
    D::PageCourante = 1;
    mod_Pages::ActualiserNumeroPage();
    const QString ancienChemin = D::CheminProjet;
    const QString ancienNom = D::NomProjet;
    NouveauProjet(false);
    D::Occupe = true; // the new project clears it; the open still runs
    if (ConserverNom) {
        // The new project dropped the name; the caller asked to keep it.
        D::CheminProjet = ancienChemin;
        D::NomProjet = ancienNom;
        SetTitreFeuille();
    } else {
        recent_files::Actualiser(Chemin);
        D::CheminProjet = Chemin;
        D::NomProjet = NomFichier(Chemin);
        SetTitreFeuille();
    }
    if (const int32_t page = RemplacerDocument(octets, contenu); page != 0) {
        // Written past the check (a disk that filled up meanwhile): a
        // document missing that page would fail every save, so none is kept.
        vb::MsgBox(captions_propres::Texte(captions_propres::DossierPagesInutilisable).arg(page), vb::vbExclamation);
        NouveauProjet(false);
        return;
    }
    FinirOuverture();
}

bool FusionPossible(const std::vector<ObjetDessin>& objets, int32_t calques, int32_t objetsPage) {
    // The objects that join the page: those before the first every-page one.
    size_t fin = 1;
    while (fin < objets.size() && objets[fin].TypeObjet <= 99) ++fin;
    std::vector<int16_t> numeros;
    for (size_t i = 1; i < fin; ++i) {
        const int32_t rang = objets[i].Rang + objetsPage;
        if (rang > kNumeroMax || rang < std::numeric_limits<int16_t>::min()) return false;
        if (objets[i].Calque >= 1) numeros.push_back(objets[i].Calque);
    }
    // Their layers are numbered without gaps after the page's own.
    std::sort(numeros.begin(), numeros.end());
    const int64_t nouveaux = std::max<int64_t>(1, std::unique(numeros.begin(), numeros.end()) - numeros.begin());
    return int64_t(objetsPage) + int64_t(fin - 1) <= kNumeroMax && int64_t(calques) + nouveaux <= kNumeroMax;
}

void InsererProjet(QString& Chemin) {
    if (D::ModeOutil == OutilRetouche && D::SousModeOutil == RetoucheEffet3D && D::Effet3DParAngles == vb::False) {
        vb::MsgBox(Caption(560));
        return;
    }
    // Occupe for the length of an insertion, cleared on every way out.
    busy_flag::OccupationSauvee occupation(busy_flag::OccupationSauvee::Sortie::Libre);
    main_window::ResetTransformContourImage();
    const int32_t calquesAvant = int32_t(D::EtatsCalques.size()) - 1;
    const int32_t objetsAvant = int32_t(D::Objets.size()) - 1;
    if (Chemin.isEmpty()) {
        if (!ChoisirProjet(Chemin)) return;
    } else if (!mod_Api::FichierExiste(Chemin)) {
        vb::MsgBox(Caption(198));
        return;
    }

    // The whole file is read and checked before anything of the open
    // document changes.
    QString raison;
    const std::unique_ptr<QFile> ouvert = qb::OuvrirFichierOrdinaire(Chemin, qb::kTailleMaxProjet, &raison);
    if (!ouvert) {
        vb::MsgBox(Caption(199) + QStringLiteral("\r\n") + raison);
        return;
    }
    const qint64 taille = ouvert->size();
    const uchar* carte = taille > 0 ? ouvert->map(0, taille) : nullptr;
    const QByteArray octets = carte ? QByteArray::fromRawData(reinterpret_cast<const char*>(carte), taille)
                                    : ouvert->readAll();
    project_codecs::ContenuProjet contenu;
    const project_codecs::LectureProjet lecture = project_codecs::LireProjet(octets, contenu);
    if (lecture == project_codecs::LectureProjet::VersionRefusee) {
        vb::MsgBox(Caption(199) + QStringLiteral("\r\nV ") + QString::number(contenu.Version) + QStringLiteral("/") +
                   QString::number(project_codecs::VersionFormat));
        return;
    }
    // A file without pages has nothing to insert: it is refused like a damaged one.
    if (lecture == project_codecs::LectureProjet::Endommagee || contenu.PagesProjet.empty()) {
        vb::MsgBox(Caption(199) + QStringLiteral("\r\n") + NomFichier(Chemin));
        return;
    }
    const int32_t k = int32_t(contenu.PagesProjet.size());
    const int32_t N = D::NombrePages;
    const bool fusion = objetsAvant >= 1 && k == 1 && vb::MsgBox(Caption(52), vb::vbYesNo) == vb::vbNo;
    // Merged objects whose stacking or layer numbers would not fit their
    // fields would be drawn out of order or lost at the next save.
    if (fusion && !FusionPossible(contenu.PagesProjet[0].Bloc.Objets, calquesAvant, objetsAvant)) {
        vb::MsgBox(captions_propres::Texte(captions_propres::FusionTropGrande).arg(kNumeroMax), vb::vbExclamation);
        return;
    }
    if (!fusion) {
        for (int32_t p = 1; p <= k; ++p) {
            if (!PageInscriptible(N + p)) {
                vb::MsgBox(captions_propres::Texte(captions_propres::DossierPagesInutilisable).arg(N + p),
                           vb::vbExclamation);
                return;
            }
        }
    }

    BarreProgression progression;
    CurseurAttente curseur;
    if (D::ModeOutil != OutilSelection) {
        D::ModeOutil = OutilSelection;
        main_window::ChangeCommandBars(false, false);
    }

    // Page 1 of the file: its pictures to temporary files; the every-page
    // objects (and their pictures) stay out of the document.
    project_codecs::PageProjet& premiere = contenu.PagesProjet[0];
    std::vector<std::array<float, 4>> tailles(premiere.Bloc.Objets.size(), std::array<float, 4>{});
    {
        size_t j = 0;
        for (size_t i = 1; i < premiere.Bloc.Objets.size(); ++i) {
            ObjetDessin& objet = premiere.Bloc.Objets[i];
            if (!project_codecs::PorteImage(objet, true) || j >= premiere.Images.size()) continue;
            const project_codecs::ImageProjet& image = premiere.Images[j++];
            BarreProgression::Avancer(int(i * 100 / premiere.Bloc.Objets.size() / size_t(k)));
            if (objet.TypeObjet != object_kinds::GenreImage) continue;
            tailles[i] = {0, 0, float(image.Largeur), float(image.Hauteur)};
            objet.FichierImage = EcrireImageTemporaire(octets, image);
        }
        size_t fin = 1;
        while (fin < premiere.Bloc.Objets.size() && premiere.Bloc.Objets[fin].TypeObjet <= 99) ++fin;
        premiere.Bloc.Objets.resize(fin);
        tailles.resize(fin);
        std::swap(D::Objets, premiere.Bloc.Objets);
        const int32_t calques = mod_Vignette::CompacterNumerosCalques();
        std::swap(D::Objets, premiere.Bloc.Objets);
        AjusterCalques(premiere.Bloc.EtatsCalques, premiere.Bloc.TableCalques, calques);
    }

    // The recent files name the inserted file. The document keeps its own
    // name: an unnamed one stays unnamed, so that a later save never
    // overwrites the file that was inserted.
    recent_files::Actualiser(Chemin);
    D::NomProjet = NomFichier(D::CheminProjet);
    SetTitreFeuille();
    // The settings stay those of the open document (a save fills the record
    // from them again). The file's guides replace the document's once its
    // pages are in; either branch rebuilds their paths.
    D::ReglagesDocument = contenu.Reglages;
    D::ValeursReservees = contenu.Reserves;
    auto prendreReperes = [&contenu] {
        D::GuidesRegleH = std::move(contenu.GuidesH);
        D::GuidesRegleV = std::move(contenu.GuidesV);
    };

    if (fusion) {
        prendreReperes();
        InsererDansPage(premiere.Bloc, tailles, calquesAvant, objetsAvant);
    } else {
        if (!AjouterPagesInserees(octets, contenu, N)) return;
        prendreReperes();
        D::NombrePages = N + k;
        D::Pages.resize(size_t(N + k) + 1);
        for (int32_t i = 1; i <= k && size_t(i) < contenu.Pages.size(); ++i)
            D::Pages[size_t(N + i)] = contenu.Pages[size_t(i)];
        mod_Pages::AllerPage(N + 1, true, false);
        mod_Pages::ActualiserNumeroPage();
        // The file's thumbnails, also over one the page change drew again.
        for (int32_t i = 1; i <= k && size_t(i) < contenu.Pages.size() && size_t(N + i) < D::Pages.size(); ++i)
            D::Pages[size_t(N + i)] = contenu.Pages[size_t(i)];
        for (Repere& g : D::GuidesRegleV) g.Chemin.reset();
        for (Repere& g : D::GuidesRegleH) g.Chemin.reset();
        mod_Repere::CreerCheminsReperes();
    }
    D::ModeOutil = OutilSelection;
}

bool AccepterImagesVides(const QStringList& manquantes) {
    if (manquantes.isEmpty()) return true;
    const QString texte = captions_propres::Texte(captions_propres::ImagesIntrouvables) + QStringLiteral("\r\n\r\n") + manquantes.join(QStringLiteral("\r\n"));
    return vb::MsgBox(texte, vb::vbYesNo | vb::vbExclamation) == vb::vbYes;
}

QStringList ImagesIntrouvables() {
    QStringList manquantes;
    auto verifier = [&](const ObjetDessin& o, bool premiere) {
        if (!project_codecs::PorteImage(o, premiere) || manquantes.contains(o.FichierImage)) return;
        if (qb::ReadPictureSize(o.FichierImage).isValid() || ImageVideGardee(o.FichierImage) ||
            !ImageEnMemoire(o.FichierImage).isNull())
            return;
        manquantes << o.FichierImage;
    };
    for (int32_t p = 1; p <= D::NombrePages; ++p) {
        BlocPage bloc;
        // The page in memory is newer than its page file.
        const std::vector<ObjetDessin>* objets = &D::Objets;
        if (p != D::PageCourante) {
            if (!mod_Pages::LireFichierPage(mod_Pages::CheminPage(p), bloc)) continue;
            objets = &bloc.Objets;
        }
        for (size_t i = 1; i < objets->size(); ++i) verifier((*objets)[i], p == 1);
        // Page 1 also carries the every-page objects' pictures.
        if (p == 1)
            for (size_t i = 1; i < D::ObjetsToutesPages.size(); ++i)
                if (D::ObjetsToutesPages[i].TypeObjet == 10) verifier(D::ObjetsToutesPages[i], false);
    }
    return manquantes;
}

bool EcrireProjet(const QString& chemin, QString& erreur, const QStringList& imagesVides) {
    if (!RafraichirReglages(erreur)) return false;
    if (!mod_Pages::EnregistrerPage(D::PageCourante, false)) {
        erreur = captions_propres::Texte(captions_propres::PageNonEcrite).arg(D::PageCourante);
        return false;
    }
    qb::SaveFileWriter fichier(chemin);
    if (!fichier.open()) {
        erreur = fichier.errorString();
        return false;
    }
    qb::BinaryWriter entete;
    project_codecs::WriteEnTeteProjet(entete, D::NombrePages, D::Pages, D::ReglagesDocument, D::GuidesRegleH,
                                      D::GuidesRegleV, D::ValeursReservees);
    if (!Ecrire(fichier, entete)) {
        erreur = fichier.errorString();
        return false;
    }
    for (int32_t p = 1; p <= D::NombrePages; ++p)
        if (!EcrirePage(fichier, p, imagesVides, erreur)) return false;
    if (!fichier.commit()) {
        erreur = fichier.errorString();
        return false;
    }
    return true;
}

bool EnregistrerAvantRemplacement() {
    if (DocumentVide()) return true;
    const int reponse = vb::MsgBox(Caption(709), vb::vbYesNoCancel);
    if (reponse == vb::vbCancel) return false;
    if (reponse != vb::vbYes) return true;
    // The picture being edited is saved as the user sees it; a 3D effect
    // still being placed is not written into it, as leaving that tool does not.
    const bool valider = D::ModeOutil == OutilRetouche && D::SousModeOutil != RetoucheEffet3D;
    return valider ? ValiderEtEnregistrerProjet() : EnregistrerProjet();
}

bool EnregistrerProjet() {
    if (D::CheminProjet.isEmpty()) return EnregistrerProjetSous();
    if (DossierFichier(D::CheminProjet) == D::DossierDonnees + QStringLiteral("/Quillobant/Ressources/Modele/"))
        return EnregistrerProjetSous();
    const QStringList manquantes = ImagesIntrouvables();
    if (!AccepterImagesVides(manquantes)) return false;
    QString erreur;
    bool ecrit = false;
    {
        CurseurAttente curseur;
        MontrerSauvegarde();
        ecrit = EcrireProjet(D::CheminProjet, erreur, manquantes);
    }
    if (!ecrit) SignalerEchecEnregistrement(D::CheminProjet, erreur);
    return ecrit;
}

bool EnregistrerProjetSous() {
    const QString chemin = qb::AskSaveFileName(QString(), FiltreEnregistrementProjet(), D::DossierProjets);
    if (chemin.isEmpty()) return false;
    const QStringList manquantes = ImagesIntrouvables();
    if (!AccepterImagesVides(manquantes)) return false;
    QString erreur;
    bool ecrit = false;
    {
        CurseurAttente curseur;
        MontrerSauvegarde();
        ecrit = EcrireProjet(chemin, erreur, manquantes);
    }
    if (!ecrit) {
        SignalerEchecEnregistrement(chemin, erreur);
        return false;
    }
    // The document takes the new name only once it is there.
    D::DossierProjets = DossierFichier(chemin);
    D::CheminProjet = chemin;
    D::NomProjet = NomFichier(chemin);
    SetTitreFeuille();
    recent_files::Actualiser(chemin);
    return true;
}

bool ValiderEtEnregistrerProjet() {
    mod_PreparationFinir::EnregistrerImageEtTexture();
    return EnregistrerProjet();
}

bool ValiderEtEnregistrerProjetSous() {
    mod_PreparationFinir::EnregistrerImageEtTexture();
    return EnregistrerProjetSous();
}


// ----- Document import -----

namespace {

// A picture file as a new picture object of the page; a tool other than the
// selection tools is left first, and the insertion is one undo step.
void InsererImageObjet(const QString& path, bool SansRedessiner, mod_OuverturePhotoRetouche::Route route) {
    // The clip-art library's SVG twins and the copy of EXIF data into the
    // stored picture come with the document import.
    QB_NOT_BUILT();
    if (D::ModeOutil != OutilSelection && D::ModeOutil != tool_modes::OutilSelectionSimple) {
        D::ModeOutil = tool_modes::OutilSelectionSimple;
        main_window::ChangeCommandBars(false, false);
    }
    const int32_t n = mod_OuverturePhotoRetouche::AjouterNouvelleImage(path, route);
    if (n < 0) return;
    // The new row's thumbnail and size in the layers pane come from the
    // object's frame, which the canvas redraw measures; a caller that
    // redraws later still gets the row right, from the outline.
    if (SansRedessiner)
        object_frames::ReCalculCadres(int16_t(n));
    else
        mod_Tracer::Redessiner(false);
    mod_Vignette::DessinerCalques(0, 0, false, false);
    mod_UndoRedo::SauverEtat(true);
    busy_cursor::CurseurFleche();
}

} // namespace

void InsererImage(const QString& path, bool SansRedessiner) {
    InsererImageObjet(path, SansRedessiner, mod_OuverturePhotoRetouche::Route::Commune);
}

void InsererImageTIFF(const QString& path, bool SansRedessiner) {
    InsererImageObjet(path, SansRedessiner, mod_OuverturePhotoRetouche::Route::TIFF);
}

void InsererImageConvertie(const QString& path, bool ImageDeTravail) {
    InsererImageObjet(path, ImageDeTravail, mod_OuverturePhotoRetouche::Route::Convertie);
}

void InsererImagePressePapier(const QImage& picture) {
    if (!D::sImage.isNull()) D::sImage = QImage();
    D::SourisEnfoncee = vb::False;
    if (picture.isNull()) {
        vb::MsgBox(QStringLiteral("Format non valide."), vb::vbOKOnly);
        return;
    }
    // The picture has no file of its own: a numbered temporary PNG, never
    // one that exists, becomes its picture file. It has no name, no source
    // and no place in the recent files.
    const QString temp = mod_OuverturePhotoRetouche::StockerPng(picture);
    const int32_t n =
        temp.isEmpty() ? -1 : mod_OuverturePhotoRetouche::CreerObjetImage(picture, temp, QString(), QString(), false);
    if (n < 0) {
        if (!temp.isEmpty()) QFile::remove(temp);
        busy_cursor::CurseurFleche();
        return;
    }
    mod_Tracer::Redessiner(false);
    D::ObjetCourant = n;
    mod_Vignette::ActualiserListeCalques();
    mod_Vignette::DessinerCalques(0, 0, false, false);
    if (D::ModeOutil != OutilSelection && D::ModeOutil != tool_modes::OutilSelectionSimple) {
        D::ModeOutil = tool_modes::OutilSelectionSimple;
        main_window::ChangeCommandBars(false, false);
    }
    mod_UndoRedo::SauverEtat(true);
    busy_cursor::CurseurFleche();
    mod_OuverturePhotoRetouche::CompterImageInseree();
}

} // namespace mod_Fichier
