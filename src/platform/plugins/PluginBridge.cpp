/*
 * Routes calls on named service classes to registered handlers and carries their answers back as
 * messages to scene objects. Handlers, waiting answers and the record of calls share one static
 * that is built on first use. Call runs its handler before it returns, while Answer only queues;
 * DeliverAnswers later looks up each receiver by name, so the object need only exist by then.
 */
#include "platform/plugins/PluginBridge.h"

#include <map>
#include <set>

#include "platform/scene/GameObject.h"
#include "platform/support/Log.h"

namespace korvath {
namespace {

struct QueuedAnswer {
  std::string object, method, payload;
};

struct Bridge {
  std::map<std::string, PluginBridge::Handler, std::less<>> services;
  std::set<std::string, std::less<>> reportedMissing;  // one line per class, not per call
  std::vector<QueuedAnswer> answers;
  std::vector<PluginBridge::Record> calls;
};

Bridge& State() {
  static Bridge bridge;
  return bridge;
}

}  // namespace

std::string PluginBridge::Call(std::string_view className, std::string_view method, std::vector<std::string> args) {
  Bridge& bridge = State();
  // Recorded before the lookup, so a call to an unserved class shows up in Calls too.
  bridge.calls.push_back({std::string(className), std::string(method), args});
  auto service = bridge.services.find(className);
  if (service == bridge.services.end()) {
    if (bridge.reportedMissing.emplace(className).second) Log::Error("plugins: nothing serves {}", className);
    return {};
  }
  Handler handler = service->second;  // the handler may unserve itself
  return handler(method, args);
}

void PluginBridge::Serve(std::string className, Handler handler) {
  Bridge& bridge = State();
  // Forgetting the earlier report means that a Call after a later Unserve logs its error again.
  bridge.reportedMissing.erase(className);
  bridge.services.insert_or_assign(std::move(className), std::move(handler));
}

void PluginBridge::Unserve(std::string_view className) {
  Bridge& bridge = State();
  if (auto service = bridge.services.find(className); service != bridge.services.end()) bridge.services.erase(service);
}

void PluginBridge::Answer(std::string object, std::string method, std::string payload) {
  State().answers.push_back({std::move(object), std::move(method), std::move(payload)});
}

void PluginBridge::DeliverAnswers() {
  // The queue is moved out first, because a receiver may call Answer and grow the queue during the
  // loop. With two answers waiting and a third queued by the first receiver, this pass delivers
  // two.
  std::vector<QueuedAnswer> answers = std::move(State().answers);
  State().answers.clear();
  for (const QueuedAnswer& answer : answers) {
    GameObject* receiver = GameObject::Find(answer.object);
    if (!receiver) {
      Log::Error("plugins: no object {} to take {}(\"{}\")", answer.object, answer.method, answer.payload);
      continue;
    }
    receiver->SendMessage(answer.method, MessageArg(answer.payload), true);
  }
}

const std::vector<PluginBridge::Record>& PluginBridge::Calls() { return State().calls; }
void PluginBridge::ClearCalls() { State().calls.clear(); }

}  // namespace korvath
