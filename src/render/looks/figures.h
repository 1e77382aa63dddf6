#pragma once

#include "core/content/looks.h"
#include "engine/image_painter.h"
#include "render/looks/animal_figure.h"
#include "render/looks/quadruped_plan.h"

namespace zoo {

// The figure families behind draw_animal_figure. Each draws in figure units with the painter's
// transform and places itself for the pose (three quarter view, lying dead, afloat).

// Four-legged bodies, the monkeys and apes among them, after `plan`.
void draw_quadruped(engine::ImagePainter& painter, const QuadrupedPlan& plan, const AnimalLook& look,
                    const AnimalStyle& style, AnimalPose pose);
// Waders, ratites, fowl and raptors.
void draw_bird(engine::ImagePainter& painter, const AnimalLook& look, const AnimalStyle& style,
               AnimalPose pose);
void draw_penguin(engine::ImagePainter& painter, const AnimalLook& look, const AnimalStyle& style,
                  AnimalPose pose);
void draw_kangaroo(engine::ImagePainter& painter, const AnimalLook& look, const AnimalStyle& style,
                   AnimalPose pose);
void draw_seal(engine::ImagePainter& painter, const AnimalLook& look, const AnimalStyle& style,
               AnimalPose pose);
// Lizards and crocodiles.
void draw_reptile(engine::ImagePainter& painter, const AnimalLook& look, const AnimalStyle& style,
                  AnimalPose pose);
// Tortoises and sea turtles.
void draw_shelled(engine::ImagePainter& painter, const AnimalLook& look, const AnimalStyle& style,
                  AnimalPose pose);

}  // namespace zoo
