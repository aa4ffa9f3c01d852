/*
 * Writes and reads guide lists as an upper bound and fixed-size records, in the same field order
 * on both sides.
 */
#include "document/guide_codecs.h"

namespace mod_Repere {

// ---- File form ---------------------------------------------------------------

void EcrireReperes(qb::BinaryWriter& w, const std::vector<Repere>& liste) {
    // An empty list also gets bound 0, so one default record follows and it reads back as one
    // guide.
    const int32_t borne = liste.empty() ? 0 : int32_t(liste.size()) - 1;
    w.writeInt32(borne);
    for (int32_t i = 0; i <= borne; ++i) {
        const Repere vide;
        const Repere& g = size_t(i) < liste.size() ? liste[size_t(i)] : vide;
        w.writeInt32(g.Position);
        w.writeInt32(g.Reserve1);
        w.writeInt32(0); // the path is rebuilt on reading
        w.writeInt32(g.Reserve2);
        w.writeInt16(g.EnDeplacement);
    }
}

bool LireReperes(qb::BinaryReader& r, std::vector<Repere>& liste) {
    const int32_t borne = r.readInt32();
    // Checked before allocating; in 64 bits the largest bound plus one cannot overflow. Bound 2
    // needs 54 bytes.
    if (!r.ok() || borne < 0 || (int64_t(borne) + 1) * TailleRecord > r.remaining()) {
        r.fail();
        return false;
    }
    std::vector<Repere> lue(size_t(borne) + 1);
    for (Repere& g : lue) {
        g.Position = r.readInt32();
        g.Reserve1 = r.readInt32();
        (void)r.readInt32(); // stored path: meaningless
        g.Reserve2 = r.readInt32();
        g.EnDeplacement = r.readInt16();
    }
    if (!r.ok()) return false;
    // Replaced only after every read succeeded.
    liste = std::move(lue);
    return true;
}

} // namespace mod_Repere
