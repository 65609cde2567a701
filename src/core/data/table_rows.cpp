/*
 * Maps the table rows to JSON members and picks a game text by language. ParseRows hands the whole
 * table to the JSON helper, which fills a vector of the wanted row type. Its body is visible only
 * in this source, so a new row type needs a record block and an explicit instantiation here;
 * without the latter its callers do not link.
 */
#include "core/data/table_rows.h"

#include "core/data/message_manager.h"
#include "core/storage/json_helper.h"

namespace km {

KM_JSON_RECORD(ExportGameText) {
  KM_JSON_MEMBER(id);
  KM_JSON_MEMBER(text);
}

KM_JSON_RECORD(ExportLevelProperty) {
  KM_JSON_MEMBER(id);
  KM_JSON_MEMBER(level);
  KM_JSON_MEMBER(A);
  KM_JSON_MEMBER(B);
  KM_JSON_MEMBER(C);
}

KM_JSON_RECORD(ExportSystemProperty) {
  KM_JSON_MEMBER(id);
  KM_JSON_MEMBER(name);
  KM_JSON_MEMBER(value);
}

KM_JSON_RECORD(ExportDailyRewardProperty) {
  KM_JSON_MEMBER(id);
  KM_JSON_MEMBER(count);
  KM_JSON_MEMBER(rate);
}

KM_JSON_RECORD(ExportMissionProperty) {
  KM_JSON_MEMBER(id);
  KM_JSON_MEMBER(destparam1);
  KM_JSON_MEMBER(destparam2);
  KM_JSON_MEMBER(destparam3);
  KM_JSON_MEMBER(destparam4);
}

KM_JSON_RECORD(ExportEventProperty) {
  KM_JSON_MEMBER(id);
  KM_JSON_MEMBER(width);
  KM_JSON_MEMBER(height);
  KM_JSON_MEMBER(base_x);
  KM_JSON_MEMBER(base_y);
  KM_JSON_MEMBER(interval_x);
  KM_JSON_MEMBER(interval_y);
  KM_JSON_MEMBER(size_x);
  KM_JSON_MEMBER(size_y);
  KM_JSON_MEMBER(itemcount);
}

// Compound columns such as `localpos` with its "x/y" are read as plain strings; splitting them is
// left to the users of the row.
KM_JSON_RECORD(ExportAgeProperty) {
  KM_JSON_MEMBER(index);
  KM_JSON_MEMBER(id);
  KM_JSON_MEMBER(buildindex);
  KM_JSON_MEMBER(point);
  KM_JSON_MEMBER(localpos);
  KM_JSON_MEMBER(pointpos);
  KM_JSON_MEMBER(depth);
  KM_JSON_MEMBER(comingsoon);
  KM_JSON_MEMBER(particleindex);
  KM_JSON_MEMBER(banner_y);
  KM_JSON_MEMBER(nobanner_y);
  KM_JSON_MEMBER(mid_bg);
  KM_JSON_MEMBER(midbg_pos);
  KM_JSON_MEMBER(midbg_depth);
}

// The reward and count columns are strings because a cell may hold two numbers joined by "/",
// which an int could not take.
KM_JSON_RECORD(ExportVipPassProperty) {
  KM_JSON_MEMBER(id);
  KM_JSON_MEMBER(level);
  KM_JSON_MEMBER(gem);
  KM_JSON_MEMBER(normal);
  KM_JSON_MEMBER(normal_cnt);
  KM_JSON_MEMBER(normal_noads);
  KM_JSON_MEMBER(normal_cnt_noads);
  KM_JSON_MEMBER(vip);
  KM_JSON_MEMBER(vip_cnt);
  KM_JSON_MEMBER(vip_noads);
  KM_JSON_MEMBER(vip_cnt_noads);
}

template <class Row>
std::vector<Row> ParseRows(std::string_view json) {
  return JsonHelper::DeserializeObject<std::vector<Row>>(json);
}

// Row need not be written out in these lines, as the compiler deduces it from the return type.
template std::vector<ExportGameText> ParseRows(std::string_view);
template std::vector<ExportLevelProperty> ParseRows(std::string_view);
template std::vector<ExportSystemProperty> ParseRows(std::string_view);
template std::vector<ExportDailyRewardProperty> ParseRows(std::string_view);
template std::vector<ExportMissionProperty> ParseRows(std::string_view);
template std::vector<ExportEventProperty> ParseRows(std::string_view);
template std::vector<ExportAgeProperty> ParseRows(std::string_view);
template std::vector<ExportVipPassProperty> ParseRows(std::string_view);

// Asks for the language at each call. A reference kept across a change of language still shows the
// old entry.
const std::string& ExportGameText::Text() const { return Text(MessageManager::Language()); }

const std::string& ExportGameText::Text(LANGUAGE language) const {
  // Static, so that the returned reference outlives the call.
  static const std::string kNone;
  const auto index = static_cast<size_t>(language);
  // A row with too few entries gives the empty text, not another language's: with two entries, the
  // LANGUAGE of value 2 gets kNone.
  return index < text.size() ? text[index] : kNone;
}

}  // namespace km
