// What a tool leaves on the canvas goes when another tool takes over: with
// the fill tool's gradient handles shown, entering each tool leaves the
// canvas showing no handle, as a redraw of the page shows it.
#include "canvas/mod_Tracer.h"
#include "document/ObjetDessin.h"
#include "document/command_ids.h"
#include "document/tool_modes.h"
#include "support/canvas_gestures.h"
#include "support/window_fixture.h"

#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;
using qbtest::Ecran;

using ToolEntryCanvasTest = ReadyWindowTest;

TEST_F(ToolEntryCanvasTest, NoHandleOfTheFillToolStaysOnTheCanvasOfTheNextTool) {
    const struct {
        int32_t bouton, mode;
    } outils[] = {
        {2000, tool_modes::OutilSelection}, {2003, tool_modes::OutilRectangle},  {2007, tool_modes::OutilMainLevee},
        {2008, tool_modes::OutilBezier},    {2009, tool_modes::OutilTexte},      {2010, tool_modes::OutilTableau},
        {2013, tool_modes::OutilCalligraphie}, {2015, tool_modes::OutilGlyphe}, {2018, tool_modes::OutilTransformation},
        {2019, tool_modes::OutilOmbre},     {2030, tool_modes::OutilForme},
    };
    for (const auto& o : outils) {
        SCOPED_TRACE(o.bouton);
        const int k = qbtest::DessinerRectangle(*window, {100, 100}, {300, 200});
        ASSERT_GT(k, 0);
        Commande(command_ids::FillKindFirst + 1);
        ASSERT_EQ(D::ModeOutil, tool_modes::OutilRemplissage);
        const PointF fin = D::Objets[size_t(k)].CadreRemplissage[1];
        const QRgb poignee = mod_Tracer::ImagePresentee().pixel(Ecran({fin.X, fin.Y}));
        // The tips the glyph and shadow tools show on entry, answered.
        script.answerMessage(vb::vbOK);
        Commande(o.bouton);
        ASSERT_EQ(D::ModeOutil, o.mode);
        EXPECT_NE(mod_Tracer::ImagePresentee().pixel(Ecran({fin.X, fin.Y})), poignee);
        Commande(2000);
    }
}

} // namespace
