// The notice that an insertion or a save has finished: a small green window
// in the middle of the screen that goes by itself 1.4 seconds after it first
// appeared. Callers show it and never close it.
#ifndef PDF_FRM_DONE_H
#define PDF_FRM_DONE_H

#include <QTimer>
#include <QWidget>

class QLabel;

class frm_Done : public QWidget {
public:
    // Shows the notice. While it is already up it is only raised: its text
    // and its time stay those of the first showing.
    static void Afficher();

    // The notice while it is up, else null.
    static frm_Done* Instance();

    // Milliseconds from loading to closing.
    static constexpr int DureeMs = 1400;

    QLabel* Label1 = nullptr;
    QTimer Timer1;

    ~frm_Done() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    frm_Done();
    void Form_Load();
    void Timer1_Timer();
};

#endif
