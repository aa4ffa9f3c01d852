#include "ui/frm_Aide.h"

#include "i18n/captions_propres.h"
#include "i18n/mod_Aide.h"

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
}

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
    txtPage = new QTextBrowser(this);
    txtPage->setObjectName(QStringLiteral("txtPage"));
    txtPage->setOpenExternalLinks(true);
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
    // A missing page shows the table of contents rather than an empty window.
    if (!QFileInfo::exists(url.toLocalFile()))
        url = QUrl::fromLocalFile(QDir(folder).absoluteFilePath(QString::fromLatin1(mod_Aide::PageSommaire)));
    txtPage->setSource(url, QTextDocument::HtmlResource);
}

QString frm_Aide::PageAffichee() const {
    const QUrl url = txtPage->source();
    const QString name = QFileInfo(url.toLocalFile()).fileName();
    return url.hasFragment() ? name + QLatin1Char('#') + url.fragment() : name;
}
