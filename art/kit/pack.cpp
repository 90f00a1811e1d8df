/*
 * Turns each request for an asset into a named job on the pack's list; drawing and writing wait
 * until a job is run with a Folder. The picture calls come down to the two forms of cut, which
 * render a window about a centre, and Folder::write claims the name before it writes.
 */
#include "kit/pack.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace art {

void Folder::write(const std::string& name, const Image& image) { writePng(image, claim(name)); }

void Folder::write(const std::string& name, std::string_view bytes) {
  std::ofstream out(claim(name), std::ios::binary);
  // The flush pushes the buffered bytes out here, where a failure can still be reported; the
  // stream's destructor would swallow it.
  if (!(out << bytes << std::flush)) throw std::runtime_error("cannot write " + name);
}

void Pack::picture(const std::string& name, Size size, const Drawing& drawing) {
  // Half the size as centre puts the origin at the corner: 200 by 100 gives the centre (100, 50)
  // and a window from 0 to 200 across.
  cut(name, {size.w / 2.0, size.h / 2.0}, size, drawing);
}

void Pack::centred(const std::string& name, Size size, const Drawing& drawing) {
  cut(name, {}, size, drawing);
}

void Pack::cut(const std::string& name, Point centre, Size size, const Drawing& drawing) {
  job(name, [=](Folder& folder) { folder.write(name, render(drawing, around(centre, size.w, size.h))); });
}

void Pack::cut(const std::string& name, Point centre, const Drawing& drawing) {
  job(name, [=](Folder& folder) {
    const Box ink = inkBounds(drawing).moved(-centre);
    if (ink.empty()) throw std::runtime_error("the drawing is empty");
    // The farther side decides, so the centre stays in the middle: ink from -10.5 to 30.2 gives
    // ceil(31.2) = 32 and a span of 64. The span is an even whole number, with at least one unit
    // to spare.
    const auto span = [](double low, double high) { return 2 * std::ceil(std::max(-low, high) + 1); };
    folder.write(name, render(drawing, around(centre, span(ink.x, ink.right()), span(ink.y, ink.top()))));
  });
}

void Pack::screen(const std::string& name, const Drawing& drawing) {
  cut(name, kScreen.centre(), {kScreen.w, kScreen.h}, drawing);
}

void Pack::text(const std::string& name, const std::string& contents) {
  job(name, [=](Folder& folder) { folder.write(name, contents); });
}

void Pack::file(const std::string& name, const std::function<void(const std::string&)>& write) {
  job(name, [=](Folder& folder) { write(folder.claim(name)); });
}

void Pack::job(std::string name, Work work) { jobs_.push_back({std::move(name), std::move(work)}); }

std::string numbered(std::string pattern, int number) {
  // The pattern must hold "%d", or replace throws for a position out of range.
  return pattern.replace(pattern.find("%d"), 2, std::to_string(number));
}

}  // namespace art
