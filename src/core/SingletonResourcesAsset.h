#pragma once
#include <string>
#include <typeinfo>

#include "platform/content/Asset.h"
#include "platform/content/Assets.h"
#include "platform/scene/ComponentType.h"
#include "platform/support/Log.h"

namespace korvath {

/// The base of a designer table: authored data in content/tables/<ClassName>.xml, loaded by the class's plain
/// name on first use and kept. Once loaded, a read costs one liveness test and allocates nothing; while the table
/// is missing, every read tries again and logs "Asset {0} not found!".
template <class T>
class SingletonResourcesAsset : public Asset {
 public:
  /// The loaded table, or null when it cannot be loaded.
  static T* Instance() {
    if (Object::IsLive(_instanceId)) return _instance;
    std::string error;
    _instance = static_cast<T*>(Assets::Find(typeid(T), AssetName(), &error));
    if (!_instance) {
      Log::Error("Asset {0} not found!", AssetName());
      return nullptr;
    }
    _instanceId = _instance->Id();
    static_cast<SingletonResourcesAsset*>(_instance)->OnInstantiation();  // protected in T
    return _instance;
  }

 protected:
  SingletonResourcesAsset() = default;
  /// Runs once per load.
  virtual void OnInstantiation() {}

 private:
  static const std::string& AssetName() {
    static const std::string name = PlainTypeName(typeid(T));
    return name;
  }

  static inline T* _instance = nullptr;  // followed only while _instanceId is live
  static inline ObjectId _instanceId;
};

}  // namespace korvath
