#pragma once
// Component types by name: factory, the fields scene data may set, and the public methods
// (no arguments) that data may call by name, fixed or resolved at call time. Nothing else is
// dispatched from data.
//
//   class Door : public eng::Component {
//    public:
//     std::string target; float speed = 1;
//     void ClickOpen();
//     static void Describe(eng::TypeBuilder<Door>& t) {
//       t.Field("target", &Door::target).Field("speed", &Door::speed).Method("ClickOpen", &Door::ClickOpen);
//     }
//   };
//   CASEWORK_COMPONENT(Door);   // in door.cpp
#include <functional>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/component.h"
#include "engine/core/log.h"

namespace eng {

struct FieldInfo {
  std::string name;
  std::function<void(Component&, const nlohmann::json&)> set;
  std::function<nlohmann::json(const Component&)> get;
};

struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  std::map<std::string, std::function<void(Component&)>, std::less<>> methods;
  // Methods whose names are known only at run time (one per entry of a game table, say): maps a
  // name to its method, or to an empty function for a name it does not know.
  std::function<std::function<void(Component&)>(std::string_view)> resolveMethod;
  // Methods taking one literal argument ("Panel.ClickNum(3)"): false when the literal does not fit
  // the parameter (a text for a number, a fraction for an integer), and nothing was called.
  std::map<std::string, std::function<bool(Component&, const nlohmann::json&)>, std::less<>> methodsWithArgument;

  const FieldInfo* FindField(std::string_view field) const;
  // The registered method of that name, else the resolver's; empty when there is none.
  std::function<void(Component&)> FindMethod(std::string_view method) const;
  bool HasMethod(std::string_view method) const { return static_cast<bool>(FindMethod(method)); }
  bool HasMethodWithArgument(std::string_view method) const {
    return methodsWithArgument.find(method) != methodsWithArgument.end();
  }
};

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <class V>
  TypeBuilder& Field(std::string name, V T::*member) {
    info_.fields.push_back(FieldInfo{
        std::move(name),
        [member](Component& c, const nlohmann::json& j) {
          if constexpr (std::is_integral_v<V> && !std::is_same_v<V, bool>) {
            // A float converted to an integer out of its range is undefined: refuse it instead.
            if (j.is_number_float()) {
              const double d = j.get<double>();
              if (!(d >= static_cast<double>(std::numeric_limits<V>::min()) &&
                    d <= static_cast<double>(std::numeric_limits<V>::max()))) {
                throw std::out_of_range("number out of range");
              }
            }
          }
          j.get_to(static_cast<T&>(c).*member);
        },
        [member](const Component& c) { return nlohmann::json(static_cast<const T&>(c).*member); }});
    return *this;
  }

  TypeBuilder& Method(std::string name, void (T::*method)()) {
    info_.methods.emplace(std::move(name), [method](Component& c) { (static_cast<T&>(c).*method)(); });
    return *this;
  }

  // One literal argument: bool, an integer type, float or double, std::string or std::string_view.
  template <class A>
  TypeBuilder& Method(std::string name, void (T::*method)(A)) {
    using V = std::remove_cvref_t<A>;
    info_.methodsWithArgument.emplace(std::move(name), [method](Component& c, const nlohmann::json& arg) {
      T& self = static_cast<T&>(c);
      if constexpr (std::is_same_v<V, bool>) {
        if (!arg.is_boolean()) return false;
        (self.*method)(arg.get<bool>());
      } else if constexpr (std::is_integral_v<V>) {
        if (!arg.is_number_integer()) return false;
        const long long v = arg.get<long long>();
        if (v < static_cast<long long>(std::numeric_limits<V>::min()) ||
            v > static_cast<long long>(std::numeric_limits<V>::max())) {
          return false;
        }
        (self.*method)(static_cast<V>(v));
      } else if constexpr (std::is_floating_point_v<V>) {
        if (!arg.is_number()) return false;
        (self.*method)(arg.get<V>());
      } else {
        static_assert(std::is_same_v<V, std::string> || std::is_same_v<V, std::string_view>,
                      "a data-callable argument is a bool, a number or a text");
        if (!arg.is_string()) return false;
        const std::string text = arg.get<std::string>();
        (self.*method)(text);
      }
      return true;
    });
    return *this;
  }

  // Names resolved when data calls them: `resolve` returns the member to run, or nullptr.
  using Member = void (T::*)();
  TypeBuilder& MethodResolver(std::function<Member(std::string_view)> resolve) {
    info_.resolveMethod = [resolve = std::move(resolve)](std::string_view name) -> std::function<void(Component&)> {
      const Member method = resolve(name);
      if (!method) return {};
      return [method](Component& c) { (static_cast<T&>(c).*method)(); };
    };
    return *this;
  }

 private:
  TypeInfo& info_;
};

class Registry {
 public:
  static Registry& Instance();

  template <class T>
  bool Add(std::string name) {
    auto info = std::make_unique<TypeInfo>();
    info->name = std::move(name);
    info->type = typeid(T);
    info->create = [] { return std::make_unique<T>(); };
    TypeBuilder<T> builder(*info);
    if constexpr (requires { T::Describe(builder); }) T::Describe(builder);
    return AddType(std::move(info));
  }

  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(std::type_index type) const;
  template <class T> const TypeInfo* Find() const { return Find(std::type_index(typeid(T))); }

  // Sets each member of `data` that names a registered field; unknown members and values of the
  // wrong type are logged with `where` and skipped.
  void ApplyFields(Component& c, const nlohmann::json& data, std::string_view where) const;
  // Calls a registered method. False (nothing called) when the type has no such method.
  static bool Invoke(Component& c, std::string_view method);
  // The same with one literal argument; false when there is no such method or the literal does
  // not fit its parameter.
  static bool Invoke(Component& c, std::string_view method, const nlohmann::json& argument);

  std::vector<const TypeInfo*> All() const;

 private:
  bool AddType(std::unique_ptr<TypeInfo> info);
  std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName_;
  std::map<std::type_index, const TypeInfo*> byType_;
};

}  // namespace eng

#define CASEWORK_CONCAT_INNER(a, b) a##b
#define CASEWORK_CONCAT(a, b) CASEWORK_CONCAT_INNER(a, b)
// Registers component class T under its own name. Put it in T's .cpp, at namespace scope.
#define CASEWORK_COMPONENT(T) \
  [[maybe_unused]] static const bool CASEWORK_CONCAT(kRegistered_, __COUNTER__) = ::eng::Registry::Instance().Add<T>(#T)
