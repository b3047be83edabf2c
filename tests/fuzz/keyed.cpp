// The keyed lookups of the text files: the input is dat/tn.dat as it lies on
// disk. Records, sections and the command words are looked up for fixed
// words and for lines of the file itself, once answered from the indexes of
// the held lines and once by walking the file through the reader; the two
// must agree, program ends included, whatever the file holds.
#include <string>
#include <vector>

#include "platform/terminal.h"
#include "state/location_state.h"
#include "support/harness.h"
#include "text/btf.h"
#include "text/keyed.h"
#include "text/textfile.h"

namespace {

std::vector<std::string> words_of(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> words = {"", "rozkazy:", "rozkazy::", "konfig:", "pliki:", "koniec pliku!",
                                    "p", "po", "n", "d1", "(1,1,0)"};
  // Lines of a sound file are the likeliest keys and entries.
  std::vector<std::string> lines;
  if (fuzz::run([&] { lines = btf::read_all_lines("dat/tn.dat"); }) == -1)
    for (std::size_t i = 0; i < lines.size() && i < 8; ++i) words.push_back(lines[i]);
  if (size > 0) words.emplace_back(reinterpret_cast<const char*>(data), size < 8 ? size : 8);
  return words;
}

// The words that are also tried as the start of a section: the fixed ones
// and the first three lines of the file. A start that stands in the file
// has the rest of the file indexed, so more of them only make a run slow.
constexpr std::size_t kStarts = 14;

// Every answer in order, then the program end that cut them short, if any.
std::vector<std::string> ask(const std::vector<std::string>& words) {
  std::vector<std::string> got;
  const int code = fuzz::run([&] {
    for (std::size_t i = 0; i < words.size(); ++i) {
      const std::string& w = words[i];
      for (LongInt n : {1, 2}) {
        std::string s;
        KAVPN2::DAWAJTXT(w, n, 3, s);
        got.push_back(s);
      }
      std::vector<std::string> starts = {"rozkazy:"};
      if (i < kStarts) starts.push_back(w);
      for (const std::string& start : starts) {
        std::string full;
        bool found = false;
        KAVPN2::OBCZAJSTRINGA(start, "rozkazy::", w, full, found);
        got.push_back(std::to_string(found) + full);
      }
      std::string word = w;
      bool found = false;
      KAVPN2::OBCZAJESA(word, word, found);
      got.push_back(std::to_string(found) + word);
    }
  });
  got.push_back("end " + std::to_string(code));
  platform::term::flush();
  got.push_back(fuzz::output());
  fuzz::clear_output();
  return got;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::setup(fuzz::World::kEmpty);
  COMMON::INITPLIKBTF();
  fuzz::put_file("dat/tn.dat", std::string_view(reinterpret_cast<const char*>(data), size));
  const std::vector<std::string> words = words_of(data, size);
  platform::term::flush();
  fuzz::clear_output();
  // One location key an input (the length's last bit chooses it): both
  // ways of looking up cost a walk through the file for every word.
  {
    SWQP = size % 2 == 0 ? "" : "(1,1,0)";
    btf::hold_lines = false;
    COMMON::INITPLIKBTF();
    const std::vector<std::string> walked = ask(words);
    btf::hold_lines = true;
    COMMON::INITPLIKBTF();
    const std::vector<std::string> held = ask(words);
    FUZZ_CHECK(held == walked);
  }
  SWQP.clear();
  fuzz::clear_output();
  return 0;
}
