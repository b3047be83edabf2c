#include "scripts/chatter.h"

#include "codec/cp1250.h"
#include "platform/files.h"
#include "scripts/narration.h"
#include "state/arealist.h"
#include "state/chatter.h"
#include "state/creatures.h"
#include "state/flags.h"
#include "state/player.h"
#include "text/random.h"
#include "text/scrambler.h"
#include "text/writers.h"

namespace {

constexpr std::size_t kRecord = codec::size_of<TGQ>();

bool here(Word n) { return n >= 1 && n <= MOBY_MAX && MOBY[n].LOKACMOB == G1.LOKAC; }

// A fault of the file, told once for each state of the file: chatter comes
// every few units.
void fault(const platform::files::Held& file, const std::string& what) {
  static std::weak_ptr<const std::vector<std::uint8_t>> told;
  if (told.lock() == file) return;
  told = file;
  scripts::report(chatter::FILE, what);
}

// Creature n's line, when the file has lines for it. False when the walk
// met the end of the file: nobody else chatters this time.
bool say(Word n) {
  platform::files::Held bytes = platform::files::held(platform::files::game_path(chatter::FILE));
  if (!bytes) return false;
  const std::size_t records = bytes->size() / kRecord;
  auto record = [&](std::size_t i) {
    return codec::decode<TGQ>(std::span<const Byte>(bytes->data() + i * kRecord, kRecord), chatter::FILE);
  };
  try {
    std::size_t i = 0;
    TGQ r;
    for (; i < records; ++i) {
      r = record(i);
      if (r.MOB >= n) break;
    }
    if (i == records) {
      fault(bytes, "brak rekordu końcowego 9999."_w);
      return false;
    }
    if (r.MOB == GQ_END) return false;
    if (r.MOB != n) return true;
    const std::size_t chosen = i + COMMON::RAND(r.MAX);
    const TGQ line = chosen < records ? record(chosen) : TGQ{};
    if (line.MOB != n) {
      fault(bytes, "stwór "_w + std::to_string(n) + " ma mniej wierszy, niż podaje jego pierwszy rekord."_w);
      return true;
    }
    TARVIK::PISZLN(COMMON::ZAKOD(false, line.TEKST.str()));
  } catch (const codec::DamagedData& e) {
    fault(bytes, e.what());
    return false;
  }
  return true;
}

}  // namespace

namespace QUESTS {

void NEWGQ() {
  if (!BOOLE[FLAG::ZDARZENIA] || MOBLOK.PUSTA) return;
  for (const TMOBWLOK_SLOT& s : MOBLOK.MOBYTS) {
    const Word n = s.NUMER;
    if (n == 0 || !here(n) || !G1.BOOLE_MOBY[n]) continue;
    if ((static_cast<std::uint64_t>(n) * 50 + G1.CZAS) % 31 != 0) continue;
    if (!say(n)) return;
  }
}

}  // namespace QUESTS
