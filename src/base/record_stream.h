#pragma once

#include <string>
#include <string_view>

#include "base/record_binding.h"

/// Typed records as MS-NRBF record streams. A root is a std::string or a record, which names itself and lists its
/// members in order:
///
///     struct Move {
///       static constexpr std::string_view kRecordName = "MOVE_INFO";
///       template <class Self, class Visit>
///       static void Members(Self& self, Visit&& visit) {
///         visit("_index", self._index);
///         visit("_kind", self._kind);
///       }
///       ...
///     };
///     constexpr std::string_view RecordName(UNDO_KIND) { return "UNDO_KIND"; }  // for each enumeration
///
/// A member is a bool, int, int64_t, float, double, DateTime, std::string, enumeration or record; a std::vector (a
/// list), std::array or RecordArray (an array) or std::map (a dictionary) of those; or a std::optional text, record
/// or collection, which may be null.
namespace km {

template <class T>
std::string WriteRecordStream(const T& root) {
  nrbf::Graph graph;
  graph.root = nrbf::Binding<T>::Store(graph, root);
  return nrbf::Write(graph);
}

/// Makes nothing but a T, whatever classes the stream names. A null member reads as empty. Throws FormatError when
/// the stream is malformed, has another root, lacks a member, or has a std::array of another length.
template <class T>
T ReadRecordStream(std::string_view bytes) {
  const nrbf::Graph graph = nrbf::Read(bytes);
  nrbf::Loader loader(graph);
  T root{};
  nrbf::Binding<T>::Load(loader, graph.root, root);
  return root;
}

}  // namespace km
