/*
 * Polls the HTTP client from a frame loop hook; installing removes the one static instance before
 * adding it.
 */
#include "platform/net/HttpSystem.h"

#include "platform/net/HttpClient.h"
#include "platform/scene/FrameLoop.h"

namespace korvath {

void HttpSystem::Install() {
  static HttpSystem system;
  FrameLoop::Remove(system);
  FrameLoop::Add(system);
}

void HttpSystem::DeliverAnswers() { HttpClient::Poll(); }

}  // namespace korvath
