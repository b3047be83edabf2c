#include "saves/import58.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "codec/cp1250.h"
#include "platform/files.h"
#include "saves/save58.h"
#include "saves/save_file.h"
#include "state/flags.h"
#include "text/btf.h"
#include "text/screen.h"
#include "text/strings.h"

namespace {

namespace v58 = saves::v58;

// The longest ".mud" file that can be a version-58 game: the fixed part,
// forty quests and the run-time record; and the longest list file whose
// records still fit a count of the current save file.
constexpr std::size_t kMudMax = v58::AT_QUESTS + 2 + saves::QUESTS_MAX * codec::size_of<TQUEST>() + v58::ADD_SIZE;
template <class T>
constexpr std::size_t list_max() {
  return saves::LIST_MAX * codec::size_of<T>();
}

// Why a file set cannot be imported: the message names the file.
struct Refused {
  std::string why;
};

std::string truth(Byte flag) { return flag ? "TRUE" : "FALSE"; }

void line(const std::string& s) { screen::writeln(s); }
void position(std::size_t at) { line(COMMON::SES(static_cast<LongInt>(at))); }

// A file of the set read whole; nothing when there is no file of that name.
// Only a regular file is read, and none longer than any the set can hold.
std::optional<std::vector<Byte>> read_file(const std::string& name, std::size_t max) {
  std::error_code ec;
  if (std::filesystem::symlink_status(name, ec).type() == std::filesystem::file_type::not_found)
    return std::nullopt;
  const auto size = platform::files::size(name);
  if (size && *size > max) throw Refused{"plik " + name + " jest za długi"_w};
  auto bytes = platform::files::read_regular(name, max);
  if (!bytes) throw Refused{"nie można odczytać pliku "_w + name};
  return bytes;
}

std::vector<Byte> need_file(const std::string& name, std::size_t max) {
  auto bytes = read_file(name, max);
  if (!bytes) throw Refused{"brak pliku " + name};
  return *bytes;
}

// Runs one read of the ".mud" file; a short or damaged file is refused.
template <class F>
void reading(const std::string& name, F&& f) {
  try {
    f();
  } catch (const codec::DamagedData&) {
    throw Refused{"plik " + name + " jest uszkodzony"};
  }
}

// A list file: records to its end, each put at the head of the list, so the
// list holds them in the reverse of the file's order. An empty file holds
// none; a record cut short is a damaged file.
template <class T>
std::vector<T> read_list(const std::string& name, const char* heading) {
  const std::vector<Byte> bytes = need_file(name, list_max<T>());
  line(heading);
  std::vector<T> list;
  codec::Decoder d(bytes, name);
  reading(name, [&] {
    d.check(bytes.size() % codec::size_of<T>() == 0, "a record cut short");
    while (d.remaining() > 0) {
      T v{};
      codec::decode(d, v);
      list.insert(list.begin(), v);
      screen::write(".");
    }
  });
  if (!list.empty()) screen::newline();
  line("gotowe");
  return list;
}

}  // namespace

namespace KONWSEJW {

void PRZEPISZ(const TGRACZ_V58& old, TGRACZ& nowy) {
  nowy = TGRACZ{};
  // Everything before the skills lies where it lay, but for the version
  // (stamped afterwards) and the field at 304, which moved.
  std::vector<Byte> head;
  codec::Encoder e(head);
  transfer_head(e, const_cast<TGRACZ&>(old.HEAD));
  codec::Decoder d(head, "player record");
  transfer_head(d, nowy);
  nowy.NR_WERSJI = 0;
  nowy.DUMMY_01 = 0;
  nowy.UDZWIG = old.UDZWIG();
  nowy.UMI = old.UMI;
  for (int i = 1; i <= 20; ++i) nowy.CZARKI[i] = old.CZARKI[i];
  nowy.MINEXP = old.MINEXP;
  nowy.EXPLIMIT = old.EXPLIMIT;
  nowy.PASKI = old.PASKI;
  nowy.QUESTBT.ILECZASU = old.QUESTBT.ILECZASU;
  nowy.QUESTBT.CZYDOSTANIESZ = old.QUESTBT.CZYDOSTANIESZ;
  nowy.QUESTBT.RQ = old.QUESTBT.RQ;
  nowy.QUESTBT.OBJSEEK = old.QUESTBT.OBJSEEK;
  nowy.QUESTBT.LOKACQ = old.QUESTBT.LOKACQ;
  nowy.KOSZTMANY = old.KOSZTMANY;
  nowy.WSP_MAG_DAM = old.WSP_MAG_DAM;
  for (int i = 1; i <= 200; ++i) {
    nowy.BOOLE_QUESTY_ZNALEZIONE[i] = old.BOOLE_QUESTY_ZNALEZIONE[i];
    nowy.BOOLE_QUESTY_WYKONANE[i] = old.BOOLE_QUESTY_WYKONANE[i];
  }
  for (int i = 1; i <= v58::CREATURES; ++i) nowy.BOOLE_MOBY[i] = old.BOOLE_MOBY[i];
  for (int i = 1; i <= 300; ++i) nowy.BOOLE_DRZWI[i] = old.BOOLE_DRZWI[i];
}

bool KONWERTUJSEWA(Byte K, Word, Word, bool* TOLD) {
  if (TOLD) *TOLD = false;
  const std::string mud = v58::path(K, ".mud");
  const std::string target = saves::path(K);
  try {
    const std::vector<Byte> bytes = need_file(mud, kMudMax);
    // A file of another version is not this import's to read.
    if (bytes.size() < 2 || static_cast<Word>(bytes[0] | bytes[1] << 8) != v58::VERSION) return false;

    line("Konwersja z v58...");
    line(truth(BOOLE[FLAG::MUZYKA]));
    line("-- Odczytywanie");

    // What the file does not hold keeps the values the game declared at
    // start-up: shops 71..100, wound records 11..40, creatures 1201..1500.
    auto image = std::make_unique<saves::Image>();
    saves::capture(*image);
    saves::Fixed& f = image->fixed;
    auto old = std::make_unique<TGRACZ_V58>();
    codec::Decoder d(bytes, mud);
    reading(mud, [&] {
      codec::decode(d, *old);
      line(COMMON::SES(static_cast<LongInt>(d.pos())) + "6636");
      for (int i = 1; i <= v58::SHOPS; ++i) codec::decode(d, f.SHOP[i]);
      position(d.pos());
      line("Czytanie mmm");
      for (int i = 1; i <= v58::WOUNDS; ++i) codec::decode(d, f.MMM[i]);
      position(d.pos());
      line("Czytanie mobY");
      for (int i = 1; i <= v58::CREATURES; ++i) codec::decode(d, f.MOBY[i]);
      position(d.pos());
      line("Czytanie mobq");
      for (auto& q : f.MOBQ) codec::decode(d, q);
      position(d.pos());
      line("Czytanie aliasow");
      codec::decode(d, f.ALIAS);
      position(d.pos());
      line("1" + truth(BOOLE[FLAG::MUZYKA]));
      line("Czytanie booli");
      for (auto& b : f.BOOLE) d.u8(b);
      position(d.pos());
      line("2" + truth(f.BOOLE[FLAG::MUZYKA]));
      line("Czytanie rozkhist");
      codec::decode(d, f.ROZKHIST);
      position(d.pos());
      line("3" + truth(f.BOOLE[FLAG::MUZYKA]));
      line("Czytanie ile questow");
      Word count = 0;
      d.u16(count);
      position(d.pos());
      d.check(count <= saves::QUESTS_MAX, "more than 40 active quests");
      line("Czytanie " + COMMON::SES(count) + " questow");
      image->quests.assign(count, TQUEST{});
      for (TQUEST& q : image->quests) {
        codec::decode(d, q);
        screen::write(".");
      }
      if (count > 0) screen::newline();
      position(d.pos());
      d.check(d.remaining() >= v58::ADD_SIZE, "the run-time record cut short");
      d.pad(v58::ADD_SIZE);
      position(d.pos());
    });
    line("gotowe");
    image->containers = read_list<TPOJEMNIK>(v58::path(K, ".dat"), "Czytanie pojemnikow");
    image->piles = read_list<TLOKOBJLIST>(v58::path(K, ".swp"), "Czytanie lokobji");

    line("-- Zapisywanie");
    line(truth(f.BOOLE[FLAG::MUZYKA]));
    PRZEPISZ(*old, f.G1);
    // The loader's own rule, before anything is written: a save whose area
    // is not there would be passed over as damaged at the next start.
    if (!saves::area_present(f.G1.PLIKAREA.str()))
      throw Refused{"brak pliku obszaru area/"_w + saves::shown(f.G1.PLIKAREA.str())};
    if (!btf::sound("area/" + f.G1.PLIKAREA.str()))
      throw Refused{"plik obszaru area/"_w + saves::shown(f.G1.PLIKAREA.str()) + " jest uszkodzony"_w};
    f.G1.WERSJA = TARVIK::WERSJA;
    f.G1.NR_WERSJI = TARVIK::NR_WERSJI;
    // Saves of the later versions were given back their eight lives on
    // their way up; an imported game would otherwise start with none.
    f.G1.ILOSC_ZYC = 8;
    line(truth(f.BOOLE[FLAG::MUZYKA]));

    // Written where the loader looks, over the save that led here, which
    // is first kept beside it under a name no slot uses.
    const std::vector<Byte> out = saves::encode(*image);
    if (auto previous = read_file(target, saves::MAX_SIZE)) {
      std::string keep;
      for (int n = 0; n < 1000 && keep.empty(); ++n) {
        const std::string name = target + ".v58" + (n ? "." + std::to_string(n) : "");
        if (platform::files::create_new(name)) keep = name;
      }
      if (keep.empty() || !platform::files::write_atomic(keep, *previous)) {
        if (!keep.empty()) platform::files::remove(keep);
        throw Refused{"nie można zachować kopii pliku "_w + saves::shown(target)};
      }
    }
    if (!platform::files::write_atomic(target, out)) throw Refused{"nie można zapisać pliku "_w + saves::shown(target)};
    position(0);
    for (std::size_t at : {saves::AT_SHOP, saves::AT_MMM, saves::AT_MOBY, saves::AT_MOBQ, saves::AT_ALIAS,
                           saves::AT_BOOLE, saves::AT_ROZKHIST, saves::FIXED_SIZE})
      position(at);
    std::size_t at = saves::FIXED_SIZE + 2 + image->quests.size() * codec::size_of<TQUEST>();
    position(at);
    at += 2 + image->containers.size() * codec::size_of<TPOJEMNIK>();
    position(at);
    position(out.size());
    line(truth(f.BOOLE[FLAG::MUZYKA]));
    line("Zapis przeniesiono do "_w + saves::shown(target));
    return true;
  } catch (const Refused& r) {
    screen::writeln("Nie można przenieść zapisu z wersji 58: "_w + r.why + ".");
    if (TOLD) *TOLD = true;
    return false;
  }
}

}  // namespace KONWSEJW
