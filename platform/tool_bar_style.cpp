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
        lecteur.setAutoDetectImageFormat(false);
        const QImage image = lecteur.read();
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace

ToolBarStyle::ToolBarStyle(const QString& baseKey) : QProxyStyle(baseKey) {
    const QString nom = baseStyle()->name();
    arrowsFromQtFiles_ = nom.compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0 ||
                         nom.compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0;
}

QIcon ToolBarStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                 const QWidget* widget) const {
    if (arrowsFromQtFiles_) {
        const bool droiteAGauche =
            option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
        if (standardIcon == SP_ToolBarHorizontalExtensionButton && droiteAGauche)
            return IconePng({":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-rtl-8.png",
                             ":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-rtl-16.png",
                             ":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-rtl-32.png"});
        if (standardIcon == SP_ToolBarHorizontalExtensionButton)
            return IconePng({":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-8.png",
                             ":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-16.png",
                             ":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-32.png"});
        if (standardIcon == SP_ToolBarVerticalExtensionButton)
            return IconePng({":/qt-project.org/styles/commonstyle/images/toolbar-ext-v-5.png",
                             ":/qt-project.org/styles/commonstyle/images/toolbar-ext-v-10.png",
                             ":/qt-project.org/styles/commonstyle/images/toolbar-ext-v-20.png"});
    }
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

} // namespace qb
