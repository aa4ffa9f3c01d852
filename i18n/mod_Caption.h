// The texts of the interface language: captions by number from the caption
// table mod_Declaration::Captions, and the texts of the windows by name.
#ifndef I18N_MOD_CAPTION_H
#define I18N_MOD_CAPTION_H

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

class QWidget;

namespace mod_Caption {

// Caption n, or nothing when n lies outside the table (or the table is not
// loaded yet). Callers that must keep a design text when a caption is missing
// use this instead of the getters below. From captions_propres::Premiere on,
// n is one of the program's own captions (captions_propres::Texte), read
// whether or not the table still holds it.
std::optional<QString> TryCaption(int64_t n);

// Caption n, or an empty text when n lies outside the table.
QString CaptionOuVide(int64_t n);

// Caption n, or the window's design text (UTF-8) where the caption is missing
// or still blank, so that no control shows an empty label.
QString CaptionOuDessin(int64_t n, const char* texteDessin);

// Each getter returns caption n + its constant. A number outside the table
// gives an empty text; the sum is never wrapped.
QString GetCaption35(int32_t n);
QString GetCaption50(int32_t n);
QString GetCaption60(int32_t n);
QString GetCaption88(int32_t n);
QString GetCaption134(int32_t n);
QString GetCaption145(int32_t n);
QString GetCaption149(int32_t n);
QString GetCaption159(int32_t n);
QString GetCaption178(int32_t n);
QString GetCaption555(int32_t n);
QString GetCaption660(int32_t n);

// Gives the window named by form.objectName() the texts of the interface
// language. A window without texts of its own here is left unchanged. The
// texts are set in a fixed order; the first caption missing from the table
// stops the work (the texts set before it stay) and makes the result false.
bool TraduireForm(QWidget& form);

// The names of the windows TraduireForm gives texts to, in the order it
// recognises them, and the texts of one of them: the control (empty for the
// window's title), the caption it takes (an own message of
// i18n/captions_propres.h from its first number on) and whether the caption
// is its tooltip rather than its text.
struct TexteFenetre {
    QString controle;
    int caption;
    bool infoBulle = false;
};
QStringList FenetresTraduites();
std::vector<TexteFenetre> TextesFenetre(const QString& nom);

} // namespace mod_Caption

#endif
