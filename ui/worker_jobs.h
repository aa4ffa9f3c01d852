// The main window's worker job table and the posting protocol every poster
// follows.
//
// One table of reason code -> job, as data. The jobs themselves belong to
// their subsystems and are called by their names; a code without a row runs
// nothing. Where a job runs:
//  - Travailleur: on the main window's worker (pixel jobs: they read their
//    parameters as atomics, and a row that lists its values is run again
//    while those moved during a pass);
//  - Interface: on the user-interface thread, through a queued call under the
//    same busy flag and with the same repeat rule, for the jobs that change
//    document records or may ask a question (object colours, text layout);
//  - Porteur: the ribbon holder's preview jobs (frm_Controles::TravailApercu),
//    which keep their own repeat rule and ending.
// A job's ending lowers its busy flag on the user-interface thread, also
// while the job's subsystem is not built.
//
// The protocol (posters on the user-interface thread):
//  1. At the start of an interaction: RedemarrerTravailleur().
//  2. On each change: write the value's global first, then Lancer(code):
//     while the busy flag is down it is raised and the job runs inline
//     (SansThread) or is posted; while it is up nothing happens (a change
//     during a pass is never queued: the pass picks it up).
#ifndef UI_WORKER_JOBS_H
#define UI_WORKER_JOBS_H

#include <array>
#include <cstdint>
#include <functional>
#include <span>

class MTConnector;

namespace worker_jobs {

enum class Fil : uint8_t { Travailleur, Interface, Porteur };

// The values a pass used; the pass runs again while they differ afterwards.
using Valeurs = std::array<int32_t, 4>;

struct Travail {
    int32_t code;
    Fil fil;
    // The job (null for the holder's rows).
    void (*executer)();
    // The holder's code of a Porteur row (codes 51 and 90 run 0 and 4).
    int32_t codePorteur;
    // The values the pass repeats on, or null (the job repeats itself).
    Valeurs (*valeurs)();
    // Lowers the job's busy flag on the user-interface thread (the 3D
    // torsion's also installs its result); null for the jobs whose ending
    // belongs to someone else.
    void (*fin)();
};

std::span<const Travail> Table();
// The row of a code, or null.
const Travail* Trouver(int32_t code);

// The main window's connector, set when it loads and withdrawn when it goes.
void DefinirConnecteur(MTConnector* connecteur);
MTConnector* Connecteur();
// A job runs or waits on the connector's worker, whatever the busy flag says
// (a job's ending can lower the flag of the job started after it).
bool TravailEnCours();
// The busy flag is up or a job runs or waits on the worker: the commands and
// keys that replace the working pictures and pixel arrays wait.
bool ImagesEnTravail();
// Lowers ActionEnCours, as the canvas's and the layer and page panels'
// repaints do once the command that raised it is done, unless a job runs or
// waits on a worker of the program: that job's own ending lowers the flag,
// and until then no command may change the pictures and records it works on.
void BaisserActionHorsTravail();

// Runs the job of code on the calling thread (the worker's MTC_ThreadCallUs):
// a Travailleur row runs here and queues its ending, an Interface row is
// handed to the user-interface thread, a Porteur row goes to the holder. A
// code without a row does nothing.
void Executer(int32_t code);

// Step 1: a fresh worker for the next job (nothing with SansThread). With a
// job running, it is only asked to stop; the next post starts the fresh one.
void RedemarrerTravailleur();
// The job under way on the main window's worker, if any, is asked to stop and
// waited for, whatever the busy flag says (it may have been lowered by the
// ending of an earlier job); a fresh worker takes the next post. The job's
// ending still comes, queued, and lowers the flag. For what frees the
// pictures and records the jobs read.
void ArreterTravail();
// Step 2 with ActionEnCours as the busy flag: false when the flag was up and
// nothing ran. With SansThread the job runs inline, its ending included.
bool Lancer(int32_t code);
// Posts code to the worker with ActionEnCours already raised by the caller;
// where no worker takes it the flag goes back down.
void Poster(int32_t code);

// Tests: runs procedure in place of the job of code (an empty function puts
// the job back). Set it before posting.
void DefinirProcedure(int32_t code, std::function<void()> procedure);

} // namespace worker_jobs

#endif
