// Area creature lists, creatures here and wounds.
#pragma once

namespace TARVIK {
void SETRANGE();  // loads the current area's creature list and exit cache
}  // namespace TARVIK

namespace MOBS {
void CLEARMOBLOK();  // empties the list of creatures here
}  // namespace MOBS
