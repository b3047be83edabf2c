// Save files and the version-58 file sets, loaded as the start menu loads
// them: the loader with the upgrade chain of versions 59..75, and the import
// of version 58. The input's first byte picks what it is:
//
//   0  a save file of slot 1, whole;
//   1  a save of a demo game stamped with the version of the next two bytes
//      (little-endian), then patches;
//   2  a version-58 file set, whole: the lengths of its ".dat" and ".swp"
//      files (three bytes each, little-endian), those files, and the rest
//      the ".mud" file;
//   3  the file set of that demo game, then patches; each patch first names
//      its file (a byte: 0 ".mud", 1 ".dat", 2 ".swp").
//
// A patch is an offset (three bytes, taken modulo the file's length), a
// length n and n bytes written there; n = 0 cuts the file at the offset.
//
// A load either fails and leaves the game in memory as it was, or brings a
// game of this version with at most forty active quests. An import either
// writes a save of this version that the loader takes, with eight lives, and
// keeps the file it replaced beside it, or writes nothing.
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "../support/save58_writer.h"
#include "creatures/registry.h"
#include "items/shops.h"
#include "platform/files.h"
#include "platform/terminal.h"
#include "saves/load.h"
#include "saves/save58.h"
#include "saves/save_file.h"
#include "state/player.h"
#include "state/quests.h"
#include "state/world.h"
#include "support/game.h"
#include "support/harness.h"
#include "text/qlist.h"
#include "world/ground.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

std::uint32_t u24(std::span<const std::uint8_t> s, std::size_t at) {
  return static_cast<std::uint32_t>(s[at] | s[at + 1] << 8 | s[at + 2] << 16);
}

// The game a player would have after the start-up and a few steps: every
// declaration made, a character standing in the town, two quests running.
void demo_game() {
  fuzz::fresh_state();
  KAVPN2::SHOPDEKLAR(0, 0);
  MOBS::DEKLARMOBY(0, 0, true);
  MURGINIT::INITSWIAT();
  G1.TRYB = 3;
  G1.IMIE = "Jan";
  G1.PROFESJA = 1;
  G1.LEVEL = 2;
  G1.LOKAC = TLOKWSP{285, 338, 13};
  G1.PLIKAREA = "miasto.are";
  G1.DZIEN = 3;
  G1.CZAS = 1300;
  G1.HPS = 20;
  G1.HP = 20;
  for (const char* ciag : {"0062;czeka", "0050;kmr"}) {
    TQUEST q;
    q.CIAG = ciag;
    QLISTTAB::INSERT_L(q, QLISTTAB::ENDL(QUESTT), QUESTT);
  }
}

const saves::Image& base_image() {
  static const std::unique_ptr<saves::Image> image = [] {
    demo_game();
    auto i = std::make_unique<saves::Image>();
    saves::capture(*i);
    return i;
  }();
  return *image;
}

// Applies the patches of `rest` to the files; `pick` says whether each patch
// names its file first.
void patch(std::span<const std::uint8_t> rest, std::vector<Bytes*> files, bool pick) {
  std::size_t at = 0;
  const std::size_t head = pick ? 5 : 4;
  while (at + head <= rest.size()) {
    Bytes& f = *files[pick ? rest[at] % files.size() : 0];
    const std::size_t p = at + (pick ? 1 : 0);
    const std::uint32_t offset = u24(rest, p);
    const std::size_t n = rest[p + 3];
    at = p + 4;
    if (f.empty()) {
      at += n;
      continue;
    }
    const std::size_t o = offset % f.size();
    if (n == 0) {
      f.resize(o);
      continue;
    }
    for (std::size_t i = 0; i < n && at < rest.size(); ++i, ++at)
      if (o + i < f.size()) f[o + i] = rest[at];
  }
}

std::string save_file() { return saves::path(1); }

Bytes read(const std::string& path) {
  auto b = platform::files::read_all(path);
  return b ? *b : Bytes{};
}

void clear_files() {
  std::error_code ec;
  fs::remove_all(platform::files::config_dir(), ec);
  fs::remove_all(fs::path(fuzz::dir()) / "zapisy", ec);
  platform::files::forget_held();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  fuzz::setup(fuzz::World::kDemo);
  const saves::Image& base = base_image();
  const std::span<const std::uint8_t> rest(data + 1, size - 1);
  const int mode = data[0] % 4;

  clear_files();
  fs::create_directories(saves::directory());
  Bytes save, mud, dat, swp;
  if (mode == 0) {
    save.assign(rest.begin(), rest.end());
  } else if (mode == 1) {
    if (rest.size() < 2) return 0;
    save = saves::encode(base);
    save[0] = rest[0];
    save[1] = rest[1];
    patch(rest.subspan(2), {&save}, false);
  } else {
    // A save of the slot that says version 58 leads the loader to the set.
    save = saves::encode(base);
    save[0] = 58;
    save[1] = 0;
    if (mode == 2) {
      if (rest.size() < 6) return 0;
      const std::size_t nd = std::min<std::size_t>(u24(rest, 0), rest.size() - 6);
      const std::size_t ns = std::min<std::size_t>(u24(rest, 3), rest.size() - 6 - nd);
      dat.assign(rest.begin() + 6, rest.begin() + 6 + static_cast<long>(nd));
      swp.assign(rest.begin() + 6 + static_cast<long>(nd), rest.begin() + 6 + static_cast<long>(nd + ns));
      mud.assign(rest.begin() + 6 + static_cast<long>(nd + ns), rest.end());
    } else {
      mud = testsupport::save58::mud(base);
      dat = testsupport::save58::containers(base.containers);
      swp = testsupport::save58::piles(base.piles);
      patch(rest, {&mud, &dat, &swp}, true);
    }
    fuzz::put_file(saves::v58::path(1, ".mud"), mud);
    fuzz::put_file(saves::v58::path(1, ".dat"), dat);
    fuzz::put_file(saves::v58::path(1, ".swp"), swp);
  }
  std::string why;
  FUZZ_CHECK(platform::files::write_atomic(save_file(), save, &why));

  demo_game();
  auto before = std::make_unique<saves::Image>();
  saves::capture(*before);
  const Bytes memory = saves::encode(*before);
  bool failed = false;
  const int code = fuzz::run([&] { MAIN::LOAD(1, failed); });
  platform::term::flush();

  if (mode >= 2 && code == 0) {
    // Imported: a save of this version the decoder takes, the old one kept.
    const Bytes written = read(save_file());
    auto image = std::make_unique<saves::Image>();
    bool sound = true;
    try {
      saves::decode(written, *image);
    } catch (const codec::DamagedData&) {
      sound = false;
    }
    FUZZ_CHECK(sound);
    FUZZ_CHECK(image->fixed.G1.NR_WERSJI == TARVIK::NR_WERSJI);
    FUZZ_CHECK(image->fixed.G1.ILOSC_ZYC == 8);
    FUZZ_CHECK(read(save_file() + ".v58") == save);
  } else {
    // Only the import ends the program; a load that went wrong changed
    // nothing on disk.
    FUZZ_CHECK(code == -1);
    FUZZ_CHECK(!fs::exists(save_file() + ".v58"));
    if (failed) {
      FUZZ_CHECK(read(save_file()) == save);
      saves::Image now;
      saves::capture(now);
      FUZZ_CHECK(saves::encode(now) == memory);
    } else {
      FUZZ_CHECK(G1.NR_WERSJI == TARVIK::NR_WERSJI);
      FUZZ_CHECK(QUESTT.I_LAST <= LISTTQUEST::MAX);
    }
  }
  FUZZ_CHECK(fuzz::output_is_harmless());
  fuzz::clear_output();
  return 0;
}
