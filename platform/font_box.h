// The font box: the installed font families, whose entries the program may
// remove (vertical "@" fonts, fonts that cannot be made), with the list
// access the program uses and a change event.
#ifndef PLATFORM_FONT_BOX_H
#define PLATFORM_FONT_BOX_H

#include <QFontComboBox>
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

} // namespace qb

#endif
