/*
 * Copies the text to the clipboard if SDL's video is running, and shows the share screen even if
 * that fails.
 */
#include "platform/local/clipboard_share_sheet.h"

#include <SDL.h>

#include "base/log.h"

namespace km {

void ClipboardShareSheet::Share(const ShareContent& content) {
  if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText(content.text.c_str()) != 0) {
    Log::Warning("The clipboard cannot be set: {}", SDL_GetError());
  }
  _screens.ShowShare(content);
}

}  // namespace km
