// A developer's window listing the working buffers of picture retouching that
// exist, refreshed by a timer. The program offers no command for it: it opens
// at start-up when the environment variable QB_DEBUG_TAMPONS is set.
#ifndef UI_FRM_DEBUG_H
#define UI_FRM_DEBUG_H

#include <QWidget>

class QPlainTextEdit;
class QPushButton;
class QTimer;

class frm_Debug : public QWidget {
public:
    explicit frm_Debug(QWidget* parent = nullptr);

    // Opens the window when QB_DEBUG_TAMPONS is set; the window, or nullptr.
    static frm_Debug* OuvrirSiDemande();

    void Form_Load();
    // The report of mod_PreparationFinir::RapportTampons into Text1.
    void Command1_Click();
    void Timer1_Timer() { Command1_Click(); }

    QPlainTextEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;
    QTimer* Timer1 = nullptr;
};

#endif
