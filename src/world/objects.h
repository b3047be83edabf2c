// Location objects.
#pragma once

namespace NEWGAD {
void INITOBIEKTS();
void CLEANOBIEKTS();
}  // namespace NEWGAD
