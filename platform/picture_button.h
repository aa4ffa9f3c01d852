// A button that shows a picture (and optionally a caption), with a click event.
#ifndef PLATFORM_PICTURE_BUTTON_H
#define PLATFORM_PICTURE_BUTTON_H

#include <QImage>
#include <QToolButton>
#include <functional>

namespace qb {

class PictureButton : public QToolButton {
public:
    explicit PictureButton(QWidget* parent = nullptr);
    void SetPicture(const QImage& picture);
    QImage Picture() const { return picture_; }
    void SetCaption(const QString& caption);

    std::function<void()> Click_;

private:
    QImage picture_;
};

} // namespace qb

#endif
