/*
 * Answers a request for a tool bar's extension arrow from PNG files in Qt's resources, and leaves
 * the other standard icons to the base style. The constructor decides once, from the base style's
 * name, whether the arrows are taken over. standardIcon then settles the reading direction, and
 * Fleche picks the matching icon. The icons are mutable members filled on first use inside const
 * methods, with no lock, so the calls belong on the GUI thread.
 */
#include "platform/tool_bar_style.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QStyleOption>
#include <initializer_list>

namespace qb {

namespace {

// The pictures of an icon, each read as PNG by the built-in reader alone.
QIcon IconePng(std::initializer_list<const char*> fichiers) {
    QIcon icon;
    for (const char* fichier : fichiers) {
        QImageReader lecteur(QString::fromLatin1(fichier), "png");
        // Left on, detection could turn to other format handlers when the content does not fit the
        // format named.
        lecteur.setAutoDetectImageFormat(false);
        const QImage image = lecteur.read();
        // A picture that cannot be read is left out; with none read, the icon stays null.
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

// `icone`, read from the files the first time it is asked for.
const QIcon& UneFois(QIcon& icone, std::initializer_list<const char*> fichiers) {
    // Null stands for "not read yet", so if no file could be read the next call tries them again.
    if (icone.isNull()) icone = IconePng(fichiers);
    return icone;
}

} // namespace

ToolBarStyle::ToolBarStyle(const QString& baseKey) : QProxyStyle(baseKey) {
    // The name comes from the style in use, not from baseKey, which may match no style.
    const QString nom = baseStyle()->name();
    arrowsFromQtFiles_ = nom.compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0 ||
                         nom.compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0;
}

const QIcon& ToolBarStyle::Fleche(StandardPixmap standardIcon, bool droiteAGauche) const {
    // The vertical arrow has a single set for both directions, so it is settled before the
    // direction is looked at.
    if (standardIcon == SP_ToolBarVerticalExtensionButton)
        return UneFois(flecheV_, {":/qt-project.org/styles/commonstyle/images/toolbar-ext-v-5.png",
                                  ":/qt-project.org/styles/commonstyle/images/toolbar-ext-v-10.png",
                                  ":/qt-project.org/styles/commonstyle/images/toolbar-ext-v-20.png"});
    if (droiteAGauche)
        return UneFois(flecheHDroiteAGauche_, {":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-rtl-8.png",
                                               ":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-rtl-16.png",
                                               ":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-rtl-32.png"});
    return UneFois(flecheH_, {":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-8.png",
                              ":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-16.png",
                              ":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-32.png"});
}

QIcon ToolBarStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                 const QWidget* widget) const {
    if (arrowsFromQtFiles_ &&
        (standardIcon == SP_ToolBarHorizontalExtensionButton || standardIcon == SP_ToolBarVerticalExtensionButton)) {
        // Without an option there is no direction of its own to read, so the application's layout
        // direction stands in.
        const bool droiteAGauche =
            option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
        return Fleche(standardIcon, droiteAGauche);
    }
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

} // namespace qb
