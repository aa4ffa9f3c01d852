// A small rich-text model with its RTF writer and reader: the scratch box the
// text copy formats its selection in before the clipboard gets it as RTF, and
// the one a pasted or imported RTF is read into.
//
// The box holds plain text whose paragraphs end with CR LF. Each character
// carries a font name, a size in points (halves kept when read from RTF), bold, italic, underline and a
// colour; each paragraph an alignment and a left indent in points. Like an
// edit box, it is formatted through a selection: select a stretch, then set
// one attribute on it.
#ifndef PLATFORM_RICH_TEXT_H
#define PLATFORM_RICH_TEXT_H

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace rich_text {

// The box's paragraph alignments (its own numbering).
enum Alignement : int32_t { AligneGauche = 0, AligneDroite = 1, AligneCentre = 2, AligneJustifie = 3 };

struct FormatCaractere {
    QString police = QStringLiteral("Arial");
    double taille = 10;
    bool gras = false;
    bool italique = false;
    bool souligne = false;
    uint32_t couleur = 0; // 0x00BBGGRR
    bool operator==(const FormatCaractere&) const = default;
};

struct FormatParagraphe {
    int32_t alignement = AligneGauche;
    double retrait = 0; // points
    bool operator==(const FormatParagraphe&) const = default;
};

class Boite {
public:
    // Replaces the whole content; every character and paragraph takes the
    // default format, and the selection goes to the start.
    void DefinirTexte(const QString& texte);
    const QString& Texte() const { return texte_; }

    // Selects longueur characters from 0-based position debut (both brought
    // within the text).
    void Selectionner(int32_t debut, int32_t longueur);

    // Character attributes of the selected characters.
    void DefinirPolice(const QString& nom);
    void DefinirTaille(int32_t points);
    void DefinirGras(bool v);
    void DefinirItalique(bool v);
    void DefinirSouligne(bool v);
    void DefinirCouleur(uint32_t rgb);
    // Paragraph attributes of every paragraph the selection touches (the
    // paragraph of the caret when nothing is selected; the last paragraph
    // for a position past the end).
    void DefinirRetrait(double points);
    void DefinirAlignement(int32_t alignement);

    const FormatCaractere& FormatA(int32_t position) const { return caracteres_[size_t(position)]; }
    // The paragraphs in text order: one more than the CR LF pairs.
    const std::vector<FormatParagraphe>& Paragraphes() const { return paragraphes_; }

    // The content as RTF (Windows-1252 header, font and colour tables).
    QByteArray TexteRTF() const;
    // Replaces the content by what the RTF says: its text with CR LF
    // paragraph ends, the character formats (font, size, bold, italic,
    // underline, colour) and the paragraph formats (alignment, left indent).
    // The RTF comes from outside (the clipboard, a file): groups nested
    // deeper than ProfondeurMaxRTF, input beyond TailleMaxRTF bytes, a \bin
    // longer than what follows or a cut-off group leave the box empty and
    // give false.
    bool LireRTF(const QByteArray& rtf);

private:
    template <typename F> void PourSelection(F f);
    template <typename F> void PourParagraphesSelection(F f);
    int32_t ParagrapheDe(int32_t position) const;

    QString texte_;
    std::vector<FormatCaractere> caracteres_;
    std::vector<FormatParagraphe> paragraphes_{1};
    int32_t debut_ = 0, longueur_ = 0;
};

inline constexpr int32_t ProfondeurMaxRTF = 200;
inline constexpr qsizetype TailleMaxRTF = 64 * 1024 * 1024;

// Twips of a left indent given in points.
int32_t RetraitEnTwips(double points);

} // namespace rich_text

#endif
