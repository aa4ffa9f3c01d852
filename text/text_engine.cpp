#include "text/text_engine.h"

#include <QBrush>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <vector>

namespace text_engine {

namespace {

// Points to document pixels.
constexpr float PixelsParPoint = 4.0F / 3.0F;
constexpr float MargeEnEm = 0.2F;
// A line wide enough for any string laid out without wrapping.
constexpr qreal LigneSansFin = 1.0e6;
// Shaped strings kept before the cache starts afresh.
constexpr qsizetype FormesMax = 4096;
// A line is fitted on the first DebutEssaye characters of a longer string,
// then on twice as many, until it ends MargeDebutEssaye characters or more
// before their end. The characters past a line's end do not change where it
// ends, but for those right after it, which the shaping and the break rules
// look at, and spaces, which hang past the end: a line ending in the margin,
// or taking all the characters tried, is fitted again on more of them.
constexpr qsizetype DebutEssaye = 1024;
constexpr qsizetype MargeDebutEssaye = 64;

// The reference device: 72 dots per inch, so that a point is a pixel.
const QImage& Reference() {
    static const QImage reference = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        const int pointsParMetre = qRound(72.0 / 0.0254);
        image.setDotsPerMeterX(pointsParMetre);
        image.setDotsPerMeterY(pointsParMetre);
        return image;
    }();
    return reference;
}

// A string shaped once in one font.
struct Forme {
    std::unique_ptr<QTextLayout> disposition; // kept to fit widths without shaping again
    QList<QGlyphRun> glyphes;
    std::vector<float> x; // x(k) = cursorToX(k), k = 0 to the length
    float largeur = 0;    // advance without trailing spaces
    float interligne = 0;
    float derniereLargeur = std::nanf("");
    int32_t dernierTenant = 0;
};

int32_t EspacesFinaux(const QString& texte) {
    int32_t n = 0;
    for (qsizetype k = texte.size() - 1; k >= 0 && texte.at(k) == QLatin1Char(' '); --k) ++n;
    return n;
}

std::shared_ptr<Forme> Faconner(const QFont& police, const QString& texte) {
    auto forme = std::make_shared<Forme>();
    forme->disposition = std::make_unique<QTextLayout>(texte, police, &Reference());
    QTextLayout& d = *forme->disposition;
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    option.setUseDesignMetrics(true);
    d.setTextOption(option);
    d.setCacheEnabled(true);
    d.beginLayout();
    QTextLine ligne = d.createLine();
    if (ligne.isValid()) {
        ligne.setLineWidth(LigneSansFin);
        ligne.setPosition(QPointF(0, 0));
    }
    d.endLayout();
    const int32_t n = int32_t(texte.size());
    forme->x.resize(size_t(n) + 1, 0.0F);
    if (ligne.isValid()) {
        for (int32_t k = 0; k <= n; ++k) forme->x[size_t(k)] = float(ligne.cursorToX(k));
        forme->glyphes = d.glyphRuns();
        // A character the font has no glyph for and that shows nothing (a
        // soft hyphen in Carlito) comes as a run of no glyphs. Qt reads the
        // glyph before the first to underline or strike out such a run.
        forme->glyphes.removeIf([](const QGlyphRun& run) { return run.glyphIndexes().isEmpty(); });
    }
    const int32_t fin = n - EspacesFinaux(texte);
    forme->largeur = std::max(0.0F, forme->x[size_t(fin)] - forme->x[0]);
    forme->interligne = float(QFontMetricsF(police, &Reference()).lineSpacing());
    return forme;
}

class Cache {
public:
    // Runs f on the shape of the string, made first when it is not kept.
    template <class F>
    auto Avec(const QFont& police, const QString& texte, F f) {
        std::lock_guard<std::mutex> verrou(mutex_);
        const QString cle = police.key() + QChar(0x1F) + texte;
        auto it = formes_.find(cle);
        if (it == formes_.end()) {
            if (formes_.size() >= FormesMax) formes_.clear();
            it = formes_.insert(cle, Faconner(police, texte));
        }
        return f(*it.value());
    }
    void Vider() {
        std::lock_guard<std::mutex> verrou(mutex_);
        formes_.clear();
    }

private:
    std::mutex mutex_;
    QHash<QString, std::shared_ptr<Forme>> formes_;
};

Cache& LeCache() {
    static Cache cache;
    return cache;
}

int32_t Tenant(Forme& forme, float largeur) {
    QTextLayout& d = *forme.disposition;
    QTextOption option = d.textOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setFlags({});
    d.setTextOption(option);
    d.beginLayout();
    QTextLine ligne = d.createLine();
    int32_t n = 0;
    if (ligne.isValid()) {
        ligne.setLineWidth(qreal(largeur));
        // Qt puts a character on a line however narrow it is. The layout asks
        // how many fit, and a run that starts near the end of a line and does
        // not fit goes to the next one; spaces at the end, which do not count
        // in the width, still hang past it.
        n = ligne.naturalTextWidth() > ligne.width() ? 0 : int32_t(ligne.textLength());
    }
    d.endLayout();
    return n;
}

// The faces that the font configuration answers for the names the program
// gives its fonts, when those names are not installed themselves.
QString FaceCompatible(const QString& famille) {
    static const QHash<QString, QString> faces = {
        {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("calibri"), QStringLiteral("Carlito")},
    };
    return faces.value(famille.toLower());
}

QString ChercherFace(const QString& famille) {
    if (famille.isEmpty()) return {};
    if (QFontDatabase::families().contains(famille, Qt::CaseInsensitive)) return famille;
    const QString compatible = FaceCompatible(famille);
    if (compatible.isEmpty()) return {};
    const QString repondue = QFontInfo(QFont(famille)).family();
    return repondue.compare(compatible, Qt::CaseInsensitive) == 0 ? repondue : QString();
}

} // namespace

float TailleUtilisable(float taille) {
    if (std::isnan(taille) || taille == 0.0F) return TailleDepart;
    return std::clamp(taille, TailleMinimale, TailleMaximale);
}

QString FacePolice(const QString& famille) {
    static std::mutex mutex;
    static QHash<QString, QString> faces;
    std::lock_guard<std::mutex> verrou(mutex);
    auto it = faces.find(famille);
    if (it == faces.end()) it = faces.insert(famille, ChercherFace(famille));
    return it.value();
}

bool PoliceInstallee(const QString& famille) { return !FacePolice(famille).isEmpty(); }

QFont PoliceRun(const QString& famille, float taille, bool gras, bool italique, bool souligne) {
    const QString face = FacePolice(famille);
    QFont police;
    police.setFamilies({face.isEmpty() ? famille : face});
    police.setPointSizeF(double(TailleUtilisable(taille) * PixelsParPoint));
    police.setHintingPreference(QFont::PreferNoHinting);
    police.setBold(gras);
    police.setItalic(italique);
    police.setUnderline(souligne);
    return police;
}

float Em(const QFont& police) { return float(police.pointSizeF()); }

float Marge(const QFont& police) { return MargeEnEm * Em(police); }

QSizeF Mesurer(const QFont& police, const QString& texte) {
    if (texte.isEmpty()) return {0, 0};
    const float marges = 2 * Marge(police);
    return LeCache().Avec(police, texte,
                          [marges](const Forme& f) { return QSizeF(f.largeur + marges, f.interligne); });
}

int32_t CompterTenant(const QFont& police, const QString& texte, float largeur) {
    if (texte.isEmpty()) return 0;
    float place = largeur - 2 * Marge(police);
    if (!(place > 0)) place = 0;
    const auto tenant = [&police, place](const QString& debut) {
        return LeCache().Avec(police, debut, [place](Forme& f) {
            if (f.derniereLargeur != place) {
                f.dernierTenant = Tenant(f, place);
                f.derniereLargeur = place;
            }
            return f.dernierTenant;
        });
    };
    // The layout fits a paragraph line after line, each time from the start
    // of what is left of it: shaping and measuring all of that for every line
    // made a long paragraph cost more than the square of its length (one of
    // 80,000 characters took minutes). The first characters are fitted
    // instead, twice as many each time, until the line ends well inside them.
    for (qsizetype longueur = DebutEssaye; longueur < texte.size(); longueur *= 2) {
        const int32_t n = tenant(texte.left(longueur));
        if (n + MargeDebutEssaye <= longueur) return n;
    }
    return tenant(texte);
}

float PositionCaractere(const QFont& police, const QString& texte, int32_t k) {
    const float marge = Marge(police);
    if (texte.isEmpty()) return marge;
    return LeCache().Avec(police, texte, [marge, k](const Forme& f) {
        const size_t i = size_t(std::clamp(k, 0, int32_t(f.x.size()) - 1));
        return marge + f.x[i];
    });
}

std::vector<float> PositionsCaracteres(const QFont& police, const QString& texte) {
    const float marge = Marge(police);
    if (texte.isEmpty()) return {marge};
    return LeCache().Avec(police, texte, [marge](const Forme& f) {
        std::vector<float> x(f.x.size());
        for (size_t i = 0; i < x.size(); ++i) x[i] = marge + f.x[i];
        return x;
    });
}

QList<QGlyphRun> Glyphes(const QFont& police, const QString& texte) {
    if (texte.isEmpty()) return {};
    return LeCache().Avec(police, texte, [](const Forme& f) { return f.glyphes; });
}

namespace {

// The underline, strike-out and overline of a run, drawn as lines under the
// painter's transform: Qt's own decoration of a glyph run applies the
// painter's translation a second time, so under a moved view (the canvas's
// offsets) the line stood away from its text.
void DessinerTraits(QPainter& painter, QPointF origine, const QGlyphRun& run, const QBrush& brosse) {
    const QRawFont police = run.rawFont();
    const QList<QPointF> positions = run.positions();
    const QList<QPointF> avances = police.advancesForGlyphIndexes(run.glyphIndexes());
    if (positions.isEmpty() || avances.size() != positions.size()) return;
    const qreal x0 = origine.x() + positions.front().x(), x1 = origine.x() + positions.back().x() + avances.back().x();
    const qreal ligne = origine.y() + positions.front().y();
    QPen stylo(brosse, std::max<qreal>(police.lineThickness(), 1.0 / 64));
    stylo.setCapStyle(Qt::FlatCap);
    painter.save();
    painter.setPen(stylo);
    const auto tracer = [&](qreal y) { painter.drawLine(QPointF(x0, y), QPointF(x1, y)); };
    if (run.underline()) tracer(ligne + police.underlinePosition());
    if (run.strikeOut()) tracer(ligne - police.ascent() / 3);
    if (run.overline()) tracer(ligne - police.ascent());
    painter.restore();
}

} // namespace

void Dessiner(QPainter& painter, const QFont& police, const QString& texte, QPointF coin, const QBrush& brosse) {
    const QList<QGlyphRun> glyphes = Glyphes(police, texte);
    if (glyphes.isEmpty()) return;
    painter.setPen(QPen(brosse, 0));
    const QPointF origine = coin + QPointF(Marge(police), 0);
    for (const QGlyphRun& run : glyphes) {
        if (run.underline() || run.strikeOut() || run.overline()) {
            QGlyphRun nu = run;
            nu.setUnderline(false);
            nu.setStrikeOut(false);
            nu.setOverline(false);
            painter.drawGlyphRun(origine, nu);
            DessinerTraits(painter, origine, run, brosse);
        } else {
            painter.drawGlyphRun(origine, run);
        }
    }
}

void ViderCache() { LeCache().Vider(); }

} // namespace text_engine
