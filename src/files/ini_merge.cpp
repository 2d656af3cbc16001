// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The key-level merge.
#include "files/ini_merge.h"

#include "files/cp932.h"

namespace vaxtorin {
namespace {

// Blank lines at the end of a section are held back so that new keys go before them; past this
// many bytes they are written as they come.
constexpr std::size_t kMaxHeldBlankBytes = 1 << 16;

class Merge {
 public:
  Merge(ByteSink& out, std::string_view section, const std::vector<KeyWrite>& writes, const std::string* watch)
      : out_(out), section_(section), tracker_(section), watch_(watch) {
    for (const KeyWrite& write : writes) left_.push_back(&write);
    FindInsideStarts();
  }

  void Run(LineReader* lines) {
    while (lines && lines->Next()) {
      const Place place = tracker_.Advance(lines->text());
      if (place == Place::Header) sectionSeen_ = true;
      if (place == Place::After) {
        EndSection();
        lines->PassRest(out_);
        return;
      }
      if (place == Place::Before) {
        lines->SkipToPossibleHeader(&out_);
      } else if (place == Place::Header) {
        lines->PassTo(out_);
      } else if (!Inside(*lines)) {
        // The line stays as it is, and so does every following one that cannot matter here.
        lines->SkipToLineStartingWith(insideStarts_, &out_);
      }
    }
    if (!sectionSeen_) {
      EndLastLine(out_);
      out_.Append("[" + section_ + "]\r\n");
    }
    EndSection();
  }

  std::optional<std::string>& watched() { return watched_; }

 private:
  // A line inside the section: true when it was dealt with here.
  bool Inside(LineReader& lines) {
    if (TrimBlanks(lines.text()).empty() && lines.endsInLineFeed() && held_.size() < kMaxHeldBlankBytes) {
      lines.PassTo(held_);
      return true;
    }
    PassHeld();
    if (watch_ && !watched_) Watch(lines.text());
    if (left_.empty()) return false;
    if (const auto key = KeyName(lines.text())) {
      for (auto write = left_.begin(); write != left_.end(); ++write) {
        if (EqualsIgnoringCase(*key, (*write)->key)) {
          WriteKey(**write);
          left_.erase(write);
          FindInsideStarts();
          return true;
        }
      }
    }
    return false;
  }

  // The first line of the watched key in the section gives its value, as a read takes it.
  void Watch(std::string_view line) {
    const auto pair = KeyValue(line);
    if (!pair || !EqualsIgnoringCase(pair->first, *watch_)) return;
    watched_.emplace(Cp932Prefix(pair->second, kMaxValueBytes));
    FindInsideStarts();
  }

  void WriteKey(const KeyWrite& write) {
    out_.Append(write.key);
    out_.Append("=");
    out_.Append(write.value);
    out_.Append("\r\n");
  }

  void PassHeld() {
    out_.Append(held_);
    held_.clear();
  }

  // New keys go after the section's last line that is not blank.
  void EndSection() {
    EndLastLine(out_);
    for (const KeyWrite* write : left_) WriteKey(*write);
    left_.clear();
    PassHeld();
  }

  // What may start a line of the section that matters: a header ending it, a blank line (held back),
  // the line of a key still to write, or of the watched key until it is seen (its name's first byte,
  // in either case; '=' for an empty name).
  void FindInsideStarts() {
    insideStarts_ = HeaderStarts();
    insideStarts_.Add('\r');
    insideStarts_.Add('\n');
    for (const KeyWrite* write : left_) AddStart(write->key);
    if (watch_ && !watched_) AddStart(*watch_);
  }

  void AddStart(const std::string& key) {
    if (key.empty()) {
      insideStarts_.Add('=');
      return;
    }
    const char first = key.front();
    insideStarts_.Add(first);
    if (first >= 'a' && first <= 'z') insideStarts_.Add(static_cast<char>(first - 'a' + 'A'));
    if (first >= 'A' && first <= 'Z') insideStarts_.Add(static_cast<char>(first - 'A' + 'a'));
  }

  ByteSink& out_;
  std::string section_;
  LineStarts insideStarts_;
  SectionTracker tracker_;
  std::vector<const KeyWrite*> left_;  // not written yet, in the order given
  std::string held_;
  bool sectionSeen_ = false;
  const std::string* watch_;
  std::optional<std::string> watched_;
};

}  // namespace

void MergeSectionKeys(LineReader* current, ByteSink& out, std::string_view section,
                      const std::vector<KeyWrite>& writes, const std::string* watch,
                      std::optional<std::string>* watched) {
  Merge merge(out, section, writes, watch);
  merge.Run(current);
  if (watched) *watched = std::move(merge.watched());
}

}  // namespace vaxtorin
