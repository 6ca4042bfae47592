// The server's answers and the requests the local server reads: the first byte picks the model, the rest is
// the body. Any body reads as none or as a model; nothing else may happen.
#include "FuzzSupport.h"
#include "online/server/ServerJson.h"
#include "online/server/ServerModels.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace korvath;
  fuzz::OpenStore();
  if (size == 0) return 0;
  const std::string_view body = fuzz::Text(data + 1, size - 1);
  switch (data[0] % 18) {
    case 0: (void)GetFacebookFriendsHighscoresResponseModel::FromJson(body); break;
    case 1: (void)SetHighscoreResponseModel::FromJson(body); break;
    case 2: (void)GetGameProgressRequestModel::FromJson(body); break;
    case 3: (void)GetGameProgressResponseModel::FromJson(body); break;
    case 4: (void)SetGameProgressRequestModel::FromJson(body); break;
    case 5: (void)SetGameProgressResponseModel::FromJson(body); break;
    case 6: (void)CheckVersionRequestModel::FromJson(body); break;
    case 7: (void)CheckVersionResponseModel::FromJson(body); break;
    case 8: (void)SetUsernameRequestModel::FromJson(body); break;
    case 9: (void)GetTournamentInfoRequestModel::FromJson(body); break;
    case 10: (void)GetTournamentInfoResponseModel::FromJson(body); break;
    case 11: (void)SetTournamentScoreRequestModel::FromJson(body); break;
    case 12: (void)DoubleRewardRequestModel::FromJson(body); break;
    case 13: (void)DoubleRewardResponseModel::FromJson(body); break;
    case 14: (void)ChargeTrophiesRequestModel::FromJson(body); break;
    case 15: (void)ChargeTrophiesResponseModel::FromJson(body); break;
    case 16:
      // A date read and written reads again as the same written text.
      if (const auto date = JsonReader::ParseDate(body)) {
        const std::string written = JsonReader::FormatDate(*date);
        const auto again = JsonReader::ParseDate(written);
        if (!again || JsonReader::FormatDate(*again) != written) fuzz::Broken("a written server date changes");
      }
      break;
    default:
      // Any text quoted is one JSON string.
      if (const auto quoted = JsonReader::Parse(JsonWriter::Quote(body)); !quoted || !quoted->is_string()) {
        fuzz::Broken("a quoted text is not a JSON string");
      }
      break;
  }
  return 0;
}
