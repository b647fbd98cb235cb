#pragma once

#include "runtime/clip.hpp"

/// How the screens look. Each of these is a `Look`.
namespace zoppel::illustrations {

void welcome(Canvas& canvas, const Clip& screen);
void laughingPemmi(Canvas& canvas, const Clip& animation);
void instructions(Canvas& canvas, const Clip& screen);
void credits(Canvas& canvas, const Clip& screen);
void tutorial(Canvas& canvas, const Clip& page);
void pause(Canvas& canvas, const Clip& screen);
void exitQuestion(Canvas& canvas, const Clip& popup);
void win(Canvas& canvas, const Clip& screen);
void lose(Canvas& canvas, const Clip& screen);
void smiley(Canvas& canvas, const Clip& face);

}  // namespace zoppel::illustrations
