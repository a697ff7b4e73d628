/*
 * Paints a streamlined creature, nose to the right, from a table of proportions, colours and
 * optional hooks. PaintFish turns the design into a FishGeometry, whose profile and midline
 * functions give every helper the same body contour, with u running from 0 at the tail joint to 1
 * at the nose. The helpers then paint from back to front: tail and fins first, the body over their
 * roots, patterns clipped to the body, and gill, pectoral fin, mouth and eye on top. That order
 * matters, because the fins are deliberately drawn into the body and rely on being covered.
 */
#include "FishPainter.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "Draw.h"

namespace {

// Straight segments along each side of the body; fewer would make the outline visibly angular on
// large creatures.
constexpr int kSamples = 90;

// Runs along the back to the nose and returns along the belly. The profile is 0 at u = 1, so both
// sides meet in a point there, while at u = 0 they stay apart by the width of the tail stalk.
void BodyPath(cairo_t* cr, const FishGeometry& g) {
  cairo_new_path(cr);
  cairo_move_to(cr, g.X(0), g.Top(0));
  for (int i = 1; i <= kSamples; ++i) {
    const double u = double(i) / kSamples;
    cairo_line_to(cr, g.X(u), g.Top(u));
  }
  for (int i = kSamples; i >= 0; --i) {
    const double u = double(i) / kSamples;
    cairo_line_to(cr, g.X(u), g.Bottom(u));
  }
  cairo_close_path(cr);
}

// Paints whatever path is current, so the caller must have closed the fin first. The gradient is
// fitted to the path's own extents, so a small fin gets the full range from light to dark just as
// a large one does.
void FinFill(cairo_t* cr, const FishDesign& s, const FishGeometry& g) {
  double x1, y1, x2, y2;
  cairo_path_extents(cr, &x1, &y1, &x2, &y2);
  Draw::FillVertical(cr, y1, y2, s.fin.Lighter(0.15).WithAlpha(s.finAlpha), s.fin.Darker(0.1).WithAlpha(s.finAlpha));
  Draw::Stroke(cr, s.fin.Darker(0.45), g.lineWidth * 0.8);
}

// Height of a fin's outer edge along its base (t from 0 to 1) for each kind.
double FinEdge(FinKind kind, double t) {
  switch (kind) {
    // The inner power moves the peak towards the tail: the sine tops out where t^0.75 is 0.5, at t
    // of about 0.4. The outer power makes the curve fuller.
    case FinKind::Soft: return std::pow(std::sin(M_PI * std::pow(t, 0.75)), 0.7);
    // Falls from 1 at the tail end to 0.25 at the front. The sixth power holds the drop back until
    // late: halfway along, the height is still about 0.92.
    case FinKind::Sail: return 0.75 + 0.25 * std::cos(t * M_PI * 0.5) - 0.5 * std::pow(t, 6);
    case FinKind::Ribbon: return 1.0;
    // Spiny also lands here, but Fin replaces the result with its own spiked height.
    default: return std::sin(M_PI * t);
  }
}

// A fin along the back (dir -1) or the belly (dir +1) between two body positions.
void Fin(cairo_t* cr, const FishDesign& s, const FishGeometry& g, FinKind kind, double from, double to,
         double heightShare, int dir) {
  if (kind == FinKind::None) return;
  // Fin heights are measured against the upper half of the body even on the belly side, so a
  // deeper belly does not enlarge the anal fin.
  const double h = heightShare * g.upper;
  auto contour = [&](double u) { return dir < 0 ? g.Top(u) : g.Bottom(u); };
  // The sign turns the inset into the body on either side: down from the back, up from the belly.
  // The base is thus buried at least 4 px deep, and the body painted later hides its straight
  // edge.
  const double inset = -dir * std::max(4.0, g.upper * 0.15);
  std::vector<Draw::Point> edge;
  std::vector<Draw::Point> rays;  // pairs: base, tip
  cairo_new_path(cr);
  // These three kinds share one outline, a rear edge rising to an apex and a front edge coming
  // down, and differ only in where the apex sits.
  if (kind == FinKind::Triangle || kind == FinKind::Crescent || kind == FinKind::Trailing) {
    const double ua = from, ub = to;
    double apexX, apexY;
    if (kind == FinKind::Triangle) {
      // The apex stands over 30 percent of the base and leans towards the tail by about a third of
      // the fin's height.
      apexX = g.X(ua + 0.3 * (ub - ua)) - h * 0.35;
      apexY = contour(ua + 0.3 * (ub - ua)) + dir * h;
    } else if (kind == FinKind::Crescent) {
      apexX = g.X(ub) - h * 0.55;
      apexY = contour(ub) + dir * h;
    } else {
      // The tip streams back over the tail fin, 70 percent of its length behind the joint. Its
      // height is taken from the contour at 0.3, whatever base the design gives.
      apexX = g.tailJoin - g.tailLength * 0.7;
      apexY = contour(0.3) + dir * h;
    }
    cairo_move_to(cr, g.X(ua), contour(ua) + inset);
    cairo_line_to(cr, g.X(ua), contour(ua));
    const double mx = (g.X(ua) + apexX) / 2, my = (contour(ua) + apexY) / 2;
    cairo_curve_to(cr, mx + h * 0.15, my + dir * h * 0.25, apexX + h * 0.1, apexY - dir * h * 0.1, apexX, apexY);
    const double bx = g.X(ub), by = contour(ub);
    cairo_curve_to(cr, apexX + (bx - apexX) * 0.3, apexY - dir * h * 0.2, bx - (bx - apexX) * 0.2,
                   by + dir * h * 0.35, bx, by);
    cairo_line_to(cr, bx, by + inset);
    cairo_close_path(cr);
    FinFill(cr, s, g);
    return;
  }
  const int n = 28;
  for (int i = 0; i <= n; ++i) {
    const double t = double(i) / n;
    const double u = from + (to - from) * t;
    double e = FinEdge(kind, t);
    // The cubed cosine is 1 at the start of each of the nine spikes and 0 halfway, so the edge
    // swings between the full envelope and 55 percent of it. The floor of 0.05 keeps a low
    // membrane at both ends, where the envelope reaches zero.
    if (kind == FinKind::Spiny) {
      const int spikes = 9;
      const double phase = t * spikes;
      const double frac = phase - std::floor(phase);
      e = std::sin(M_PI * std::pow(t, 0.5)) * (0.55 + 0.45 * std::pow(std::fabs(std::cos(M_PI * frac)), 3.0));
      e = std::max(e, 0.05);
    }
    // Shifts the edge tailwards in proportion to t, up to 0.3 of the height at the front, so the
    // fin leans back.
    const double sweep = -h * 0.3 * t;
    edge.push_back({g.X(u) + sweep, contour(u) + dir * h * e});
    // Every third step inside the fin gets a ray, i = 3 to 27, nine in all. They stop at 92
    // percent of the height, short of the outline.
    if (i % 3 == 0 && i > 0 && i < n) {
      rays.push_back({g.X(u), contour(u)});
      rays.push_back({g.X(u) + sweep, contour(u) + dir * h * e * 0.92});
    }
  }
  cairo_move_to(cr, g.X(from), contour(from) + inset);
  cairo_line_to(cr, g.X(from), contour(from));
  // Straight segments keep the spines pointed; a smooth curve through the same points would round
  // them off.
  if (kind == FinKind::Spiny) {
    for (auto& p : edge) cairo_line_to(cr, p.first, p.second);
  } else {
    Draw::SmoothOpen(cr, edge);
  }
  cairo_line_to(cr, g.X(to), contour(to) + inset);
  cairo_close_path(cr);
  FinFill(cr, s, g);
  cairo_set_line_width(cr, g.lineWidth * 0.5);
  Draw::SetColor(cr, s.fin.Darker(0.35).WithAlpha(0.45));
  for (size_t i = 0; i + 1 < rays.size(); i += 2) {
    cairo_move_to(cr, rays[i].first, rays[i].second);
    cairo_line_to(cr, rays[i + 1].first, rays[i + 1].second);
  }
  cairo_stroke(cr);
}

void Tail(cairo_t* cr, const FishDesign& s, const FishGeometry& g) {
  if (s.tail == TailKind::None) return;
  // The root starts three line widths inside the body so that the body covers the seam. The length
  // grows by the same amount, which leaves the tip exactly tailLength behind the joint.
  const double x0 = g.tailJoin + g.lineWidth * 3;
  const double cy = g.Mid(0);
  // Half heights of the stalk at the joint, with 2 px added so that the fin's root is never
  // thinner than the body it meets.
  const double pt = g.upper * g.profile(0) + 2, pb = g.lower * g.profile(0) + 2;
  const double tl = g.tailLength + g.lineWidth * 3;
  const double sp = g.upper * s.tailSpread;
  cairo_new_path(cr);
  switch (s.tail) {
    case TailKind::Fluke: {
      // A whale's flukes: lobes swept back to pointed tips, with a small notch in the middle.
      cairo_move_to(cr, x0, cy - pt);
      cairo_curve_to(cr, x0 - tl * 0.3, cy - pt, x0 - tl * 0.65, cy - sp * 0.7, x0 - tl, cy - sp);
      cairo_curve_to(cr, x0 - tl * 0.82, cy - sp * 0.45, x0 - tl * 0.72, cy - sp * 0.15, x0 - tl * 0.8, cy);
      cairo_curve_to(cr, x0 - tl * 0.72, cy + sp * 0.15, x0 - tl * 0.82, cy + sp * 0.45, x0 - tl, cy + sp);
      cairo_curve_to(cr, x0 - tl * 0.65, cy + sp * 0.7, x0 - tl * 0.3, cy + pb, x0, cy + pb);
      cairo_close_path(cr);
      break;
    }
    case TailKind::Forked:
    case TailKind::Lunate:
    case TailKind::Truncate: {
      // The notch is how far from the root the middle of the rear edge lies: 0.5 cuts a deep fork,
      // 0.72 a shallower crescent, and 0.92 leaves the edge almost straight.
      const double notch = s.tail == TailKind::Forked ? 0.5 : s.tail == TailKind::Lunate ? 0.72 : 0.92;
      const double inner = s.tail == TailKind::Truncate ? 0.95 : 0.8;
      cairo_move_to(cr, x0, cy - pt);
      cairo_curve_to(cr, x0 - tl * 0.35, cy - pt, x0 - tl * 0.75, cy - sp * 0.75, x0 - tl, cy - sp);
      cairo_curve_to(cr, x0 - tl * inner, cy - sp * 0.55, x0 - tl * notch, cy - sp * 0.2, x0 - tl * notch, cy);
      cairo_curve_to(cr, x0 - tl * notch, cy + sp * 0.2, x0 - tl * inner, cy + sp * 0.55, x0 - tl, cy + sp);
      cairo_curve_to(cr, x0 - tl * 0.75, cy + sp * 0.75, x0 - tl * 0.35, cy + pb, x0, cy + pb);
      cairo_close_path(cr);
      break;
    }
    case TailKind::Shark: {
      // The lobes are uneven: the upper tip reaches the full length and 1.25 times the spread, the
      // lower one only 0.6 of the length and 0.7 of the spread.
      cairo_move_to(cr, x0, cy - pt);
      cairo_curve_to(cr, x0 - tl * 0.4, cy - pt - sp * 0.3, x0 - tl * 0.8, cy - sp * 0.9, x0 - tl, cy - sp * 1.25);
      cairo_curve_to(cr, x0 - tl * 0.85, cy - sp * 0.6, x0 - tl * 0.5, cy - sp * 0.1, x0 - tl * 0.42, cy + sp * 0.05);
      cairo_curve_to(cr, x0 - tl * 0.55, cy + sp * 0.3, x0 - tl * 0.62, cy + sp * 0.55, x0 - tl * 0.6, cy + sp * 0.7);
      cairo_curve_to(cr, x0 - tl * 0.4, cy + sp * 0.55, x0 - tl * 0.2, cy + pb, x0, cy + pb);
      cairo_close_path(cr);
      break;
    }
    case TailKind::Rounded:
    case TailKind::Fancy: {
      const double spread = s.tail == TailKind::Fancy ? sp * 1.2 : sp;
      cairo_move_to(cr, x0, cy - pt);
      cairo_curve_to(cr, x0 - tl * 0.4, cy - spread * 1.0, x0 - tl * 1.05, cy - spread * 0.9, x0 - tl, cy);
      cairo_curve_to(cr, x0 - tl * 1.05, cy + spread * 0.9, x0 - tl * 0.4, cy + spread, x0, cy + pb);
      cairo_close_path(cr);
      // The new path drops the rounded outline built above, so a Fancy tail is painted from the
      // veil alone, using the spread already widened by 1.2.
      if (s.tail == TailKind::Fancy) {
        // A veil tail: two flowing lobes with a ragged trailing edge.
        cairo_new_path(cr);
        cairo_move_to(cr, x0, cy - pt);
        cairo_curve_to(cr, x0 - tl * 0.3, cy - spread * 1.3, x0 - tl * 0.9, cy - spread * 1.4, x0 - tl * 1.05,
                       cy - spread * 0.8);
        cairo_curve_to(cr, x0 - tl * 0.85, cy - spread * 0.45, x0 - tl * 1.0, cy - spread * 0.2, x0 - tl * 0.7, cy);
        cairo_curve_to(cr, x0 - tl * 1.0, cy + spread * 0.2, x0 - tl * 0.85, cy + spread * 0.45, x0 - tl * 1.05,
                       cy + spread * 0.8);
        cairo_curve_to(cr, x0 - tl * 0.9, cy + spread * 1.4, x0 - tl * 0.3, cy + spread * 1.3, x0, cy + pb);
        cairo_close_path(cr);
      }
      break;
    }
    case TailKind::Paddle: {
      Draw::Ellipse(cr, x0 - tl * 0.55, cy, tl * 0.55, sp);
      break;
    }
    case TailKind::None: break;
  }
  double ex1, ey1, ex2, ey2;
  cairo_path_extents(cr, &ex1, &ey1, &ex2, &ey2);
  // Zero alpha means the design set no tail colour, and the common fin colour is used.
  const Color tailColor = s.tailFin.a > 0 ? s.tailFin : s.fin;
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x0 - tl, 0);
  const Color a = tailColor.Darker(0.05).WithAlpha(s.finAlpha), b = tailColor.Lighter(0.2).WithAlpha(s.finAlpha);
  cairo_pattern_add_color_stop_rgba(p, 0, a.r, a.g, a.b, a.a);
  cairo_pattern_add_color_stop_rgba(p, 1, b.r, b.g, b.b, b.a);
  cairo_set_source(cr, p);
  // Filling with preserve keeps the outline for the stroke below. The pattern can be destroyed
  // right away because the context holds its own reference to its source.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  Draw::Stroke(cr, tailColor.Darker(0.45), g.lineWidth * 0.8);
  // Rays fanning out from the stalk.
  if (s.tail != TailKind::Fluke && s.tail != TailKind::Paddle && s.tail != TailKind::Shark) {
    cairo_set_line_width(cr, g.lineWidth * 0.5);
    Draw::SetColor(cr, tailColor.Darker(0.35).WithAlpha(0.4));
    for (int i = -3; i <= 3; ++i) {
      cairo_move_to(cr, x0 - tl * 0.1, cy + i * pt * 0.2);
      cairo_line_to(cr, x0 - tl * 0.78, cy + i * sp * 0.22);
    }
    cairo_stroke(cr);
  }
}

void Pectoral(cairo_t* cr, const FishDesign& s, const FishGeometry& g) {
  if (s.pectoral <= 0) return;
  // Sits just behind the gill: a gill at 0.74 puts the fin at 0.70. Without a gill it goes to
  // 0.72, and it never moves further forward than 0.78.
  const double u = std::min(0.78, s.gillU > 0 ? s.gillU - 0.04 : 0.72);
  const double x = g.X(u), y = g.V(u, 0.28);
  const double len = s.pectoral * g.upper;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // The fin is drawn along +x and turned to face the tail. An angle of 0 points straight back, and
  // larger angles tip it downwards.
  cairo_rotate(cr, M_PI - s.pectoralAngle);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, -len * 0.12);
  cairo_curve_to(cr, len * 0.4, -len * 0.35, len * 0.95, -len * 0.3, len, 0);
  cairo_curve_to(cr, len * 0.95, len * 0.25, len * 0.4, len * 0.3, 0, len * 0.12);
  cairo_close_path(cr);
  const Color fin = s.pectoralFin.a > 0 ? s.pectoralFin : s.fin;
  Draw::SetColor(cr, fin.Lighter(0.1).WithAlpha(0.88));
  cairo_fill_preserve(cr);
  Draw::Stroke(cr, fin.Darker(0.45), g.lineWidth * 0.7);
  cairo_set_line_width(cr, g.lineWidth * 0.45);
  Draw::SetColor(cr, fin.Darker(0.3).WithAlpha(0.45));
  for (int i = -1; i <= 1; ++i) {
    cairo_move_to(cr, len * 0.1, 0);
    cairo_line_to(cr, len * 0.85, i * len * 0.14);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Pelvic(cairo_t* cr, const FishDesign& s, const FishGeometry& g) {
  if (s.pelvic <= 0) return;
  const double u = 0.6;
  const double h = s.pelvic * g.upper;
  // Both ends of the base lie 4 px inside the belly, where the body painted afterwards covers
  // them.
  cairo_new_path(cr);
  cairo_move_to(cr, g.X(u + 0.05), g.Bottom(u + 0.05) - 4);
  cairo_curve_to(cr, g.X(u), g.Bottom(u) + h * 0.6, g.X(u - 0.06), g.Bottom(u - 0.06) + h, g.X(u - 0.09),
                 g.Bottom(u - 0.09) + h);
  cairo_line_to(cr, g.X(u - 0.04), g.Bottom(u - 0.04) - 4);
  cairo_close_path(cr);
  FinFill(cr, s, g);
}

// Expects the body to be the current clip: bars and bands are drawn well past the contour and
// depend on being cut off there. Later patterns lie over earlier ones, from bars through bands,
// stripes, spots and scales to the lateral line.
void Patterns(cairo_t* cr, const FishDesign& s, const FishGeometry& g) {
  const double bodyLen = g.nose - g.tailJoin;
  for (int i = 0; i < s.bars; ++i) {
    // Spreads the bars evenly from 0.18 to 0.80, so three bars land at 0.18, 0.49 and 0.80. A
    // single bar goes in the middle, which also avoids dividing by zero.
    const double u = 0.18 + 0.62 * (s.bars == 1 ? 0.5 : double(i) / (s.bars - 1));
    const double w = bodyLen * 0.045;
    cairo_pattern_t* p = cairo_pattern_create_linear(g.X(u) - w, 0, g.X(u) + w, 0);
    const Color c = s.barColor;
    // The outer stops keep the bar's colour and drop only its alpha, so the edges fade without a
    // dark or grey fringe.
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.5, c.r, c.g, c.b, c.a);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, g.X(u) - w, g.Top(u) - g.upper, 2 * w, (g.upper + g.lower) * 2.5);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  for (const Band& b : s.bands) {
    const double xa = g.X(b.u - b.width / 2), xb = g.X(b.u + b.width / 2);
    const double top = g.Top(b.u) - g.upper, bottom = g.Bottom(b.u) + g.lower;
    // Both edges bulge towards the nose by the same amount, so the band seems to wrap around the
    // body and keeps its width.
    const double bow = bodyLen * 0.04;
    cairo_new_path(cr);
    cairo_move_to(cr, xa, top);
    cairo_curve_to(cr, xa + bow, (top * 2 + bottom) / 3, xa + bow, (top + bottom * 2) / 3, xa, bottom);
    cairo_line_to(cr, xb, bottom);
    cairo_curve_to(cr, xb + bow, (top + bottom * 2) / 3, xb + bow, (top * 2 + bottom) / 3, xb, top);
    cairo_close_path(cr);
    Draw::SetColor(cr, b.color);
    cairo_fill_preserve(cr);
    if (b.edge.a > 0) {
      Draw::Stroke(cr, b.edge, g.lineWidth * 1.4);
    } else {
      // Without an edge, nothing consumes the path kept by the fill, so it is cleared here before
      // the next shape.
      cairo_new_path(cr);
    }
  }
  for (int k = 0; k < s.stripes; ++k) {
    // Stripes run from v = -0.75 near the back to 0.55 on the belly; a lone stripe sits at -0.1.
    // Each holds its v along the body, so the stripes converge as the body narrows.
    const double v = -0.75 + 1.3 * (s.stripes == 1 ? 0.5 : double(k) / (s.stripes - 1));
    cairo_new_path(cr);
    for (int i = 0; i <= 40; ++i) {
      const double u = 0.0 + 0.95 * i / 40.0;
      if (i == 0) cairo_move_to(cr, g.X(u), g.V(u, v));
      else cairo_line_to(cr, g.X(u), g.V(u, v));
    }
    Draw::Stroke(cr, s.stripeColor, s.stripeWidth * g.upper);
  }
  for (const Spots& sp : s.spots) {
    // Restarting from the group's seed gives the same spots on every run. The distributions draw
    // u, v and radius in that order, so swapping them rearranges every existing pattern. Another
    // standard library may also place the spots differently, since the standard does not fix the
    // distributions' algorithm.
    std::mt19937 rng(sp.seed);
    std::uniform_real_distribution<double> uu(sp.uFrom, sp.uTo), vv(sp.vFrom, sp.vTo), rr(sp.minRadius, sp.maxRadius);
    for (int i = 0; i < sp.count; ++i) {
      const double u = uu(rng), v = vv(rng), r = rr(rng);
      Draw::Ellipse(cr, g.X(u), g.V(u, v), r, r);
      Draw::SetColor(cr, sp.color);
      cairo_fill(cr);
    }
  }
  if (s.scales) {
    cairo_set_line_width(cr, g.lineWidth * 0.5);
    Draw::SetColor(cr, s.back.Darker(0.4).WithAlpha(0.18));
    const double step = std::max(7.0, g.upper * 0.22);
    for (double x = g.X(0.05); x < g.X(s.gillU > 0 ? s.gillU : 0.8); x += step) {
      for (double y = g.Mid(0.5) - g.upper * 1.2; y < g.Mid(0.5) + g.lower * 1.2; y += step) {
        // Every second column is shifted down by half a step, so the scales interlock instead of
        // forming a plain grid.
        const double off = (int((x - g.X(0.05)) / step) % 2) * step * 0.5;
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y + off, step * 0.55, -M_PI / 2.6, M_PI / 2.6);
      }
    }
    cairo_stroke(cr);
  }
  if (s.lateralLine) {
    cairo_new_path(cr);
    for (int i = 0; i <= 30; ++i) {
      // Ends a little short of the gill: with the gill at 0.74 the line runs from 0.02 to 0.72.
      const double u = 0.02 + (s.gillU - 0.04) * i / 30.0;
      if (i == 0) cairo_move_to(cr, g.X(u), g.V(u, -0.15));
      else cairo_line_to(cr, g.X(u), g.V(u, -0.15));
    }
    Draw::Stroke(cr, s.belly.WithAlpha(0.45), g.lineWidth * 0.7);
  }
}

void Mouth(cairo_t* cr, const FishDesign& s, const FishGeometry& g) {
  const double ms = s.mouthSize;
  if (s.mouthOpen) {
    // A wedge from 2 px beyond the nose back to the corner at 1 - mouthSize. The extra pixels
    // carry the dark opening past the body's outline, which has already been drawn.
    cairo_new_path(cr);
    cairo_move_to(cr, g.X(1.0) + 2, g.Mid(1.0) - g.upper * 0.18);
    cairo_line_to(cr, g.X(1 - ms), g.Mid(1 - ms) + g.upper * 0.05);
    cairo_line_to(cr, g.X(1.0) + 2, g.Mid(1.0) + g.upper * 0.3);
    cairo_close_path(cr);
    Draw::FillAndOutline(cr, Color::Hex(0x3a0d12), s.back.Darker(0.5), g.lineWidth * 0.8);
    if (s.teeth) {
      Draw::SetColor(cr, {1, 1, 0.95, 1});
      const int n = 5;
      for (int i = 0; i < n; ++i) {
        // Takes the middle of each fifth, t = 0.1 to 0.9, from nose to corner. The upper and lower
        // teeth follow the two jaw lines, which close in on the same height at the corner.
        const double t = (i + 0.5) / n;
        const double x = g.X(1.0) + 2 - (g.X(1.0) - g.X(1 - ms)) * t * 0.9;
        const double yt = g.Mid(1.0) - g.upper * 0.18 * (1 - t) + g.upper * 0.05 * t;
        const double yb = g.Mid(1.0) + g.upper * 0.3 * (1 - t) + g.upper * 0.05 * t;
        const double w = g.upper * 0.05;
        Draw::Polygon(cr, {{x - w, yt}, {x + w, yt}, {x, yt + g.upper * 0.12}});
        Draw::Polygon(cr, {{x - w, yb}, {x + w, yb}, {x, yb - g.upper * 0.12}});
      }
      cairo_fill(cr);
    }
    return;
  }
  cairo_new_path(cr);
  cairo_move_to(cr, g.X(0.995), g.Mid(0.995) + g.upper * 0.08);
  cairo_curve_to(cr, g.X(1 - ms * 0.4), g.Mid(1.0) + g.upper * 0.2, g.X(1 - ms * 0.8), g.Mid(1 - ms) + g.upper * 0.18,
                 g.X(1 - ms), g.Mid(1 - ms) + g.upper * 0.1);
  Draw::Stroke(cr, s.back.Darker(0.55), g.lineWidth * 0.8);
}

}  // namespace

// Works at 100 px per metre before scale is applied. A 1 m design with the default proportions has
// a 20 px tail and an 80 px body.
std::unique_ptr<Canvas> PaintFish(const FishDesign& s, double scale) {
  const double total = s.length * 100.0;
  const double tail = s.tail == TailKind::None ? 0 : total * s.tailShare;
  const double body = total - tail;
  FishGeometry g;
  // Splits the body height so that upper plus lower equals body * height: 80 px at 0.38 with equal
  // halves gives 15.2 px each.
  g.upper = body * s.height / (1 + s.bellyShare);
  g.lower = g.upper * s.bellyShare;
  // Leaves 130 px free at either end for fins and hooks that reach beyond the body; the surplus is
  // trimmed at the end.
  const int width = int(total + 260);
  const int height = int((g.upper + g.lower) * 3 + 260 + total * 2 * s.waveAmplitude * s.height);
  g.tailLength = tail;
  g.tailJoin = 130 + tail;
  g.nose = g.tailJoin + body;
  g.centre = height / 2.0;
  g.lineWidth = std::clamp(total / 110.0, 1.8, 3.2);
  const double m = s.tallestAt, e = s.roundness, ped = s.peduncle;
  g.profile = [m, e, ped](double u) {
    // Stretches u so that the tallest point falls at v = 0.5, where the parabola below peaks at 1.
    // tallestAt has to stay below 1, or the nose would divide zero by zero.
    const double v = u < m ? 0.5 * u / m : 0.5 + 0.5 * (u - m) / (1 - m);
    // The clamp keeps rounding from passing a negative base to pow, which would return NaN. Only
    // the tail side is lifted to the peduncle; the nose tapers to 0. With the defaults, u = 0.275
    // gives v = 0.25, a base of about 0.85 and a thickness of about 0.88.
    const double base = std::pow(std::max(0.0, 1 - (2 * v - 1) * (2 * v - 1)), e);
    return u < m ? ped + (1 - ped) * base : base;
  };
  const double up = g.upper, drop = s.noseDrop, amp = s.waveAmplitude, waves = s.waves;
  g.midline = [up, drop, amp, waves](double u) {
    // The cubic leaves the rear nearly level and bends the front: halfway along, only an eighth of
    // the nose drop applies. The wave fades to 60 percent at the nose. Both terms are 0 at the
    // tail joint, so the tail fin always sits on the centre line.
    return drop * up * u * u * u + amp * up * std::sin(2 * M_PI * waves * u) * (1 - 0.4 * u);
  };

  auto canvas = std::make_unique<Canvas>(width, height, scale);
  cairo_t* cr = canvas->cr();
  if (s.under) s.under(cr, g);
  Tail(cr, s, g);
  Fin(cr, s, g, s.dorsal, s.dorsalFrom, s.dorsalTo, s.dorsalHeight, -1);
  Fin(cr, s, g, s.second, s.secondFrom, s.secondTo, s.secondHeight, -1);
  Fin(cr, s, g, s.anal, s.analFrom, s.analTo, s.analHeight, +1);
  Pelvic(cr, s, g);

  BodyPath(cr, g);
  // The gradient's lower end is extended by the nose drop, so a drooping head does not run past
  // it. The back colour holds for the first 40 percent, then blends into the belly.
  const double y0 = g.centre - g.upper * 1.1, y1 = g.centre + g.lower * 1.1 + std::fabs(drop) * up;
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  const Color mid = s.back.Mix(s.belly, 0.4), low = s.belly.Darker(0.06);
  cairo_pattern_add_color_stop_rgba(p, 0, s.back.r, s.back.g, s.back.b, 1);
  cairo_pattern_add_color_stop_rgba(p, 0.4, s.back.r, s.back.g, s.back.b, 1);
  cairo_pattern_add_color_stop_rgba(p, 0.58, mid.r, mid.g, mid.b, 1);
  cairo_pattern_add_color_stop_rgba(p, 0.75, s.belly.r, s.belly.g, s.belly.b, 1);
  cairo_pattern_add_color_stop_rgba(p, 1, low.r, low.g, low.b, 1);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_save(cr);
  // The clip uses the path kept by the fill and consumes it, which is why the outline has to be
  // built again below. Save and restore are needed because a clip can only be narrowed, and fins,
  // mouth and eye must be able to cross the contour.
  cairo_clip(cr);
  Patterns(cr, s, g);
  if (s.onBody) s.onBody(cr, g);
  // Soft light on the back and shade under the belly give the body its roundness.
  Draw::Glint(cr, g.X(0.62), g.V(0.62, -0.5), (g.nose - g.tailJoin) * 0.28, g.upper * 0.28, 0.35);
  cairo_restore(cr);
  BodyPath(cr, g);
  // Stroked after the clip is lifted, so the line keeps its full width and covers the cut ends of
  // the patterns.
  Draw::Stroke(cr, s.back.Darker(0.5), g.lineWidth);

  if (s.gillU > 0 && !s.gillSlits) {
    const double gx = g.X(s.gillU);
    cairo_new_path(cr);
    cairo_move_to(cr, gx, g.V(s.gillU, -0.6));
    cairo_curve_to(cr, gx + g.upper * 0.3, g.V(s.gillU, -0.2), gx + g.upper * 0.3, g.V(s.gillU, 0.3), gx,
                   g.V(s.gillU, 0.7));
    Draw::Stroke(cr, s.back.Darker(0.45).WithAlpha(0.7), g.lineWidth * 0.8);
  }
  if (s.gillSlits) {
    for (int i = 0; i < 5; ++i) {
      // Five slits stepping towards the tail from gillU: from 0.74 the last one falls at 0.668.
      const double u = s.gillU - 0.018 * i;
      cairo_move_to(cr, g.X(u), g.V(u, -0.35));
      cairo_curve_to(cr, g.X(u) + 3, g.V(u, -0.1), g.X(u) + 3, g.V(u, 0.1), g.X(u) - 1, g.V(u, 0.3));
    }
    Draw::Stroke(cr, s.back.Darker(0.5).WithAlpha(0.7), g.lineWidth * 0.7);
  }
  Pectoral(cr, s, g);
  Mouth(cr, s, g);
  if (s.eyeSize > 0) Draw::Eye(cr, g.X(s.eyeU), g.V(s.eyeU, s.eyeV), s.eyeSize * g.upper, s.iris);
  if (s.over) s.over(cr, g);
  // Trimming comes last because the over hook may still draw outside the body.
  canvas->TrimToContent(3);
  return canvas;
}
