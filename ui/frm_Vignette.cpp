#include "ui/frm_Vignette.h"

#include "core/state_resources.h"
#include "document/state_editing.h"
#include "document/tool_modes.h"
#include "i18n/mod_Caption.h"
#include "platform/vb_numbers.h"
#include "ui/frm_SVG.h"
#include "ui/mod_Vignette.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPaintEvent>
#include <QPointer>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>

namespace D = mod_Declaration;

namespace {

QPointer<frm_Vignette> g_instance;

constexpr int kLargeurBarre = 16;
constexpr int ToucheEntree = 13;

bool ModePeinture() { return D::ModeOutil == tool_modes::OutilRetouche; }

// The list's picture box: it shows the last picture presented.
class BoiteImage : public QWidget {
public:
    BoiteImage(frm_Vignette& panneau, QWidget* parent) : QWidget(parent), panneau_(panneau) {
        setObjectName(QStringLiteral("picLayer"));
        setAutoFillBackground(false);
        setFocusPolicy(Qt::ClickFocus);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        p.fillRect(event->rect(), Qt::white);
        p.drawImage(QPoint(0, 0), panneau_.ImagePresentee());
    }
    void resizeEvent(QResizeEvent*) override { mod_Vignette::DessinerCalques(0, 0, false, false); }

private:
    frm_Vignette& panneau_;
};

} // namespace

frm_Vignette* frm_Vignette::Instance() { return g_instance.data(); }

frm_Vignette::frm_Vignette(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frm_Vignette"));
    g_instance = this;
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);

    CommandBars = new QToolBar(QStringLiteral("Standard"), this);
    // The new-layer button shows caption 463 as its text and as its tooltip.
    QAction* nouveau = CommandBars->addAction(mod_Caption::CaptionOuVide(463));
    nouveau->setToolTip(nouveau->text());
    nouveau->setObjectName(QStringLiteral("cmd100"));
    QObject::connect(nouveau, &QAction::triggered, this, [this] { CommandBars_Execute(100); });
    disposition->addWidget(CommandBars);

    cnrLayer = new QWidget(this);
    cnrLayer->setObjectName(QStringLiteral("cnrLayer"));
    cnrLayer->setAutoFillBackground(true);
    QPalette fond = cnrLayer->palette();
    fond.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    cnrLayer->setPalette(fond);
    disposition->addWidget(cnrLayer, 1);

    picLayer = new BoiteImage(*this, cnrLayer);
    picLayer->installEventFilter(this);

    txtTitre = new QLineEdit(picLayer);
    txtTitre->setObjectName(QStringLiteral("txtTitre"));
    txtTitre->resize(360, 19);
    txtTitre->hide();
    txtTitre->installEventFilter(this);

    vScroll = new QScrollBar(Qt::Vertical, cnrLayer);
    vScroll->setObjectName(QStringLiteral("vScroll"));
    vScroll->setRange(0, 0);
    vScroll->hide();
    QObject::connect(vScroll, &QScrollBar::valueChanged, this, [this] { vScroll_Change(); });
    cnrLayer->installEventFilter(this);
}

frm_Vignette::~frm_Vignette() {
    if (g_instance.data() == this) g_instance.clear();
}

int frm_Vignette::HauteurConteneur() const { return cnrLayer ? cnrLayer->height() : 0; }

void frm_Vignette::SetScrollLayer(int32_t HauteurVignette) {
    const int32_t reste = HauteurVignette - HauteurConteneur();
    if (reste <= 0) {
        D::DecalageCalques = 0;
        vScroll->hide();
    } else {
        vScroll->setPageStep(reste);
        vScroll->setSingleStep(std::max(1, int(std::lround(reste / 10.0))));
        vScroll->setRange(0, reste);
        vScroll->show();
    }
    cnrLayer_Resize();
}

void frm_Vignette::Presenter(const QImage& surface) {
    // Only the part the box can show is copied.
    const QSize taille = picLayer ? picLayer->size().boundedTo(surface.size()) : QSize();
    image_ = taille.isEmpty() ? QImage() : surface.copy(QRect(QPoint(0, 0), taille));
    if (picLayer) picLayer->update();
}

void frm_Vignette::cnrLayer_Resize() {
    if (!cnrLayer || !picLayer) return;
    const int barre = vScroll->isHidden() ? 0 : kLargeurBarre;
    vScroll->setGeometry(cnrLayer->width() - barre, 0, barre, cnrLayer->height());
    picLayer->setGeometry(0, 0, std::max(0, cnrLayer->width() - barre), cnrLayer->height());
}

void frm_Vignette::CommandBars_Execute(int32_t id) {
    if (ModePeinture() && id != 23106 && id != 23107) return;
    switch (id) {
    case 100: mod_Vignette::NouveauCalque(); break;
    case 105:
        if (D::ObjetCourant >= 1 && size_t(D::ObjetCourant) < D::Objets.size()) {
            vb::Bool16& verrou = D::Objets[size_t(D::ObjetCourant)].Verrouille;
            verrou = verrou != 0 ? vb::False : vb::True;
            mod_Vignette::DessinerCalques(0, 0, false, false);
        }
        break;
    case 23105: mod_Vignette::RenommerCalque(); break;
    case 23106: mod_Vignette::VerrouillerCalques(); break;
    case 23107: mod_Vignette::DeverrouillerCalques(); break;
    default: break;
    }
}

void frm_Vignette::picLayer_KeyDown(QKeyEvent* event) {
    if (frm_SVG* fenetre = frm_SVG::Instance()) fenetre->picDraw_KeyDown(event);
}

void frm_Vignette::txtTitre_KeyUp(int KeyCode) {
    if (KeyCode != ToucheEntree) return;
    if (D::ObjetCourant >= 1 && size_t(D::ObjetCourant) < D::Objets.size())
        D::Objets[size_t(D::ObjetCourant)].Nom = txtTitre->text();
    txtTitre->hide();
    mod_Vignette::ActualiserListeCalques();
    mod_Vignette::DessinerCalques(0, 0, false, false);
}

void frm_Vignette::vScroll_Change() {
    txtTitre->hide();
    D::DecalageCalques = vScroll->isHidden() ? 0 : -vScroll->value();
    mod_Vignette::DessinerCalques(0, 0, false, false);
}

bool frm_Vignette::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cnrLayer && event->type() == QEvent::Resize) {
        cnrLayer_Resize();
    } else if (watched == picLayer && event->type() == QEvent::KeyPress) {
        picLayer_KeyDown(static_cast<QKeyEvent*>(event));
        return true;
    } else if (watched == txtTitre && event->type() == QEvent::KeyRelease) {
        const int touche = static_cast<QKeyEvent*>(event)->key();
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) txtTitre_KeyUp(ToucheEntree);
    }
    return QWidget::eventFilter(watched, event);
}
