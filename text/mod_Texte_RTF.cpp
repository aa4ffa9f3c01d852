// Rich text from the clipboard into the internal clipboard's runs: the RTF is
// read into the rich-text box, whose plain text is walked character by
// character; a run ends where the format changes or where paragraph marks
// begin, and the marks get runs of their own.
#include "text/mod_Texte.h"

#include "document/state_clipboard.h"
#include "platform/clipboard.h"
#include "platform/rich_text.h"
#include "platform/vb_numbers.h"

#include <cmath>

namespace mod_Texte {

namespace {

namespace D = mod_Declaration;

const QChar Marque(0x00A4);
const QString CRLF = QStringLiteral("\r\n");

// The format of one position as the run being built keeps it.
struct FormatRun {
    int32_t alignement = 0; // the run's code: 0 left, 1 centred, 2 right
    QString police;
    int32_t taille = 0;
    bool gras = false, italique = false, souligne = false;
    uint32_t couleur = 0;
    int32_t retrait = 0; // the box's left indent in whole points
};

// The run alignment of a box alignment; -1 for one the runs have no code for.
int32_t CodeAlignement(int32_t boite) {
    switch (boite) {
    case rich_text::AligneGauche: return 0;
    case rich_text::AligneDroite: return 2;
    case rich_text::AligneCentre: return 1;
    default: return -1;
    }
}

int32_t Arrondi(double v) { return int32_t(std::nearbyint(v)); } // halves to even

// The plain text of the box, 1-based positions as the walk counts them, and
// the paragraph of each character (a CR LF belongs to the paragraph it ends).
class Texte {
public:
    explicit Texte(const rich_text::Boite& boite) : boite_(boite), t_(boite.Texte()) {
        paragraphe_.reserve(size_t(t_.size()));
        int32_t p = 0;
        for (qsizetype k = 0; k < t_.size(); ++k) {
            paragraphe_.push_back(p);
            if (t_.at(k) == u'\n' && k > 0 && t_.at(k - 1) == u'\r') ++p;
        }
    }
    int32_t L() const { return int32_t(t_.size()); }
    bool CRLF(int32_t k) const { return k >= 1 && k + 1 <= L() && t_.at(k - 1) == u'\r' && t_.at(k) == u'\n'; }
    QString De(int32_t debut, int32_t fin) const { return t_.mid(debut - 1, std::max(0, fin - debut + 1)); }
    QString DepuisFin(int32_t debut) const { return t_.mid(debut - 1); }
    // The box's format at position k (the first character's for an empty text).
    rich_text::FormatCaractere Caractere(int32_t k) const {
        if (L() == 0) return rich_text::FormatCaractere{.taille = 12};
        return boite_.FormatA(std::clamp(k, 1, L()) - 1);
    }
    const rich_text::FormatParagraphe& Paragraphe(int32_t k) const {
        if (L() == 0) return boite_.Paragraphes().front();
        return boite_.Paragraphes()[size_t(paragraphe_[size_t(std::clamp(k, 1, L()) - 1)])];
    }

private:
    const rich_text::Boite& boite_;
    const QString& t_;
    std::vector<int32_t> paragraphe_;
};

FormatRun Lire(const Texte& t, int32_t k, int32_t alignementPrecedent) {
    const rich_text::FormatCaractere c = t.Caractere(k);
    const rich_text::FormatParagraphe& p = t.Paragraphe(k);
    const int32_t a = CodeAlignement(p.alignement);
    return {a >= 0 ? a : alignementPrecedent, c.police, int32_t(c.taille), c.gras, c.italique, c.souligne,
            c.couleur, Arrondi(p.retrait)};
}

bool Meme(const Texte& t, int32_t k, const FormatRun& f) {
    const FormatRun g = Lire(t, k, f.alignement);
    return g.alignement == f.alignement && g.police == f.police && g.taille == f.taille && g.gras == f.gras &&
           g.italique == f.italique && g.souligne == f.souligne && g.couleur == f.couleur && g.retrait == f.retrait;
}

RunTexte Run(const FormatRun& f, float taille) {
    RunTexte r;
    r.Alignement = uint8_t(f.alignement);
    r.NomPolice = f.police;
    r.Taille = taille;
    r.Gras = f.gras ? vb::True : vb::False;
    r.Italique = f.italique ? vb::True : vb::False;
    r.Souligne = f.souligne ? vb::True : vb::False;
    r.Couleur = int32_t(f.couleur);
    r.Retrait = float(f.retrait / 1.2);
    return r;
}
RunTexte Run(const FormatRun& f) { return Run(f, float(f.taille)); }

// The CR LF pairs that begin at s, counted as the walk does: a pair that
// begins at L - 2 or later does not count.
int32_t CompterMarques(const Texte& t, int32_t s) {
    int32_t m = 0;
    while (t.CRLF(s) && s < t.L() - 2) ++m, s += 2;
    return m;
}

QString EnMarques(QString s) { return s.replace(CRLF, QString(Marque)); }

std::vector<RunTexte> Decouper(const Texte& t) {
    const int32_t L = t.L();
    FormatRun f = Lire(t, 1, 0);
    std::vector<RunTexte> runs{Run(f)};
    int32_t S = 1, p = 2;
    if (const int32_t j = CompterMarques(t, 1); j > 0) {
        runs[0].Texte = QString(j, Marque);
        S = 2 * j + 1;
        f = Lire(t, S, f.alignement);
        runs.push_back(Run(f));
        p = 2 * j + 1;
    }
    for (; p <= L; ++p) {
        const bool meme = Meme(t, p, f);
        if (const int32_t m = CompterMarques(t, p + 1); m > 0) {
            runs.back().Texte = t.De(S, p);
            runs.push_back(Run(f, float(Arrondi(t.Caractere(p + 2).taille))));
            runs.back().Texte = QString(m, Marque);
            S = p + 2 * m + 1;
            f = Lire(t, S, f.alignement);
            runs.push_back(Run(f));
            p += 2 * m;
        } else if (!meme && S < p) {
            runs.back().Texte = EnMarques(t.De(S, p - 1));
            S = p;
            f = Lire(t, p, f.alignement);
            runs.push_back(Run(f));
        }
    }
    runs.back().Texte = EnMarques(runs.back().Texte + t.DepuisFin(S));
    return runs;
}

} // namespace

bool RunsDepuisRTF(const QByteArray& rtf, std::vector<RunTexte>& runs) {
    rich_text::Boite boite;
    if (!boite.LireRTF(rtf)) return false;
    runs = Decouper(Texte(boite));
    return true;
}

void ConvertirRTFEnRuns() {
    // An RTF that cannot be read leaves the runs of the last copy to the paste.
    std::vector<RunTexte> runs;
    if (!RunsDepuisRTF(clipboard::LireRTF(), runs)) return;
    // Another program's RTF may hold any character (\uN); the runs pasted
    // must hold only what the saved file keeps.
    for (RunTexte& run : runs) run.Texte = DansPageDeCode(run.Texte);
    D::PressePapierTexte = std::move(runs);
}

} // namespace mod_Texte
