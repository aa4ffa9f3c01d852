// The wait window shown while the colour tables of the filters are computed
// for the first time (their cache files are missing or damaged).
#ifndef FILTERS_FRM_LAB_H
#define FILTERS_FRM_LAB_H

#include "document/busy_cursor.h"

#include <QWidget>
#include <memory>

class QLabel;

class frm_Lab : public QWidget {
public:
    explicit frm_Lab(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;

    // The one window of the computation, shown and painted at once; called
    // off the user-interface thread (the tables computed as a worker job),
    // it is shown there by a queued call and stays until Decharger.
    static void Afficher();
    // Unloads it (off the user-interface thread by a queued call, which
    // comes after the one that showed it).
    static void Decharger();
    static frm_Lab* Instance();

    // On the user-interface thread: the busy cursor and the window for the
    // length of a scope. On the worker: the window shown, left for the job's
    // ending to unload.
    class Attente {
    public:
        Attente();
        ~Attente();
        Attente(const Attente&) = delete;
        Attente& operator=(const Attente&) = delete;

    private:
        std::unique_ptr<busy_cursor::CurseurAttenteTemporaire> curseur_;
    };
};

#endif
