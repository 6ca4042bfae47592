#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/SvgFamily.h"

namespace korvath {

/// The atlas's drawn pages on disk, so that a start with the same art, density and layout reads its pages
/// instead of drawing them, and a page whose pixels were let go after upload can be had again.
///
/// One file a key, `atlas-<key>.bin`: a header with the key, the page width and each page's place, length and
/// checksum, then the pages, each as runs of clear pixels and of pixels as they are (most of a page is clear). A
/// page is as many rows as its owner says; the key stands for that too.
/// A file is written under another name and renamed, so a reader sees a whole file or none; one that does not
/// match in every respect is not used. Only the newest few files of the folder are kept.
///
/// Beside them, `measures-<key>.bin` holds what measuring the art's files found, so that a start whose art is
/// unchanged need not read the documents until it draws them.
class AtlasCache {
 public:
  using Key = std::array<uint8_t, 16>;
  using Pixels = std::shared_ptr<const uint32_t[]>;
  /// A page's pixels, rows of `pageSize`.
  struct Page {
    Pixels pixels;
    int rows = 0;
  };

  static std::string FileFor(const std::string& folder, const Key& key);
  /// Writes the pages now; false with `error` set when it cannot.
  static bool Write(const std::string& folder, const Key& key, int pageSize, const std::vector<Page>& pages,
                    std::string* error = nullptr);
  /// The same on a thread of its own, holding the pages until they are written; a failure is logged.
  static void WriteLater(const std::string& folder, const Key& key, int pageSize, std::vector<Page> pages);
  /// Returns once every write and read asked for so far is done.
  static void Wait();
  /// Reads page `page` into `pixels` (`rows` of `pageSize`, zeroed); false when there is no such file or page, or
  /// it does not match.
  static bool ReadPage(const std::string& folder, const Key& key, int pageSize, int page, int rows, uint32_t* pixels);

  /// A page read on the thread that writes, after the writes asked for before it: `done` turns true once
  /// `pixels` hold the page (`read`) or it could not be had.
  struct Reading {
    std::shared_ptr<uint32_t[]> pixels;
    bool read = false;
    std::atomic<bool> done = false;
  };
  /// Reads as ReadPage does, into `pixels` (zeroed), without waiting for it.
  static std::shared_ptr<Reading> ReadLater(const std::string& folder, const Key& key, int pageSize, int page, int rows,
                                            std::shared_ptr<uint32_t[]> pixels);

  /// Each family's sprites as measured, in the order the key was made of.
  using Measures = std::vector<std::vector<SvgFamily::Entry>>;
  static bool WriteMeasures(const std::string& folder, const Key& key, const Measures& measures);
  /// False when there is no such file or it does not match.
  static bool ReadMeasures(const std::string& folder, const Key& key, Measures& measures);

  /// How many files of each kind a folder keeps: a window moving between two size classes finds both.
  static constexpr int kFilesKept = 3;
};

}  // namespace korvath
