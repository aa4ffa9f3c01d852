// The RTF reader of the rich-text box. It reads what word processors and
// this program's own writer put on the clipboard or in a file: groups, the
// font and colour tables, the character and paragraph words the box keeps,
// \'hh and \uN characters. Every other destination is skipped. Input from
// outside is bounded: the nesting depth, the size and each \bin length are
// checked before use, and nothing here recurses.
#include "platform/rich_text.h"

#include "platform/ansi_codec.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <map>
#include <optional>

namespace rich_text {

namespace {

// Destinations whose content is not text of the document.
constexpr std::array DestinationsIgnorees{
    "author",    "buptim",   "colorschememapping", "comment",   "creatim",   "datastore", "doccomm",
    "footer",    "footerf",  "footerl",            "footerr",   "footnote",  "generator", "header",
    "headerf",   "headerl",  "headerr",            "info",      "keywords",  "latentstyles",
    "listoverridetable",     "listtable",          "listtext",  "object",    "operator",  "pict",
    "pntext",    "pntxta",   "pntxtb",             "printim",   "revtim",    "revtbl",    "rsidtbl",
    "stylesheet", "subject", "themedata",          "title",     "xmlnstbl",  "fldinst",
};

// Decides what text bytes and control words mean in the current group: characters of the document,
// nothing at all, font names, or colour entries ended by semicolons.
enum class Destination { Texte, Ignoree, Polices, Couleurs };

struct Etat {
    Destination destination = Destination::Texte;
    FormatCaractere caractere;
    FormatParagraphe paragraphe;
    int32_t police = -1;       // \fN in effect (-1: the default font)
    int32_t sautUnicode = 1;   // \ucN: characters that follow a \uN
};

// Reads one RTF input, once. Lire walks the bytes and hands each backslash to LireMotControle;
// plain bytes gather in octets_ through AjouterOctet until ViderOctets decodes them and stores
// them with the format in force. Anything that changes the format, the destination or the code
// page must therefore call ViderOctets first. formats_ holds one entry per QChar of texte_, the CR
// and LF of a paragraph mark included. The input is held by reference and must outlive the reader.
class Lecteur {
public:
    explicit Lecteur(const QByteArray& rtf) : rtf_(rtf) {}

    bool Lire(QString& texte, std::vector<FormatCaractere>& caracteres, std::vector<FormatParagraphe>& paragraphes);

private:
    bool LireMotControle();
    void Appliquer(const QByteArray& mot, std::optional<int32_t> parametre);
    bool AppliquerCaractere(const QByteArray& mot, std::optional<int32_t> parametre);
    bool AppliquerParagraphe(const QByteArray& mot, std::optional<int32_t> parametre);
    void AjouterOctet(char octet);
    void AjouterCaractere(QChar c);
    void AjouterAuTexte(QChar c);
    void ViderOctets();
    void FinirParagraphe();
    void FinirEntreeTable();
    QString Decoder(const QByteArray& octets) const;
    QString PoliceDe(int32_t numero) const;

    const QByteArray& rtf_;
    qsizetype i_ = 0;
    std::vector<Etat> pile_;
    Etat e_;
    bool etoile_ = false;   // the group began with \*
    int32_t aSauter_ = 0;   // characters still to skip after \uN
    int32_t pageDeCode_ = 1252;
    int32_t policeParDefaut_ = 0;
    QByteArray octets_;     // text bytes not yet decoded
    QString nomPolice_;     // the font table entry being read
    int32_t numeroPolice_ = 0;
    std::map<int32_t, QString> polices_;
    std::array<int32_t, 3> rgb_{0, 0, 0};
    bool couleurDonnee_ = false;
    std::vector<uint32_t> couleurs_;
    QString texte_;
    // Lire compares this with the final length to see whether anything was added after the last
    // mark.
    qsizetype finDernierPar_ = -1; // the text's length after the last \par
    std::optional<FormatParagraphe> dernierParagraphe_; // in force when the document's group closed
    std::vector<FormatCaractere> formats_;
    std::vector<FormatParagraphe> paragraphes_;
};

bool EstLettre(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

// The value of a hex digit, or -1 for any other character, which LireMotControle uses to refuse a
// malformed \' pair.
int32_t Hex(char c) {
    if (EstChiffre(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decodes a whole run of bytes at once. Each call makes a fresh decoder that remembers nothing, so
// the bytes of a multi-byte character must arrive together. A code page of 1252, zero or less, or
// one Qt has no converter for, is read through qb::FromAnsi.
QString Lecteur::Decoder(const QByteArray& octets) const {
    if (pageDeCode_ == 1252 || pageDeCode_ <= 0) return qb::FromAnsi(octets);
    QStringDecoder decodeur(QByteArray("windows-" + QByteArray::number(pageDeCode_)).constData());
    if (!decodeur.isValid()) return qb::FromAnsi(octets);
    return decodeur.decode(octets);
}

// Font names are looked up when a character is stored, not when \f is read. A negative number
// means the \deff font, and a number missing from the table gives the default name of
// FormatCaractere.
QString Lecteur::PoliceDe(int32_t numero) const {
    const auto it = polices_.find(numero < 0 ? policeParDefaut_ : numero);
    return it != polices_.end() ? it->second : FormatCaractere{}.police;
}

// Empties octets_ before decoding and sends the text where the current destination wants it. It
// uses the state in force now, which is why callers run it before they change that state.
void Lecteur::ViderOctets() {
    if (octets_.isEmpty()) return;
    const QByteArray octets = std::exchange(octets_, {});
    const QString texte = Decoder(octets);
    if (e_.destination == Destination::Polices) {
        nomPolice_ += texte;
        return;
    }
    for (QChar c : texte) AjouterCaractere(c);
}

void Lecteur::AjouterCaractere(QChar c) {
    if (e_.destination == Destination::Polices) {
        nomPolice_ += c;
        return;
    }
    // A CR or LF that comes as text (\'0d, \u10) ends no paragraph and is
    // dropped like a raw line end: the box keeps one paragraph per CR LF
    // pair, and the run conversion of a paste finds each character's
    // paragraph by counting those pairs.
    if (c == u'\r' || c == u'\n') return;
    AjouterAuTexte(c);
}

// The one place where texte_ and formats_ grow, always together. FinirParagraphe calls it
// directly, since AjouterCaractere would drop its CR and LF.
void Lecteur::AjouterAuTexte(QChar c) {
    if (e_.destination != Destination::Texte) return;
    FormatCaractere f = e_.caractere;
    f.police = PoliceDe(e_.police);
    texte_ += c;
    formats_.push_back(f);
}

void Lecteur::AjouterOctet(char octet) {
    if (aSauter_ > 0) {
        --aSauter_;
        return;
    }
    // A colour entry is made of control words, so the semicolon is the only byte that counts here.
    if (e_.destination == Destination::Couleurs) {
        if (octet == ';') FinirEntreeTable();
        return;
    }
    if (e_.destination == Destination::Polices && octet == ';') {
        FinirEntreeTable();
        return;
    }
    if (e_.destination == Destination::Texte || e_.destination == Destination::Polices) octets_ += octet;
}

// Closes a font or colour entry. Fonts are stored under their number, a repeated number replacing
// the earlier name. Colours are stored by position, so an entry without components still takes an
// index, with the value 0.
void Lecteur::FinirEntreeTable() {
    ViderOctets();
    if (e_.destination == Destination::Polices) {
        polices_[numeroPolice_] = nomPolice_.trimmed();
        nomPolice_.clear();
    } else if (e_.destination == Destination::Couleurs) {
        // Red goes in the low byte. For {\colortbl;\red255\green128\blue0;} the table becomes 0
        // and 0x0080FF, and \cf1 picks the second.
        couleurs_.push_back(couleurDonnee_ ? uint32_t(rgb_[0] | (rgb_[1] << 8) | (rgb_[2] << 16)) : 0u);
        rgb_ = {0, 0, 0};
        couleurDonnee_ = false;
    }
}

// Records the paragraph's format at its end, because alignment and indent words may come anywhere
// before the mark.
void Lecteur::FinirParagraphe() {
    ViderOctets();
    if (e_.destination != Destination::Texte) return;
    paragraphes_.push_back(e_.paragraphe);
    AjouterAuTexte(QChar(u'\r'));
    AjouterAuTexte(QChar(u'\n'));
    finDernierPar_ = texte_.size();
}

// Returns false when the word is not a character property, so that Appliquer can try the paragraph
// words. A switch without a parameter turns on, and 0 turns it off: \b starts bold and \b0 ends
// it.
bool Lecteur::AppliquerCaractere(const QByteArray& mot, std::optional<int32_t> parametre) {
    const bool actif = parametre.value_or(1) != 0;
    FormatCaractere& c = e_.caractere;
    // Sizes come in half-points: \fs25 gives 12.5. A missing, zero or negative size gives 12.
    if (mot == "b") c.gras = actif;
    else if (mot == "i") c.italique = actif;
    else if (mot == "ul") c.souligne = actif;
    else if (mot == "ulnone") c.souligne = false;
    else if (mot == "fs") c.taille = parametre.value_or(24) > 0 ? parametre.value_or(24) / 2.0 : 12.0;
    else if (mot == "f") e_.police = parametre.value_or(0);
    else if (mot == "cf") {
        const int32_t k = parametre.value_or(0);
        // An index outside the table falls back to 0. The colour is copied now, so the table must
        // have been read before the text that uses it.
        c.couleur = k >= 0 && size_t(k) < couleurs_.size() ? couleurs_[size_t(k)] : 0u;
    } else if (mot == "plain") {
        c = FormatCaractere{};
        c.taille = 12;
        e_.police = -1;
    } else
        return false;
    return true;
}

// Indents come in twentieths of a point, so \li720 gives 36.
bool Lecteur::AppliquerParagraphe(const QByteArray& mot, std::optional<int32_t> parametre) {
    FormatParagraphe& p = e_.paragraphe;
    if (mot == "pard") p = FormatParagraphe{};
    else if (mot == "ql") p.alignement = AligneGauche;
    else if (mot == "qr") p.alignement = AligneDroite;
    else if (mot == "qc") p.alignement = AligneCentre;
    else if (mot == "qj") p.alignement = AligneJustifie;
    else if (mot == "li") p.retrait = parametre.value_or(0) / 20.0;
    else
        return false;
    return true;
}

void Lecteur::Appliquer(const QByteArray& mot, std::optional<int32_t> parametre) {
    // After \* the next word opens a skipped destination, whatever the word is. The skip lasts
    // until the closing brace restores the state, and nested groups inherit it.
    if (etoile_ || std::find(DestinationsIgnorees.begin(), DestinationsIgnorees.end(), mot) !=
                       DestinationsIgnorees.end()) {
        etoile_ = false;
        ViderOctets();
        e_.destination = Destination::Ignoree;
        return;
    }
    if (e_.destination == Destination::Ignoree) return;
    if (mot == "fonttbl") {
        ViderOctets();
        e_.destination = Destination::Polices;
        return;
    }
    if (mot == "colortbl") {
        ViderOctets();
        e_.destination = Destination::Couleurs;
        return;
    }
    // Inside the font table \f names the entry being read; elsewhere it selects the current font.
    if (e_.destination == Destination::Polices) {
        if (mot == "f") numeroPolice_ = parametre.value_or(0);
        return;
    }
    if (e_.destination == Destination::Couleurs) {
        // Clamped so that each component fits its own byte when FinirEntreeTable shifts and joins
        // them.
        const int32_t v = std::clamp(parametre.value_or(0), 0, 255);
        if (mot == "red") rgb_[0] = v, couleurDonnee_ = true;
        else if (mot == "green") rgb_[1] = v, couleurDonnee_ = true;
        else if (mot == "blue") rgb_[2] = v, couleurDonnee_ = true;
        return;
    }
    if (mot == "ansicpg") {
        // Bytes already collected belong to the previous code page and must be decoded with it.
        ViderOctets();
        pageDeCode_ = parametre.value_or(1252);
    } else if (mot == "deff") {
        policeParDefaut_ = parametre.value_or(0);
    } else if (mot == "uc") {
        e_.sautUnicode = std::clamp(parametre.value_or(1), 0, 16);
    } else if (mot == "u") {
        ViderOctets();
        const int32_t v = parametre.value_or(0);
        // The parameter is a signed 16-bit number, so codes above 32767 are written as negatives:
        // -3844 becomes 61692, or 0xF0FC. A character outside the basic plane arrives as two such
        // words, one per surrogate.
        AjouterCaractere(QChar(char16_t(v < 0 ? v + 65536 : v)));
        aSauter_ = e_.sautUnicode;
    } else if (mot == "par") {
        FinirParagraphe();
    } else if (mot == "line") {
        FinirParagraphe();
    } else if (mot == "tab") {
        ViderOctets();
        AjouterCaractere(QChar(u'\t'));
    } else if (mot == "emdash" || mot == "endash" || mot == "lquote" || mot == "rquote" || mot == "ldblquote" ||
               mot == "rdblquote" || mot == "bullet") {
        ViderOctets();
        static const std::map<QByteArray, char16_t> signes{{"emdash", u'\u2014'},    {"endash", u'\u2013'},
                                                          {"lquote", u'\u2018'},    {"rquote", u'\u2019'},
                                                          {"ldblquote", u'\u201C'}, {"rdblquote", u'\u201D'},
                                                          {"bullet", u'\u2022'}};
        AjouterCaractere(QChar(signes.at(mot)));
    } else {
        // Text before the word keeps the old format: in "a\b c" the a must be stored before bold
        // begins.
        ViderOctets();
        if (!AppliquerCaractere(mot, parametre)) AppliquerParagraphe(mot, parametre);
    }
}

// One control word or symbol after a backslash; false when the input is
// malformed beyond reading (a \bin longer than what follows).
bool Lecteur::LireMotControle() {
    const qsizetype n = rtf_.size();
    if (i_ >= n) return true;
    const char c = rtf_.at(i_);
    if (!EstLettre(c)) {
        ++i_;
        switch (c) {
        case '\\': case '{': case '}': AjouterOctet(c); break;
        case '~': ViderOctets(); if (aSauter_ > 0) --aSauter_; else AjouterCaractere(QChar(0x00A0)); break;
        case '_': AjouterOctet('-'); break;
        case '*': etoile_ = true; break;
        case '\'': {
            const int32_t h = i_ + 1 < n ? Hex(rtf_.at(i_)) : -1, l = i_ + 1 < n ? Hex(rtf_.at(i_ + 1)) : -1;
            if (h >= 0 && l >= 0) {
                i_ += 2;
                AjouterOctet(char(h * 16 + l));
            }
            break;
        }
        // A backslash before a line end means \par. In a CR LF pair only the CR is taken here;
        // Lire then drops the bare LF, so a single paragraph ends.
        case '\r': case '\n': FinirParagraphe(); break;
        default: break; // \- and the other symbols carry no text
        }
        return true;
    }
    QByteArray mot;
    while (i_ < n && EstLettre(rtf_.at(i_)) && mot.size() < 32) mot += rtf_.at(i_++);
    std::optional<int32_t> parametre;
    bool negatif = false;
    // A minus is a sign only when a digit follows; otherwise it stays in the input as text.
    if (i_ + 1 < n && rtf_.at(i_) == '-' && EstChiffre(rtf_.at(i_ + 1))) negatif = true, ++i_;
    int64_t v = 0;
    int32_t chiffres = 0;
    while (i_ < n && EstChiffre(rtf_.at(i_))) {
        // Ten digits fit easily in 64 bits; further ones are passed over without being added, so v
        // cannot overflow before it is clamped to 32 bits.
        if (chiffres < 10) v = v * 10 + (rtf_.at(i_) - '0');
        ++chiffres;
        ++i_;
    }
    // Left empty when there were no digits, which keeps \b apart from \b0.
    if (chiffres > 0) parametre = int32_t(std::clamp<int64_t>(negatif ? -v : v, INT32_MIN, INT32_MAX));
    // One space after a word only delimits it and is not text. A second space would be.
    if (i_ < n && rtf_.at(i_) == ' ') ++i_;
    // Handled before the skip count and the destinations, because the raw bytes may contain braces
    // or backslashes that would upset the group structure even in skipped content.
    if (mot == "bin") {
        const int64_t longueur = parametre.value_or(0);
        if (longueur < 0 || longueur > n - i_) return false;
        i_ += qsizetype(longueur);
        return true;
    }
    if (aSauter_ > 0) {
        --aSauter_;
        return true;
    }
    Appliquer(mot, parametre);
    return true;
}

// Returns false for input that is too large, too deeply nested, malformed or left with an open
// group; the output arguments are then untouched. Reading stops when the outermost group closes,
// and whatever follows is ignored. On success there is one paragraph format more than there are CR
// LF pairs in the text.
bool Lecteur::Lire(QString& texte, std::vector<FormatCaractere>& caracteres, std::vector<FormatParagraphe>& paragraphes) {
    if (rtf_.size() > TailleMaxRTF) return false;
    e_.caractere.taille = 12;
    const qsizetype n = rtf_.size();
    while (i_ < n) {
        const char c = rtf_.at(i_++);
        if (c == '{') {
            ViderOctets();
            if (int32_t(pile_.size()) >= ProfondeurMaxRTF) return false;
            pile_.push_back(e_);
            etoile_ = false;
            aSauter_ = 0;
        } else if (c == '}') {
            ViderOctets();
            if (pile_.empty()) break;
            // The last font entry may lack its semicolon; it is stored here, while the destination
            // is still the font table.
            if (e_.destination == Destination::Polices && !nomPolice_.isEmpty()) FinirEntreeTable();
            // Saved before the restore below, which would lose an alignment set inside the
            // document's group.
            if (pile_.size() == 1) dernierParagraphe_ = e_.paragraphe;
            e_ = pile_.back();
            pile_.pop_back();
            aSauter_ = 0;
            if (pile_.empty()) break;
        } else if (c == '\\') {
            if (!LireMotControle()) return false;
        } else if (c != '\r' && c != '\n') {
            AjouterOctet(c);
        }
    }
    if (!pile_.empty()) return false;
    ViderOctets();
    // Writers end the last paragraph with \par too; that one is no mark of
    // the text (a text ending with a mark ends with an empty paragraph).
    if (finDernierPar_ >= 2 && finDernierPar_ == texte_.size()) {
        texte_.chop(2);
        formats_.resize(formats_.size() - 2);
    } else {
        paragraphes_.push_back(dernierParagraphe_.value_or(e_.paragraphe));
    }
    texte = std::move(texte_);
    caracteres = std::move(formats_);
    paragraphes = std::move(paragraphes_);
    return true;
}

} // namespace

// Parses into locals and moves them into the box together only on success, so refused input leaves
// no partial text or mismatched formats behind. The earlier text is replaced by an empty one in
// either case.
bool Boite::LireRTF(const QByteArray& rtf) {
    DefinirTexte(QString());
    Lecteur lecteur(rtf);
    QString texte;
    std::vector<FormatCaractere> caracteres;
    std::vector<FormatParagraphe> paragraphes;
    if (!lecteur.Lire(texte, caracteres, paragraphes)) return false;
    texte_ = std::move(texte);
    caracteres_ = std::move(caracteres);
    paragraphes_ = std::move(paragraphes);
    return true;
}

} // namespace rich_text
