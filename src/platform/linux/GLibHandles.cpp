/*
 * Each deleter gives back what its pointer holds, one reference or the error itself; unique_ptr
 * doesn't call it for null, which these functions don't accept.
 */
#include "platform/linux/GLibHandles.h"

#include <glib-object.h>

namespace Platform {

void GObjectUnref::operator()(void* object) const { g_object_unref(object); }
void GErrorFree::operator()(GError* error) const { g_error_free(error); }
void GSourceUnref::operator()(GSource* source) const { g_source_unref(source); }
void GMainContextUnref::operator()(GMainContext* context) const { g_main_context_unref(context); }
void GMainLoopUnref::operator()(GMainLoop* loop) const { g_main_loop_unref(loop); }

} // namespace Platform
