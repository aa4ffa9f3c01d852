#include "ui/frm_Aide.h"

#include "core/mod_Bib.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Aide.h"
#include "platform/read_file.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {
QPointer<frm_Aide> g_instance;

// True when the file lies in the folder (links followed on both sides).
bool DansDossier(const QString& fichier, const QString& dossier) {
    const QString racine = QFileInfo(dossier).canonicalFilePath();
    const QString chemin = QFileInfo(fichier).canonicalFilePath();
    return !racine.isEmpty() && !chemin.isEmpty() && chemin.startsWith(racine + QLatin1Char('/'));
}

// The page view reads only regular files of the help folder, through the
// reader every other file goes through: a help page that is a FIFO or a link
// to a device shows nothing rather than holding the window.
class NavigateurAide : public QTextBrowser {
public:
    NavigateurAide(QWidget* parent, const QString& dossier) : QTextBrowser(parent), dossier_(dossier) {}

    QVariant loadResource(int type, const QUrl& name) override {
        const QUrl url = source().resolved(name);
        if (!url.isLocalFile() || !DansDossier(url.toLocalFile(), dossier_)) return {};
        const qint64 cap = type == QTextDocument::ImageResource ? qb::kTailleMaxImage : qb::kTailleMaxTexte;
        QByteArray octets;
        if (!qb::LireFichierOrdinaire(url.toLocalFile(), cap, octets)) return {};
        return octets;
    }

private:
    const QString& dossier_;
};

} // namespace

void frm_Aide::Afficher(QWidget* owner, const QString& folder, const QString& page) {
    if (!g_instance) new frm_Aide(owner);
    g_instance->Ouvrir(folder, page);
    g_instance->show();
    g_instance->raise();
}

frm_Aide* frm_Aide::Instance() { return g_instance.data(); }

frm_Aide::frm_Aide(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("frm_Aide"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(captions_propres::Texte(captions_propres::TitreAide));
    g_instance = this;
    cmdSommaire = new QPushButton(captions_propres::Texte(captions_propres::SommaireAide), this);
    cmdSommaire->setObjectName(QStringLiteral("cmdSommaire"));
    txtPage = new NavigateurAide(this, dossier_);
    txtPage->setObjectName(QStringLiteral("txtPage"));
    // Links are followed here, never by the view itself (see txtPage_AnchorClicked).
    txtPage->setOpenLinks(false);
    txtPage->setOpenExternalLinks(false);
    connect(txtPage, &QTextBrowser::anchorClicked, this, &frm_Aide::txtPage_AnchorClicked);
    auto* bar = new QHBoxLayout;
    bar->addWidget(cmdSommaire);
    bar->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(txtPage);
    resize(720, 560);
    connect(cmdSommaire, &QPushButton::clicked, this,
            [this] { Ouvrir(dossier_, QString::fromLatin1(mod_Aide::PageSommaire)); });
}

frm_Aide::~frm_Aide() = default;

void frm_Aide::Ouvrir(const QString& folder, const QString& page) {
    dossier_ = folder;
    const qsizetype hash = page.indexOf(QLatin1Char('#'));
    const QString file = hash < 0 ? page : page.left(hash);
    QUrl url = QUrl::fromLocalFile(QDir(folder).absoluteFilePath(file));
    if (hash >= 0) url.setFragment(page.mid(hash + 1));
    // A missing page (or one that is no regular file) shows the table of
    // contents rather than an empty window.
    if (!qb::EstFichierOrdinaire(url.toLocalFile(), qb::kTailleMaxTexte))
        url = QUrl::fromLocalFile(QDir(folder).absoluteFilePath(QString::fromLatin1(mod_Aide::PageSommaire)));
    txtPage->setSource(url, QTextDocument::HtmlResource);
}

QString frm_Aide::PageAffichee() const {
    const QUrl url = txtPage->source();
    const QString name = QFileInfo(url.toLocalFile()).fileName();
    return url.hasFragment() ? name + QLatin1Char('#') + url.fragment() : name;
}

void frm_Aide::txtPage_AnchorClicked(const QUrl& url) {
    if (url.isLocalFile() && DansDossier(url.toLocalFile(), dossier_)) {
        txtPage->setSource(url, QTextDocument::HtmlResource);
        return;
    }
    if (url.isRelative() || url.isLocalFile()) return;
    mod_Bib::OuvrirPageWeb(url.toString(QUrl::FullyEncoded), this);
}
