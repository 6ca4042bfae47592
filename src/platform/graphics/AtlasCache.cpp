/*
 * Stores atlas pages and sprite measures as binary files named by key, and reads them back only
 * when all their checks pass. Write encodes every page into runs, lays out a table of offsets and
 * checksums, and hands the bytes to WriteWhole; ReadPage goes the other way for a single page.
 * WriteLater and ReadLater queue those same calls on the Writer's single thread, so a read sees
 * the writes queued before it. Structures go to disk as they lie in memory, so a change of layout
 * has to come with a change of the magic.
 */
#include "platform/graphics/AtlasCache.h"

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <string_view>
#include <thread>

#include "platform/support/Log.h"

namespace korvath {
namespace {

constexpr char kMagic[8] = {'K', 'V', 'A', 'T', 'L', 'A', 'S', '1'};
constexpr char kMeasuresMagic[8] = {'K', 'V', 'M', 'E', 'A', 'S', 'R', '1'};
constexpr const char* kPrefix = "atlas-";
constexpr const char* kMeasuresPrefix = "measures-";
constexpr const char* kSuffix = ".bin";

// Written byte for byte at the file's start: 8 + 16 + 4 + 4 = 32 bytes, with no gaps between the
// fields.
struct Header {
  char magic[8];
  uint8_t key[16];
  uint32_t pageSize;
  uint32_t pageCount;
};

// One for each page, 24 bytes, in page order straight after the header, so that ReadPage can seek
// to an entry without reading the others.
struct PageEntry {
  uint64_t offset;  // from the file's start
  uint64_t words;   // 32-bit words of the encoded page
  uint64_t checksum;
};

// The sum depends on the order of the words as well as their values. The multiplier is odd, so
// each step can be undone, and a change to one word alone always changes the result.
uint64_t Checksum(const uint32_t* words, size_t count) {
  uint64_t sum = 0x9e3779b97f4a7c15ull;
  for (size_t i = 0; i < count; ++i) sum = (sum ^ words[i]) * 0x100000001b3ull;
  return sum;
}

// Runs: a count of clear pixels, a count of pixels as they are, those pixels; until the page is covered.
std::vector<uint32_t> Encode(const uint32_t* pixels, size_t count) {
  // The pixels 0 0 5 0 7 0 0 0 become 2 3 5 0 7, then 3 0: two clear, three kept with the single
  // gap among them, then three clear and none kept.
  std::vector<uint32_t> words;
  size_t i = 0;
  while (i < count) {
    size_t clear = i;
    while (clear < count && pixels[clear] == 0) ++clear;
    size_t end = clear;
    // A short clear gap inside a sprite costs less kept as it is than as a new run.
    while (end < count) {
      if (pixels[end] != 0) {
        ++end;
        continue;
      }
      // Looks at most three pixels ahead. Three clear pixels end the run, since they cost more
      // than the two counts of a new one; so does a gap that reaches the page's end, which then
      // becomes a last run with nothing kept.
      size_t gap = end;
      while (gap < count && gap - end < 3 && pixels[gap] == 0) ++gap;
      if (gap - end >= 3 || gap == count) break;
      end = gap;
    }
    words.push_back(static_cast<uint32_t>(clear - i));
    words.push_back(static_cast<uint32_t>(end - clear));
    words.insert(words.end(), pixels + clear, pixels + end);
    i = end;
  }
  return words;
}

// Expects pixels to be zeroed, and may have filled part of them by the time it returns false. A
// run of 0 and 0 covers nothing but still uses two words, so the loop ends on any input.
bool Decode(const std::vector<uint32_t>& words, uint32_t* pixels, size_t count) {
  size_t at = 0, read = 0;
  while (at < count) {
    if (read + 2 > words.size()) return false;
    size_t clear = words[read], kept = words[read + 1];
    read += 2;
    // The order matters: clear is checked first, so that count - at - clear cannot wrap below
    // zero. The last test keeps the copy inside the words that were read.
    if (clear > count - at || kept > count - at - clear || kept > words.size() - read) return false;
    at += clear;  // the page comes zeroed
    std::memcpy(pixels + at, words.data() + read, kept * sizeof(uint32_t));
    at += kept;
    read += kept;
  }
  // Words left over once the page is covered mean the data is for another size, so they count as a
  // failure too.
  return read == words.size();
}

// High half of each byte first, with leading zeros kept (10 gives "0a"), so every key gives 32
// characters and no two keys share a name.
std::string Hex(const AtlasCache::Key& key) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (uint8_t byte : key) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 15];
  }
  return text;
}

// Keeps the newest files of the folder that start so.
void Prune(const std::filesystem::path& folder, const char* prefix) {
  std::error_code failure;
  std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> files;
  for (const auto& item : std::filesystem::directory_iterator(folder, failure)) {
    std::string name = item.path().filename().string();
    // A file still under its temporary name ends in ".part", so it is neither counted nor removed
    // here.
    if (name.starts_with(prefix) && name.ends_with(kSuffix))
      files.emplace_back(std::filesystem::last_write_time(item.path(), failure), item.path());
  }
  // Newest first. A file whose time cannot be read gets the earliest time there is, so it sorts
  // last and is among the first to go.
  std::sort(files.begin(), files.end(), std::greater<>());
  // With five files and three kept, indexes 3 and 4 are removed.
  for (size_t i = AtlasCache::kFilesKept; i < files.size(); ++i) std::filesystem::remove(files[i].second, failure);
}

// Writes under a temporary name and renames, so that a reader finds a whole file or none.
bool WriteWhole(const std::string& path, const std::function<void(std::ofstream&)>& write) {
  const std::string temporary = path + ".part";
  std::error_code failure;
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    write(file);
    // Pushes out what the stream still buffers, so that a full disk shows in the stream's state
    // before it is tested. The block then closes the file ahead of the rename.
    file.flush();
    if (!file) {
      file.close();
      std::filesystem::remove(temporary, failure);
      return false;
    }
  }
  std::filesystem::rename(temporary, path, failure);
  if (failure) std::filesystem::remove(temporary, failure);
  return !failure;
}

// Copies the value's own bytes, in the machine's byte order, so T has to be a plain type without
// pointers.
template <class T>
void Put(std::string& bytes, const T& value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// The reverse of Put: copies a value off the front and moves the view past it. When too few bytes
// are left, both the view and the value stay as they were.
template <class T>
bool Take(std::string_view& bytes, T& value) {
  if (bytes.size() < sizeof value) return false;
  std::memcpy(&value, bytes.data(), sizeof value);
  bytes.remove_prefix(sizeof value);
  return true;
}

// The cache's one thread: writes and reads in the order asked, until the process ends.
class Writer {
 public:
  // Made on first use and destroyed as the process ends, when the destructor lets the queue run
  // out.
  static Writer& Get() {
    static Writer writer;
    return writer;
  }

  void Queue(std::function<void()> job) {
    std::lock_guard<std::mutex> hold(_lock);
    // The thread starts with the first job, so a process that queues nothing has none. It waits
    // for _lock, which is held here until the job is in the queue.
    if (!_thread.joinable()) _thread = std::thread([this] { Work(); });
    _jobs.push_back(std::move(job));
    _wake.notify_all();
  }

  void Wait() {
    std::unique_lock<std::mutex> hold(_lock);
    // An empty queue is not enough, as the job being run has already been taken off it; _busy
    // covers that one. A job must not call this itself, for it would wait for its own end.
    _idle.wait(hold, [this] { return _jobs.empty() && !_busy; });
  }

  ~Writer() {
    {
      std::lock_guard<std::mutex> hold(_lock);
      _stopping = true;
      _wake.notify_all();
    }
    if (_thread.joinable()) _thread.join();  // a file half written would be left under its temporary name
  }

 private:
  void Work() {
    std::unique_lock<std::mutex> hold(_lock);
    for (;;) {
      _wake.wait(hold, [this] { return _stopping || !_jobs.empty(); });
      // Reached with an empty queue only when stopping, so jobs still queued at the end are run
      // before the thread leaves.
      if (_jobs.empty()) return;
      std::function<void()> job = std::move(_jobs.front());
      _jobs.pop_front();
      _busy = true;
      // The job runs without the lock, so that others can go on queueing while a file is written.
      // _busy is set before the lock is let go, which leaves no moment when Wait could take the
      // queue for finished.
      hold.unlock();
      job();
      hold.lock();
      _busy = false;
      _idle.notify_all();
    }
  }

  std::mutex _lock;
  std::condition_variable _wake, _idle;
  std::deque<std::function<void()>> _jobs;
  std::thread _thread;
  bool _busy = false;
  bool _stopping = false;
};

}  // namespace

std::string AtlasCache::FileFor(const std::string& folder, const Key& key) {
  return folder + "/" + kPrefix + Hex(key) + kSuffix;
}

bool AtlasCache::Write(const std::string& folder, const Key& key, int pageSize, const std::vector<Page>& pages,
                       std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  std::error_code failure;
  std::filesystem::create_directories(folder, failure);
  if (failure) return fail("cannot create " + folder + ": " + failure.message());
  // All pages are encoded before anything is written, because the table at the front needs every
  // page's length.
  std::vector<std::vector<uint32_t>> encoded;
  for (const Page& page : pages)
    encoded.push_back(Encode(page.pixels.get(), static_cast<size_t>(pageSize) * static_cast<size_t>(page.rows)));

  Header header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  std::memcpy(header.key, key.data(), key.size());
  header.pageSize = static_cast<uint32_t>(pageSize);
  header.pageCount = static_cast<uint32_t>(pages.size());
  std::vector<PageEntry> table(pages.size());
  // The first page follows the table: with two pages that is 32 + 2 * 24 = 80. Each later offset
  // adds the bytes of the page before it.
  uint64_t offset = sizeof(Header) + table.size() * sizeof(PageEntry);
  for (size_t i = 0; i < encoded.size(); ++i) {
    table[i] = {offset, encoded[i].size(), Checksum(encoded[i].data(), encoded[i].size())};
    offset += encoded[i].size() * sizeof(uint32_t);
  }

  const std::string path = FileFor(folder, key);
  bool written = WriteWhole(path, [&](std::ofstream& file) {
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    file.write(reinterpret_cast<const char*>(table.data()),
               static_cast<std::streamsize>(table.size() * sizeof(PageEntry)));
    for (const auto& words : encoded)
      file.write(reinterpret_cast<const char*>(words.data()), static_cast<std::streamsize>(words.size() * 4));
  });
  if (!written) return fail("cannot write " + path);
  // Done only after the rename, so the new file counts among the newest and a failed write removes
  // no older one.
  Prune(folder, kPrefix);
  return true;
}

void AtlasCache::WriteLater(const std::string& folder, const Key& key, int pageSize, std::vector<Page> pages) {
  // The job shares ownership of the pixels, so the caller may drop its own pointers at once, but
  // nobody may change the pixels until the job is done.
  Writer::Get().Queue([folder, key, pageSize, pages = std::move(pages)] {
    std::string error;
    if (!Write(folder, key, pageSize, pages, &error))
      Log::Info("The drawn art is not kept for the next start: {}", error);
  });
}

void AtlasCache::Wait() { Writer::Get().Wait(); }

std::shared_ptr<AtlasCache::Reading> AtlasCache::ReadLater(const std::string& folder, const Key& key, int pageSize,
                                                           int page, int rows, std::shared_ptr<uint32_t[]> pixels) {
  auto reading = std::make_shared<Reading>();
  reading->pixels = std::move(pixels);
  // The job holds the Reading as well, so the buffer outlives a caller that loses interest before
  // the read is done.
  Writer::Get().Queue([reading, folder, key, pageSize, page, rows] {
    reading->read = ReadPage(folder, key, pageSize, page, rows, reading->pixels.get());
    // Stored last and with release order: a thread that loads done as true with acquire order also
    // sees read and the pixels.
    reading->done.store(true, std::memory_order_release);
  });
  return reading;
}

bool AtlasCache::WriteMeasures(const std::string& folder, const Key& key, const Measures& measures) {
  std::error_code failure;
  std::filesystem::create_directories(folder, failure);
  if (failure) return false;
  // The magic and the key, a count of families, then each family as a count and its entries.
  // Strings carry their length in front. An entry whose id is "tree" takes 4 + 4 + 4 + 48 + 1 + 4
  // = 65 bytes.
  std::string bytes(kMeasuresMagic, sizeof kMeasuresMagic);
  bytes.append(reinterpret_cast<const char*>(key.data()), key.size());
  Put(bytes, static_cast<uint32_t>(measures.size()));
  for (const auto& family : measures) {
    Put(bytes, static_cast<uint32_t>(family.size()));
    for (const SvgFamily::Entry& entry : family) {
      Put(bytes, static_cast<uint32_t>(entry.id.size()));
      bytes += entry.id;
      Put(bytes, static_cast<int32_t>(entry.line));
      for (double value :
           {entry.pivot.x, entry.pivot.y, entry.inkMin.x, entry.inkMin.y, entry.inkMax.x, entry.inkMax.y})
        Put(bytes, value);
      Put(bytes, static_cast<uint8_t>(entry.empty));
      Put(bytes, static_cast<int32_t>(entry.document));
    }
  }
  const std::string path = folder + "/" + kMeasuresPrefix + Hex(key) + kSuffix;
  if (!WriteWhole(path,
                  [&](std::ofstream& file) { file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())); }))
    return false;
  Prune(folder, kMeasuresPrefix);
  return true;
}

// Fills a local copy and moves it out only at the very end, so measures is unchanged whenever this
// returns false. Fields must be taken in the order WriteMeasures puts them.
bool AtlasCache::ReadMeasures(const std::string& folder, const Key& key, Measures& measures) {
  std::ifstream file(folder + "/" + kMeasuresPrefix + Hex(key) + kSuffix, std::ios::binary);
  if (!file) return false;
  std::stringstream text;
  text << file.rdbuf();
  const std::string all = text.str();
  std::string_view bytes = all;
  if (bytes.size() < sizeof kMeasuresMagic + key.size() ||
      bytes.substr(0, sizeof kMeasuresMagic) != std::string_view(kMeasuresMagic, sizeof kMeasuresMagic) ||
      std::memcmp(bytes.data() + sizeof kMeasuresMagic, key.data(), key.size()) != 0)
    return false;
  bytes.remove_prefix(sizeof kMeasuresMagic + key.size());
  uint32_t families = 0;
  // Every family takes at least the four bytes of its count, so a number above the bytes left
  // cannot be right. Refusing it here keeps a damaged count from asking for a huge allocation; the
  // entry count below is held to the same limit.
  if (!Take(bytes, families) || families > bytes.size()) return false;
  Measures read(families);
  for (auto& family : read) {
    uint32_t count = 0;
    if (!Take(bytes, count) || count > bytes.size()) return false;
    family.resize(count);
    for (SvgFamily::Entry& entry : family) {
      uint32_t length = 0;
      int32_t line = 0, document = 0;
      uint8_t empty = 0;
      if (!Take(bytes, length) || length > bytes.size()) return false;
      entry.id = std::string(bytes.substr(0, length));
      bytes.remove_prefix(length);
      bool ok = Take(bytes, line) && Take(bytes, entry.pivot.x) && Take(bytes, entry.pivot.y) &&
                Take(bytes, entry.inkMin.x) && Take(bytes, entry.inkMin.y) && Take(bytes, entry.inkMax.x) &&
                Take(bytes, entry.inkMax.y) && Take(bytes, empty) && Take(bytes, document);
      if (!ok) return false;
      entry.line = line;
      entry.empty = empty != 0;
      entry.document = document;
    }
  }
  // The data has to be used up exactly; bytes left over mean it was not laid out as read here.
  if (!bytes.empty()) return false;
  measures = std::move(read);
  return true;
}

// Reads the header, one table entry and that page's words, never the other pages. A missing file
// fails at the first read.
bool AtlasCache::ReadPage(const std::string& folder, const Key& key, int pageSize, int page, int rows,
                          uint32_t* pixels) {
  std::ifstream file(FileFor(folder, key), std::ios::binary);
  Header header{};
  if (!file.read(reinterpret_cast<char*>(&header), sizeof header)) return false;
  if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || std::memcmp(header.key, key.data(), key.size()) != 0 ||
      header.pageSize != static_cast<uint32_t>(pageSize) || page < 0 || static_cast<uint32_t>(page) >= header.pageCount)
    return false;
  PageEntry entry{};
  // Entry 2 starts at 32 + 2 * 24 = 80.
  file.seekg(static_cast<std::streamoff>(sizeof(Header) + static_cast<size_t>(page) * sizeof(PageEntry)));
  if (!file.read(reinterpret_cast<char*>(&entry), sizeof entry)) return false;
  if (rows <= 0 || rows > pageSize) return false;
  const size_t pagePixels = static_cast<size_t>(pageSize) * static_cast<size_t>(rows);
  if (entry.words > 2 * pagePixels + 2) return false;  // more than any page encodes to
  std::vector<uint32_t> words(entry.words);
  file.seekg(static_cast<std::streamoff>(entry.offset));
  if (!file.read(reinterpret_cast<char*>(words.data()), static_cast<std::streamsize>(words.size() * 4))) return false;
  if (Checksum(words.data(), words.size()) != entry.checksum) return false;
  if (Decode(words, pixels, pagePixels)) return true;
  // Decode may have copied some runs before it refused the rest. Clearing them again hands the
  // caller the zeroed page it passed in, ready to be drawn on.
  std::memset(pixels, 0, pagePixels * sizeof(uint32_t));
  return false;
}

}  // namespace korvath
