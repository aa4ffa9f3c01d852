// The program's widget style: Qt's own style, whose tool bars' extension
// arrows are read as the PNG files they are. Qt's style reads them through
// a reader that asks every image-format plug-in whether it knows the file,
// so that the first tool bar made would load all of them (and TIFF, WebP,
// MNG and JPEG with them) at start-up.
#ifndef PLATFORM_TOOL_BAR_STYLE_H
#define PLATFORM_TOOL_BAR_STYLE_H

#include <QIcon>
#include <QProxyStyle>

namespace qb {

class ToolBarStyle : public QProxyStyle {
public:
    // Over the style named (QStyleFactory's key).
    explicit ToolBarStyle(const QString& baseKey);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    // The arrow `standardIcon` names, read once: every tool bar made asks
    // for its arrow, and the pictures do not change.
    const QIcon& Fleche(StandardPixmap standardIcon, bool droiteAGauche) const;

    // Qt's styles (Fusion, Windows) take the arrows from Qt's common files;
    // another base style keeps its own.
    bool arrowsFromQtFiles_;
    mutable QIcon flecheH_, flecheHDroiteAGauche_, flecheV_;
};

} // namespace qb

#endif
