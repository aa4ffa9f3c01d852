#include "platform/spin_edit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSpinBox>

namespace qb {

namespace {

// The width of a field drawn with option, whose edit is hauteurEdit high,
// that shows texte whole: as the field measures its own size hint from its range.
int LargeurChamp(const QAbstractSpinBox& champ, const QStyleOptionSpinBox& option, int hauteurEdit,
                 const QString& texte) {
    // Two pixels for the cursor, as the field keeps.
    const QSize contenu(champ.fontMetrics().horizontalAdvance(texte + QLatin1Char(' ')) + 2, hauteurEdit);
    return champ.style()->sizeFromContents(QStyle::CT_SpinBox, &option, contenu, &champ).width();
}

} // namespace

SpinEdit::SpinEdit(QWidget* parent) : QSpinBox(parent) {
    setRange(-1000000, 1000000);
    connect(this, &QSpinBox::valueChanged, this, [this](int) {
        if (Change_) Change_();
    });
    // An emptied text changes no value; its owner still hears of it.
    connect(lineEdit(), &QLineEdit::textChanged, this, [this](const QString&) {
        if (Text().isEmpty() && Change_) Change_();
    });
}

QString SpinEdit::Text() const { return lineEdit()->text().trimmed(); }

int SpinEdit::LargeurPour(const QString& texte) const {
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    return LargeurChamp(*this, option, lineEdit()->sizeHint().height(), texte);
}

void SpinEdit::SetText(const QString& text) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (ok && v >= minimum() && v <= maximum()) {
        if (v != value()) {
            setValue(v);
            return;
        }
        lineEdit()->setText(text.trimmed());
        return;
    }
    lineEdit()->setText(text.trimmed());
}

void SpinEdit::stepBy(int steps) {
    if (pasManuel_) {
        if (SpinDemande_ && steps != 0) SpinDemande_(steps > 0 ? 0 : 1);
        return;
    }
    const int before = value();
    QSpinBox::stepBy(steps);
    if (value() != before && Spin_) Spin_(steps > 0 ? 1 : -1);
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const {
    if (pasManuel_) return StepUpEnabled | StepDownEnabled;
    return QSpinBox::stepEnabled();
}

void SpinEdit::keyPressEvent(QKeyEvent* event) {
    if (KeyPress_ && !event->text().isEmpty()) {
        int key = event->text().at(0).unicode();
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) key = 13;
        KeyPress_(key);
        if (key == 0) return;
    } else if (KeyPress_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        int key = 13;
        KeyPress_(key);
        if (key == 0) return;
    }
    QSpinBox::keyPressEvent(event);
}

SpinEditReel::SpinEditReel(QWidget* parent) : QDoubleSpinBox(parent) {
    setRange(-1000000, 1000000);
    setDecimals(3);
    connect(this, &QDoubleSpinBox::valueChanged, this, [this](double) {
        if (Change_) Change_();
    });
}

QString SpinEditReel::Text() const { return lineEdit()->text().trimmed(); }

// Measured as the field measures its own size hint from its range.
int SpinEditReel::LargeurPour(const QString& texte) const {
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    return LargeurChamp(*this, option, lineEdit()->sizeHint().height(), texte);
}

// Users type a decimal comma as often as a point. Qt would read a "," the
// locale does not take as its decimal point as a thousands separator and drop
// it, so that "100,5" typed in the position panel became 1005.
QString SpinEditReel::AvecPointDecimal(QString texte) const {
    const QString point = locale().decimalPoint();
    texte.replace(QLatin1Char(','), point);
    texte.replace(QLatin1Char('.'), point);
    return texte;
}

// The typed text is rewritten with the locale's decimal point: the owners
// that read the field's text (the border width) read it with the locale.
QValidator::State SpinEditReel::validate(QString& input, int& pos) const {
    input = AvecPointDecimal(input);
    const QString separateur = locale().groupSeparator();
    if (!separateur.isEmpty() && input.contains(separateur)) return QValidator::Invalid;
    return QDoubleSpinBox::validate(input, pos);
}

double SpinEditReel::valueFromText(const QString& text) const {
    return QDoubleSpinBox::valueFromText(AvecPointDecimal(text));
}

// Qt's own repair removes the thousands separators: the decimal point is
// read first so that a comma is not taken for one.
void SpinEditReel::fixup(QString& input) const {
    input = AvecPointDecimal(input);
    QDoubleSpinBox::fixup(input);
}

void SpinEditReel::stepBy(int steps) {
    if (SpinDemande_ && steps != 0) SpinDemande_(steps > 0 ? 0 : 1);
}

QAbstractSpinBox::StepEnabled SpinEditReel::stepEnabled() const { return StepUpEnabled | StepDownEnabled; }

int16_t SpinEditReel::MasqueModificateurs(Qt::KeyboardModifiers modifiers) {
    return int16_t((modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
                   (modifiers & Qt::AltModifier ? 4 : 0));
}

// The owner hears of the key before the field steps on an arrow key, so that
// the modifier it holds chooses the step.
void SpinEditReel::keyPressEvent(QKeyEvent* event) {
    if (KeyDown_) KeyDown_(event->key(), MasqueModificateurs(event->modifiers()));
    QDoubleSpinBox::keyPressEvent(event);
}

void SpinEditReel::keyReleaseEvent(QKeyEvent* event) {
    QDoubleSpinBox::keyReleaseEvent(event);
    if (KeyUp_) KeyUp_(event->key(), MasqueModificateurs(event->modifiers()));
}

void SpinEditReel::mousePressEvent(QMouseEvent* event) {
    if (MouseDown_) MouseDown_();
    QDoubleSpinBox::mousePressEvent(event);
}

void SpinEditReel::mouseReleaseEvent(QMouseEvent* event) {
    QDoubleSpinBox::mouseReleaseEvent(event);
    if (MouseUp_) MouseUp_();
}

} // namespace qb
