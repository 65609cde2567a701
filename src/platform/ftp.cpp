/*
 * Runs one FTP command as one blocking curl transfer, on a handle that lives only for the call.
 * Commands that move no data go out as quoted protocol lines, and the others are expressed by the
 * URL and a few options. CommandLines decides which kind a request is, and both UrlOf and
 * PerformFtp go by its answer.
 */
#include "platform/ftp.h"

#include <curl/curl.h>

#include <memory>

#include "base/text.h"

namespace km {
namespace {

using Command = FtpRequest::Command;

constexpr size_t kMaxDownload = 16 << 20;
constexpr long kPatienceSeconds = 30;
constexpr std::string_view kExplicitTls = "ftpes://";

size_t Receive(char* bytes, size_t, size_t count, std::string* body) {
  // Returning less than it was given makes curl end the transfer with an error. The body never
  // exceeds the limit, so the subtraction cannot wrap.
  if (count > kMaxDownload - body->size()) return 0;
  body->append(bytes, count);
  return count;
}

// With room for 4, a body of 10 bytes goes out as 4, 4 and 2; the 0 after that tells curl that the
// upload is complete.
size_t Supply(char* bytes, size_t, size_t room, std::string_view* left) {
  const size_t count = left->copy(bytes, room);
  left->remove_prefix(count);
  return count;
}

// Any value but 0 makes curl abort the transfer, which then ends with an error.
int CheckStop(const std::stop_token* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return stop->stop_requested();
}

/// The lines of a command that moves no data; none for the others.
std::vector<std::string> CommandLines(const FtpRequest& request) {
  if (request.command == Command::Delete) return {"DELE " + request.path};
  if (request.command == Command::MakeDirectory) return {"MKD " + request.path};
  if (request.command == Command::Rename) return {"RNFR " + request.path, "RNTO " + request.newPath};
  return {};
}

std::string UrlOf(std::string host, const FtpRequest& request) {
  // curl does not know this scheme. SetConnection still sees the account's own host and demands
  // TLS by it.
  if (host.starts_with(kExplicitTls)) host.replace(0, kExplicitTls.size(), "ftp://");
  if (!CommandLines(request).empty()) return host + "/";
  const bool isListing = request.command == Command::ListNames || request.command == Command::ListDetails;
  const std::string url = host + "/" + ReplaceAll(UrlEscape(request.path), "%2F", "/");
  // curl lists a folder only when the URL ends in a slash, and would otherwise fetch "logs" as a
  // file.
  return isListing && !url.ends_with('/') ? url + "/" : url;
}

void SetConnection(CURL* curl, const FtpAccount& account) {
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp,ftps");
  curl_easy_setopt(curl, CURLOPT_PROXY, "");
  curl_easy_setopt(curl, CURLOPT_USERNAME, account.user.c_str());
  curl_easy_setopt(curl, CURLOPT_PASSWORD, account.password.c_str());
  // The transfer fails if the server refuses TLS, instead of going on in the clear.
  if (!account.host.starts_with("ftp://")) curl_easy_setopt(curl, CURLOPT_USE_SSL, long{CURLUSESSL_ALL});
  if (!account.certificateFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, account.certificateFile.c_str());
  // Keeps curl from using signals for its time-outs, which would not suit calls from several
  // threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kPatienceSeconds);
  curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, kPatienceSeconds);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kPatienceSeconds);
}

}  // namespace

FtpResponse PerformFtp(const FtpAccount& account, const FtpRequest& request, std::stop_token stop) {
  const std::unique_ptr<CURL, void (*)(CURL*)> handle(curl_easy_init(), curl_easy_cleanup);
  std::unique_ptr<curl_slist, void (*)(curl_slist*)> lines(nullptr, curl_slist_free_all);
  // The append returns the list's head, often the same pointer, so the old one is released first
  // and not freed.
  for (const std::string& line : CommandLines(request)) lines.reset(curl_slist_append(lines.release(), line.c_str()));
  const bool asksAboutFile = request.command == Command::ModifiedTime || request.command == Command::Size;

  FtpResponse response;
  std::string_view unsent = request.body;
  CURL* curl = handle.get();
  SetConnection(curl, account);
  curl_easy_setopt(curl, CURLOPT_URL, UrlOf(account.host, request).c_str());
  // curl does not copy this list, so it must live until the transfer has ended.
  curl_easy_setopt(curl, CURLOPT_QUOTE, lines.get());
  curl_easy_setopt(curl, CURLOPT_UPLOAD, long{request.command == Command::Store});
  curl_easy_setopt(curl, CURLOPT_NOBODY, long{lines || asksAboutFile});
  curl_easy_setopt(curl, CURLOPT_FILETIME, long{request.command == Command::ModifiedTime});
  curl_easy_setopt(curl, CURLOPT_DIRLISTONLY, long{request.command == Command::ListNames});
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Receive);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
  curl_easy_setopt(curl, CURLOPT_READFUNCTION, &Supply);
  curl_easy_setopt(curl, CURLOPT_READDATA, &unsent);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &CheckStop);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stop);
  // Without this curl would not call CheckStop.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);

  const CURLcode outcome = curl_easy_perform(curl);
  long code = 0;
  curl_off_t size = -1, modified = -1;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
  curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
  curl_easy_getinfo(curl, CURLINFO_FILETIME_T, &modified);
  response.code = static_cast<int>(code);
  response.size = size;
  response.modified = modified;
  // A size or time of -1 means that curl succeeded but the server gave none, which counts as a
  // failure for a command that asks for it.
  if (outcome != CURLE_OK) {
    response.error = curl_easy_strerror(outcome);
  } else if (asksAboutFile && (request.command == Command::Size ? size : modified) < 0) {
    response.error = "The server does not tell";
  }
  return response;
}

}  // namespace km
