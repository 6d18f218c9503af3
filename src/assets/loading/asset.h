// A loaded asset of any class. It shares ownership, so whatever the reference counts of the loaders
// say, nothing in use is ever freed.
#pragma once

#include <memory>
#include <type_traits>

class Atlas;
class AudioClip;
class Bundle;
class Material;
class ObjectDictionary;
class Template;
class Texture;
struct Sprite;
struct TextAsset;

enum class AssetClass {
  Template,
  Sprite,
  Atlas,
  Texture,
  AudioClip,
  Material,
  Text,
  Bundle,
  Dictionary,
};

namespace detail {

constexpr AssetClass ClassOf(const Template*) { return AssetClass::Template; }
constexpr AssetClass ClassOf(const Sprite*) { return AssetClass::Sprite; }
constexpr AssetClass ClassOf(const Atlas*) { return AssetClass::Atlas; }
constexpr AssetClass ClassOf(const Texture*) { return AssetClass::Texture; }
constexpr AssetClass ClassOf(const AudioClip*) { return AssetClass::AudioClip; }
constexpr AssetClass ClassOf(const Material*) { return AssetClass::Material; }
constexpr AssetClass ClassOf(const TextAsset*) { return AssetClass::Text; }
constexpr AssetClass ClassOf(const Bundle*) { return AssetClass::Bundle; }
constexpr AssetClass ClassOf(const ObjectDictionary*) { return AssetClass::Dictionary; }

}  // namespace detail

template <class T>
concept AssetObject = requires(T* object) { detail::ClassOf(object); };

template <AssetObject T>
inline constexpr AssetClass kAssetClassOf = detail::ClassOf(static_cast<T*>(nullptr));

class Asset {
 public:
  Asset() = default;
  Asset(std::nullptr_t) {}
  template <AssetObject T>
  Asset(const std::shared_ptr<T>& object)
      : object_(std::const_pointer_cast<std::remove_const_t<T>>(object)),
        class_(kAssetClassOf<T>) {}

  explicit operator bool() const { return object_ != nullptr; }
  bool Is(AssetClass asset_class) const { return object_ && class_ == asset_class; }

  // Null when empty or of another class.
  template <AssetObject T>
  std::shared_ptr<T> As() const {
    return Is(kAssetClassOf<T>) ? std::static_pointer_cast<T>(object_) : nullptr;
  }

  // Identifies the object in maps without keeping it alive.
  const void* Id() const { return object_.get(); }
  bool IsSoleOwner() const { return object_.use_count() == 1; }

  friend bool operator==(const Asset& a, const Asset& b) { return a.object_ == b.object_; }

 private:
  std::shared_ptr<void> object_;
  AssetClass class_ = AssetClass::Template;
};
