// A list of picture thumbnails in icon mode, one item per picture file with
// the file name as its text. Thumbnails are read at their shown size with an
// allocation limit: a picture too large to read, or unreadable, keeps an
// empty icon. The events are plain callbacks:
//   ItemClick(i)      the current item became i (also when code selects it),
//                     or a left click fell on the current item i, except for
//                     a click with Shift alone, Ctrl alone or the right button;
//   ItemRightClick(i) a right press on item i; RightClick() one beside the items;
//   BeginDrag()       a drag starts from the items (no drag follows);
//   GotFocus()        the list took the keyboard focus.
#ifndef PLATFORM_THUMBNAIL_LIST_H
#define PLATFORM_THUMBNAIL_LIST_H

#include <QListWidget>
#include <QString>

#include <functional>

namespace qb {

class ThumbnailList : public QListWidget {
public:
    static constexpr int kTailleMin = 32, kTailleMax = 125;
    // The largest picture read for a thumbnail, in megabytes of decoded pixels.
    static constexpr int kLimiteLectureMo = 256;

    explicit ThumbnailList(QWidget* parent = nullptr);

    // Icon mode, one selected item, items laid out again on resize.
    void Initialize();
    // Side of the thumbnails in pixels, kept within 32 to 125.
    void SetThumbnailSize(int size);
    int ThumbnailSize() const { return taille_; }

    void Clear();
    int Count() const { return count(); }
    // The first item after start (-1: from the first) that is the current
    // one when focused is true, or any selected one otherwise; -1 for none.
    int ItemFindState(int start, bool focused) const;
    QString ItemText(int index) const;
    bool ItemSelected(int index) const;
    void SetItemSelected(int index, bool selected);

    // Adds the picture file, named by its file name; its thumbnail is read now.
    void AddPicture(const QString& path);
    // Adds an item whose thumbnail is set later. It takes a thumbnail's room
    // from the start: the view sizes every item as its first.
    void AddName(const QString& name);
    // Lists the folder's picture files by name, letting pending events run
    // between items; stops early when stop() answers true. False when stopped.
    bool LoadFolder(const QString& folder, const std::function<bool()>& stop = {});
    // The thumbnail of a picture file at the given side, or a null picture.
    static QImage ReadThumbnail(const QString& path, int side);

    std::function<void(int)> ItemClick;
    std::function<void(int)> ItemRightClick;
    std::function<void()> RightClick;
    std::function<void()> BeginDrag;
    std::function<void()> GotFocus;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    void ElementCourantChange(int index);
    int taille_ = 64;
    bool sansClic_ = false;
    int courantAvantClic_ = -1;
};

} // namespace qb

#endif
