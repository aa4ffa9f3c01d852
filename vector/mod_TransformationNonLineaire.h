// Envelope editing (tool mode 16): the shapes that take part (the
// participants) are bent between two guide objects appended at the end of
// the page's objects, guide B first and guide A after it. Kind 0 bends them
// between a top and a bottom guide, kind 1 between a left and a right guide,
// kind 2 around a ring of two elliptical arcs centred on the page
// (mod_Declaration::TypeTNL). Every mapping starts from the participants'
// points as they were when editing started, measured along each guide by
// its length.
#ifndef VECTOR_MOD_TRANSFORMATIONNONLINEAIRE_H
#define VECTOR_MOD_TRANSFORMATIONNONLINEAIRE_H

#include "document/ObjetDessin.h"
#include "platform/vb_numbers.h"
#include "tarnwick/tarnwick.h"

#include <cstdint>
#include <vector>

namespace mod_TransformationNonLineaire {

// A rectangle of document units.
struct RectBornes {
    float X = 0;
    float Y = 0;
    float Largeur = 1;
    float Hauteur = 1;
};

// One participant as editing found it: who it is, its node count then and
// where its points start in CoordonneesRelatives. A participant whose node
// count changed since (a point added or deleted) is left as it is.
struct Participant {
    uint64_t Identite = 0;
    int32_t NombreNoeuds = 0;
    int32_t Debut = 0;
};

// Per object index of the page when editing started (two more for the
// guides, left False): the object takes part. Empty while not editing.
inline std::vector<vb::Bool16> ObjetsConcernes;
// The participants' bounds when editing started; sides at least 1.
inline RectBornes BornesObjets;
// The two guides flattened, with the length along each from its first point.
inline std::vector<PointLongueur> LongueursGuideA, LongueursGuideB;
// Every point of every participant's nodes (start, two control points, end)
// relative to BornesObjets: 0 at the left (top) edge, 1 at the right (bottom).
inline std::vector<PointF> CoordonneesRelatives;
// The participants, sorted by identity, and their points at the start.
inline std::vector<Participant> Participants;
inline std::vector<PointF> PointsDepart;
// The guides are found by these identities, never by their position: an
// object added or removed meanwhile must not be taken for one.
inline uint64_t IdentiteGuideA = 0, IdentiteGuideB = 0;

// --- Measures -------------------------------------------------------------

// The bounds of the selected and current objects that are not locked, from
// their outline regions, as whole units; (0, 0, 1, 1) when there is none.
RectBornes CalculerBornesObjets();
// Guide A (B) flattened at 1.0 into LongueursGuideA (B); a guide with no
// points leaves its table as it was.
void MesurerGuideA();
void MesurerGuideB();
// Index of guide A (B) on the page, 0 when it is not there.
int32_t IndexGuideA();
int32_t IndexGuideB();

// --- Guides -----------------------------------------------------------------

// One straight open guide along an edge of BornesObjets: horizontal guides
// run left to right, vertical ones top to bottom. Red outline of width 2, no
// fill, no layer; the last free slot is reused. The current object is kept.
void CreerGuideHaut();
void CreerGuideBas();
void CreerGuideGauche();
void CreerGuideDroite();
// The outer and inner arcs of the ring, from AngleDebut clockwise on screen
// to AngleFin; the inner one is EcartArcs smaller, with sides at least 0.1.
// An arc without points appends nothing.
void CreerGuideArcExterieur();
void CreerGuideArcInterieur();
// The sweep of the arcs, degrees, from the start and end angles.
float BalayageArc(float angleDebut, float angleFin);

// --- The ring's handles -------------------------------------------------------

// The ring's start values from the page rectangle and orientation: centre
// of the page, both diameters the shorter side less 40 (at least 1),
// thickness 200, arcs from 260 to 280 degrees.
void ValeursDepartAnneau();
// The point of the ring's middle line in the direction theta (radians,
// counter-clockwise from +x with y up).
PointF CalculerPointArc(float theta);
// The pointer projected onto the middle line; its direction is kept in
// mod_Declaration::AngleDeplacementArc (0 to 2 pi, 2 pi to the right).
PointF ProjeterPoigneeArc(float x, float y);
// Places the four handles from the ring's values and builds their regions.
void CreerRegionsPoignees();
// The angle in degrees, (0, 360], of an angle handle dropped at (x, y).
float AngleDepose(float x, float y);
// The ring's values from the handle that was dropped (the first grabbed of
// start, end, thickness, height), thickness clamped to 20 and the diameters.
void NouvellesValeursAnneau();

// --- Mapping ------------------------------------------------------------------

// Records the participants, their node counts and their points relative to
// BornesObjets.
void CalculerCoordonneesRelatives();
// The point along guide A (B) at the X (Y) of entry n of CoordonneesRelatives
// times the guide's length.
PointF ChercherPointGuideASelonX(int32_t n);
PointF ChercherPointGuideBSelonX(int32_t n);
PointF ChercherPointGuideASelonY(int32_t n);
PointF ChercherPointGuideBSelonY(int32_t n);
// Moves every point of the participants between the two guides (kinds 0
// and 2: top on A, bottom on B; kind 1: left on A, right on B), then
// rebuilds the outline of every object but the guides.
void ProjeterEntreGuidesHautBas();
void ProjeterEntreGuidesGaucheDroite();

// --- Life cycle -------------------------------------------------------------

// Entering mode 16: the participants are the current and selected objects.
void DemarrerTNL();
// After a guide point moved during a drag: the dragged guide measured again,
// the participants mapped and the canvas redrawn.
void ActualiserTNL();
// The release of a drag in mode 16.
void TerminerDeplacementTNL();
// New guides of the current kind (after 1660 to 1662 or a ring handle).
void ReconstruireGuides();
// Kind 0, and editing started afresh (1663); takes no undo snapshot.
void ReinitialiserTNL();
// Leaving mode 16: the guides removed, the participants selected again, and
// one undo snapshot when they changed.
void QuitterTNL();
// Leaves mode 16 for the selection tool when it is on (the commands that
// combine or split the selected objects must not run on the guides).
void SortirModeEnveloppe();

// Replaces the nodes of every selected shape, and of the current one, by
// straight nodes that follow its outline within 0.1; texts, pictures and
// tables are left alone. Redraws and takes one undo snapshot.
void AplatirSelection();
// The flattening of object k (1 to the last): one straight node per point of
// the flattened outline, every figure but the last of an open object closed
// back to its start. Shapes other than kind 5 become plain paths (kind 1).
// An outline without points leaves the object unchanged.
void AplatirObjet(int32_t k);

// Drops the handle regions and the segment path of every node of the object;
// mod_CreerPathRegionBorder::CreerRegion builds them again. The path commands
// call it before they copy or move whole node records.
void LibererRegionsNoeuds(ObjetDessin& objet);

} // namespace mod_TransformationNonLineaire

#endif
