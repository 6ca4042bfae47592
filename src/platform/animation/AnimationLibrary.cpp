/*
 * Indexes the clips and controllers defined in XML files by name and builds one when it is asked
 * for. Loading a file records only which document and offset a name stands for; the element's
 * content is read in MakeClip or MakeController, which the constructor registers as asset loaders.
 * The parsed documents stay in memory because the index refers to them by position. Static
 * initialisers create the library and add a content check that loads the folder and then builds
 * every indexed entry.
 */
#include "platform/animation/AnimationLibrary.h"

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorController.h"
#include "platform/content/Assets.h"
#include "platform/content/Content.h"
#include "platform/content/ContentCheck.h"
#include "platform/support/Log.h"

namespace korvath {

// `lineStarts` holds the byte offset at which each line begins: the text "a\nbc\n" gives 0, 2, 5.
struct AnimationLibrary::Document {
  std::string file;
  std::string text;
  pugi::xml_document xml;
  std::vector<size_t> lineStarts;

  int LineOf(const pugi::xml_node& node) const {
    auto offset = static_cast<size_t>(std::max<ptrdiff_t>(node.offset_debug(), 0));
    return static_cast<int>(std::upper_bound(lineStarts.begin(), lineStarts.end(), offset) - lineStarts.begin());
  }
  pugi::xml_node At(ptrdiff_t offset) const {
    // Only direct children of the root are searched, since those are the elements LoadText
    // indexes. An unmatched offset gives an empty node.
    for (pugi::xml_node node : xml.document_element().children())
      if (node.offset_debug() == offset) return node;
    return {};
  }
};

namespace {

// Initialised for its side effect: Get builds the library, and its constructor registers the
// loaders. Without this they would be missing until something else called Get.
const bool kLoadersRegistered = (AnimationLibrary::Get(), true);

// "file:line: reason" as the content check keeps it.
void AddError(ContentErrors& errors, const std::string& text) {
  size_t colon = text.find(": ");
  size_t first = text.find(':');
  int line = first < colon ? std::atoi(text.c_str() + first + 1) : 0;
  if (line > 0)
    errors.Add(text.substr(0, first), line, text.substr(colon + 2));
  else
    errors.Add(text, 0, "refused");
}

const bool kCheckAdded = (ContentCheck::AddStep("animations",
                                                [](ContentErrors& errors) {
                                                  // Loading must come first, because CheckAll only
                                                  // visits names already indexed. If the folder was
                                                  // loaded earlier, its stored errors are returned
                                                  // again and still reach the report.
                                                  AnimationLibrary& library = AnimationLibrary::Get();
                                                  for (const std::string& error : library.LoadAnimations())
                                                    AddError(errors, error);
                                                  for (const std::string& error : library.CheckAll())
                                                    AddError(errors, error);
                                                }),
                          true);

}  // namespace

AnimationLibrary& AnimationLibrary::Get() {
  // Built on the first call, so Get works from static initialisers in other files whatever order
  // they run in.
  static AnimationLibrary library;
  return library;
}

AnimationLibrary::AnimationLibrary() {
  // The loaders call Get when they run, so they must not run inside this constructor: that would
  // re-enter the initialisation of the static in Get.
  Assets::RegisterLoader<AnimationClip>(
      [](std::string_view name, std::string& error) { return AnimationLibrary::Get().MakeClip(name, error); });
  Assets::RegisterLoader<AnimatorController>(
      [](std::string_view name, std::string& error) { return AnimationLibrary::Get().MakeController(name, error); });
}

// Defined here because destroying the owned documents needs the complete Document type, which
// exists only in this file.
AnimationLibrary::~AnimationLibrary() = default;

// Resetting the flag along with the tables lets the next request load the folder afresh.
void AnimationLibrary::Clear() {
  _documents.clear();
  _clips.clear();
  _controllers.clear();
  _folderLoaded = false;
  _folderErrors.clear();
}

std::vector<std::string> AnimationLibrary::LoadFolder(const std::string& folder) {
  std::vector<std::string> errors;
  std::vector<std::filesystem::path> files;
  std::error_code failure;
  if (!std::filesystem::is_directory(folder, failure)) return errors;  // content without animations is allowed
  for (const auto& item : std::filesystem::recursive_directory_iterator(folder, failure))
    if (item.path().extension() == ".xml") files.push_back(item.path());
  // Directory order is unspecified. Sorting makes the order of errors, and which of two equal
  // names is kept, the same on each run.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::ifstream stream(file, std::ios::binary);
    std::stringstream text;
    text << stream.rdbuf();
    for (std::string& error : LoadText(text.str(), file.string())) errors.push_back(std::move(error));
  }
  return errors;
}

// Text that does not parse or has the wrong root adds nothing to the library. A bad element is
// only skipped, and the others in the file are still indexed.
std::vector<std::string> AnimationLibrary::LoadText(std::string_view text, const std::string& file) {
  std::vector<std::string> errors;
  auto document = std::make_unique<Document>();
  document->file = file;
  document->text = std::string(text);
  document->lineStarts.push_back(0);
  for (size_t i = 0; i < document->text.size(); ++i)
    if (document->text[i] == '\n') document->lineStarts.push_back(i + 1);
  pugi::xml_parse_result parsed = document->xml.load_buffer(document->text.data(), document->text.size());
  if (!parsed) {
    auto line = std::upper_bound(document->lineStarts.begin(), document->lineStarts.end(),
                                 static_cast<size_t>(std::max<ptrdiff_t>(parsed.offset, 0))) -
                document->lineStarts.begin();
    errors.push_back(fmt::format("{}:{}: {}", file, line, parsed.description()));
    return errors;
  }
  pugi::xml_node root = document->xml.document_element();
  if (std::string_view(root.name()) != "animations") {
    errors.push_back(fmt::format("{}:{}: the root element must be <animations>", file, document->LineOf(root)));
    return errors;
  }
  // This is the position the document will take when it is pushed below, so nothing may be added
  // to `_documents` in between.
  size_t index = _documents.size();
  for (pugi::xml_node node : root.children()) {
    std::string_view kind = node.name();
    // An unknown element also selects the controllers' table here, but it is rejected below before
    // the table is touched.
    auto& table = kind == "clip" ? _clips : _controllers;
    std::string name = node.attribute("name").value();
    if (kind != "clip" && kind != "controller") {
      errors.push_back(fmt::format("{}:{}: unknown element <{}>", file, document->LineOf(node), kind));
    } else if (name.empty()) {
      errors.push_back(fmt::format("{}:{}: a {} needs a name", file, document->LineOf(node), kind));
    } else if (!table.emplace(name, Source{index, node.offset_debug()}).second) {
      // emplace leaves the existing entry alone, so the first definition stays in force. Clips and
      // controllers have separate tables and may share a name.
      errors.push_back(fmt::format("{}:{}: {} '{}' is defined twice", file, document->LineOf(node), kind, name));
    }
  }
  _documents.push_back(std::move(document));
  return errors;
}

const AnimationLibrary::Source* AnimationLibrary::Find(const std::unordered_map<std::string, Source>& table,
                                                       std::string_view name) const {
  auto found = table.find(std::string(name));
  return found == table.end() ? nullptr : &found->second;
}

std::vector<std::string> AnimationLibrary::LoadAnimations() {
  if (_folderLoaded) return _folderErrors;
  // Set before loading, so a missing folder or failed files are not tried again until Clear.
  _folderLoaded = true;
  _folderErrors = LoadFolder(Content::Path("animations"));
  return _folderErrors;
}

void AnimationLibrary::LoadOnFirstUse() {
  // Documents already added through LoadText also prevent the automatic folder load, so requests
  // then see only those.
  if (_documents.empty() && !_folderLoaded)
    for (const std::string& refused : LoadAnimations()) Log::Error("{}", refused);
}

// Each call reads the element again and returns a new clip owned by the caller; nothing built is
// cached here.
std::unique_ptr<AnimationClip> AnimationLibrary::MakeClip(std::string_view name, std::string& error) {
  LoadOnFirstUse();
  const Source* source = Find(_clips, name);
  if (!source) return error = "no such clip in the animations", nullptr;
  const Document& document = *_documents[source->document];
  auto clip = std::make_unique<AnimationClip>();
  std::string reason;
  auto lineOf = [&](const pugi::xml_node& node) { return document.LineOf(node); };
  // Load's reason already starts with the line, as in "12: reason". Putting the file and a colon
  // in front gives the "file:line: reason" form that AddError splits.
  if (!clip->Load(document.At(source->offset), lineOf, reason)) return error = document.file + ":" + reason, nullptr;
  clip->SetName(std::string(name));
  return clip;
}

std::unique_ptr<AnimatorController> AnimationLibrary::MakeController(std::string_view name, std::string& error) {
  LoadOnFirstUse();
  const Source* source = Find(_controllers, name);
  if (!source) return error = "no such controller in the animations", nullptr;
  const Document& document = *_documents[source->document];
  auto controller = std::make_unique<AnimatorController>();
  std::string reason;
  auto lineOf = [&](const pugi::xml_node& node) { return document.LineOf(node); };
  if (!controller->Load(document.At(source->offset), lineOf, reason))
    return error = document.file + ":" + reason, nullptr;
  controller->SetName(std::string(name));
  return controller;
}

// Builds each entry just to collect its error, then drops it. The maps do not change during the
// loops: an indexed name means a document is present, so LoadOnFirstUse does nothing. With nothing
// loaded, no errors are reported.
std::vector<std::string> AnimationLibrary::CheckAll() {
  std::vector<std::string> errors;
  std::string error;
  for (const auto& [name, source] : _clips)
    if (!MakeClip(name, error)) errors.push_back(error);
  for (const auto& [name, source] : _controllers)
    if (!MakeController(name, error)) errors.push_back(error);
  // The tables are unordered maps, so the errors are sorted to give a stable report.
  std::sort(errors.begin(), errors.end());
  return errors;
}

}  // namespace korvath
