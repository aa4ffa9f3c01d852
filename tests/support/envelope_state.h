// The envelope editing state a test leaves behind, put back as a program
// that never edited an envelope has it: the participants and their places,
// the measured guides, the envelope kind and its handles.
#ifndef TESTS_SUPPORT_ENVELOPE_STATE_H
#define TESTS_SUPPORT_ENVELOPE_STATE_H

#include "document/state_transformation.h"
#include "platform/vb_numbers.h"
#include "ui/state_ribbon.h"
#include "vector/mod_TransformationNonLineaire.h"

namespace qbtest {

inline void OublierEnveloppe() {
    namespace T = mod_TransformationNonLineaire;
    namespace D = mod_Declaration;
    T::ObjetsConcernes.clear();
    T::Participants.clear();
    T::CoordonneesRelatives.clear();
    T::PointsDepart.clear();
    T::LongueursGuideA.clear();
    T::LongueursGuideB.clear();
    T::IdentiteGuideA = T::IdentiteGuideB = 0;
    D::TypeTNL = 0;
    for (PoigneeTNL* p : {&D::PoigneeTNLAngle1, &D::PoigneeTNLAngle2, &D::PoigneeTNLAxe, &D::PoigneeTNLCentre})
        *p = PoigneeTNL{};
    D::PoigneesTNLConstruites = D::SurvolPoigneeTNL = D::IgnorerActualisationTNL = vb::False;
}

} // namespace qbtest

#endif
