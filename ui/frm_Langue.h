// The language dialog: picks one of the language files of the program's
// "Langue" folder and stores its name in the preferences; the caption table
// is read from that file at the next start.
#ifndef UI_FRM_LANGUE_H
#define UI_FRM_LANGUE_H

#include <QWidget>

class QListWidget;
class QPushButton;

class frm_Langue : public QWidget {
public:
    // Shows the dialog as a child window of owner, without waiting.
    static void AfficherEnfant(QWidget* owner);
    // The dialog while it is open, else null.
    static frm_Langue* Instance();

    explicit frm_Langue(QWidget* owner);
    ~frm_Langue() override;

    // Lists the folder again and selects the stored language name.
    void Form_Load();
    // Stores the selected name (20 characters, padded with spaces), tells the
    // user the language changes at the next start and closes. A name longer
    // than the stored field is refused and the dialog stays open.
    void cmdAppliquer_Click();
    void cmdAnnuler_Click();

    QListWidget* lstLangue = nullptr;
    QPushButton* cmdAppliquer = nullptr;
    QPushButton* cmdAnnuler = nullptr;
};

#endif
