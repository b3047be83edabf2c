// Tones: the terminal bell stands for a tone; piped output stays silent.
#pragma once

namespace platform::sound {
void tone(unsigned hz);
void silence();
}  // namespace platform::sound
