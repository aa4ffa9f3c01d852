// The display colour transform: from the RGB profile the user chose to the
// monitor's profile. Presentation passes the composed canvas through it on
// its way to the screen; the back buffer itself stays in the document's RGB.
#ifndef CANVAS_TRANSFORMATIONECRAN_H
#define CANVAS_TRANSFORMATIONECRAN_H

#include <QByteArray>
#include <QImage>
#include <memory>

class TransformationEcran {
public:
    // From two ICC profiles held in memory; an empty profile stands for sRGB.
    // Null when either profile cannot be read or the transform cannot be made.
    static std::shared_ptr<TransformationEcran> Creer(const QByteArray& profilSource,
                                                          const QByteArray& profilEcran);
    ~TransformationEcran();
    TransformationEcran(const TransformationEcran&) = delete;
    TransformationEcran& operator=(const TransformationEcran&) = delete;

    // Translates a 32-bit picture (ARGB32 or its premultiplied form, opaque
    // for the canvas) in place; alpha is kept. False when nothing was done.
    bool Traduire(QImage& image) const;

private:
    explicit TransformationEcran(void* transform) : transform_(transform) {}
    void* transform_ = nullptr; // cmsHTRANSFORM
};

#endif
