#include "creatures/seeing.h"

namespace PROFF2 {

bool CZYWIDZ(bool WN, bool WU, bool N, bool U) { return (!N || WN) && (!U || WU); }

}  // namespace PROFF2
