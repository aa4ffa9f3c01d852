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

    // The busy cursor and the window, shown and painted at once, for the
    // length of a scope; nothing off the user-interface thread.
    class Attente {
    public:
        Attente();
        ~Attente();
        Attente(const Attente&) = delete;
        Attente& operator=(const Attente&) = delete;

    private:
        std::unique_ptr<busy_cursor::CurseurAttenteTemporaire> curseur_;
        std::unique_ptr<frm_Lab> fenetre_;
    };
};

#endif
