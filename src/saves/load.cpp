#include "saves/load.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

#include "character/needs.h"
#include "codec/cp1250.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/process.h"
#include "platform/terminal.h"
#include "saves/import58.h"
#include "saves/save_file.h"
#include "saves/upgrade.h"
#include "scripts/quests.h"
#include "state/journal_state.h"
#include "state/player.h"
#include "state/save_state.h"
#include "text/codepage.h"
#include "text/grammar.h"
#include "text/scrambler.h"
#include "text/screen.h"
#include "text/strings.h"
#include "text/writers.h"

namespace {

constexpr Word kOldest = 58;  // imported, not loaded
constexpr Word kFirstUpgraded = 59;
constexpr std::size_t kAnswerMax = 80;

// What a slot's file holds, read whole. A file is damaged when it cannot be
// read, its header is broken, or (for the versions the loader reads) any
// part of it fails the checks of the format.
struct Examined {
  std::optional<saves::Header> head;
  bool damaged = false;
  std::string why;  // a line naming what refused it, when there is one
};

Examined examine(int slot, saves::Image* image) {
  Examined r;
  // Only a regular file no longer than any save is read: a pipe, a device
  // or a directory in its place is a damaged save.
  const std::string file = saves::path(slot);
  const std::optional<std::vector<Byte>> bytes = platform::files::read_regular(file, saves::MAX_SIZE);
  if (bytes) r.head = saves::header(*bytes);
  if (!r.head) {
    r.damaged = true;
    return r;
  }
  const Word v = r.head->NR_WERSJI;
  if (v >= kFirstUpgraded && v <= TARVIK::NR_WERSJI) {
    std::unique_ptr<saves::Image> scratch;
    if (!image) {
      scratch = std::make_unique<saves::Image>();
      image = scratch.get();
    }
    try {
      saves::decode(*bytes, *image);
      r.why = saves::area_refusal(image->fixed.G1.PLIKAREA.str());
      if (!r.why.empty()) r.damaged = true;
    } catch (const codec::DamagedData&) {
      r.damaged = true;
    }
  }
  return r;
}

void damaged_note(int slot, const std::string& why) {
  TARVIK::PISZLN("Pominięto uszkodzony zapis: "_w + saves::shown(saves::path(slot)));
  if (!why.empty()) TARVIK::PISZLN(why);
}

// A name from a file, fit for the screen.
std::string shown_name(const PStr<30>& name) {
  std::string r;
  for (char c : name.view())
    if (static_cast<Byte>(c) >= 32 && c != 127) r += c;
  return r;
}

// Names are game text; letter case does not count.
std::string folded(const std::string& name) { return COMMON::DOWNCASE(name, 2); }

void list_entry(int count, const saves::Header& h) {
  const std::string name = shown_name(h.IMIE);
  platform::term::set_color(15);
  screen::write(" " + COMMON::SES(count) + ".  ");
  platform::term::set_color(10);
  screen::write(name);
  platform::term::set_color(7);
  screen::write(COMMON::SPACJEDOX(name, 14) + COMMON::GETOPISPROFESJA_SHORT(h.PROFESJA) + "  Poz:" +
                COMMON::SES(h.LEVEL));
  // Two entries to a line.
  if (count % 2 == 0) screen::newline();
  else platform::term::gotoxy(39, platform::term::wherey());
}

// The terminal's plain line input, echoed, at most `keep` characters.
std::string plain_line(std::size_t keep) {
  std::string line;
  for (;;) {
    const int k = platform::keys::readkey();
    if (k == 13) break;
    if (k == 0) {
      platform::keys::readkey();  // an extended key types nothing
      continue;
    }
    if (k == 8) {
      if (line.empty()) continue;
      line.pop_back();
      const int x = platform::term::wherex();
      if (x > 1) {
        platform::term::gotoxy(x - 1, platform::term::wherey());
        screen::write_bytes(" ");
        platform::term::gotoxy(x - 1, platform::term::wherey());
      }
      continue;
    }
    if (k < 32 || line.size() >= keep) continue;
    line += static_cast<char>(k);
    screen::write_bytes(std::string(1, static_cast<char>(k)));
  }
  platform::term::newline();
  return line;
}

}  // namespace

namespace MURGINIT {

Byte WYBIERZ_ZAPIS(const std::string& imie) {
  screen::newline();
  const bool by_name = !imie.empty();
  const std::string wanted = folded(imie);
  int count = 0;
  std::vector<std::pair<int, std::string>> damaged;
  for (int slot = 1; slot <= saves::SLOT_MAX; ++slot) {
    if (!saves::present(slot)) continue;
    const Examined e = examine(slot, nullptr);
    if (e.damaged) {
      // Looking for a name, only a damaged save of that name is worth a word.
      if (!by_name) damaged.push_back({slot, e.why});
      else if (e.head && folded(e.head->IMIE.str()) == wanted) damaged_note(slot, e.why);
      continue;
    }
    ++count;
    if (by_name) {
      if (folded(e.head->IMIE.str()) == wanted) return static_cast<Byte>(count);
      continue;
    }
    list_entry(count, *e.head);
  }
  if (by_name) return 0;

  screen::newline();
  for (const auto& [slot, why] : damaged) damaged_note(slot, why);
  platform::term::set_color(15);
  TARVIK::PISZ(" 0. ");
  screen::writeln(" Menu");
  if (count == 0) {
    TARVIK::PISZLN("Brak zapisów."_w);
    return 0;
  }
  for (;;) {
    TARVIK::PISZ("Wybierz numer zapisu: ");
    const LongInt n = COMMON::LICZB(plain_line(kAnswerMax));
    if (n >= 0 && n <= count) return static_cast<Byte>(n);
  }
}

}  // namespace MURGINIT

namespace MAIN {

void LOAD(Byte n, bool& failed) {
  // The chosen save is read and checked whole before anything in memory
  // changes.
  auto image = std::make_unique<saves::Image>();
  int count = 0;
  int slot = 0;
  Word version = 0;
  for (int s = 1; s <= saves::SLOT_MAX && slot == 0; ++s) {
    if (!saves::present(s)) continue;
    const Examined e = examine(s, image.get());
    if (e.damaged) continue;
    if (++count == n) {
      slot = s;
      version = e.head->NR_WERSJI;
    }
  }
  if (slot == 0) {
    platform::term::set_color(13);
    TARVIK::PISZLN("**Zapis nie znaleziony.** (" + COMMON::SES(n) + ")");
    platform::term::set_color(7);
    failed = true;
    SLOT = 0;
    return;
  }

  if (version != TARVIK::NR_WERSJI) {
    TARVIK::PISZLN("Zapis pochodzi z innej wersji (v" + COMMON::SES(version) + ") gry.** (" +
                   saves::shown(saves::path(slot)) + ")");
    platform::clock::delay(1000);
    platform::term::set_color(7);
  }
  if (version == 23) {
    platform::term::set_color(13);
    TARVIK::PISZLN("** Konwersja z wersji 23 do 24 **");
    platform::term::set_color(7);
    platform::clock::delay(2000);
  }
  // A refused save leaves the game as it was, with no slot: a new game then
  // takes a free slot and never overwrites the refused file.
  auto refuse = [&] {
    screen::writeln("Wersja zapisu nie wspierana.");
    failed = true;
  };
  if (version < kOldest || version > TARVIK::NR_WERSJI) return refuse();
  if (version == kOldest) {
    bool told = false;
    if (KONWSEJW::KONWERTUJSEWA(static_cast<Byte>(slot), kOldest, kFirstUpgraded, &told)) platform::quit(0);
    // The import named what stopped it; the version is no reason to add.
    if (told) {
      failed = true;
      return;
    }
    return refuse();
  }

  auto before = std::make_unique<saves::Image>();
  saves::capture(*before);
  saves::commit(*image, saves::Commit::FROM_FILE, version);
  if (version < TARVIK::NR_WERSJI) {
    if (!KONWERSJA(version)) {
      saves::commit(*before, saves::Commit::RESTORE);
      return refuse();
    }
    G1.UDZWIG = TARVIK::REFRESH_WAGA();
    G1.WERSJA = TARVIK::WERSJA;
    G1.NR_WERSJI = TARVIK::NR_WERSJI;
  }
  SLOT = static_cast<Byte>(slot);
  FLOG = saves::journal(slot);
  failed = false;
  QUESTS::REPORT_DORMANT();
}

}  // namespace MAIN
