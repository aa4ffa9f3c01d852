/*
 * Pulls the main XML entry out of an office zip package and walks it as a stream, keeping only the
 * text a reader of the document would see. For OpenDocument the walk builds a plain string. For
 * Word it first collects the text, the formatted pieces and the paragraph alignments in a
 * LectureWord, and LireWord then replays them on the box by selecting each range and setting its
 * format. Both use CR LF as the paragraph mark, and the positions rely on it counting as two
 * characters.
 */
#include "platform/office_text.h"

#include "platform/library_modules.h"
#include "platform/modules/archive_module.h"
#include "platform/read_file.h"

#include <QXmlStreamReader>

#include <algorithm>
#include <memory>
#include <vector>

namespace office_text {

namespace {

// A package holds pictures beside its text; the text entry alone is capped
// like an RTF, so that a small package that unpacks to gigabytes is refused.
constexpr qint64 TailleMaxPaquet = qint64(512) << 20;
constexpr qint64 TailleMaxContenu = rich_text::TailleMaxRTF;

std::optional<QByteArray> EntreeDuFichier(const QString& path, const char* nom) {
    QByteArray octets;
    if (!qb::LireFichierOrdinaire(path, TailleMaxPaquet, octets)) return std::nullopt;
    return EntreeZip(octets, nom, TailleMaxContenu);
}

// Compares the name with its prefix as written in the file, not the namespace address behind it.
bool Est(const QXmlStreamReader& xml, QLatin1StringView nom) { return xml.qualifiedName() == nom; }

// ---- OpenDocument ----

// Subtrees whose text is not part of the body's running text.
bool HorsTexte(const QXmlStreamReader& xml) {
    // These subtrees can hold paragraphs of their own; the caller skips them whole, so they never
    // reach the paragraph depth.
    return Est(xml, QLatin1StringView("office:annotation")) || Est(xml, QLatin1StringView("text:note")) ||
           Est(xml, QLatin1StringView("text:tracked-changes"));
}

// Runs of white space inside a paragraph count as one space, as the format
// says; spaces that count are written as text:s.
void AjouterEspaceReduit(QString& texte, QStringView morceau) {
    // The test looks at the end of the text gathered so far, so a run split between two pieces
    // still shrinks: "a " followed by "\n b" gives "a b".
    for (const QChar c : morceau) {
        const bool blanc = c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
        if (!blanc) texte += c;
        else if (!texte.endsWith(u' ')) texte += u' ';
    }
}

} // namespace

std::optional<QByteArray> EntreeZip(const QByteArray& octets, const char* nom, qint64 tailleMax) {
    const ArchiveModule* archive = qb::Module<ArchiveModule>("archive");
    if (!archive) return std::nullopt;
    return archive->zipEntry(octets, nom, tailleMax);
}

std::optional<QString> TexteOpenDocument(const QString& path) {
    const std::optional<QByteArray> contenu = EntreeDuFichier(path, "content.xml");
    if (!contenu) return std::nullopt;
    QXmlStreamReader xml(*contenu);
    QString texte;
    bool dansCorps = false;
    // A count rather than a flag, because a paragraph can hold another, in a text frame for
    // example; the end of the inner one must not end the outer.
    int32_t paragraphes = 0; // depth of the paragraphs being read
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            // The order of the tests matters: nothing counts before the body, skipped subtrees
            // come before paragraphs, and spaces, tabs and breaks count only inside a paragraph. A
            // text:s without a count reads as 0 and is clamped to 1; a count of 5000 becomes 1000.
            if (Est(xml, QLatin1StringView("office:body"))) dansCorps = true;
            else if (!dansCorps) break;
            else if (HorsTexte(xml)) xml.skipCurrentElement();
            else if (Est(xml, QLatin1StringView("text:p")) || Est(xml, QLatin1StringView("text:h"))) ++paragraphes;
            else if (paragraphes == 0) break;
            else if (Est(xml, QLatin1StringView("text:s")))
                texte += QString(std::clamp(xml.attributes().value(QLatin1StringView("text:c")).toInt(), 1, 1000), u' ');
            else if (Est(xml, QLatin1StringView("text:tab"))) texte += u'\t';
            else if (Est(xml, QLatin1StringView("text:line-break"))) texte += QLatin1StringView("\r\n");
            break;
        case QXmlStreamReader::EndElement:
            if (Est(xml, QLatin1StringView("office:body"))) dansCorps = false;
            else if (dansCorps && paragraphes > 0 &&
                     (Est(xml, QLatin1StringView("text:p")) || Est(xml, QLatin1StringView("text:h")))) {
                --paragraphes;
                texte += QLatin1StringView("\r\n");
            }
            break;
        case QXmlStreamReader::Characters:
            // Characters between paragraphs are mere layout of the XML and are dropped.
            if (dansCorps && paragraphes > 0) AjouterEspaceReduit(texte, xml.text());
            break;
        default: break;
        }
        // The cap on the entry does not bound the result, since one short text:s can add 1000
        // spaces; the text is therefore measured after each token.
        if (texte.size() > TailleMaxContenu) return std::nullopt;
    }
    // Malformed XML also ends the loop, so the error is checked here and a partly read text is not
    // returned.
    if (xml.hasError()) return std::nullopt;
    if (texte.endsWith(QLatin1StringView("\r\n"))) texte.chop(2);
    return texte;
}

// ---- Word ----

namespace {

// A stretch of LectureWord::texte with one format; start and length count UTF-16 units, as QString
// does.
struct Morceau {
    int32_t debut = 0, longueur = 0;
    rich_text::FormatCaractere format;
};

// A Word switch such as <w:b/> or <w:b w:val="false"/>.
bool Active(const QXmlStreamReader& xml) {
    // A switch without a value is on. "none" is the value by which <w:u> turns underlining off.
    const QStringView v = xml.attributes().value(QLatin1StringView("w:val"));
    return v.isEmpty() || !(v == u"0" || v == u"false" || v == u"off" || v == u"none");
}

int32_t AlignementWord(QStringView v) {
    if (v == u"center") return rich_text::AligneCentre;
    if (v == u"right" || v == u"end") return rich_text::AligneDroite;
    if (v == u"both" || v == u"distribute") return rich_text::AligneJustifie;
    return rich_text::AligneGauche;
}

// One run property of <w:rPr> into the format; a hidden run (<w:vanish/>)
// is no part of the text the document shows.
void LireProprieteRun(const QXmlStreamReader& xml, rich_text::FormatCaractere& f, bool& masque) {
    const QXmlStreamAttributes at = xml.attributes();
    if (Est(xml, QLatin1StringView("w:vanish"))) {
        masque = Active(xml);
    } else if (Est(xml, QLatin1StringView("w:rFonts"))) {
        const QString nom = at.value(QLatin1StringView("w:ascii")).toString();
        // Without an ascii font name the run keeps the font it had.
        if (!nom.isEmpty()) f.police = nom;
    } else if (Est(xml, QLatin1StringView("w:b"))) {
        f.gras = Active(xml);
    } else if (Est(xml, QLatin1StringView("w:i"))) {
        f.italique = Active(xml);
    } else if (Est(xml, QLatin1StringView("w:u"))) {
        f.souligne = Active(xml);
    } else if (Est(xml, QLatin1StringView("w:sz"))) {
        const int32_t demiPoints = at.value(QLatin1StringView("w:val")).toInt();
        // Word gives sizes in half points: 23 means 11.5.
        if (demiPoints > 0) f.taille = demiPoints / 2.0;
    } else if (Est(xml, QLatin1StringView("w:color"))) {
        bool ok = false;
        const uint32_t rgb = at.value(QLatin1StringView("w:val")).toUInt(&ok, 16);
        // Swaps red and blue, so that red ends in the low byte: "FF8000" becomes 0x0080FF. A value
        // that is no hexadecimal number, such as "auto", leaves the colour as it was.
        if (ok) f.couleur = (rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16;
    }
}

// The character of a <w:sym/>, given by its hexadecimal code; nothing for a
// code that names no character.
QString CaractereSymbole(const QXmlStreamReader& xml) {
    bool ok = false;
    const uint32_t code = xml.attributes().value(QLatin1StringView("w:char")).toUInt(&ok, 16);
    // Surrogate codes and those above 0x10FFFF are not characters by themselves and must not reach
    // fromUcs4.
    if (!ok || code == 0 || code > 0x10FFFF || QChar::isSurrogate(code)) return QString();
    const char32_t c = code;
    return QString::fromUcs4(&c, 1);
}

struct LectureWord {
    QString texte;
    std::vector<Morceau> morceaux;
    std::vector<int32_t> alignements; // one per paragraph, in order

    void Ajouter(const QString& s, const rich_text::FormatCaractere& f) {
        if (s.isEmpty()) return;
        // Recorded before the text grows, because the old length is where the piece starts. The
        // pieces thus follow one another without gaps.
        morceaux.push_back({int32_t(texte.size()), int32_t(s.size()), f});
        texte += s;
    }
};

// Follows the stream with flags for the element it is in, and adds text to `l` as runs supply it.
// The result is false for malformed XML, and `l` may then be partly filled.
bool LireCorpsWord(QXmlStreamReader& xml, LectureWord& l) {
    rich_text::FormatCaractere format;
    int32_t alignement = rich_text::AligneGauche;
    bool dansPPr = false, dansRPr = false, dansRun = false, masque = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType t = xml.readNext();
        // The order of the tests matters. Inside w:pPr all but the alignment is skipped, including
        // the w:rPr that formats the paragraph mark, so it cannot be taken for a run's properties.
        // Run properties are read before the test for a hidden run, since w:rPr is what sets
        // `masque`.
        if (t == QXmlStreamReader::StartElement) {
            // The fallback of an alternative repeats the content of its choice.
            // A recorded change of format holds the format before it.
            if (Est(xml, QLatin1StringView("mc:Fallback")) || Est(xml, QLatin1StringView("w:delText")) ||
                Est(xml, QLatin1StringView("w:instrText")) || Est(xml, QLatin1StringView("w:rPrChange")))
                xml.skipCurrentElement();
            else if (Est(xml, QLatin1StringView("w:p"))) alignement = rich_text::AligneGauche;
            else if (Est(xml, QLatin1StringView("w:pPr"))) dansPPr = true;
            else if (dansPPr && Est(xml, QLatin1StringView("w:jc")))
                alignement = AlignementWord(xml.attributes().value(QLatin1StringView("w:val")));
            else if (dansPPr) xml.skipCurrentElement();
            else if (Est(xml, QLatin1StringView("w:r"))) {
                // Each run starts visible and with the default format, so nothing carries over
                // from the run before.
                dansRun = true;
                masque = false;
                format = rich_text::FormatCaractere{};
            } else if (dansRun && Est(xml, QLatin1StringView("w:rPr"))) dansRPr = true;
            else if (dansRPr) LireProprieteRun(xml, format, masque);
            else if (dansRun && masque) xml.skipCurrentElement();
            else if (dansRun && Est(xml, QLatin1StringView("w:t"))) l.Ajouter(xml.readElementText(), format);
            else if (dansRun && Est(xml, QLatin1StringView("w:tab"))) l.Ajouter(QStringLiteral("\t"), format);
            // A soft hyphen (<w:softHyphen/>) is only a place the line may
            // break at: it adds nothing to the text.
            else if (dansRun && Est(xml, QLatin1StringView("w:noBreakHyphen"))) l.Ajouter(QStringLiteral("-"), format);
            else if (dansRun && Est(xml, QLatin1StringView("w:sym"))) l.Ajouter(CaractereSymbole(xml), format);
            else if (dansRun && (Est(xml, QLatin1StringView("w:br")) || Est(xml, QLatin1StringView("w:cr")))) {
                // A break is stored like a paragraph end, so it also needs an alignment entry;
                // without it, the later paragraphs would take the alignment of the one before.
                l.Ajouter(QStringLiteral("\r\n"), format);
                l.alignements.push_back(alignement);
            }
        } else if (t == QXmlStreamReader::EndElement) {
            if (Est(xml, QLatin1StringView("w:pPr"))) dansPPr = false;
            else if (Est(xml, QLatin1StringView("w:rPr"))) dansRPr = false;
            else if (Est(xml, QLatin1StringView("w:r"))) dansRun = false;
            else if (Est(xml, QLatin1StringView("w:p"))) {
                // The mark takes the format of the last run read, so an empty paragraph carries
                // that of an earlier run, or the default if there was none.
                l.Ajouter(QStringLiteral("\r\n"), format);
                l.alignements.push_back(alignement);
            }
        }
    }
    return !xml.hasError();
}

} // namespace

// Parses the whole document before the first call on the box, which is why a failure leaves the
// box untouched.
bool LireWord(const QString& path, rich_text::Boite& boite) {
    const std::optional<QByteArray> contenu = EntreeDuFichier(path, "word/document.xml");
    if (!contenu) return false;
    QXmlStreamReader xml(*contenu);
    LectureWord l;
    if (!LireCorpsWord(xml, l)) return false;
    // The last paragraph's end is no mark of the text.
    if (l.texte.endsWith(QLatin1StringView("\r\n"))) {
        // The mark was added as a piece of its own, so two characters and one piece go together.
        // Its alignment stays: "A\r\nB" has one mark but two paragraphs.
        l.texte.chop(2);
        if (!l.morceaux.empty()) l.morceaux.pop_back();
    }
    // A document without paragraphs still yields one empty paragraph, aligned left.
    if (l.alignements.empty()) l.alignements.push_back(rich_text::AligneGauche);
    // The text goes in first, because the selections below refer to positions in it.
    boite.DefinirTexte(l.texte);
    for (const Morceau& m : l.morceaux) {
        boite.Selectionner(m.debut, m.longueur);
        boite.DefinirPolice(m.format.police);
        // The box takes whole sizes, so halves round up: 11.5 + 0.5 gives 12.
        boite.DefinirTaille(int32_t(m.format.taille + 0.5));
        boite.DefinirGras(m.format.gras);
        boite.DefinirItalique(m.format.italique);
        boite.DefinirSouligne(m.format.souligne);
        boite.DefinirCouleur(m.format.couleur);
    }
    // Start of the current paragraph, moved past the next CR LF on each turn: for "A\r\nB" it is
    // 0, then 3.
    int32_t debut = 0;
    for (const int32_t a : l.alignements) {
        boite.Selectionner(debut, 0);
        boite.DefinirAlignement(a);
        const qsizetype fin = l.texte.indexOf(QLatin1StringView("\r\n"), debut);
        // The last paragraph has no mark after it, so its alignment is set before the loop ends
        // here.
        if (fin < 0) break;
        debut = int32_t(fin + 2);
    }
    // Leaves the box with nothing selected and the position at the start, not at the last
    // paragraph treated.
    boite.Selectionner(0, 0);
    return true;
}

} // namespace office_text
