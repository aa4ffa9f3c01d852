/*
 * Turns paths, bytes, key codes and system figures into plain answers through Qt and POSIX calls.
 * The one state kept between calls is the last noted key-down, which NoterToucheClavier writes and
 * ConvertirToucheEnCaractere reads. TaillePixels fixes the block length that ChargerPixels demands
 * of a file, while SauverPixels writes the vector at whatever length it has, so a caller sizes it
 * by TaillePixels for the file to load again. Failures come back as false, 0, an empty text or no
 * value.
 */
#include "core/mod_Api.h"

#include "platform/ansi_codec.h"
#include "platform/binary_io.h"
#include "platform/read_file.h"
#include "platform/save_file.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QWidget>

#include <cerrno>
#include <climits>
#include <cmath>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace mod_Api {

namespace {

constexpr qint64 kRawHeaderSize = 8;

bool HasWildcard(const QString& text) {
    return text.contains(QLatin1Char('*')) || text.contains(QLatin1Char('?'));
}

// '[' is a wildcard for QDir's filters but an ordinary character in the
// program's patterns.
QString EscapeBrackets(const QString& pattern) {
    QString escaped = pattern;
    // "[[]" is a set holding just the bracket, so "a[1].txt" matches the file of that name and not
    // "a1.txt".
    escaped.replace(QLatin1String("["), QLatin1String("[[]"));
    return escaped;
}

bool PatternMatchesSomething(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash < 0 ? QStringLiteral(".") : path.left(slash + 1);
    const QString pattern = path.mid(slash + 1);
    if (HasWildcard(folder)) return false;
    const QDir dir(folder);
    if (!dir.exists()) return false;
    // Hidden and System entries are asked for explicitly, since QDir otherwise leaves them out and
    // a pattern matching only a dot file would find nothing.
    return !dir.entryList({EscapeBrackets(pattern)},
                          QDir::AllEntries | QDir::Hidden | QDir::System)
                .isEmpty();
}

// Another process's lock, advisory or whole-file, is what stands for a file
// held open without sharing here.
bool HeldByAnotherProcess(int fd) {
    struct flock query = {};
    // With start and length left at zero the query spans the whole file, and asking for a write
    // lock makes read locks conflict too. When nothing conflicts, fcntl sets l_type to F_UNLCK.
    query.l_type = F_WRLCK;
    query.l_whence = SEEK_SET;
    if (fcntl(fd, F_GETLK, &query) == 0 && query.l_type != F_UNLCK) return true;
    // flock locks are a separate kind, hence the second test. LOCK_NB returns at once instead of
    // waiting, and only EWOULDBLOCK counts as held.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) return errno == EWOULDBLOCK;
    flock(fd, LOCK_UN);
    return false;
}

// Leaves the file positioned on the first pixel byte, where ChargerPixels goes on reading.
bool ReadRawHeader(QFile& file, int32_t& width, int32_t& height) {
    qb::BinaryReader reader(file.read(kRawHeaderSize));
    width = reader.readInt32();
    height = reader.readInt32();
    return reader.ok();
}

QString LayoutFreeCharacter(int32_t key, bool shift, bool control) {
    if (key >= 'A' && key <= 'Z') {
        // Ctrl with a letter gives its control code: for 'C', 67 - 65 + 1 = 3.
        if (control) return QString(QChar(char16_t(key - 'A' + 1)));
        return QString(QChar(char16_t(shift ? key : key + ('a' - 'A'))));
    }
    // Must come after the letters and before the rest: Ctrl with a digit, Enter or a keypad key
    // gives no text.
    if (control) return QString();
    if (key >= '0' && key <= '9') return shift ? QString() : QString(QChar(char16_t(key)));
    if (key >= 0x60 && key <= 0x69) return QString(QChar(char16_t('0' + key - 0x60)));
    switch (key) {
    case 0x08: return QStringLiteral("\b");
    case 0x09: return QStringLiteral("\t");
    case 0x0D: return QStringLiteral("\r");
    case 0x1B: return QString(QChar(char16_t(0x1B)));
    case 0x20: return QStringLiteral(" ");
    case 0x6A: return QStringLiteral("*");
    case 0x6B: return QStringLiteral("+");
    case 0x6D: return QStringLiteral("-");
    case 0x6E: return QStringLiteral(".");
    case 0x6F: return QStringLiteral("/");
    default: return QString();
    }
}

} // namespace

// --- Existence and file tests --------------------------------------------

bool FichierExiste(const QString& path) {
    if (path.isEmpty()) return false;
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

bool DossierExiste(const QString& path) {
    if (path.isEmpty()) return false;
    return QFileInfo(path).isDir();
}

bool CheminExiste(const QString& path) {
    if (path.isEmpty()) return false;
    if (HasWildcard(path)) return PatternMatchesSomething(path);
    return QFileInfo::exists(path);
}

bool FichierVerrouille(const QString& path) {
    if (!FichierExiste(path)) return false;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    // A file that cannot be opened for reading also gives false, so false means only that no lock
    // was seen.
    if (fd < 0) return false;
    const bool held = HeldByAnotherProcess(fd);
    ::close(fd);
    return held;
}

QString LireFichierTexte(const QString& path, bool* ok) {
    QByteArray bytes;
    const bool readWhole = qb::LireFichierOrdinaire(path, qb::kTailleMaxTexte, bytes);
    if (ok) *ok = readWhole;
    return readWhole ? qb::FromAnsi(bytes) : QString();
}

bool EcrireFichierTexte(const QString& path, const QString& text, bool replace) {
    const QByteArray line = qb::ToAnsi(text) + "\r\n";
    if (replace) return qb::SaveFile(path, line);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
    // write may only fill QFile's buffer; a full disk can show up as late as the flush, so both
    // results count.
    return file.write(line) == line.size() && file.flush();
}

// --- Paths ---------------------------------------------------------------

QString ExtraireNomFichier(const QString& path) {
    if (!path.contains(QLatin1Char('/'))) return QString();
    QString trimmed = path;
    // "a/b/" gives "b", but "a/b//" still ends in '/' after one is dropped and gives an empty
    // text.
    if (trimmed.endsWith(QLatin1Char('/'))) trimmed.chop(1);
    return trimmed.mid(trimmed.lastIndexOf(QLatin1Char('/')) + 1);
}

QString ExtraireExtension(const QString& name) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // The folder part is not excluded: "v1.2/readme" gives "2/readme". A final '.' gives an empty
    // text.
    return dot < 0 ? name : name.mid(dot + 1);
}

// --- Raw pixel file ------------------------------------------------------

std::optional<int64_t> TaillePixels(int32_t width, int32_t height) {
    if (width < 0 || height < 0) return std::nullopt;
    // The last index of the array, width x 4 x height, must be a 32-bit index.
    const int64_t pixels = int64_t(width) * int64_t(height);
    // The limit is 536,870,911 pixels, whose last index 2,147,483,644 still fits in 32 bits. The
    // 64-bit product above cannot overflow. A 2 x 3 picture gives 25 bytes, and a zero side gives
    // 1.
    if (pixels > INT32_MAX / 4) return std::nullopt;
    return pixels * 4 + 1;
}

void SauverPixels(const std::vector<uint8_t>& bytes, const QString& path, int32_t width,
                  int32_t height) {
    // The old file goes first, so that a failed write never leaves an older
    // picture behind to be read back as this one.
    if (FichierExiste(path)) QFile::remove(path);
    qb::BinaryWriter head;
    head.writeInt32(width);
    head.writeInt32(height);
    qb::SaveFileWriter file(path);
    // The tests run in order and stop at the first failure, so commit is reached only with header
    // and pixels both written.
    if (file.open() && file.write(head.bytes()) &&
        file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())))
        file.commit();
}

bool ChargerPixels(std::vector<uint8_t>& bytes, const QString& path, int32_t& width,
                   int32_t& height) {
    if (!FichierExiste(path)) return false;
    // The largest block TaillePixels accepts, after its header.
    const std::unique_ptr<QFile> opened = qb::OuvrirFichierOrdinaire(path, kRawHeaderSize + (int64_t(INT32_MAX / 4) * 4 + 1));
    if (!opened) return false;
    QFile& file = *opened;
    int32_t fileWidth = 0, fileHeight = 0;
    if (!ReadRawHeader(file, fileWidth, fileHeight)) return false;
    const std::optional<int64_t> blockSize = TaillePixels(fileWidth, fileHeight);
    // Checked before the resize, so a header stating a huge picture in a short file allocates
    // nothing. A 2 x 3 picture needs at least 8 + 25 = 33 bytes.
    if (!blockSize || file.size() - kRawHeaderSize < *blockSize) return false;

    bytes.resize(size_t(*blockSize));
    if (file.read(reinterpret_cast<char*>(bytes.data()), *blockSize) != *blockSize) {
        bytes.clear();
        return false;
    }
    // The caller's width and height change only once the whole block has been read.
    width = fileWidth;
    height = fileHeight;
    return true;
}

// --- Keys, mouse and windows ---------------------------------------------

namespace {
// The last key-down the adapter noted: its code and the layout's text.
struct ToucheNotee {
    // Distinguishes a noted key from the initial state, whose code 0 would otherwise match a query
    // for key 0.
    bool notee = false;
    int32_t code = 0;
    QString texte;
};
ToucheNotee& DerniereTouche() {
    static ToucheNotee touche;
    return touche;
}
} // namespace

void NoterToucheClavier(int32_t virtualKey, const QString& texte) {
    DerniereTouche() = {true, virtualKey, texte};
}

QString ConvertirToucheEnCaractere(int32_t virtualKey) {
    const ToucheNotee& notee = DerniereTouche();
    // The noted text wins even when empty, as for a dead key; the table below serves only keys
    // other than the last one noted.
    if (notee.notee && notee.code == virtualKey) return notee.texte;
    const Qt::KeyboardModifiers modifiers = QGuiApplication::queryKeyboardModifiers();
    return LayoutFreeCharacter(virtualKey, modifiers.testFlag(Qt::ShiftModifier),
                               modifiers.testFlag(Qt::ControlModifier));
}

bool SourisSurFenetre(const QWidget* window) {
    // widgetAt returns null when no widget of the program is under the pointer, so a null window
    // would otherwise compare equal.
    if (!window) return false;
    return QApplication::widgetAt(QCursor::pos()) == window;
}

// --- Binary digits -------------------------------------------------------

int32_t ConvertirBinaireEnNombre(const QString& digits, bool* ok) {
    // Set first so that each early return below reports failure. An empty text passes through the
    // loop and gives 0 with ok true.
    if (ok) *ok = false;
    int64_t sum = 0;
    const qsizetype count = digits.size();
    for (qsizetype i = 0; i < count; ++i) {
        const char16_t c = digits.at(i).unicode();
        // Digits 2 to 9 are accepted with their value: "12" gives 1 x 2 + 2 = 4.
        if (c < u'0' || c > u'9') return 0;
        const int64_t digit = c - u'0';
        const qsizetype position = count - 1 - i;
        // Zeros are skipped before the position test, so leading zeros of any number do no harm.
        if (digit == 0) continue;
        // Keeps the shift within 64 bits; the sum test then refuses whatever exceeds INT32_MAX,
        // such as a 1 at position 31.
        if (position > 31) return 0;
        sum += digit << position;
        if (sum > INT32_MAX) return 0;
    }
    if (ok) *ok = true;
    return int32_t(sum);
}

QString ConvertirNombreEnBinaire(int32_t number) {
    if (number < 0 || number > 127) return QString();
    QString digits;
    // Remainders come lowest digit first, hence prepend: 5 gives "101", padded to "0000101". For 0
    // the loop never runs and the padding supplies all seven digits.
    for (int32_t n = number; n > 0; n /= 2) digits.prepend(QLatin1Char(n % 2 ? '1' : '0'));
    return digits.rightJustified(7, QLatin1Char('0'));
}

// --- Start-up tests ------------------------------------------------------

bool EstSystemeFrancais() { return EstSystemeFrancais(QLocale::system()); }

// The country plays no part: Canadian or Belgian French counts as well.
bool EstSystemeFrancais(const QLocale& locale) { return locale.language() == QLocale::French; }

bool EstEnvironnementDeveloppement() { return false; }

int32_t CalculerBudgetMemoire() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    // sysconf gives -1 on failure, which must be caught before the casts to unsigned; the budget
    // is then 0.
    if (pages <= 0 || pageSize <= 0) return 0;
    return CalculerBudgetMemoire(uint64_t(pages) * uint64_t(pageSize));
}

int32_t CalculerBudgetMemoire(uint64_t physicalBytes) {
    // The quotient goes through a 32-bit float before it is floored, as the
    // budget always has.
    constexpr uint64_t kDivisor = 28'000'000;
    // Whole quotient and remainder are converted separately: 16 GiB (17,179,869,184 bytes) gives
    // 613 + 0.567, so a budget of 613.
    const double megabytes =
        double(physicalBytes / kDivisor) + double(physicalBytes % kDivisor) / double(kDivisor);
    // The float can round up to the next integer before the floor: 613.99999 becomes 614. Dropping
    // the cast would change the budget for such sizes.
    return int32_t(std::floor(static_cast<float>(megabytes)));
}

} // namespace mod_Api
