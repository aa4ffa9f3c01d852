// The holder's calligraphy nib pickers: the button that shows the chosen nib
// and the row of the nine nib pictures it opens. The pictures are drawn from
// the nibs' own outlines, so each shows the stroke it makes.
#include "ui/frm_Controles.h"

#include "brushes/calligraphy_nibs.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/main_window.h"
#include "platform/vb_numbers.h"
#include "ui/frm_Controles_holder.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolButton>

namespace {

namespace D = mod_Declaration;

constexpr int kLargeur = 36, kHauteur = 18;

// A horizontal stroke drawn with nib `nib`: the flat nib at 45 degrees is
// a slanted band, the nib across the stroke a band of even width, the
// profiled nibs their width profile.
QPixmap ImagePlume(int nib) {
    QPixmap image(kLargeur, kHauteur);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double milieu = kHauteur / 2.0, W = kHauteur / 2.0 - 2, x0 = 3, x1 = kLargeur - 3;
    QPainterPath chemin;
    if (nib == 0) {
        chemin.addPolygon(QPolygonF({{x0 + W, milieu - W}, {x1, milieu - W}, {x1 - W, milieu + W}, {x0, milieu + W}}));
    } else if (nib == 1) {
        chemin.addRoundedRect(QRectF(x0, milieu - W / 2, x1 - x0, W), W / 2, W / 2);
    } else {
        const int pas = 24;
        auto h = [&](int i) { return calligraphy_nibs::DemiLargeur(nib, float(W), float(i), float(pas)); };
        QPolygonF bord;
        for (int i = 0; i <= pas; ++i) bord << QPointF(x0 + (x1 - x0) * i / pas, milieu - h(i));
        for (int i = pas; i >= 0; --i) bord << QPointF(x0 + (x1 - x0) * i / pas, milieu + h(i));
        chemin.addPolygon(bord);
    }
    p.fillPath(chemin, Qt::black);
    return image;
}

QToolButton* BoutonPlume(QWidget* parent, const QString& nom, const QPixmap& image) {
    auto* bouton = new QToolButton(parent);
    bouton->setObjectName(nom);
    bouton->setIcon(QIcon(image));
    bouton->setIconSize(image.size());
    bouton->setAutoRaise(true);
    return bouton;
}

} // namespace

void frm_Controles::CreerPlumes() {
    const struct {
        QWidget* frm_Controles::*cnr;
        QToolButton* frm_Controles::*choisie;
        QFrame* frm_Controles::*selection;
        std::array<QToolButton*, 9> frm_Controles::*images;
        const char* suffixe;
        void (frm_Controles::*clic)(int);
    } variantes[] = {
        {&frm_Controles::cnrCalli, &frm_Controles::imgCalliSelected, &frm_Controles::cnrCalliSelection,
         &frm_Controles::imgCalli, "", &frm_Controles::imgCalli_Click},
        {&frm_Controles::cnrCalli15, &frm_Controles::imgCalliSelected15, &frm_Controles::cnrCalliSelection15,
         &frm_Controles::imgCalli15, "15", &frm_Controles::imgCalli15_Click},
    };
    for (const auto& v : variantes) {
        const QString suffixe = QString::fromLatin1(v.suffixe);
        QWidget* cnr = controles_holder::Conteneur(this, ("cnrCalli" + suffixe).toLatin1().constData());
        this->*v.cnr = cnr;
        QToolButton* choisie = BoutonPlume(cnr, "imgCalliSelected" + suffixe, ImagePlume(D::ModeCalligraphie));
        cnr->layout()->addWidget(choisie);
        this->*v.choisie = choisie;
        // The row drops down under the button, over whatever is below it.
        auto* selection = new QFrame(cnr, Qt::Popup);
        selection->setObjectName("cnrCalliSelection" + suffixe);
        selection->setFrameShape(QFrame::StyledPanel);
        auto* rangee = new QHBoxLayout(selection);
        rangee->setContentsMargins(2, 2, 2, 2);
        rangee->setSpacing(1);
        this->*v.selection = selection;
        for (int i = 0; i < 9; ++i) {
            const QString nom = QStringLiteral("imgCalli%1(%2)").arg(suffixe).arg(i);
            QToolButton* image = BoutonPlume(selection, nom, ImagePlume(i));
            rangee->addWidget(image);
            (this->*v.images)[size_t(i)] = image;
            const auto clic = v.clic;
            connect(image, &QToolButton::clicked, this, [this, clic, i] { (this->*clic)(i); });
        }
        connect(choisie, &QToolButton::clicked, this, [choisie, selection] {
            selection->move(choisie->mapToGlobal(QPoint(0, choisie->height())));
            selection->show();
        });
    }
}

void frm_Controles::ChoisirPlume(int index, QToolButton* choisie, QFrame* selection,
                                 const std::array<QToolButton*, 9>& images) {
    if (index < 0 || index >= 9) return;
    D::ModeCalligraphie = index;
    if (choisie && images[size_t(index)]) choisie->setIcon(images[size_t(index)]->icon());
    if (selection) selection->hide();
    D::PlumeSuitTrait = vb::ToBool16(index == 1);
    main_window::Redessiner(true);
}

void frm_Controles::imgCalli_Click(int index) { ChoisirPlume(index, imgCalliSelected, cnrCalliSelection, imgCalli); }

void frm_Controles::imgCalli15_Click(int index) {
    ChoisirPlume(index, imgCalliSelected15, cnrCalliSelection15, imgCalli15);
}
