// The small window of the two web searches (clip art, public-domain photos):
// a keywords box, a button that opens the site's search page in the browser
// and a close button. Each search gives its title, width, site setting and
// the way its keywords become the page's address.
#ifndef UI_KEYWORD_SEARCH_WINDOW_H
#define UI_KEYWORD_SEARCH_WINDOW_H

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

class KeywordSearchWindow : public QWidget {
public:
    void Form_Activate();
    void cmdLancer_Click();
    void cmdFermer_Click();

    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* cmdLancer = nullptr;
    QPushButton* cmdFermer = nullptr;

protected:
    // site: the setting that holds the site's scheme and host, read at each
    // search; without a web address there the search button stays off.
    KeywordSearchWindow(QWidget* owner, const QString& nom, const QString& titre, int largeurTwips,
                        const QString& site);
    // The search page for the keywords under the site's root.
    virtual QString Adresse(const QString& racine, const QString& mots) const = 0;
    void showEvent(QShowEvent* event) override;

private:
    const QString& site_;
};

#endif
