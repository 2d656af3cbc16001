// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The key-level merge.
#include "files/ini_merge.h"

namespace vaxtorin {
namespace {

// Blank lines at the end of a section are held back so that new keys go before them; past this
// many bytes they are written as they come.
constexpr std::size_t kMaxHeldBlankBytes = 1 << 16;

class Merge {
 public:
  Merge(ByteSink& out, std::string_view section, const std::vector<KeyWrite>& writes)
      : out_(out), section_(section), tracker_(section) {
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

 private:
  // A line inside the section: true when it was dealt with here.
  bool Inside(LineReader& lines) {
    if (TrimBlanks(lines.text()).empty() && lines.endsInLineFeed() && held_.size() < kMaxHeldBlankBytes) {
      lines.PassTo(held_);
      return true;
    }
    PassHeld();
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
  // or the line of a key still to write (its name's first byte, in either case).
  void FindInsideStarts() {
    insideStarts_ = HeaderStarts();
    insideStarts_.Add('\r');
    insideStarts_.Add('\n');
    for (const KeyWrite* write : left_) {
      if (write->key.empty()) continue;
      const char first = write->key.front();
      insideStarts_.Add(first);
      if (first >= 'a' && first <= 'z') insideStarts_.Add(static_cast<char>(first - 'a' + 'A'));
      if (first >= 'A' && first <= 'Z') insideStarts_.Add(static_cast<char>(first - 'A' + 'a'));
    }
  }

  ByteSink& out_;
  std::string section_;
  LineStarts insideStarts_;
  SectionTracker tracker_;
  std::vector<const KeyWrite*> left_;  // not written yet, in the order given
  std::string held_;
  bool sectionSeen_ = false;
};

}  // namespace

void MergeSectionKeys(LineReader* current, ByteSink& out, std::string_view section,
                      const std::vector<KeyWrite>& writes) {
  Merge(out, section, writes).Run(current);
}

}  // namespace vaxtorin
