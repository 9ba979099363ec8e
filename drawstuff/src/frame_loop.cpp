/*
 * Sets up OpenGL on the calling thread, loads the textures, and then turns each snapshot of the
 * shared controls into one frame. Within a frame the callbacks run first and leave their solids in
 * the renderer, which then draws them all at once. Drawing calls find that renderer through a
 * thread-local pointer, so other threads see null.
 */
#include "frame_loop.h"

#include <QFile>
#include <QOpenGLContext>

#include "application.h"
#include "image_reader.h"

namespace ds {
namespace {

thread_local Renderer* activeRenderer = nullptr;

QImage readTexture(const dsFunctions& fn, const char* name) {
  // The version is tested first, so the folder is not read from a record older than 2.
  const bool hasFolder = fn.version >= 2 && fn.path_to_textures;
  const QString folder = QFile::decodeName(hasFolder ? fn.path_to_textures : "../textures/");
  const ImageResult result = readImage(folder + '/' + name);
  if (result.image.isNull()) fail(result.error);
  return result.image;
}

Renderer loadRenderer(const dsFunctions& fn) {
  const QImage sky = readTexture(fn, "sky.ppm");
  const QImage ground = readTexture(fn, "ground.ppm");
  // A texture folder is only complete with these two, though solids are drawn in plain colours.
  readTexture(fn, "wood.ppm");
  readTexture(fn, "checkered.ppm");
  return {sky, ground};
}

}  // namespace

void runFrameLoop(QWindow& surface, SharedState& shared, const dsFunctions& fn,
                  std::function<void()> afterFirstFrame) {
  QOpenGLContext context;
  context.setFormat(surface.requestedFormat());
  if (!context.create() || context.format().version() < surface.requestedFormat().version() ||
      !context.makeCurrent(&surface)) {
    fail("Can't create an OpenGL 3.3 context");
  }
  // Needs the context to be current already, and is declared after it so as to be destroyed before
  // it.
  Renderer renderer = loadRenderer(fn);

  if (fn.start) fn.start();
  while (const std::optional<Controls> frame = shared.nextFrame()) {
    // Some platforms only adopt a new window size here.
    if (!context.makeCurrent(&surface)) fail("The OpenGL context has been lost");
    activeRenderer = &renderer;
    renderer.beginFrame();
    if (fn.step) fn.step(frame->paused && !frame->singleStep ? 1 : 0);
    for (const int key : shared.takeKeys()) {
      if (fn.command) fn.command(key);
    }
    renderer.drawFrame(*frame);
    context.swapBuffers(&surface);
    // Emptied before it is called, so later frames skip it.
    if (afterFirstFrame) std::exchange(afterFirstFrame, nullptr)();
  }
  if (fn.stop) fn.stop();
  activeRenderer = nullptr;
}

Renderer* currentRenderer() {
  return activeRenderer;
}

}  // namespace ds
