#include "shell/illustrations.hpp"
namespace zoppel::illustrations {
void welcome(Canvas&, const Clip&) {}
void laughingPemmi(Canvas&, const Clip&) {}
void instructions(Canvas&, const Clip&) {}
void credits(Canvas&, const Clip&) {}
void tutorial(Canvas&, const Clip&) {}
void pause(Canvas&, const Clip&) {}
void exitQuestion(Canvas&, const Clip&) {}
void win(Canvas&, const Clip&) {}
void lose(Canvas&, const Clip&) {}
void smiley(Canvas&, const Clip&) {}
}  // namespace zoppel::illustrations
