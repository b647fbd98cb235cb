#pragma once

#include "runtime/canvas.hpp"

namespace zoppel {

/// Stars that twinkle around a place.
void sparkles(Canvas& canvas, Point centre, double radius);
/// Three of a picture, "signs/heart" or "signs/note", that rise from a place and fade.
void floatUp(Canvas& canvas, Art sign, Point from);
/// A sign that bobs beside somebody's head: "signs/question", "signs/alarm", "signs/cross" or "signs/idea".
void bob(Canvas& canvas, Art sign, Point at);
/// Arcs that spread from something that sounds, towards that heading.
void soundWaves(Canvas& canvas, Point from, double degrees);
/// The soft shadow of something that stands there.
void shadow(Canvas& canvas, Point on, double radius);

}  // namespace zoppel
