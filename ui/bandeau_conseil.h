// A borderless banner floating over the main window while a colour is being
// chosen in a special way: a stretched picture, a bold one-line instruction
// and a close button. The user drags it by its picture or its text.
#ifndef UI_BANDEAU_CONSEIL_H
#define UI_BANDEAU_CONSEIL_H

#include <QPoint>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

class BandeauConseil : public QWidget {
public:
    // The banner's name, its client size and the places of its label and
    // button in twips. fermeture runs once when the banner unloads, whoever
    // unloads it.
    BandeauConseil(QWidget* parent, const QString& nom, QSize tailleTwips, QRect texteTwips, QRect boutonTwips);
    ~BandeauConseil() override;

    QLabel* Skin = nullptr;
    QLabel* lblComment = nullptr;
    QPushButton* cmdFermer = nullptr;

    std::function<void()> fermeture;

    // Unloads the banner at once: its closing work runs now, the widget
    // goes with the event loop.
    void Decharger();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
};

#endif
