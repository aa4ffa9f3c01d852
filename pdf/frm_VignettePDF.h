// The page-thumbnail window of the PDF import. Not built yet: only what the
// main window's page viewer uses.
#ifndef PDF_FRM_VIGNETTEPDF_H
#define PDF_FRM_VIGNETTEPDF_H

class QScrollBar;
class QWidget;

class frm_VignettePDF {
public:
    // The thumbnail strip, shown beside the main window's page viewer; null
    // while the window does not exist.
    static QWidget* cnrLayer();
    // The strip's scroll bar; null while the window does not exist.
    static QScrollBar* ScrollBar();
};

#endif
