#include "platform/thumbnail_list.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QImageReader>
#include <QMouseEvent>
#include <QPixmap>

#include <algorithm>

namespace qb {

ThumbnailList::ThumbnailList(QWidget* parent) : QListWidget(parent) {
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) { ElementCourantChange(row); });
}

void ThumbnailList::Initialize() {
    setViewMode(QListView::IconMode);
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setUniformItemSizes(true);
    SetThumbnailSize(taille_);
}

void ThumbnailList::SetThumbnailSize(int size) {
    taille_ = std::clamp(size, kTailleMin, kTailleMax);
    setIconSize(QSize(taille_, taille_));
}

void ThumbnailList::Clear() {
    const QSignalBlocker bloque(this);
    clear();
}

int ThumbnailList::ItemFindState(int start, bool focused) const {
    for (int i = std::max(0, start + 1); i < count(); ++i) {
        if (focused ? i == currentRow() : item(i)->isSelected()) return i;
    }
    return -1;
}

QString ThumbnailList::ItemText(int index) const {
    const QListWidgetItem* element = item(index);
    return element ? element->text() : QString();
}

bool ThumbnailList::ItemSelected(int index) const {
    const QListWidgetItem* element = item(index);
    return element && element->isSelected();
}

void ThumbnailList::SetItemSelected(int index, bool selected) {
    QListWidgetItem* element = item(index);
    if (!element) return;
    if (selected) setCurrentRow(index);
    element->setSelected(selected);
}

QImage ThumbnailList::ReadThumbnail(const QString& path, int side) {
    QImageReader lecteur(path);
    lecteur.setAllocationLimit(kLimiteLectureMo);
    const QSize taille = lecteur.size();
    if (!taille.isValid() || taille.isEmpty()) return {};
    // The allocation limit guards the decoder; the size read first keeps a
    // huge picture from being tried at all.
    if (qint64(taille.width()) * taille.height() * 4 > qint64(kLimiteLectureMo) << 20) return {};
    lecteur.setScaledSize(taille.scaled(side, side, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    return lecteur.read();
}

void ThumbnailList::AddPicture(const QString& path) {
    auto* element = new QListWidgetItem(QFileInfo(path).fileName());
    const QImage vignette = ReadThumbnail(path, taille_);
    if (!vignette.isNull()) element->setIcon(QIcon(QPixmap::fromImage(vignette)));
    const QSignalBlocker bloque(this);
    addItem(element);
}

void ThumbnailList::AddName(const QString& name) {
    auto* element = new QListWidgetItem(name);
    // A thumbnail over a line of its name, with the view's margins.
    element->setSizeHint(QSize(taille_ * 3 / 2, taille_ + fontMetrics().height() + 8));
    const QSignalBlocker bloque(this);
    addItem(element);
}

bool ThumbnailList::LoadFolder(const QString& folder, const std::function<bool()>& stop) {
    QStringList filtres;
    for (const QByteArray& f : QImageReader::supportedImageFormats()) filtres << QStringLiteral("*.") + QString::fromLatin1(f);
    const QStringList fichiers = QDir(folder).entryList(filtres, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& f : fichiers) {
        QCoreApplication::processEvents();
        if (stop && stop()) return false;
        AddPicture(QDir(folder).filePath(f));
    }
    return true;
}

void ThumbnailList::ElementCourantChange(int index) {
    if (sansClic_ || index < 0) return;
    if (ItemClick) ItemClick(index);
}

namespace {

// A press or release that chooses nothing: the right button, or Shift alone
// or Ctrl alone held.
bool SansChoix(const QMouseEvent& event) {
    const Qt::KeyboardModifiers m = event.modifiers();
    return event.button() == Qt::RightButton || m == Qt::ShiftModifier || m == Qt::ControlModifier;
}

} // namespace

void ThumbnailList::mousePressEvent(QMouseEvent* event) {
    const QListWidgetItem* sous = itemAt(event->position().toPoint());
    sansClic_ = SansChoix(*event);
    courantAvantClic_ = currentRow();
    QListWidget::mousePressEvent(event);
    sansClic_ = false;
    if (event->button() != Qt::RightButton) return;
    if (sous && ItemRightClick) ItemRightClick(row(sous));
    else if (!sous && RightClick) RightClick();
}

// The view may make the pressed item current only at the release: the same
// buttons and keys choose nothing there either.
void ThumbnailList::mouseReleaseEvent(QMouseEvent* event) {
    sansClic_ = SansChoix(*event);
    QListWidget::mouseReleaseEvent(event);
    // A click on the item already current changes nothing in the view, yet
    // it is the user's choice all the same.
    const QListWidgetItem* sous = itemAt(event->position().toPoint());
    const bool memeElement = sous && row(sous) == currentRow() && currentRow() == courantAvantClic_;
    if (!sansClic_ && event->button() == Qt::LeftButton && memeElement && ItemClick) ItemClick(currentRow());
    sansClic_ = false;
}

void ThumbnailList::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    if (GotFocus) GotFocus();
}

void ThumbnailList::startDrag(Qt::DropActions) {
    if (BeginDrag) BeginDrag();
}

} // namespace qb
