#pragma once

// What the page's script does for the program (library.js). Each call returns at once; the answers to fetches come
// back later through zoppel_arrived.

extern "C" {

/// Sizes the canvas to the page and starts passing the page's events in.
void zoppel_page_start();

/// Fetches an atlas and keeps its bytes; decodes them too when `decode` is set.
void zoppel_fetch_atlas(int index, const char* url, int decode);
void zoppel_decode_atlas(int index);
/// Lets go of the decoded pixels, keeping the bytes.
void zoppel_drop_atlas(int index);
/// Fetches a file into the program's file system.
void zoppel_fetch_file(int index, const char* url, const char* path);

/// Paints one picture from the commands that the painter wrote.
void zoppel_paint(const float* commands, int count);
void zoppel_set_cursor(int shown, int hand);
/// The game shows: the page's own waiting sign goes.
void zoppel_show_game();
/// A file that the picture needs did not come; the page offers to try again.
void zoppel_show_trouble();
void zoppel_show_end();

/// Opens an address in a new tab; returns whether the browser did.
int zoppel_open_link(const char* url);
void zoppel_keep_awake();
void zoppel_enter_full_screen();
/// The browser lets sound start only from a touch; `running` 0 holds it while the page is away.
void zoppel_sound_running(int running);
void zoppel_report(const char* message);
}
