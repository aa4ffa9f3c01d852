// The page-setup dialog (page kind, paper format, unit, resolution, orientation, size).
#ifndef PAGES_FRM_PAGE_H
#define PAGES_FRM_PAGE_H

class QWidget;

class frm_Page {
public:
    // Shows the dialog modally over owner and returns when it closes.
    static void AfficherModal(QWidget* owner);
};

#endif
