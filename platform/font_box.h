// The font box: the installed font families, whose entries the program may
// remove (vertical "@" fonts, fonts that cannot be made), with the list
// access the program uses and a change event; and a font box made on first use.
#ifndef PLATFORM_FONT_BOX_H
#define PLATFORM_FONT_BOX_H

#include <QFontComboBox>
#include <QPointer>
#include <functional>

namespace qb {

class FontBox : public QFontComboBox {
public:
    explicit FontBox(QWidget* parent = nullptr);

    int ListCount() const { return count(); }
    QString List(int index) const { return itemText(index); } // from 0
    void RemoveItem(int index) { removeItem(index); }
    QString Text() const { return currentText(); }
    void SetText(const QString& family);

    // The user chose a family.
    std::function<void()> Change_;

private:
    bool syncing_ = false;
};

// A font box made on its first use. Making a QFontComboBox lists the
// installed families and reads the two icons of its entries through every
// image-format plugin of Qt, which a start-up that shows no font list does
// not need. Use the box through -> or its pointer (both make it); Made()
// looks at it without making it.
class FontComboOnDemand {
public:
    void SetMaker(std::function<QFontComboBox*()> maker) { maker_ = std::move(maker); }
    QFontComboBox* Get();
    QFontComboBox* Made() const { return box_; }
    QFontComboBox* operator->() { return Get(); }
    operator QFontComboBox*() { return Get(); }

private:
    std::function<QFontComboBox*()> maker_;
    QPointer<QFontComboBox> box_;
};

} // namespace qb

#endif
