/*
 * Keeps a text with one format per UTF-16 unit and one per paragraph, and writes it as RTF.
 * DefinirTexte sizes both lists, Selectionner sets the range the attribute setters act on, and
 * TexteRTF reads the result without changing it. Paragraph bounds are not stored but found by
 * searching for CR LF, so the text and both lists must change together.
 */
#include "platform/rich_text.h"

#include "platform/ansi_codec.h"

#include <algorithm>
#include <cmath>

namespace rich_text {

namespace {

const QString FinParagraphe = QStringLiteral("\r\n");

void AjouterTexteEchappe(QByteArray& rtf, QChar c) {
    const char16_t u = c.unicode();
    if (u == '\\' || u == '{' || u == '}') {
        rtf += '\\';
        rtf += char(u);
    } else if (u == '\t') {
        rtf += "\\tab ";
    } else if (u < 0x80) {
        rtf += char(u);
    } else if (const char a = qb::ToAnsiChar(c); a != '?' && (unsigned char)a >= 0x80) {
        // Two hex digits after the escape: the byte 0xE9 is written \'e9.
        rtf += QByteArray("\\'") + QByteArray::number(int((unsigned char)a), 16).rightJustified(2, '0');
    } else {
        rtf += "\\u" + QByteArray::number(int(int16_t(u))) + '?';
    }
}

QByteArray MotAlignement(int32_t alignement) {
    switch (alignement) {
    case AligneCentre: return "\\qc";
    case AligneDroite: return "\\qr";
    default: return "\\ql";
    }
}

} // namespace

int32_t RetraitEnTwips(double points) { return int32_t(std::lround(points * 20.0)); }

void Boite::DefinirTexte(const QString& texte) {
    texte_ = texte;
    caracteres_.assign(size_t(texte.size()), FormatCaractere{});
    // One more than the CR LF pairs, so even an empty text has a paragraph to format.
    paragraphes_.assign(size_t(texte.count(FinParagraphe)) + 1, FormatParagraphe{});
    debut_ = longueur_ = 0;
}

void Boite::Selectionner(int32_t debut, int32_t longueur) {
    const int32_t n = int32_t(texte_.size());
    debut_ = std::clamp(debut, 0, n);
    // The length is limited after the start: in a text of 10, a request for 5 from position 8
    // selects 2.
    longueur_ = std::clamp(longueur, 0, n - debut_);
}

template <typename F> void Boite::PourSelection(F f) {
    for (int32_t k = debut_; k < debut_ + longueur_; ++k) f(caracteres_[size_t(k)]);
}

// Counts the CR LF pairs that lie wholly before the position, so a pair belongs to the paragraph
// it ends. In "a", CR, LF, "b", positions 0 to 2 give paragraph 0 and position 3 gives 1.
int32_t Boite::ParagrapheDe(int32_t position) const {
    int32_t p = 0;
    for (int32_t k = texte_.indexOf(FinParagraphe); k >= 0 && k + 1 < position; k = texte_.indexOf(FinParagraphe, k + 2))
        ++p;
    return std::min(p, int32_t(paragraphes_.size()) - 1);
}

template <typename F> void Boite::PourParagraphesSelection(F f) {
    const int32_t premier = ParagrapheDe(debut_);
    // Looks at the last selected character, not the position after it, so a selection ending just
    // after a CR LF leaves the next paragraph alone.
    const int32_t dernier = longueur_ > 0 ? ParagrapheDe(debut_ + longueur_ - 1) : premier;
    for (int32_t p = premier; p <= dernier; ++p) f(paragraphes_[size_t(p)]);
}

void Boite::DefinirPolice(const QString& nom) { PourSelection([&](FormatCaractere& c) { c.police = nom; }); }
void Boite::DefinirTaille(int32_t points) { PourSelection([&](FormatCaractere& c) { c.taille = points; }); }
void Boite::DefinirGras(bool v) { PourSelection([&](FormatCaractere& c) { c.gras = v; }); }
void Boite::DefinirItalique(bool v) { PourSelection([&](FormatCaractere& c) { c.italique = v; }); }
void Boite::DefinirSouligne(bool v) { PourSelection([&](FormatCaractere& c) { c.souligne = v; }); }
// The top byte is dropped so that equal colours compare equal and share one table entry.
void Boite::DefinirCouleur(uint32_t rgb) { PourSelection([&](FormatCaractere& c) { c.couleur = rgb & 0xFFFFFFu; }); }
void Boite::DefinirRetrait(double points) { PourParagraphesSelection([&](FormatParagraphe& p) { p.retrait = points; }); }
void Boite::DefinirAlignement(int32_t alignement) {
    PourParagraphesSelection([&](FormatParagraphe& p) { p.alignement = alignement; });
}

// Works in two passes: the first collects the distinct fonts and colours for the header tables,
// the second writes each paragraph as runs that refer to those tables by index.
QByteArray Boite::TexteRTF() const {
    std::vector<QString> polices;
    std::vector<uint32_t> couleurs;
    for (const FormatCaractere& c : caracteres_) {
        if (std::find(polices.begin(), polices.end(), c.police) == polices.end()) polices.push_back(c.police);
        if (std::find(couleurs.begin(), couleurs.end(), c.couleur) == couleurs.end()) couleurs.push_back(c.couleur);
    }
    // An empty text has no characters to take a font from, yet \deff0 refers to font 0.
    if (polices.empty()) polices.push_back(FormatCaractere{}.police);
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
    for (size_t i = 0; i < polices.size(); ++i) {
        rtf += "{\\f" + QByteArray::number(qsizetype(i)) + "\\fnil ";
        for (QChar c : polices[i]) AjouterTexteEchappe(rtf, c);
        rtf += ";}";
    }
    // The lone semicolon is entry 0, the reader's automatic colour; the collected colours
    // therefore count from 1, hence the + 1 below.
    rtf += "}{\\colortbl;";
    // Red is the low byte: 0x000080FF gives red 255, green 128, blue 0.
    for (uint32_t c : couleurs)
        rtf += "\\red" + QByteArray::number(c & 0xFF) + "\\green" + QByteArray::number((c >> 8) & 0xFF) + "\\blue" +
               QByteArray::number((c >> 16) & 0xFF) + ";";
    rtf += "}\n";
    const int32_t n = int32_t(texte_.size());
    int32_t k = 0;
    // A text ending with CR LF ends with an empty paragraph, written so
    // that a reader keeps that last mark.
    for (size_t p = 0; p < paragraphes_.size() && (k < n || p > 0); ++p) {
        const FormatParagraphe& fp = paragraphes_[p];
        // \pard resets the paragraph format, so an indent does not carry over and a zero one can
        // be left out.
        rtf += "\\pard" + MotAlignement(fp.alignement);
        if (const int32_t li = RetraitEnTwips(fp.retrait); li != 0) rtf += "\\li" + QByteArray::number(li);
        rtf += ' ';
        int32_t fin = texte_.indexOf(FinParagraphe, k);
        if (fin < 0) fin = n;
        while (k < fin) {
            const FormatCaractere& f = caracteres_[size_t(k)];
            // Finds the end of the run with one format. Each run is a group of its own, so its
            // bold, italic and underline end with the brace.
            int32_t j = k;
            while (j < fin && caracteres_[size_t(j)] == f) ++j;
            const auto police = std::find(polices.begin(), polices.end(), f.police) - polices.begin();
            const auto couleur = std::find(couleurs.begin(), couleurs.end(), f.couleur) - couleurs.begin() + 1;
            // \fs counts half-points: 10.5 points are written as 21.
            rtf += "{\\f" + QByteArray::number(qsizetype(police)) + "\\fs" + QByteArray::number(qlonglong(std::lround(2 * f.taille)));
            if (f.gras) rtf += "\\b";
            if (f.italique) rtf += "\\i";
            if (f.souligne) rtf += "\\ul";
            rtf += "\\cf" + QByteArray::number(qsizetype(couleur)) + ' ';
            for (; k < j; ++k) AjouterTexteEchappe(rtf, texte_.at(k));
            rtf += '}';
        }
        rtf += "\\par\n";
        // Steps over the CR LF. After the last paragraph k ends past the text, but the loop is
        // then out of paragraphs.
        k = fin + 2;
    }
    rtf += '}';
    return rtf;
}

} // namespace rich_text
