#include "saves/save_file.h"

#include <filesystem>
#include <system_error>

#include "codec/cp1250.h"
#include "platform/files.h"
#include "state/brewing.h"
#include "text/btf.h"
#include "text/qlist.h"
#include "text/utf8.h"

namespace saves {

namespace {

template <class T>
void put_list(codec::Encoder& e, const std::vector<T>& list) {
  e.u16(static_cast<Word>(list.size()));
  for (const T& x : list) transfer(e, const_cast<T&>(x));
}

// A list's count may not promise more records than the file still holds.
template <class T>
void take_list(codec::Decoder& d, std::vector<T>& list, const char* what) {
  Word n = 0;
  d.u16(n);
  d.check(d.remaining() >= std::size_t(n) * codec::size_of<T>(), what);
  list.assign(n, T{});
  for (T& x : list) transfer(d, x);
}

}  // namespace

std::vector<Byte> encode(const Image& image) {
  std::vector<Byte> out;
  out.reserve(FIXED_SIZE + 6 + image.quests.size() * codec::size_of<TQUEST>() +
              image.containers.size() * codec::size_of<TPOJEMNIK>() +
              image.piles.size() * codec::size_of<TLOKOBJLIST>());
  codec::Encoder e(out);
  transfer(e, const_cast<Fixed&>(image.fixed));
  put_list(e, image.quests);
  put_list(e, image.containers);
  put_list(e, image.piles);
  return out;
}

void decode(std::span<const Byte> file, Image& image) {
  codec::Decoder d(file, "save");
  transfer(d, image.fixed);
  Word quests = 0;
  d.u16(quests);
  d.check(quests <= QUESTS_MAX, "more than 40 active quests");
  d.check(d.remaining() >= std::size_t(quests) * codec::size_of<TQUEST>(), "quest count beyond the end");
  image.quests.assign(quests, TQUEST{});
  for (TQUEST& q : image.quests) transfer(d, q);
  take_list(d, image.containers, "container count beyond the end");
  take_list(d, image.piles, "ground pile count beyond the end");
  d.check(d.remaining() == 0, "bytes after the last ground pile");
}

void capture(Image& image) {
  Fixed& f = image.fixed;
  f.G1 = G1;
  keep_mix(ELIK, f.G1);
  f.SHOP = SHOP;
  f.MMM = MMM;
  f.MOBY = MOBY;
  f.MOBQ = MOBQ;
  f.ALIAS = ALIAS;
  f.BOOLE = BOOLE;
  f.ROZKHIST = ROZKHIST;

  image.quests.clear();
  const Byte end = QLISTTAB::ENDL(QUESTT);
  for (Byte p = QLISTTAB::FIRST(); p != end && p <= LISTTQUEST::MAX; p = QLISTTAB::NEXT(p)) {
    TQUEST q;
    QLISTTAB::RETRIEVE(p, QUESTT, q);
    image.quests.push_back(std::move(q));
  }

  image.containers.clear();
  const L_TPOJ_LIST& pl = SWIAT.POJEMNIKI;
  for (L_TPOJ_POSITION p = QLIST::TPOJ_FIRST(pl), e = QLIST::TPOJ_ENDL(pl); p && p != e;
       p = QLIST::TPOJ_NEXT(p, pl)) {
    TPOJEMNIK x;
    QLIST::TPOJ_RETRIEVE(p, pl, x);
    image.containers.push_back(x);
  }

  image.piles.clear();
  const L_TLOKOBJ_LIST& ll = SWIAT.LOKOBJE;
  for (L_TLOKOBJ_POSITION p = QLIST::TLOKOBJ_FIRST(ll), e = QLIST::TLOKOBJ_ENDL(ll); p && p != e;
       p = QLIST::TLOKOBJ_NEXT(p, ll)) {
    TLOKOBJLIST x;
    QLIST::TLOKOBJ_RETRIEVE(p, ll, x);
    image.piles.push_back(x);
  }
}

void commit(const Image& image, Commit how, Word version) {
  const Fixed& f = image.fixed;
  const bool from_file = how == Commit::FROM_FILE;
  G1 = f.G1;
  // Saves of the earlier versions used the spare fields for nothing of ours.
  ELIK = !from_file || version == TARVIK::NR_WERSJI ? kept_mix(f.G1) : TELIK{};
  if (!from_file) {
    SHOP = f.SHOP;
  } else {
    // A stored shop without a trader leaves the shop declared at start-up.
    // Saves of version 61 knew 52 shops and four that were later redone.
    for (int i = 1; i <= SHOP_MAX; ++i) {
      if (version == 61 && i >= 53 && i <= 56) continue;
      if (version == 61 && i >= 57) {
        SHOP[i] = TSHOP{};
        continue;
      }
      if (f.SHOP[i].MOBIK > 0) SHOP[i] = f.SHOP[i];
    }
  }
  MMM = f.MMM;
  MOBY = f.MOBY;
  MOBQ = f.MOBQ;
  ALIAS = f.ALIAS;
  BOOLE = f.BOOLE;
  ROZKHIST = f.ROZKHIST;

  QLISTTAB::INIT_L(QUESTT);
  for (const TQUEST& q : image.quests) {
    TQUEST c = q;
    // A loaded quest compiles its conditions afresh on its next evaluation.
    if (from_file)
      for (TQUESTSPR& s : c.IFY) {
        s.NUMER = 0;
        s.STRIN.reset();
        s.NEXT = 0;
      }
    QLISTTAB::INSERT_L(c, QLISTTAB::ENDL(QUESTT), QUESTT);
  }

  // A load inserts each record at the head of its list, so the lists come
  // back in the reverse of their saved order; a restore keeps the order.
  L_TPOJ_LIST& pl = SWIAT.POJEMNIKI;
  QLIST::TPOJ_INIT_L(pl);
  L_TPOJ_POSITION pp = QLIST::TPOJ_FIRST(pl);
  for (const TPOJEMNIK& x : image.containers) {
    QLIST::TPOJ_INSERT_L(x, pp, pl);
    if (!from_file) pp = QLIST::TPOJ_NEXT(pp, pl);
  }
  L_TLOKOBJ_LIST& ll = SWIAT.LOKOBJE;
  QLIST::TLOKOBJ_INIT_L(ll);
  L_TLOKOBJ_POSITION lp = QLIST::TLOKOBJ_FIRST(ll);
  for (const TLOKOBJLIST& x : image.piles) {
    QLIST::TLOKOBJ_INSERT_L(x, lp, ll);
    if (!from_file) lp = QLIST::TLOKOBJ_NEXT(lp, ll);
  }
}

std::optional<Header> header(std::span<const Byte> file) {
  if (file.size() < AT_SHOP) return std::nullopt;
  // The fields the chooser shows, at their places in the player record.
  Header h;
  h.NR_WERSJI = static_cast<Word>(file[0] | (file[1] << 8));
  codec::Decoder name(file.subspan(250, 31), "save header");
  try {
    name.str(h.IMIE);
  } catch (const codec::DamagedData&) {
    return std::nullopt;
  }
  h.PROFESJA = file[281];
  h.LEVEL = file[310];
  return h;
}

std::string directory() { return platform::files::config_dir() + "/zapisy"; }

std::string path(int slot) { return directory() + "/zapis" + std::to_string(slot) + ".mgz"; }

std::string journal(int slot) { return directory() + "/zapis" + std::to_string(slot) + ".mgy"; }

bool present(int slot) {
  std::error_code ec;
  // Only a file known to be absent frees a slot: one that cannot even be
  // looked at is counted as taken.
  return std::filesystem::symlink_status(path(slot), ec).type() !=
         std::filesystem::file_type::not_found;
}

void remove_stale_temporaries() { platform::files::remove_stale_temporaries(directory()); }

std::string shown(const std::string& p) {
  std::string text;
  if (!textconv::utf8_to_w1250(p, text)) {
    text.clear();
    for (char c : p) text += static_cast<Byte>(c) < 0x80 ? c : '?';
  }
  std::string r;
  for (char c : text)
    if (static_cast<Byte>(c) >= 32 && c != 127) r += c;
  return r;
}

bool area_present(const std::string& name) {
  if (name.empty() || name.find_first_of("/\\") != std::string::npos || name.find("..") != std::string::npos)
    return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(std::filesystem::path("area") / name, ec);
}

std::string area_refusal(const std::string& area) {
  if (!area_present(area)) return missing_area_line(area);
  return btf::fault_line("area/" + area);
}

std::string missing_area_line(const std::string& area) {
  std::string name;
  for (char c : area)
    if (static_cast<Byte>(c) >= 32 && c != 127) name += c;
  return "Zapis wskazuje obszar, którego nie ma: brak pliku area/"_w + name + ".";
}

}  // namespace saves
