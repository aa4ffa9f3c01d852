/*
 * Resolves a .lex pointer file to an installed Hunspell dictionary, opens it through the module
 * and answers word queries from a per-word cache. Charger also keeps the dictionary's encoding, in
 * which Encoder sends words to Hunspell and Decoder reads its suggestions back. Both public
 * queries go through Liste, so asking for the count and then for each suggestion consults Hunspell
 * once per word. Cached lists hold for one dictionary, hence Charger and Liberer empty them.
 */
#include "platform/spell_checker.h"

#include "platform/library_modules.h"
#include "platform/modules/hunspell_module.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>

namespace spell_checker {

namespace {

QString Chemin(const QString& base, const char* extension) {
    return QString::fromLatin1(DossierHunspell) + u'/' + base + QLatin1String(extension);
}

bool Installe(const QString& base) {
    return QFileInfo::exists(Chemin(base, ".aff")) && QFileInfo::exists(Chemin(base, ".dic"));
}

} // namespace

QString BaseDictionnaire(const QString& cheminLex) {
    QFile f(cheminLex);
    if (!f.open(QIODevice::ReadOnly)) return {};
    // At most 256 bytes are read, and trimming removes the "\r\n" that EcrirePointeurs writes.
    const QString base = QString::fromLatin1(f.readLine(256)).trimmed();
    // With no slash or dot accepted, the path built from the name stays inside DossierHunspell.
    static const QRegularExpression nomSimple(QStringLiteral("^[A-Za-z0-9_]+$"));
    if (!nomSimple.match(base).hasMatch() || !Installe(base)) return {};
    return base;
}

void EcrirePointeurs(const QString& dossier) {
    static const std::pair<const char*, const char*> pointeurs[] = {
        {"FRA", "fr_FR"}, {"US", "en_US"}, {"ESP", "es_ES"}, {"GER", "de_DE"}};
    for (const auto& [code, base] : pointeurs) {
        const QString chemin = dossier + QStringLiteral("/Spell") + QLatin1String(code) + QStringLiteral(".lex");
        // A pointer file already there is kept, whatever dictionary it names.
        if (QFileInfo::exists(chemin) || !Installe(QLatin1String(base))) continue;
        QFile f(chemin);
        if (f.open(QIODevice::WriteOnly)) f.write(QByteArray(base) + "\r\n");
    }
}

Verificateur::Verificateur() = default;
Verificateur::~Verificateur() = default;

bool Verificateur::Charger(const QString& cheminLex) {
    hunspell_.reset();
    listes_.clear();
    nom_.clear();
    const QString base = BaseDictionnaire(cheminLex);
    if (base.isEmpty()) return false;
    module_ = qb::Module<HunspellModule>("hunspell");
    if (!module_) return false;
    // The whole pointer is replaced because its deleter starts null: reset() alone would leave no
    // close function to call.
    hunspell_ = decltype(hunspell_)(
        module_->open(QFile::encodeName(Chemin(base, ".aff")), QFile::encodeName(Chemin(base, ".dic"))),
        module_->close);
    nom_ = base;
    encodage_ = QString::fromStdString(module_->encoding(hunspell_.get()));
    return true;
}

void Verificateur::Liberer(const QString& nom) {
    if (nom != nom_) return;
    hunspell_.reset();
    listes_.clear();
    nom_.clear();
}

std::string Verificateur::Encoder(const QString& s) const {
    // A name Qt has no converter for falls back to UTF-8, here and in Decoder alike.
    QStringEncoder e(encodage_.toLatin1().constData());
    if (!e.isValid()) return s.toStdString();
    const QByteArray b = e.encode(s);
    return b.toStdString();
}

QString Verificateur::Decoder(const std::string& s) const {
    QStringDecoder d(encodage_.toLatin1().constData());
    if (!d.isValid()) return QString::fromStdString(s);
    return d.decode(QByteArray::fromStdString(s));
}

// The reference points into the map and lasts until Charger or Liberer clears it. Empty results
// are kept too. If "paris" is unknown but "Paris" is known, the list is just "Paris".
const QStringList& Verificateur::Liste(const QString& mot) {
    if (auto it = listes_.find(mot); it != listes_.end()) return it->second;
    QStringList liste;
    if (hunspell_ && !mot.isEmpty()) {
        const QString capitale = mot.left(1).toUpper() + mot.mid(1);
        if (module_->spell(hunspell_.get(), Encoder(mot))) liste << mot;
        else if (module_->spell(hunspell_.get(), Encoder(capitale))) liste << capitale;
        else
            for (const std::string& s : module_->suggest(hunspell_.get(), Encoder(mot))) liste << Decoder(s);
    }
    return listes_.emplace(mot, liste).first->second;
}

int32_t Verificateur::NombreSuggestions(const QString& mot) { return int32_t(Liste(mot).size()); }

QString Verificateur::Suggestion(int32_t n, const QString& mot) {
    const QStringList& l = Liste(mot);
    return n >= 1 && n <= l.size() ? l.at(n - 1) : QString();
}

} // namespace spell_checker
