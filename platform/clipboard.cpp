/*
 * Keeps RTF and plain text on the system clipboard through Qt. A write builds a new QMimeData,
 * whose ownership passes to the clipboard, and replaces the whole content; the readers treat
 * missing data as an empty clipboard. Plain text goes through the line-end conversions on its way
 * in and out.
 */
#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QStringList>

namespace clipboard {

namespace {

// LireRTF() tries these in order, and the first one present wins.
const QStringList FormatsRTF = {QStringLiteral("text/rtf"), QStringLiteral("text/richtext"),
                                QStringLiteral("application/rtf")};

const QMimeData* Contenu() { return QGuiApplication::clipboard()->mimeData(); }

} // namespace

QString VersCRLF(const QString& texte) {
    QString s = texte;
    // Folded to LF first, or the next step would turn an existing CR LF into CR CR LF.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return s;
}

QString VersLF(const QString& texte) {
    QString s = texte;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

namespace {
QMimeData* AvecRTF(const QByteArray& rtf) {
    auto* donnees = new QMimeData;
    // An empty array adds no format at all, so that ATexteRiche() does not report rich text.
    if (!rtf.isEmpty())
        for (const QString& f : FormatsRTF) donnees->setData(f, rtf);
    return donnees;
}
} // namespace

void EcrireTexteEtRTF(const QByteArray& rtf, const QString& texte) {
    QMimeData* donnees = AvecRTF(rtf);
    donnees->setText(VersLF(texte));
    QGuiApplication::clipboard()->setMimeData(donnees);
}

void EcrireRTF(const QByteArray& rtf) { QGuiApplication::clipboard()->setMimeData(AvecRTF(rtf)); }

// The RTF is read into an argument before the write replaces the content it comes from.
void RemplacerTexte(const QString& texte) { EcrireTexteEtRTF(LireRTF(), texte); }

void Vider() { QGuiApplication::clipboard()->clear(); }

bool AUnTexteRiche(const QMimeData& donnees) {
    for (const QString& f : FormatsRTF)
        if (donnees.hasFormat(f)) return true;
    return false;
}

bool ATexte() {
    const QMimeData* d = Contenu();
    return d && d->hasText();
}

bool ATexteRiche() {
    const QMimeData* d = Contenu();
    return d && AUnTexteRiche(*d);
}

QString LireTexte() {
    const QMimeData* d = Contenu();
    return d && d->hasText() ? VersCRLF(d->text()) : QString();
}

QByteArray LireRTF() {
    const QMimeData* d = Contenu();
    if (!d) return {};
    for (const QString& f : FormatsRTF)
        if (d->hasFormat(f)) return d->data(f);
    return {};
}

} // namespace clipboard
