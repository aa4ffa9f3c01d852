// The help window: shows the program's help pages (HTML files of the help
// folder) at their table of contents or at one topic, with the table of
// contents one click away.
#ifndef UI_FRM_AIDE_H
#define UI_FRM_AIDE_H

#include <QWidget>

class QTextBrowser;
class QPushButton;
class QUrl;

class frm_Aide : public QWidget {
public:
    // Shows page ("Creation.htm#Creation_Rectangle", anchor optional) of the
    // folder in the help window, making the window when none is open.
    static void Afficher(QWidget* owner, const QString& folder, const QString& page);
    // The window while it is open, else null.
    static frm_Aide* Instance();

    explicit frm_Aide(QWidget* owner);
    ~frm_Aide() override;

    void Ouvrir(const QString& folder, const QString& page);
    // The page shown, with its anchor ("Creation.htm#Creation_Rectangle").
    QString PageAffichee() const;
    // A link of the page shown was clicked (url resolved against the page):
    // a page of the help folder opens here, a web page (http or https with a
    // host) in the browser, and anything else is ignored.
    void txtPage_AnchorClicked(const QUrl& url);

    QPushButton* cmdSommaire = nullptr;
    QTextBrowser* txtPage = nullptr;

private:
    QString dossier_;
};

#endif
